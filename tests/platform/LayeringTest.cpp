#include <gtest/gtest.h>
#include <unistd.h>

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

// The engine half, lowest floor first. A file of one of these folders includes only its
// own folder and the folders before it: never one after it, never the game half (which
// is every other folder of src/). The order is the layering the README's layout gives.
const std::vector<std::string> ENGINE_FLOORS = {"core", "platform", "net", "store", "gfx", "text", "ui"};

// The folder a project header stands in ("net" of "net/Log.h"); empty for a header at
// the top of src/.
std::string folderOf(const std::string& header) {
    const size_t slash = header.find('/');
    return slash == std::string::npos ? std::string() : header.substr(0, slash);
}

// The number of an engine floor by its folder's name.
size_t floorNumber(const std::string& folder) {
    for (size_t i = 0; i < ENGINE_FLOORS.size(); ++i) {
        if (ENGINE_FLOORS[i] == folder) return i;
    }
    ADD_FAILURE() << folder << " is no floor of the engine half";
    return 0;
}

// Whether a file of the floor numbered `floor` may include `header`.
bool floorMayInclude(size_t floor, const std::string& header) {
    const std::string folder = folderOf(header);
    for (size_t i = 0; i <= floor && i < ENGINE_FLOORS.size(); ++i) {
        if (folder == ENGINE_FLOORS[i]) return true;
    }
    return false;
}

// Every include line of the floor's files under `src` that breaks the order, as "file: line".
std::vector<std::string> upwardIncludes(const fs::path& src, size_t floor, int* files = nullptr) {
    std::vector<std::string> offenders;
    const fs::path dir = src / ENGINE_FLOORS[floor];
    if (!fs::is_directory(dir)) return offenders;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        if (files) ++*files;
        std::ifstream file(entry.path());
        std::string line;
        while (std::getline(file, line)) {
            const std::string header = projectInclude(line);
            if (!header.empty() && !floorMayInclude(floor, header)) {
                offenders.push_back(entry.path().string() + ": " + line);
            }
        }
    }
    return offenders;
}

TEST(LayeringTest, AnEngineFloorMayIncludeOnlyTheFloorsBeneathIt) {
    EXPECT_EQ(projectInclude("#include \"core/Fault.h\""), "core/Fault.h");
    EXPECT_EQ(projectInclude("  #  include \"model/Character.h\"  // why"), "model/Character.h");
    EXPECT_EQ(projectInclude("#include <vector>"), "");
    struct Case {
        const char* floor;
        const char* header;
        bool allowed;
    };
    const Case cases[] = {
        {"core", "core/Fault.h", true},
        {"core", "platform/Host.h", false},
        {"net", "platform/Clock.h", true},
        {"net", "app/Main.h", false},
        {"net", "gfx/Image.h", false},
        {"store", "net/Log.h", true},
        {"store", "gfx/Image.h", false},
        {"gfx", "gfx/Image.h", true},
        {"gfx", "net/Log.h", true},
        {"gfx", "core/Fault.h", true},
        {"gfx", "platform/Renderer.h", true},
        {"gfx", "store/LocalStore.h", true},
        {"gfx", "text/UiText.h", false},
        {"gfx", "ui/Command.h", false},
        {"gfx", "app/GameCanvas.h", false},
        {"gfx", "requests/RequestService.h", false},
        {"text", "gfx/GameFont.h", true},
        {"text", "ui/Screen.h", false},
        {"text", "screens/LoginScreen.h", false},
        {"ui", "text/UiText.h", true},
        {"ui", "gfx/CanvasGraphics.h", true},
        {"ui", "screens/GameScreen.h", false},
        {"ui", "model/Character.h", false},
        {"ui", "panel/SidePanel.h", false},
        {"ui", "app/Main.h", false},
        {"ui", "Top.h", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(floorMayInclude(floorNumber(c.floor), c.header), c.allowed) << c.floor << " -> " << c.header;
    }
}

// A deliberate upward include in a scratch tree is caught and named.
TEST(LayeringTest, AnUpwardIncludeIsReported) {
    const fs::path scratch = fs::temp_directory_path() / ("layering-" + std::to_string(::getpid()));
    fs::create_directories(scratch / "ui");
    {
        std::ofstream file(scratch / "ui" / "Widget.cpp");
        file << "#include \"ui/Widget.h\"\n#include \"gfx/Image.h\"\n#include \"screens/GameScreen.h\"\n";
    }
    const std::vector<std::string> offenders = upwardIncludes(scratch, floorNumber("ui"));
    fs::remove_all(scratch);
    ASSERT_EQ(offenders.size(), 1u);
    EXPECT_NE(offenders.front().find("screens/GameScreen.h"), std::string::npos);
}

// Each floor of the engine half stands on the ones below it only, so a change to the
// game recompiles no engine code and a reader of the engine never meets the game.
TEST(LayeringTest, NoEngineFileIncludesAFolderAfterItsOwn) {
    const fs::path src = fs::path(RPG_SOURCE_DIR) / "src";
    std::vector<std::string> offenders;
    for (size_t floor = 0; floor < ENGINE_FLOORS.size(); ++floor) {
        ASSERT_TRUE(fs::is_directory(src / ENGINE_FLOORS[floor])) << ENGINE_FLOORS[floor];
        int files = 0;
        for (auto& offender : upwardIncludes(src, floor, &files)) offenders.push_back(std::move(offender));
        EXPECT_GT(files, 0) << ENGINE_FLOORS[floor];
    }
    std::string all;
    for (const auto& offender : offenders) all += offender + "\n";
    EXPECT_TRUE(offenders.empty()) << offenders.size() << " upward includes:\n" << all;
}

}  // namespace
}  // namespace rpg
