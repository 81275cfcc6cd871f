/*
 * Resolves the engine's folders once and does the reading and writing of whole files beneath them.
 * Files::configure fills a single process-wide set of paths, which the folder getters and
 * Files::resource then read; before it runs, or after Files::reset, those paths are empty.
 * Resource names go through a character and path check before they touch the disk. Failures come
 * back as false or an empty optional, with a text only from configure.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace rpg::platform {

namespace fs = std::filesystem;

namespace {
constexpr const char* APP_FOLDER = "rpg-client";

struct Folders {
    fs::path data;
    fs::path config;
    fs::path assets;
};

// Built on first use, so a call made while other statics are being set up still finds it
// constructed.
Folders& folders() {
    static Folders f;
    return f;
}

fs::path xdgFolder(const char* variable, const char* fallbackUnderHome) {
    const char* value = std::getenv(variable);
    // A relative value is ignored, as if the variable were unset. With HOME at /home/u and
    // ".config" the result is /home/u/.config/rpg-client; without HOME the temporary folder stands
    // in.
    if (value != nullptr && value[0] == '/') return fs::path(value) / APP_FOLDER;
    const char* home = std::getenv("HOME");
    fs::path base = (home != nullptr && home[0] != '\0') ? fs::path(home) : fs::temp_directory_path();
    return base / fallbackUnderHome / APP_FOLDER;
}

bool makeFolder(const fs::path& path, const char* role, std::string& error) {
    std::error_code ec;
    if (!Files::makePrivateFolder(path, ec)) {
        // An ec without an error here means that the path exists but is something other than a
        // folder.
        error = std::string("cannot create the ") + role + " folder " + path.string() + ": " +
                (ec ? ec.message() : "not a folder");
        return false;
    }
    return true;
}
}  // namespace

bool Files::configure(const FilesConfig& config, std::string& error) {
    // Everything is resolved into a local copy and stored only at the end, so a failure leaves the
    // earlier paths in force, though a folder already created stays on disk.
    Folders f;
    if (config.dataDir) {
        // Made absolute so that a later change of the working directory does not move it.
        f.data = fs::absolute(*config.dataDir);
        // Preferences live under the given data folder so a test or a second client is
        // self-contained.
        f.config = f.data / "config";
    } else {
        f.data = xdgFolder("XDG_DATA_HOME", ".local/share");
        f.config = xdgFolder("XDG_CONFIG_HOME", ".config");
    }
    if (config.assetsDir) {
        f.assets = fs::absolute(*config.assetsDir);
        std::error_code ec;
        if (!fs::is_directory(f.assets, ec)) {
            error = "the assets folder " + f.assets.string() + " does not exist";
            return false;
        }
    } else {
        fs::path beside = config.executableDir / "assets";
        fs::path installed = config.executableDir / ".." / "share" / APP_FOLDER / "assets";
        std::error_code ec;
        // The installed place is taken unchecked: when it is missing too, configure still succeeds
        // and each resource lookup comes back empty.
        f.assets = fs::is_directory(beside, ec) ? beside : installed;
    }
    if (!makeFolder(f.data, "data", error) || !makeFolder(f.config, "preferences", error)) return false;
    folders() = f;
    return true;
}

bool Files::makePrivateFolder(const fs::path& path, std::error_code& ec) {
    fs::create_directories(path, ec);
    // Success is judged by ec, since create_directories also returns false when the folder was
    // already there.
    if (ec) return false;
    if (!fs::is_directory(path, ec)) return false;
    // Replaces the whole mode, also on a folder that existed before; the parents keep theirs.
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::replace, ec);
    return !ec;
}

const fs::path& Files::dataDir() { return folders().data; }
const fs::path& Files::configDir() { return folders().config; }
const fs::path& Files::assetsDir() { return folders().assets; }

bool Files::isSafeResourceName(std::string_view name) {
    if (name.empty() || name.size() > 200 || name.front() == '/' || name.back() == '/') return false;
    size_t start = 0;
    // The bound is inclusive and start steps past the slash: "a/b" gives parts at 0 and 2, then
    // start is 4 and the loop ends. A doubled slash shows up as an empty part.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        // Spelled-out ASCII ranges do not depend on the locale; backslash, colon, space and bytes
        // above 127 are refused.
        for (char c : part) {
            bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                      c == '-' || c == '.';
            if (!ok) return false;
        }
        start = end + 1;
    }
    return true;
}

std::optional<Bytes> Files::resource(std::string_view name) {
    // With no assets folder set, the joined path would be relative to the working directory.
    if (!isSafeResourceName(name) || folders().assets.empty()) return std::nullopt;
    return readFile(folders().assets / fs::path(std::string(name)));
}

std::optional<Bytes> Files::readFile(const fs::path& path) {
    std::error_code ec;
    // Folders and devices are turned away here, since opening a folder as a stream can succeed on
    // Linux.
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    Bytes bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) return std::nullopt;
    return bytes;
}

bool Files::writeFileAtomic(const fs::path& path, const Bytes& bytes) {
    // A leading dot keeps the temporary name apart from every file name the store makes.
    fs::path temp = path.parent_path() / ("." + path.filename().string() + ".tmp");
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    size_t written = 0;
    // A single write may take fewer bytes than asked, so the rest is offered again. Empty content
    // skips the loop and leaves an empty file.
    while (written < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n <= 0) {
            ::close(fd);
            ::unlink(temp.c_str());
            return false;
        }
        written += size_t(n);
    }
    // A temporary left by a crash under another mode is tightened too.
    ::fchmod(fd, 0600);
    // The data must reach the disk before the rename, or a crash could leave the new name on
    // incomplete content.
    bool ok = ::fsync(fd) == 0;
    // close stands first so that the descriptor is released even when fsync failed.
    ok = (::close(fd) == 0) && ok;
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

void Files::reset() { folders() = Folders{}; }

}  // namespace rpg::platform
