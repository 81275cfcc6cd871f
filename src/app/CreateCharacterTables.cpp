/*
 * Holds the storage for the per-class preview maps and puts it back to its empty starting state on
 * a statics' reset.
 */
#include "app/CreateCharacterTables.h"

#include "core/StaticReset.h"

namespace rpg {

std::array<int32_t, CreateCharacterTables::CLASS_COUNT> CreateCharacterTables::mapWidths{};
std::array<int32_t, CreateCharacterTables::CLASS_COUNT> CreateCharacterTables::mapHeights{};
std::array<std::vector<int32_t>, CreateCharacterTables::CLASS_COUNT> CreateCharacterTables::tiles;
std::array<std::vector<int32_t>, CreateCharacterTables::CLASS_COUNT> CreateCharacterTables::tileTypes;
std::array<ObjectVector<ObjectPtr>, CreateCharacterTables::CLASS_COUNT> CreateCharacterTables::backgroundObjects;

namespace {
StaticReset createCharacterTablesReset(StartupRank::Application, &CreateCharacterTables::resetStatics);
}

// Sizes and lists are cleared together, so no width or height outlives the tiles it measured. The
// outer arrays keep their CLASS_COUNT entries.
void CreateCharacterTables::resetStatics() {
    mapWidths.fill(0);
    mapHeights.fill(0);
    for (auto& list : tiles) list.clear();
    for (auto& list : tileTypes) list.clear();
    for (auto& list : backgroundObjects) list.removeAllElements();
}

}  // namespace rpg
