#pragma once

#include <array>
#include <optional>
#include <string>

#include "store/LocalStore.h"
#include "fx/SmallImageStore.h"
#include "net/Fwd.h"

namespace rpg {

// The data packs of the pack block, each kept under a key of its own, and the loaders that
// turn them into the game screen's tables. A loader catches its own faults: a missing pack
// leaves its table as it was, a damaged one leaves the records read so far. Every count is
// held against the bytes left before the table is made.
class DataPacks {
public:
    // In the order the pack block carries them: darts, projectile image sets, image
    // effects, small-image regions, body parts, skill paints.
    static inline const std::array<std::string, 6> PACK_KEYS = {
        "packDarts", "packProjectiles", "packImageEffects", SmallImageStore::ATLAS_TABLE_KEY, "packBodyParts",
        "packSkillPaints"};
    static inline const std::string& DART_KEY = PACK_KEYS[0];
    static inline const std::string& PROJECTILE_KEY = PACK_KEYS[1];
    static inline const std::string& IMAGE_EFFECT_KEY = PACK_KEYS[2];
    static inline const std::string& BODY_PART_KEY = PACK_KEYS[4];
    static inline const std::string& SKILL_PAINT_KEY = PACK_KEYS[5];
    // An older combined pack; dropped whenever a pack block arrives.
    static constexpr const char* RETIRED_PACK_KEY = "packAll";
    // A skill paint with this id takes the last slot of the pack.
    static constexpr int32_t LAST_SLOT_PAINT_ID = 1111;
    static constexpr int32_t DEFAULT_HIT_EFFECT = 80;
    static constexpr const char* DART_LOG_PREFIX = "dart pack: ";
    static constexpr const char* BODY_PART_LOG_PREFIX = "body-part pack: ";
    static constexpr const char* SKILL_PAINT_LOG_PREFIX = "skill-paint pack: ";

    // One length-prefixed pack; none when its length is negative or runs past the end (the
    // reader then stands after the length).
    static std::optional<ByteArray> readBlob(MessageReader& r);

    // Darts, image effects, projectile image sets, skill paints, in this order.
    static void buildPacks();
    static void loadDartTemplates();
    static void loadImageEffectTemplates();
    static void loadProjectileImageSets();
    // Sized by the SkillTable, so the skill block must have been read.
    static void loadSkillPaints();
    static void loadBodyParts();
    // The body parts, then the small-image store made anew on its region pack.
    static void reloadBodyParts();
};

}  // namespace rpg
