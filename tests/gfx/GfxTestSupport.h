#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/TestFixture.h"
#include "app/GameCanvas.h"
#include "gfx/CanvasGraphics.h"
#include "platform/Files.h"
#include "platform/Png.h"
#include "platform/RecordingRenderer.h"

namespace rpg::test {

// A drawing test on the recording renderer: the canvas knows a 400 x 300 logical screen
// (so plain colours are cached), and packaged resources come from a folder of the test's
// own, which `writeAsset` fills.
class GfxTest : public RpgTest {
protected:
    void SetUp() override {
        RpgTest::SetUp();
        CanvasGraphics::setRenderer(&renderer);
        GameCanvas::screenWidth = 400;
        GameCanvas::screenHeight = 300;
        assets = std::make_unique<TempDir>();
        platform::FilesConfig config;
        config.dataDir = dataDir() / "data";
        config.assetsDir = assets->path();
        std::string error;
        ASSERT_TRUE(platform::Files::configure(config, error)) << error;
    }

    void writeAsset(const std::string& name, const std::vector<uint8_t>& bytes) {
        const std::filesystem::path path = assets->path() / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream file(path, std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    // A w x h picture whose pixel (x, y) is 0xXXYY00FF, so every pixel says where it came from.
    static platform::PixelBuffer numbered(int w, int h) {
        platform::PixelBuffer p(w, h);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) p.set(x, y, uint32_t(x) << 24 | uint32_t(y) << 16 | 0xFF);
        }
        return p;
    }

    void writePng(const std::string& name, const platform::PixelBuffer& pixels) {
        writeAsset(name, platform::encodePng(pixels));
    }

    platform::RecordingRenderer renderer;
    std::unique_ptr<TempDir> assets;
};

}  // namespace rpg::test
