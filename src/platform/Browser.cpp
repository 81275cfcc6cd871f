#include "platform/Browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <vector>

extern char** environ;

namespace rpg::platform {

bool Browser::isOpenable(const std::string& url) {
    auto startsWith = [&](const char* prefix) {
        size_t n = std::char_traits<char>::length(prefix);
        if (url.size() <= n) return false;
        for (size_t i = 0; i < n; ++i) {
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        }
        return true;
    };
    if (!startsWith("http://") && !startsWith("https://")) return false;
    for (unsigned char c : url) {
        if (c < 0x21 || c == 0x7F) return false;  // no spaces or control characters
    }
    return url.size() < 4096;
}

std::string Browser::opener = "xdg-open";

Browser::OpenResult Browser::open(const std::string& url) {
    if (!isOpenable(url)) return OpenResult::NotWebLink;
    const std::string program = opener;
    std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // A missing opener is reported here: the C library tells a failed exec to the caller.
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return OpenResult::LaunchFailed;
    // The opener returns at once; reap it without blocking the caller for long.
    int status = 0;
    waitpid(pid, &status, WNOHANG);
    return OpenResult::Opened;
}

}  // namespace rpg::platform
