// Writes every placeholder image of the recipes into the assets folder given as argument.
#include <cstdio>
#include <filesystem>

#include "Art.h"
#include "platform/Png.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: artgen ASSETS_DIR\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    int written = 0;
    for (const auto& recipe : artgen::recipes()) {
        const auto path = out / recipe.path;
        std::filesystem::create_directories(path.parent_path());
        if (!rpg::platform::writePngFile(path.string(), recipe.draw())) {
            std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
            return 1;
        }
        ++written;
    }
    std::printf("artgen: %d images\n", written);
    return 0;
}
