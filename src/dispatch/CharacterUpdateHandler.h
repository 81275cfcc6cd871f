#pragma once

#include <cstdint>
#include <memory>

#include "model/Fwd.h"
#include "net/Fwd.h"

namespace rpg {

class Fault;
class MessageReader;

// The character update message (-30) and the readers it shares with the messages of a
// character entering the map and of the companion.
class CharacterUpdateHandler {
public:
    // The keys of sub-code 61's stored records: the layout of bar 2, of bar 1, and the
    // selected skill.
    static constexpr const char* SKILL_BAR2_KEY = "skillBar2";
    static constexpr const char* SKILL_BAR1_KEY = "skillBar1";
    static constexpr const char* SELECTED_SKILL_KEY = "selectedSkill";
    // Reads the sub-code and applies it; an unknown sub-code reads nothing more.
    static void handleCharacterUpdate(Message& message);
    // The looks and state of a character. False when the body ended early; what was read
    // stays set.
    static bool readCharacterParts(const CharacterPtr& character, Message& message);
    static void addOwnSkill(const SkillPtr& skill);
    // Sub-code 62: one learned skill replaced, its rate or its frame images.
    static void handleSkillUpdate(Message& message);
    // One item record: null for an empty slot (template id -1). Worn items count their
    // options unsigned, bag and box items signed.
    static ItemPtr readItem(Message& message, bool unsignedOptionCount);
    // The n options of an item record into the item: an id of -1 leaves its slot empty; a
    // count the body cannot hold is refused before anything is read.
    static void readItemOptions(Message& message, Item& item, int32_t n);
    // The own character when the id is its own, else the character of the map with that id.
    static CharacterPtr ownOrListed(int32_t characterId);
    // Replaces a part id of -1 by the class's default.
    static void defaultMissingParts(Character& character);
    // The attached aura of 201..254 set anew, or every such aura removed.
    static void applyAura(Character& character);
    static bool isAuraEffect(int32_t id) { return id >= 201 && id <= 254; }
    // The fault of a read past the end of the body: a byte at the end, or a wider value
    // running off it.
    static bool endedEarly(const Fault& fault);
};

}  // namespace rpg
