#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/Object.h"
#include "core/ObjectVector.h"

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
    // The three head looks of each class, and the legs and body a new character wears.
    static constexpr std::array<std::array<int32_t, 3>, CLASS_COUNT> headLooks{{{64, 30, 31}, {9, 29, 32}, {6, 27, 28}}};
    static constexpr std::array<int32_t, CLASS_COUNT> legParts{2, 13, 8};
    static constexpr std::array<int32_t, CLASS_COUNT> bodyParts{1, 12, 7};
    // The packaged preview map of each class and its background kind (tile set kind + 1).
    static constexpr std::array<int32_t, CLASS_COUNT> previewMapIds{39, 40, 41};
    static constexpr std::array<int32_t, CLASS_COUNT> previewBackgroundKinds{0, 4, 8};

    static void resetStatics();
};

}  // namespace rpg
