#include "WorldFixture.h"

#include "data/TileMap.h"
#include "net/Message.h"
#include "net/RequestService.h"

namespace rpg::test {

void SentRequests::record() {
    RequestService::setObserver([this](const Message& message, bool) {
        sent.push_back({message.command, message.getData().value_or(ByteArray{})});
    });
}

std::vector<int8_t> SentRequests::commands() const {
    std::vector<int8_t> out;
    for (const auto& s : sent) out.push_back(s.command);
    return out;
}

void layFlatGroundMap() {
    TileMap::tileSize = 24;
    TileMap::mapId = 1;
    TileMap::mapWidth = 20;
    TileMap::mapHeight = 10;
    TileMap::pixelWidth = 480;
    TileMap::pixelHeight = 240;
    TileMap::tiles.assign(200, 0);
    TileMap::tileTypes.assign(200, 0);
    for (int32_t col = 0; col < 20; ++col) {
        TileMap::tiles[size_t(5 * 20 + col)] = 3;
        TileMap::tileTypes[size_t(5 * 20 + col)] = TileMap::T_GROUND;
    }
}

}  // namespace rpg::test
