#pragma once

#include <cstdint>
#include <string>

#include "net/Fwd.h"

namespace rpg {

class Message;
class MessageReader;

// Arriving on a map: the map-info message (-24) empties the old map, rebuilds the world from
// its records and puts the client on the game screen; a map whose grid is not packaged waits
// for the server's grid (-28, sub-code 10) with the message kept in MessageHandler.
class MapEntry {
public:
    // The two keys of the map's effect entries; any other key is ignored.
    static constexpr const char* EFFECT_KEY = "effect";
    static constexpr const char* PARTICLE_KEY = "particle";
    // Between the numbers of an effect entry's value.
    static constexpr const char* EFFECT_VALUE_SEPARATOR = ",";
    // The stored PNG of a background image at a zoom: the zoom, this, the image id.
    static constexpr const char* STORED_IMAGE_SEPARATOR = "-bgimage-";
    // Between the zone label and the zone number in the arrival notice.
    static constexpr const char* ZONE_SEPARATOR = " ";
    static constexpr int32_t NOTICE_TICKS = 30;
    // Maps whose decoration shows even in low detail.
    static constexpr int32_t DECORATED_MAP_FIRST = 45;
    static constexpr int32_t DECORATED_MAP_LAST = 48;
    // Background objects are never mirrored on this map.
    static constexpr int32_t UNMIRRORED_MAP = 45;
    static constexpr int32_t HARVEST_TEMPLATE = 4;

    // Command -24.
    static void receiveMapInfo(Message& message);
    // The body from the own position on, then the entry. A fault inside is caught here and
    // runs the recovery entry; what was built before it stays.
    static void handleMapInfo(Message& message);
    static void applyMapEffectEntry(const std::string& key, const std::string& value);
    static void enterMap(int32_t arrivalMode);
    // -28 sub-code 10: the grid of the kept map info, which then runs.
    static void receiveMapGrid(MessageReader& reader);

private:
    static void readMapBody(Message& message);
    static void readMonsters(MessageReader& r);
    static void readNpcs(MessageReader& r);
    static void readMapItems(MessageReader& r);
    static void readBackgroundObjects(MessageReader& r);
    static void loadBackgroundImage(int32_t imageId);
    static void evictUnusedImages();
    static bool npcSkipped(int32_t templateId);
};

}  // namespace rpg
