#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace rpg {
namespace {

namespace fs = std::filesystem;

// "#include <SDL.h>", "# include \"SDL2/SDL_image.h\"" and the like.
bool includesSdl(const std::string& line) {
    size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#') return false;
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || line.compare(i, 7, "include") != 0) return false;
    i = line.find_first_not_of(" \t", i + 7);
    if (i == std::string::npos || (line[i] != '<' && line[i] != '"')) return false;
    std::string name = line.substr(i + 1);
    if (name.rfind("SDL2/", 0) == 0) name = name.substr(5);
    return name.rfind("SDL", 0) == 0;
}

// Only our engine layer knows SDL: no header elsewhere may include it.
TEST(LayeringTest, NoHeaderOutsideThePlatformFolderIncludesSdl) {
    const fs::path root = RPG_SOURCE_DIR;
    std::vector<std::string> offenders;
    int headers = 0;
    for (const char* top : {"src", "tests", "tools", "bench"}) {
        if (!fs::exists(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".hpp")) continue;
            if (fs::relative(entry.path(), root).string().rfind("src/platform/", 0) == 0) continue;
            ++headers;
            std::ifstream file(entry.path());
            std::string line;
            while (std::getline(file, line)) {
                if (includesSdl(line)) offenders.push_back(entry.path().string() + ": " + line);
            }
        }
    }
    EXPECT_GT(headers, 0);
    EXPECT_TRUE(includesSdl("#include <SDL.h>"));
    EXPECT_TRUE(includesSdl("  #  include \"SDL2/SDL_ttf.h\""));
    EXPECT_FALSE(includesSdl("#include \"platform/SdlHost.h\""));
    EXPECT_TRUE(offenders.empty()) << offenders.front();
}

// The project header a line includes ("core/Fault.h" of '#include "core/Fault.h"'), or
// empty for a system header or a line that includes nothing.
std::string projectInclude(const std::string& line) {
    size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#') return {};
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || line.compare(i, 7, "include") != 0) return {};
    i = line.find_first_not_of(" \t", i + 7);
    if (i == std::string::npos || line[i] != '"') return {};
    const size_t end = line.find('"', i + 1);
    if (end == std::string::npos) return {};
    return line.substr(i + 1, end - i - 1);
}

// Project headers a file of src/core/ may include from outside core/, each with the reason.
// None today: the ground floor knows nothing of the game, and not even of the engine.
const std::vector<std::string> CORE_PLATFORM_ALLOWED = {};

bool coreMayInclude(const std::string& header) {
    if (header.rfind("core/", 0) == 0) return true;
    for (const auto& allowed : CORE_PLATFORM_ALLOWED) {
        if (header == allowed) return true;
    }
    return false;
}

// The ground floor stands alone: a file of src/core/ includes the standard library and
// other core/ files only, so anything may build on it without pulling in the game.
TEST(LayeringTest, NoCoreFileIncludesAProjectHeaderOutsideCore) {
    const fs::path core = fs::path(RPG_SOURCE_DIR) / "src" / "core";
    ASSERT_TRUE(fs::is_directory(core));
    std::vector<std::string> offenders;
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(core)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        ++files;
        std::ifstream file(entry.path());
        std::string line;
        while (std::getline(file, line)) {
            const std::string header = projectInclude(line);
            if (!header.empty() && !coreMayInclude(header)) {
                offenders.push_back(entry.path().string() + ": " + line);
            }
        }
    }
    EXPECT_GT(files, 0);
    EXPECT_EQ(projectInclude("#include \"core/Fault.h\""), "core/Fault.h");
    EXPECT_EQ(projectInclude("  #  include \"model/Character.h\"  // why"), "model/Character.h");
    EXPECT_EQ(projectInclude("#include <vector>"), "");
    EXPECT_FALSE(coreMayInclude("model/Character.h"));
    EXPECT_FALSE(coreMayInclude("platform/Host.h"));
    EXPECT_TRUE(offenders.empty()) << offenders.front();
}

}  // namespace
}  // namespace rpg
