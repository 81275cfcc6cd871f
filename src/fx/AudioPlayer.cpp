/*
 * Plays clips through the platform's audio under one numbering: music first, effects from
 * musicCount on. loadClips sets that border and fills the clips once. Loading, playing and
 * stopping hand themselves to the main thread when called from another one.
 */
#include "fx/AudioPlayer.h"

#include <algorithm>

#include "app/GameCanvas.h"
#include "app/Main.h"
#include "core/StaticReset.h"
#include "fx/FxAssets.h"
#include "net/Log.h"
#include "platform/Audio.h"
#include "platform/Files.h"
#include "platform/Host.h"

namespace rpg {

bool AudioPlayer::muted = false;
int32_t AudioPlayer::musicCount = AudioPlayer::MUSIC_IDS;
bool AudioPlayer::clipsLoaded = false;
std::set<int32_t> AudioPlayer::reportedMissing;

namespace {
StaticReset audioPlayerReset(StartupRank::Effects, &AudioPlayer::resetStatics);

float clampVolume(float volume) { return std::clamp(volume, 0.0f, 1.0f); }

platform::Audio& audio() { return platform::Audio::current(); }
}  // namespace

void AudioPlayer::resetStatics() {
    muted = false;
    musicCount = MUSIC_IDS;
    clipsLoaded = false;
    reportedMissing.clear();
}

// True means the caller must return at once: the posted call later enters the same method on the
// main thread, where this gives false and the work is done. Without a host the call is dropped,
// yet the answer is still true.
template <typename Call>
bool AudioPlayer::postedToMain(const char* what, Call call) {
    // Before the client starts there is no main thread to tell apart.
    if (!Main::mainThreadName || Main::onMainThread()) return false;
    Log::reportError(std::string("audio ") + what + " called off the main thread; handed to the main thread");
    if (platform::Host* host = Main::host()) host->postToMain(call);
    return true;
}

// The set remembers clips already reported, so a missing sound requested repeatedly is logged
// once, including when loading has already named it.
bool AudioPlayer::playable(int32_t clip) {
    if (audio().hasClip(clip)) return true;
    if (reportedMissing.insert(clip).second) Log::reportError("no sound for clip " + std::to_string(clip));
    return false;
}

void AudioPlayer::loadClips(int32_t musicIds, int32_t effectIds) {
    if (postedToMain("load", [=] { loadClips(musicIds, effectIds); })) return;
    if (clipsLoaded) return;
    // Set before the loop, so later calls return early even if some clips failed to load.
    clipsLoaded = true;
    musicCount = musicIds;
    const int32_t total = musicIds + effectIds;
    for (int32_t c = 0; c < total; ++c) {
        audio().stop(c);
        const std::string name = Main::res + FxAssets::clipName(c);
        const auto bytes = platform::Files::resource(name);
        if (!bytes || !audio().loadClip(c, *bytes)) {
            // An audio that never opened has nothing to say about each clip.
            if (audio().isOpen() && reportedMissing.insert(c).second) Log::reportError("no sound clip " + name);
        }
    }
}

// With 10 music ids, effect 3 is clip 13.
void AudioPlayer::playEffect(int32_t effect, float volume) { playClip(musicCount + effect, volume); }

void AudioPlayer::playClip(int32_t clip, float volume) {
    if (!muted && GameCanvas::soundEnabled) playOneShot(volume, clip);
}

void AudioPlayer::playOneShot(float volume, int32_t clip) {
    if (postedToMain("play", [=] { playOneShot(volume, clip); })) return;
    if (!playable(clip)) return;
    audio().playOnce(clip, clampVolume(volume));
}

void AudioPlayer::playMusic(int32_t music, float volume, int32_t) {
    // Music runs 0.3 below the requested volume but not under 0.01: 0.8 becomes 0.5, and 0.2
    // becomes 0.01. The last argument is ignored.
    if (!muted) startMusic(music, std::max(volume - 0.3f, 0.01f));
}

void AudioPlayer::startMusic(int32_t music, float volume) {
    if (!GameCanvas::soundEnabled) return;
    // Track 0 plays once instead of looping and gets 0.2 back, so a request of 0.8 through
    // playMusic ends at 0.7.
    if (music == 0) {
        playClip(0, volume + 0.2f);
        return;
    }
    if (postedToMain("music", [=] { startMusic(music, volume); })) return;
    // Music already playing is left alone; another track starts only after a stop.
    if (audio().isMusicPlaying() || !playable(music)) return;
    audio().loopMusic(music, clampVolume(volume));
}

void AudioPlayer::stop(int32_t clip) {
    if (postedToMain("stop", [=] { stop(clip); })) return;
    audio().stop(clip);
}

void AudioPlayer::stopMusic(int32_t) {
    if (postedToMain("stop", [] { stopMusic(); })) return;
    audio().stopMusic();
}

void AudioPlayer::stopAll() {
    for (int32_t c = 0; c < musicCount + EFFECT_IDS; ++c) stop(c);
    for (int32_t m = 0; m < musicCount; ++m) stopMusic();
}

bool AudioPlayer::isMusicPlaying() { return audio().isMusicPlaying(); }

}  // namespace rpg
