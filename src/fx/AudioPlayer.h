#pragma once

#include <cstdint>
#include <set>

namespace rpg {

// The audio back end over the engine's audio: 42 clips (music 0-2, then effects 0-38),
// one-shots of any clip, one looping music source, stopping. It runs on the main thread
// only; a call from another thread is posted to the host's main-thread queue and returns
// at once. Volumes are clamped to 0..1.
class AudioPlayer {
public:
    static constexpr int32_t MUSIC_IDS = 3;
    static constexpr int32_t EFFECT_IDS = 39;

    // While true nothing plays.
    static bool muted;
    static int32_t musicCount;
    // The clips were loaded (once a run).
    static bool clipsLoaded;

    // Once: loads every clip (only the two counts matter).
    static void loadClips(int32_t musicIds, int32_t effectIds);
    static void playEffect(int32_t effect, float volume);
    // Plays unless muted or the sound is switched off.
    static void playClip(int32_t clip, float volume);
    // Plays whatever the sound setting says.
    static void playOneShot(float volume, int32_t clip);
    // Unless muted: the music at the volume less 0.3, at least 0.01.
    static void playMusic(int32_t music, float volume, int32_t unused = 0);
    // Music 0 plays once, 0.2 louder; any other loops on the music source unless it plays.
    static void startMusic(int32_t music, float volume);
    static void stop(int32_t clip);
    static void stopMusic(int32_t unused = 0);
    // Every clip, then the music once per music clip.
    static void stopAll();
    static bool isMusicPlaying();

    static void resetStatics();

private:
    // True when the call must go to the main thread (it has been posted there).
    template <typename Call>
    static bool postedToMain(const char* what, Call call);
    // A clip without sound logs once.
    static bool playable(int32_t clip);
    static std::set<int32_t> reportedMissing;
};

}  // namespace rpg
