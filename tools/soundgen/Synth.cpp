/*
 * Builds sound clips by adding enveloped tones and noise into one buffer of doubles, then packs
 * that buffer as WAV bytes. Layers sum without any limit while a clip is being built, so normalise
 * belongs after the last layer and before wav, which clips whatever still exceeds full scale. The
 * layering calls return the clip itself so that they can be chained.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

#include "fx/FxAssets.h"

namespace soundgen {

namespace {
constexpr double RATE = rpg::FxAssets::SOUND_SAMPLE_RATE;
constexpr double TWO_PI = 6.283185307179586;

// Phase counts whole cycles, not radians, and only its fraction matters. The triangle starts at
// -1, crosses 0 at p = 0.25 and peaks at 1 at p = 0.5.
double shape(Wave wave, double phase) {
    const double p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine: return std::sin(TWO_PI * p);
        case Wave::Square: return p < 0.5 ? 0.6 : -0.6;
        case Wave::Triangle: return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
        case Wave::Saw: return (2 * p - 1) * 0.7;
    }
    return 0;
}

void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v & 0xFF));
    out.push_back(uint8_t((v >> 8) & 0xFF));
}
void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}
void putTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }
}  // namespace

// Twelve semitones double the frequency: 69 gives 440 Hz, 57 gives 220 Hz.
double note(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Holds at least one sample, even for a zero length.
Clip::Clip(double seconds) : samples_(size_t(std::max(1.0, seconds * RATE)), 0.0) {}

double Clip::envelope(double t, double length, double decay, double attack) const {
    double level = attack > 0 ? std::min(1.0, t / attack) : 1.0;
    if (decay > 0) level *= std::exp(-t / decay);
    // A short release so no clip ends on a click.
    const double release = std::min(0.01, length / 4);
    if (t > length - release) level *= std::max(0.0, (length - t) / release);
    return level;
}

Clip& Clip::tone(double start, double length, double f0, double f1, double gain, Wave wave, double decay,
                 double attack) {
    const size_t first = size_t(start * RATE);
    const size_t count = size_t(length * RATE);
    double phase = 0;
    // Whatever runs past the end of the clip is dropped; the buffer never grows.
    for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        const double t = double(i) / RATE;
        const double f = f0 == f1 ? f0 : f0 * std::pow(f1 / f0, t / length);
        // Summing the phase step by step keeps the wave continuous while the frequency sweeps.
        phase += f / RATE;
        samples_[first + i] += gain * envelope(t, length, decay, attack) * shape(wave, phase);
    }
    return *this;
}

Clip& Clip::noise(double start, double length, double cutoff, double gain, uint32_t seed, double decay,
                  bool highPass) {
    const size_t first = size_t(start * RATE);
    const size_t count = size_t(length * RATE);
    const double a = 1.0 - std::exp(-TWO_PI * cutoff / RATE);
    uint32_t state = seed * 2654435761u + 12345u;
    double low = 0;
    for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        state = state * 1664525u + 1013904223u;
        // The top 24 bits of the state map to -1 up to just below 1.
        const double white = double(state >> 8) / double(1u << 23) - 1.0;
        low += a * (white - low);
        const double value = highPass ? white - low : low * 2.5;
        samples_[first + i] += gain * envelope(double(i) / RATE, length, decay, 0.002) * value;
    }
    return *this;
}

Clip& Clip::normalise(double peak) {
    double loudest = 0;
    for (double s : samples_) loudest = std::max(loudest, std::abs(s));
    // A silent clip stays as it is, avoiding a division by zero.
    if (loudest > 0) {
        for (double& s : samples_) s *= peak / loudest;
    }
    return *this;
}

std::vector<uint8_t> Clip::wav() const {
    const uint32_t dataBytes = uint32_t(samples_.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 header bytes less 8.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, uint32_t(RATE));
    put32(out, uint32_t(RATE) * 2);
    put16(out, 2);
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    for (double s : samples_) {
        const long v = std::lround(std::clamp(s, -1.0, 1.0) * 32767.0);
        put16(out, uint32_t(uint16_t(int16_t(v))));
    }
    return out;
}

}  // namespace soundgen
