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


// The engine half, bottom up: each folder may include only folders before it (and itself),
// never the game half above them.
const std::vector<std::string> ENGINE_FLOORS = {"core", "platform", "net", "gfx", "text", "ui"};

// The floors of the engine half this test guards above the network: drawing, texts and the
// toolkit.
const std::vector<std::string> GUARDED_UPPER_FLOORS = {"gfx", "text", "ui"};

// Shared utilities that still sit in the shell's folder and are on their way down into the
// engine half; until then an engine file may include them.
const std::vector<std::string> UTILITIES_MOVING_DOWN = {
    "app/LocalStore.h", "app/DataReader.h", "app/DataWriter.h", "app/FormatUtil.h",
    "app/SystemUtil.h", "app/SecretStore.h", "net/GameMath.h",
};

// Headers of net/ that belong to the game (the request catalogue, the game's session), not
// to the transport.
const std::vector<std::string> GAME_HEADERS_IN_NET = {"net/RequestService", "net/GameSession", "net/ResourceLoader"};

bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// Whether a file of the engine folder `floor` may include the project header `header`.
bool floorMayInclude(const std::string& floor, const std::string& header) {
    for (const auto& utility : UTILITIES_MOVING_DOWN) {
        if (header == utility) return true;
    }
    for (const auto& game : GAME_HEADERS_IN_NET) {
        if (startsWith(header, game)) return false;
    }
    const size_t slash = header.find('/');
    if (slash == std::string::npos) return false;
    const std::string target = header.substr(0, slash);
    for (const auto& lower : ENGINE_FLOORS) {
        if (target == lower) return true;
        if (lower == floor) break;
    }
    return false;
}

// Every include line of the folder's files that breaks the order, as "file: line".
std::vector<std::string> upwardIncludes(const fs::path& src, const std::string& floor) {
    std::vector<std::string> offenders;
    const fs::path folder = src / floor;
    if (!fs::is_directory(folder)) return offenders;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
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
    struct Case {
        const char* floor;
        const char* header;
        bool allowed;
    };
    const Case cases[] = {
        {"gfx", "gfx/Image.h", true},
        {"gfx", "net/Log.h", true},
        {"gfx", "core/Fault.h", true},
        {"gfx", "platform/Renderer.h", true},
        {"gfx", "text/UiText.h", false},
        {"gfx", "ui/Command.h", false},
        {"gfx", "app/GameCanvas.h", false},
        {"gfx", "net/RequestService.h", false},
        {"gfx", "net/RequestServiceNpc.h", false},
        {"gfx", "app/LocalStore.h", true},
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
        EXPECT_EQ(floorMayInclude(c.floor, c.header), c.allowed) << c.floor << " -> " << c.header;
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
    const std::vector<std::string> offenders = upwardIncludes(scratch, "ui");
    fs::remove_all(scratch);
    ASSERT_EQ(offenders.size(), 1u);
    EXPECT_NE(offenders.front().find("screens/GameScreen.h"), std::string::npos);
}

// Drawing, the texts and the toolkit know nothing of the game and nothing of a floor above
// their own.
TEST(LayeringTest, NoEngineFloorIncludesTheGameOrAFloorAboveIt) {
    const fs::path src = fs::path(RPG_SOURCE_DIR) / "src";
    std::vector<std::string> offenders;
    for (const auto& floor : GUARDED_UPPER_FLOORS) {
        ASSERT_TRUE(fs::is_directory(src / floor)) << floor;
        for (auto& offender : upwardIncludes(src, floor)) offenders.push_back(std::move(offender));
    }
    std::string all;
    for (const auto& offender : offenders) all += offender + "\n";
    EXPECT_TRUE(offenders.empty()) << all;
}

}  // namespace
}  // namespace rpg
