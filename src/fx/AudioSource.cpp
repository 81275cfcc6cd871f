/*
 * Drives the platform's file-clip playback for one held clip; started_ notes that play() ran, so
 * stop() reaches the platform only after a play(), and setting the same clip again leaves playback
 * alone.
 */
#include "fx/AudioSource.h"

namespace rpg {

void AudioSource::setClip(const platform::FileClipPtr& clip) {
    if (clip == clip_) return;
    stop();
    clip_ = clip;
}

void AudioSource::play() {
    if (!clip_) return;
    platform::Audio::current().playFileClip(clip_, loop);
    started_ = true;
}

void AudioSource::stop() {
    if (!started_) return;
    platform::Audio::current().stopFileClip();
    started_ = false;
}

bool AudioSource::isPlaying() const { return started_ && platform::Audio::current().isFileClipPlaying(); }

void AudioSource::reset() {
    stop();
    clip_.reset();
    loop = false;
}

}  // namespace rpg
