#pragma once

#include <string>

namespace rpg::platform {

// Opens links in the user's browser. Only http and https links open, and never through a
// shell: the link is one argument of the desktop's opener.
class Browser {
public:
    enum class OpenResult {
        Opened,        // the opener was started with the link
        NotWebLink,    // refused: not an http(s) link, or one with spaces or control characters
        LaunchFailed,  // a web link, but the opener could not be started
    };
    static bool isOpenable(const std::string& url);
    static OpenResult open(const std::string& url);
    // The program started with the link (found on PATH); tests name one that is missing.
    static std::string opener;
};

}  // namespace rpg::platform
