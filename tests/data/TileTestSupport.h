#pragma once

#include <map>
#include <string>
#include <vector>

#include "gfx/GfxTestSupport.h"
#include "app/GameCanvas.h"
#include "data/DataAssets.h"
#include "data/TileMap.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/Image.h"
#include "screens/GameScreen.h"

namespace rpg::test {

// Tile map tests on the recording renderer at zoom 1. A grid is laid from rows of tile ids
// and flags; the tile images are blank textures named "tN" (image index N), so a paint reads
// back as lines "tN x y" or, for a region of a strip, "NAME@sy x y".
class TileTest : public GfxTest {
protected:
    void SetUp() override {
        GfxTest::SetUp();
        CanvasGraphics::zoom = 1;
    }

    // One grid: ids[y][x], and flags of the same shape (missing rows or cells are 0).
    static void lay(const std::vector<std::vector<int32_t>>& ids, const std::vector<std::vector<int32_t>>& flags) {
        TileMap::mapHeight = int32_t(ids.size());
        TileMap::mapWidth = int32_t(ids[0].size());
        TileMap::tiles.clear();
        TileMap::tileTypes.clear();
        for (size_t y = 0; y < ids.size(); ++y) {
            for (size_t x = 0; x < ids[y].size(); ++x) {
                TileMap::tiles.push_back(ids[y][x]);
                TileMap::tileTypes.push_back(y < flags.size() && x < flags[y].size() ? flags[y][x] : 0);
            }
        }
        TileMap::pixelWidth = TileMap::mapWidth * 24;
        TileMap::pixelHeight = TileMap::mapHeight * 24;
    }

    void singleImages() {
        TileMap::tileImages.clear();
        for (int n = 0; n < 100; ++n) {
            TileMap::tileImages.push_back(Image::createImage(24, 24));
            label(TileMap::tileImages.back(), "t" + std::to_string(n));
        }
    }
    ImagePtr strip(const std::string& name, int w, int h) {
        ImagePtr image = Image::createImage(w, h);
        label(image, name);
        return image;
    }
    void label(const ImagePtr& image, const std::string& name) { labels[image->texture()] = name; }

    // The whole window of the map, camera at x.
    static void window(int32_t first, int32_t last, int32_t firstRow, int32_t lastRow) {
        GameScreen::firstTileColumn = first;
        GameScreen::lastTileColumn = last;
        GameScreen::firstTileRow = firstRow;
        GameScreen::lastTileRow = lastRow;
    }

    std::vector<std::string> drawn() {
        std::vector<std::string> out;
        for (const auto& call : renderer.draws()) {
            if (call.op != platform::RecordedCall::Op::DrawTexture) continue;
            auto it = labels.find(call.texture);
            std::string name = it == labels.end() ? "?" : it->second;
            if (name[0] != 't' || call.source.y != 0) name += "@" + std::to_string(call.source.y);
            out.push_back(name + " " + std::to_string(int(call.rect.x)) + " " + std::to_string(int(call.rect.y)));
        }
        return out;
    }

    std::vector<std::string> paintTiles() {
        renderer.clear();
        TileMap::paintTiles(g);
        return drawn();
    }

    CanvasGraphics g;
    std::map<platform::TextureId, std::string> labels;
};

}  // namespace rpg::test
