// Writes every placeholder image and data resource of the recipes into the assets folder
// given as argument.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "Art.h"
#include "platform/Png.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: artgen ASSETS_DIR\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    int written = 0;
    // Static objects have filled the lists before main starts; their order across source files is
    // not fixed, so no recipe may rely on another's output.
    for (const auto& recipe : artgen::recipes()) {
        // Joining with an absolute path would discard `out`, so recipe paths must be relative.
        const auto path = out / recipe.path;
        std::filesystem::create_directories(path.parent_path());
        if (!rpg::platform::writePngFile(path.string(), recipe.draw())) {
            std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
            // The first failure ends the run; files already written stay.
            return 1;
        }
        ++written;
    }
    int data = 0;
    for (const auto& recipe : artgen::dataRecipes()) {
        const auto path = out / recipe.path;
        std::filesystem::create_directories(path.parent_path());
        const std::vector<uint8_t> bytes = recipe.make();
        // Binary mode prevents newline translation, and truncation drops the tail of a longer old
        // file.
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        // A failed open also ends up here, since the stream stays in its failed state.
        if (!file) {
            std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
            return 1;
        }
        ++data;
    }
    std::printf("artgen: %d images, %d data files\n", written, data);
    return 0;
}
