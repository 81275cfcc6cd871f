/*
 * Keeps the installed audio in a plain pointer that is never null, so callers need no check.
 */
#include "platform/Audio.h"

namespace rpg::platform {

namespace {
SilentAudio silentAudio;
Audio* currentAudio = &silentAudio;
}  // namespace

Audio& Audio::current() { return *currentAudio; }

void Audio::setCurrent(Audio* audio) { currentAudio = audio != nullptr ? audio : &silentAudio; }

}  // namespace rpg::platform
