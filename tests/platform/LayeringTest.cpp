#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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

}  // namespace
}  // namespace rpg
