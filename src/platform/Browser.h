#pragma once

#include <string>

namespace rpg::platform {

// Opens links in the user's browser. Only http and https links open, and never through a
// shell: the link is one argument of the desktop's opener.
class Browser {
public:
    static bool isOpenable(const std::string& url);
    static bool open(const std::string& url);
};

}  // namespace rpg::platform
