#include "assist/LoadMusicTask.h"

#include "assist/AssistFeatures.h"
#include "assist/AssistMediaTexts.h"
#include "net/Log.h"
#include "platform/Audio.h"

namespace rpg {

Routine LoadMusicTask::run() {
    auto self = shared_from_this();
    // The pick's callback runs inside a tick; the file is opened on the routine pass after
    // it, so a long open never stretches the tick.
    co_await nextTick();
    using T = AssistMediaTexts;
    std::string error;
    const platform::FileClipPtr clip =
        platform::Audio::current().openFileClip(filePath, AssistFeatures::audioFormatOf(filePath), error);
    if (!clip) {
        Log::reportError(std::string(T::MUSIC_NOT_LOADED) + error + " (" + filePath + ")");
        finished = true;
        co_return;
    }
    // The clip takes the player's place (stopping what played); only the music switch
    // starts it.
    AudioSource& player = AssistFeatures::musicPlayer;
    player.setClip(clip);
    player.loop = true;
    Log::info(std::string(T::MUSIC_LOADED) + filePath);
    loaded = finished = true;
}

}  // namespace rpg
