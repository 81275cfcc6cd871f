#pragma once

#include <cstdint>
#include <vector>

// A tiny deterministic synthesiser: everything is computed from the recipe alone (no
// clock, no global random state), so two runs write the same bytes.
namespace soundgen {

enum class Wave { Sine, Square, Triangle, Saw };

// One clip being built: samples of -1 to 1 at the fixed rate.
class Clip {
public:
    explicit Clip(double seconds);

    // A tone from f0 to f1 Hz (an exponential sweep when they differ), starting at `start`
    // seconds for `length` seconds, with a short attack and an exponential decay whose time
    // constant is `decay` seconds (0 holds the level and only fades out at the end).
    Clip& tone(double start, double length, double f0, double f1, double gain, Wave wave = Wave::Sine,
               double decay = 0, double attack = 0.004);
    // Noise through a one-pole low-pass of `cutoff` Hz (a high-pass when `highPass`), enveloped as `tone`.
    Clip& noise(double start, double length, double cutoff, double gain, uint32_t seed, double decay = 0,
                bool highPass = false);
    // Scales the whole clip so its loudest sample is at `peak`.
    Clip& normalise(double peak = 0.8);

    // 16-bit little-endian mono PCM in a RIFF WAV file.
    std::vector<uint8_t> wav() const;
    const std::vector<double>& samples() const { return samples_; }

private:
    double envelope(double t, double length, double decay, double attack) const;
    std::vector<double> samples_;
};

// Equal-tempered frequency of a MIDI note number.
double note(int midi);

}  // namespace soundgen
