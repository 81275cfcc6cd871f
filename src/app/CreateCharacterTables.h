#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "app/Object.h"
#include "app/ObjectVector.h"

namespace rpg {

// What the character-creation screen keeps of each class's preview map, one entry per
// class. The tables start empty; the creation screen fills and reads them.
class CreateCharacterTables {
public:
    static constexpr int32_t CLASS_COUNT = 3;

    // Size of each preview map in tiles.
    static std::array<int32_t, CLASS_COUNT> mapWidths;
    static std::array<int32_t, CLASS_COUNT> mapHeights;
    // Tile numbers row by row, and a tile-type flag per tile.
    static std::array<std::vector<int32_t>, CLASS_COUNT> tiles;
    static std::array<std::vector<int32_t>, CLASS_COUNT> tileTypes;
    // The decoration objects standing on each preview map.
    static std::array<ObjectVector<ObjectPtr>, CLASS_COUNT> backgroundObjects;
    // TODO(login-select): the three further per-class int tables the creation screen keeps.

    static void resetStatics();
};

}  // namespace rpg
