#pragma once

#include "platform/Audio.h"

namespace rpg {

// A source that plays one clip of an audio file through the engine's file source: the
// player's own music. The client has one, so it never competes for that source.
class AudioSource {
public:
    // The clip it plays; replacing it stops what played.
    void setClip(const platform::FileClipPtr& clip);
    const platform::FileClipPtr& clip() const { return clip_; }
    bool hasClip() const { return clip_ != nullptr; }

    bool loop = false;

    // Plays the clip from its start (nothing without a clip).
    void play();
    void stop();
    bool isPlaying() const;

    // Stops and lets the clip go.
    void reset();

private:
    platform::FileClipPtr clip_;
    bool started_ = false;
};

}  // namespace rpg
