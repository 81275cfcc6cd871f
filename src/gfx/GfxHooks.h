#pragma once

#include <functional>
#include <string>

namespace rpg {

// What drawing asks of the game at run time; installed by the shell at start-up.
class GfxHooks {
public:
    // Asks the server for a picture the image cache does not hold yet. Unset: nobody is asked.
    static std::function<void(const std::string& name)> requestPicture;

    static void resetStatics();
};

}  // namespace rpg
