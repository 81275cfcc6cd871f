/*
 * Writes world state straight into the client's statics, so a test gets a map or body parts
 * without a server. SentRequests listens on the other side and keeps what the client sends, in
 * order.
 */
#include "WorldFixture.h"

#include <memory>
#include <utility>

#include "data/TileMap.h"
#include "model/BodyPart.h"
#include "model/BodyPartImage.h"
#include "model/ModelAssets.h"
#include "net/Message.h"
#include "requests/RequestService.h"
#include "screens/GameScreen.h"

namespace rpg::test {

void SentRequests::record() {
    // The observer captures this object's address, so the object must stay alive and in place for
    // as long as requests can reach the observer. A message without data is kept with an empty
    // body.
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
        // Cells are stored row by row: row 5 takes indexes 100 to 119 of the 200, and its top lies
        // at 5 * 24 = 120 px.
        TileMap::tiles[size_t(5 * 20 + col)] = 3;
        TileMap::tileTypes[size_t(5 * 20 + col)] = TileMap::T_GROUND;
    }
}

void usePlaceholderBodyParts() {
    namespace ma = ModelAssets;
    GameScreen::bodyParts.clear();
    for (int32_t set = 0; set < ma::PLACEHOLDER_SETS; ++set) {
        const int32_t stride = set * ma::PLACEHOLDER_SET_STRIDE;
        for (auto [kind, base] : {std::pair{BodyPart::KIND_HEAD, ma::PLACEHOLDER_HEAD_BASE},
                                  std::pair{BodyPart::KIND_BODY, ma::PLACEHOLDER_BODY_BASE},
                                  std::pair{BodyPart::KIND_LEGS, ma::PLACEHOLDER_LEG_BASE}}) {
            auto part = std::make_shared<BodyPart>(kind);
            // Image ids run on from the kind's base plus the outfit's stride, one for each slot
            // the part has.
            for (size_t i = 0; i < part->images.size(); ++i)
                part->images[i] = std::make_shared<BodyPartImage>(int16_t(base + stride + int32_t(i)), 0, 0);
            GameScreen::bodyParts.push_back(part);
        }
    }
}

}  // namespace rpg::test
