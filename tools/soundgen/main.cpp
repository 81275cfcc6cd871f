// Writes every sound clip of the recipes as a WAV file into the assets folder given as
// argument.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "Recipes.h"
#include "fx/FxAssets.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen ASSETS_DIR\n");
        return 2;
    }
    const auto all = soundgen::recipes();
    if (all.size() != size_t(rpg::FxAssets::MUSIC_CLIPS + rpg::FxAssets::EFFECT_CLIPS)) {
        std::fprintf(stderr, "soundgen: %zu recipes for %d clips\n", all.size(),
                     rpg::FxAssets::MUSIC_CLIPS + rpg::FxAssets::EFFECT_CLIPS);
        return 1;
    }
    const std::filesystem::path out = argv[1];
    size_t total = 0;
    for (size_t c = 0; c < all.size(); ++c) {
        // The client reads packaged resources under its resource root, "res/".
        const auto path = out / "res" / rpg::FxAssets::clipName(int32_t(c));
        std::filesystem::create_directories(path.parent_path());
        const std::vector<uint8_t> bytes = all[c]().wav();
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!file) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
            return 1;
        }
        total += bytes.size();
    }
    std::printf("soundgen: %zu clips, %zu bytes\n", all.size(), total);
    return 0;
}
