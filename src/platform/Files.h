#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rpg::platform {

using Bytes = std::vector<uint8_t>;

struct FilesConfig {
    std::optional<std::filesystem::path> dataDir;    // --data-dir
    std::optional<std::filesystem::path> assetsDir;  // --assets
    std::filesystem::path executableDir;             // where the binary lies
};

// Folders and files of the engine: the per-user data folder, the preferences folder and the
// packaged resources. Paths are resolved once by `configure`.
class Files {
public:
    // Resolves and creates the folders. On failure `error` says which folder and why.
    static bool configure(const FilesConfig& config, std::string& error);
    static const std::filesystem::path& dataDir();
    static const std::filesystem::path& configDir();
    static const std::filesystem::path& assetsDir();

    // A packaged resource, by a name of the form "kind/name". Names are checked first:
    // a name that could leave the assets folder is refused.
    static std::optional<Bytes> resource(std::string_view name);
    static bool isSafeResourceName(std::string_view name);

    static std::optional<Bytes> readFile(const std::filesystem::path& path);
    // Writes a temporary file beside the target and renames it over the old one, so a
    // crash leaves either the old value or the new one. The file is mode 0600: what the
    // client keeps (account names, keys, preferences) is for its own user alone.
    static bool writeFileAtomic(const std::filesystem::path& path, const Bytes& bytes);
    // Makes the folder (and its parents) when missing; the folder itself is mode 0700.
    static bool makePrivateFolder(const std::filesystem::path& path, std::error_code& ec);

    static void reset();
};

}  // namespace rpg::platform
