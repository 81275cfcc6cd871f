#pragma once

#include <cstdint>

#include "gfx/Fwd.h"
#include "model/Fwd.h"
#include "model/MapObject.h"

namespace rpg {

// An item lying on the map.
// TODO(map-entry): the item itself (its drop flight, orbit and paint); only what targeting
// reads is here.
class MapItem : public MapObject {
public:
    MapItem() = default;
    MapItem(int32_t mapItemId, const ItemTemplatePtr& itemTemplate, int32_t x, int32_t y);

    int32_t getX() override { return x; }
    int32_t getY() override { return y; }
    int32_t getWidth() override { return 20; }
    int32_t getHeight() override { return 20; }
    void stopMoving() override {}
    bool isGone() override { return false; }
    // The template's id, -1 without one.
    int32_t templateId() const;

    int32_t mapItemId = 0;
    ItemTemplatePtr itemTemplate;
    int32_t x = 0, y = 0;

    // The glow of map items, also shown over a dead character.
    // TODO(map-entry): loaded with the map item images.
    static ImagePtr glowImage;
    static void resetStatics();
};

}  // namespace rpg
