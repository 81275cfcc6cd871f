#pragma once

#include <memory>

#include "app/GameCanvas.h"
#include "data/TileMap.h"
#include "fx/EffectData.h"
#include "gfx/Image.h"
#include "model/Monster.h"
#include "model/MonsterTemplate.h"

namespace rpg::test {

// Templates 0..count-1 without sprites (move kind, speed and range as given).
inline void makeTemplates(int count, int8_t moveKind = 2, int8_t speed = 2, int8_t range = 100) {
    Monster::monsterTemplates.clear();
    for (int i = 0; i < count; ++i) {
        auto t = std::make_shared<MonsterTemplate>();
        t->id = int8_t(i);
        t->moveKind = moveKind;
        t->speed = speed;
        t->range = range;
        t->hp = 500;
        Monster::monsterTemplates.push_back(t);
    }
}

// A drawable sprite of one 20 x 16 piece.
inline std::shared_ptr<EffectData> spriteOf(int width = 20, int height = 16) {
    auto s = std::make_shared<EffectData>();
    s->image = Image::createImage(width, height);
    s->pieces.push_back({0, 0, 0, width, height});
    EffectFrame f;
    f.dx = {int16_t(-width / 2)};
    f.dy = {int16_t(-height)};
    f.pieceIds = {0};
    s->frames.assign(16, f);
    s->width = width;
    s->height = height;
    return s;
}

// A 20 x 20 tile grid whose row 10 (y 240 to 263) is ground.
inline void groundAtRow10() {
    TileMap::mapWidth = 20;
    TileMap::mapHeight = 20;
    TileMap::tiles.assign(400, 0);
    TileMap::tileTypes.assign(400, 0);
    for (int x = 0; x < 20; ++x) TileMap::tileTypes[size_t(10 * 20 + x)] = TileMap::T_GROUND;
}

}  // namespace rpg::test
