#include "Recipes.h"

#include "fx/FxAssets.h"

namespace soundgen {

namespace {

// A looping tune: a melody over a bass line, one note per step, the whole an exact number
// of steps long so the loop joins without a gap. -1 is a rest.
Clip tune(const std::vector<int>& melody, const std::vector<int>& bass, double step, Wave lead, double leadGain) {
    Clip clip(step * double(melody.size()));
    for (size_t i = 0; i < melody.size(); ++i) {
        if (melody[i] >= 0) {
            clip.tone(step * double(i), step, note(melody[i]), note(melody[i]), leadGain, lead, step * 0.9);
        }
    }
    const double bassStep = step * double(melody.size()) / double(bass.size());
    for (size_t i = 0; i < bass.size(); ++i) {
        clip.tone(bassStep * double(i), bassStep, note(bass[i]), note(bass[i]), 0.35, Wave::Triangle, bassStep * 0.8);
    }
    return clip.normalise(0.6);
}

Clip blip(double length, double f0, double f1, Wave wave, double decay) {
    return Clip(length).tone(0, length, f0, f1, 1.0, wave, decay).normalise();
}

Clip thud(double length, double cutoff, double decay, uint32_t seed, double pitch) {
    Clip clip(length);
    clip.noise(0, length, cutoff, 1.0, seed, decay);
    if (pitch > 0) clip.tone(0, length, pitch, pitch * 0.6, 0.6, Wave::Sine, decay);
    return clip.normalise();
}

Clip whoosh(double length, double cutoff, uint32_t seed, double f0, double f1) {
    Clip clip(length);
    clip.noise(0, length, cutoff, 1.0, seed, length / 2.5, true);
    clip.tone(0, length, f0, f1, 0.3, Wave::Sine, length / 2);
    return clip.normalise(0.7);
}

Clip chord(double length, const std::vector<int>& notes, double spacing, Wave wave) {
    Clip clip(length);
    for (size_t i = 0; i < notes.size(); ++i) {
        const double start = spacing * double(i);
        clip.tone(start, length - start, note(notes[i]), note(notes[i]), 0.5, wave, (length - start) / 3);
    }
    return clip.normalise();
}

}  // namespace

std::vector<std::function<Clip()>> recipes() {
    std::vector<std::function<Clip()>> r;
    // Music 0: the capsule ride, bright and quick.
    r.push_back([] {
        return tune({72, 76, 79, 76, 74, 77, 81, 77, 72, 76, 79, 84, 83, 79, 76, 74},
                    {48, 55, 53, 55}, 0.22, Wave::Square, 0.3);
    });
    // Music 1: a calm meadow loop.
    r.push_back([] {
        return tune({67, -1, 71, 72, 74, -1, 72, 71, 69, -1, 67, 69, 71, -1, 67, -1},
                    {43, 47, 45, 43}, 0.36, Wave::Triangle, 0.45);
    });
    // Music 2: a low, slow dungeon loop.
    r.push_back([] {
        return tune({57, -1, 60, -1, 59, -1, 55, -1, 57, -1, 64, 63, 60, -1, 59, -1},
                    {33, 33, 31, 28}, 0.4, Wave::Sine, 0.5);
    });
    // Effects 0 to 38.
    r.push_back([] { return chord(0.35, {76, 83, 88}, 0.05, Wave::Sine); });            // 0 pick-up chime
    r.push_back([] { return thud(0.12, 900, 0.03, 1, 110); });                         // 1 landing, walking
    r.push_back([] { return thud(0.09, 1400, 0.02, 2, 0); });                          // 2 step
    r.push_back([] { return thud(0.1, 2200, 0.025, 3, 180); });                        // 3 step, hard
    r.push_back([] { return whoosh(0.4, 1800, 4, 300, 700); });                        // 4 fly
    r.push_back([] { return blip(0.15, 500, 500, Wave::Triangle, 0.05); });            // 5
    r.push_back([] { return blip(0.14, 420, 840, Wave::Sine, 0.08); });                // 6 panel opens
    r.push_back([] { return blip(0.14, 840, 420, Wave::Sine, 0.08); });                // 7 panel closes, menu
    r.push_back([] { return blip(0.05, 1500, 1200, Wave::Square, 0.015); });           // 8 click
    r.push_back([] { return thud(0.08, 1100, 0.02, 9, 0); });                          // 9 step, soft
    r.push_back([] { return thud(0.09, 1700, 0.022, 10, 140); });                      // 10 step, second foot
    r.push_back([] { return blip(0.08, 1000, 1300, Wave::Triangle, 0.03); });          // 11 list select
    r.push_back([] {                                                                   // 12 potion
        Clip c(0.45);
        for (int i = 0; i < 5; ++i) c.tone(0.07 * i, 0.12, 500 + 90 * i, 900 + 90 * i, 0.5, Wave::Sine, 0.04);
        return c.normalise();
    });
    r.push_back([] { return chord(0.3, {69, 73, 76}, 0.04, Wave::Triangle); });        // 13 dialogue
    r.push_back([] { return whoosh(0.25, 3000, 14, 900, 300); });                      // 14 dart launch
    r.push_back([] { return whoosh(0.22, 2500, 15, 700, 250); });                      // 15 dart, class 3
    r.push_back([] { return whoosh(0.2, 3500, 16, 1200, 400); });                      // 16 dart, class 5
    r.push_back([] { return thud(0.25, 2500, 0.06, 17, 220); });                       // 17 dart hit
    r.push_back([] { return blip(0.2, 300, 300, Wave::Saw, 0.06); });                  // 18
    r.push_back([] { return whoosh(0.3, 4000, 19, 1500, 500); });                      // 19 dart, class 1
    r.push_back([] { return blip(0.18, 880, 1320, Wave::Sine, 0.06); });               // 20 notice
    r.push_back([] {                                                                   // 21 skill of kind 6
        Clip c(0.6);
        c.tone(0, 0.6, 200, 900, 0.6, Wave::Saw, 0.25).noise(0, 0.6, 2000, 0.4, 21, 0.2);
        return c.normalise();
    });
    r.push_back([] {                                                                   // 22 skill of kind 7
        Clip c(0.5);
        c.tone(0, 0.5, 1200, 300, 0.6, Wave::Square, 0.2).noise(0, 0.3, 5000, 0.3, 22, 0.1, true);
        return c.normalise();
    });
    r.push_back([] { return whoosh(0.35, 2800, 23, 600, 1400); });                     // 23 skill effect
    r.push_back([] { return thud(0.07, 1900, 0.018, 24, 0); });                        // 24 run
    r.push_back([] { return blip(0.2, 660, 440, Wave::Triangle, 0.07); });             // 25
    r.push_back([] { return whoosh(0.24, 3200, 26, 1000, 350); });                     // 26 dart, class 11
    r.push_back([] { return whoosh(0.2, 2000, 27, 400, 200); });                       // 27 class 1 swing
    r.push_back([] { return chord(0.4, {72, 67, 64}, 0.06, Wave::Sine); });            // 28 mission B
    r.push_back([] { return chord(0.4, {64, 67, 72}, 0.06, Wave::Sine); });            // 29 mission A
    r.push_back([] { return thud(0.5, 600, 0.15, 30, 80); });                          // 30 special effect boom
    // 31 to 38: spare clips, a rising row of short tones so each is its own sound.
    for (int i = 0; i < 8; ++i) {
        r.push_back([i] { return blip(0.12, 400.0 + 60 * i, 520.0 + 60 * i, Wave::Triangle, 0.05); });
    }
    return r;
}

}  // namespace soundgen
