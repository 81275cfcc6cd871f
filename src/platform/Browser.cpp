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

bool Browser::open(const std::string& url) {
    if (!isOpenable(url)) return false;
    std::vector<char*> argv{const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv.data(), environ) != 0) return false;
    // The opener returns at once; reap it without blocking the caller for long.
    int status = 0;
    waitpid(pid, &status, WNOHANG);
    return true;
}

}  // namespace rpg::platform
