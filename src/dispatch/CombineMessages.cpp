/*
 * Decodes the combine message and drives the main side panel from it. readCombine takes a sub-code
 * byte, lets the matching case fill panel fields or start an animation, then reads the NPC
 * template id and centre that close the body. Those values place the animation, first at the
 * centre and then, if a listed NPC has that template, at the NPC itself. The table row ties the
 * command to readCombine, and combineMessages hands the table out.
 */
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/IntOps.h"
#include "dispatch/MessageFamilies.h"
#include "gfx/GameFont.h"
#include "model/Character.h"
#include "model/Item.h"
#include "model/Npc.h"
#include "net/Log.h"
#include "net/Message.h"
#include "net/MessageReader.h"
#include "panel/SidePanel.h"
#include "screens/GameScreen.h"

namespace rpg {

namespace {

constexpr const char* SUB_CODE_TEXT = "combine sub-code ";

// Without a font for the style the whole text comes back as one unwrapped line.
std::optional<std::vector<std::string>> wrapped(const std::string& text, int32_t style) {
    const GameFontPtr font = GameFont::ofStyle(style);
    if (!font) return std::vector<std::string>{text};
    return font->wrapToArray(text, SidePanel::basePanelWidth);
}

// -81: the combine window: opened with two texts (0), the items put in by bag slot (1), or
// one result animation (2-8); every sub-code ends with the NPC and the centre, which apply
// after the animation has started from the ones before.
void readCombine(Message& message) {
    MessageReader& reader = message.getReader();
    const int8_t sub = reader.readByte();
    Log::info(SUB_CODE_TEXT + std::to_string(sub));
    const SidePanelPtr panel = SidePanel::mainPanel();
    // The mode is stored before the start call, so an animation never begins under the mode of an
    // earlier one.
    const auto animate = [&](int32_t mode, int32_t kind) {
        panel->animationMode = mode;
        panel->startCombineAnimation(kind);
    };
    switch (sub) {
        case 0: {
            const std::string help = reader.readUTF();
            const std::string header = reader.readUTF();
            panel->openCombine();
            panel->combineHelpLines = wrapped(help, 2);
            panel->combineHeaderLines = wrapped(header, 10);
            panel->show();
            break;
        }
        case 1: {
            // Emptied before the count is read; a count of 0 or below then leaves the list empty.
            panel->combineItems.removeAllElements();
            const int8_t count = reader.readByte();
            const std::vector<ItemPtr>& bag = Character::myCharacter()->bag;
            for (int32_t i = 0; i < count; ++i) {
                const int8_t slot = reader.readByte();
                // A slot listed twice puts its item in twice, as the server listed it.
                for (const ItemPtr& item : bag) {
                    // The slot is a signed byte, so the index is narrowed to match: bag index 200
                    // becomes -56, the same value the slot byte for 200 reads as.
                    if (!item || toByte(item->bagIndex) != slot) continue;
                    item->marked = true;
                    panel->combineItems.addElement(item);
                }
            }
            if (panel->isShown) panel->setupCombineList();
            break;
        }
        case 2: animate(0, 0); break;
        case 3: animate(1, 0); break;
        case 4:
            panel->resultIcon = reader.readShort();
            animate(0, 1);
            break;
        case 5:
            panel->resultIcon = reader.readShort();
            animate(0, 2);
            break;
        case 6: {
            // Both ids are read before the start but stored after it, so they replace whatever the
            // start call leaves in the icon fields.
            const int16_t first = reader.readShort();
            const int16_t result = reader.readShort();
            animate(0, 3);
            panel->firstIcon = first;
            panel->resultIcon = result;
            break;
        }
        case 7:
            panel->resultIcon = reader.readShort();
            animate(0, 4);
            break;
        case 8:
            panel->resultIcon = -1;
            animate(1, 4);
            break;
        default: break;
    }
    const int16_t npcTemplate = reader.readShort();
    const int16_t centreX = reader.readShort();
    const int16_t centreY = reader.readShort();
    // Turns a map position into a screen position: a centre of 500 with the camera at 320 gives
    // 180. This stands when no NPC matches below.
    panel->animationX = centreX - GameScreen::cameraX;
    panel->animationY = centreY - GameScreen::cameraY;
    for (int32_t i = 0; i < GameScreen::npcs.size(); ++i) {
        const NpcPtr& npc = GameScreen::npcs.elementRef(i);
        // The first NPC with the template wins; with none, animationNpc keeps its earlier value.
        if (!npc || npc->templateId() != npcTemplate) continue;
        panel->animationX = npc->x - GameScreen::cameraX;
        panel->animationNpc = npcTemplate;
        panel->animationY = npc->y - GameScreen::cameraY;
        break;
    }
}

const MessageRow rows[] = {
    {-81, Stage::Main, &readCombine, "Combine (side-panel content type 12): open with two texts (0), bag slots put in (1), result animation kinds (2-8); every sub-code ends with NPC template id and centre x, y"},
};

}  // namespace

MessageRowSpan combineMessages() { return {rows, std::size(rows)}; }

}  // namespace rpg
