#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Object.h"
#include "core/ObjectVector.h"
#include "gfx/Fwd.h"
#include "model/Fwd.h"
#include "ui/ScreenPoint.h"

namespace rpg {

class NpcDialog;
class CollectionEntry;
using CollectionEntryPtr = std::shared_ptr<CollectionEntry>;

// One entry of the server's collection, as the mission list shows it: its icon, kind,
// progress and level, whether it is owned, a live preview (a character look or a monster),
// and a description in the dialogue markup that lists its options by the level that
// unlocks them.
class CollectionEntry : public Object {
public:
    static constexpr std::array<int32_t, 10> FRAME_SEQUENCE = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1};
    // A monster preview asks for its missing sprite at most this often.
    static constexpr int64_t SPRITE_REQUEST_MS = 1500;
    // The description's box: wrapped with this font slot, its lines this far apart.
    static constexpr int32_t DESCRIPTION_WIDTH = 120;
    static constexpr int32_t DESCRIPTION_WRAP = 112;
    static constexpr int32_t DESCRIPTION_FONT = 11;
    static constexpr int32_t DESCRIPTION_VISIBLE = 80;
    static constexpr int32_t DESCRIPTION_LIFETIME = 10000000;
    static constexpr int32_t DESCRIPTION_BUTTON_LIFT = 10;
    // The description's markup around the server's text: an opening line that draws
    // nothing and sets the plain font, the break after the text, the heading and the
    // styles of locked and unlocked options.
    static constexpr const char* DESCRIPTION_OPENING = "~-1~0~\n";
    static constexpr const char* DESCRIPTION_BREAK = "\n";
    static constexpr const char* HEADING_STYLE = "~0~";
    static constexpr const char* LOCKED_STYLE = "~2~";
    static constexpr const char* UNLOCKED_STYLE = "~1~";
    // Sparkles of a complete entry: how many, how far from the slot, how long each waits.
    static constexpr int32_t SPARKLES_MIN = 1, SPARKLES_MAX = 4;
    static constexpr int32_t SPARKLE_OFFSET_MIN = 5, SPARKLE_OFFSET_MAX = 24;
    static constexpr int32_t SPARKLE_DELAY_MAX = 7;
    static constexpr int32_t SPARKLE_TICKS_PER_FRAME = 3;

    int32_t id = 0;
    int32_t number = 0;
    int32_t iconImage = 0;
    int8_t kind = 0;
    int8_t previewIsCharacter = 0;
    int8_t progress = 0, progressMax = 0;
    int8_t level = 0;
    int8_t owned = 0;
    std::string name, description;
    CharacterPtr previewCharacter;
    MonsterPtr previewMonster;
    // Absent when the server sent no options (a count of 0).
    std::optional<std::vector<ItemOptionPtr>> options;
    int32_t frameStep = 0;
    int64_t nextSpriteRequest = 0;
    std::shared_ptr<NpcDialog> descriptionBubble;
    std::vector<ScreenPoint> sparkles;

    // Stores the fields; a template other than -1 gives the entry a bare monster of that
    // template to preview. The description is rebuilt.
    void setEntry(int32_t entryId, int32_t entryNumber, int32_t icon, int8_t entryKind, int8_t isCharacter,
                  int32_t monsterTemplate, const std::string& entryName, const std::string& entryDescription,
                  CharacterPtr character, std::optional<std::vector<ItemOptionPtr>> entryOptions);
    void setLevel(int8_t value);
    void setOwned(int8_t value);
    void setProgress(int8_t value, int8_t max);
    bool complete() const { return progress == progressMax; }

    // The markup text of the description: the server's text, then the options grouped by
    // unlock level 0, 1, 2, ... up to the first level without an option that has a text.
    std::string descriptionText() const;
    void buildDescription();
    // The description's scroll range: its height over the visible 80 px, at least 0.
    int32_t maxScroll() const;

    // A character wearing the four look values, for a preview.
    static CharacterPtr makePreviewCharacter(int32_t head, int32_t body, int32_t leg, int32_t aura);
    // The first entry of the list with that id, or null.
    static CollectionEntryPtr findEntry(const ObjectVector<CollectionEntryPtr>& list, int32_t entryId);

    // The preview's next frame at (x, y), its feet point.
    void paintPreview(CanvasGraphics& g, int32_t x, int32_t y);
    // The sparkles of a complete entry around the slot at (x, y).
    void paintSparkles(CanvasGraphics& g, int32_t x, int32_t y);

private:
    // Whether the option is locked for this entry as it stands.
    bool locked(const ItemOption& option) const;
};

}  // namespace rpg
