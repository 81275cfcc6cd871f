#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Object.h"
#include "core/ObjectVector.h"
#include "model/Fwd.h"
#include "core/HashMap.h"

namespace rpg {

// An image set of the server: the decoration drawn behind a character, a clan icon, a
// shop row. Its frames are small-image ids, absent until the server has sent them.
class AnimatedImageSet : public Object {
public:
    AnimatedImageSet() = default;
    explicit AnimatedImageSet(int32_t id) : id(id) {}

    // Compared as 16 bits.
    int32_t id = 0;
    std::string name;
    // Null until the server has sent the set's frames.
    std::shared_ptr<std::vector<int16_t>> images;
    int32_t priceA = 0;
    int32_t priceB = 0;

    // Every set the client knows of.
    static ObjectVector<AnimatedImageSetPtr> setList;
    // Sets by the decimal text of their id. A set the paint put here empty stays empty
    // until the server's answer fills it, so a set is asked for once. Entries go in through
    // keepSet only.
    static HashMap<std::string, AnimatedImageSetPtr> setCache;
    // The server's answers name a set by one byte (256 ids), and the back sets and clan
    // icons on screen name a few dozen; twice the byte's range holds every set a session
    // meets, and ids no answer fills besides. A server naming new ids without end empties
    // the cache at this many: the sets on screen are then asked for again, once each.
    static constexpr int32_t MAX_CACHED_SETS = 512;
    // Puts the set under `key`, emptying the cache first when it is full.
    static void keepSet(const std::string& key, AnimatedImageSetPtr set);

    // The first set of the list whose id equals `id` taken as 16 bits; null when none.
    static AnimatedImageSetPtr findSet(int32_t id);
    static bool containsSet(int32_t id);
    // Asks the server for the set's frames (request -62) and adds it to the list.
    static void addSetAndRequest(const AnimatedImageSetPtr& set);

    static void resetStatics();
};

}  // namespace rpg
