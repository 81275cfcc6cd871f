#pragma once

#include <memory>
#include <string>

#include "app/Routine.h"

namespace rpg {

// One load of a music file the player chose, run as a routine on the main thread. The file
// is opened by its own path, in the format its extension names; a clip that decodes becomes
// the music player's clip, looping, and plays at once only while the music switch is on. A
// file that does not open or decode is logged and the clip before it stays. Two loads
// started one after the other both run; the later to finish sets the clip last.
class LoadMusicTask : public std::enable_shared_from_this<LoadMusicTask> {
public:
    explicit LoadMusicTask(std::string path) : filePath(std::move(path)) {}

    std::string filePath;
    // Set once the run has ended, with whether a clip was taken.
    bool finished = false;
    bool loaded = false;

    Routine run();
};

}  // namespace rpg
