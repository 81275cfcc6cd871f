/*
 * Sets up a small world for the map travel tests and gives them helpers to fill it and to read
 * back what came of it. SetUp runs before each test; the helpers then add NPCs and bag items to
 * the game's shared state. Results are read as text, from the info panel's messages and from the
 * recorded requests.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "assist/MapGraph.h"
#include "assist/MapTravel.h"
#include "assist/MapTravelRunner.h"
#include "data/TileMap.h"
#include "fx/Info.h"
#include "fx/InfoPanel.h"
#include "model/Character.h"
#include "model/Item.h"
#include "model/ItemTemplate.h"
#include "model/Npc.h"
#include "model/NpcTemplate.h"
#include "screens/GameScreen.h"
#include "screens/InfoMessage.h"
#include "support/TestFixture.h"
#include "support/WorldFixture.h"
#include "screens/Menu.h"

namespace rpg::test {

// The own character alive on a flat map, the server's map-name table as long as ours, NPC
// templates 0 to 12, the bottom menu, and every request recorded.
class TravelTest : public RecordingTest {
protected:
    void SetUp() override {
        RecordingTest::SetUp();
        layFlatGroundMap();
        TileMap::mapName = "Here";
        TileMap::mapNames = MapTravelRunner::mapNames();
        const CharacterPtr own = Character::myCharacter();
        // Health above zero matters: travel and the graph build treat a character with 0 hp as
        // dead.
        own->hp = own->maxHp = 100;
        own->actionState = Character::STATE_STAND;
        own->x = 200;
        own->y = 120;
        // Added in rising order, so in a list that starts empty each template's index equals its
        // id.
        for (int32_t id = 0; id <= 12; ++id) {
            Npc::npcTemplates.push_back(std::make_shared<NpcTemplate>(id, "npc", 0, 0, 0));
        }
        GameCanvas::menu = Menu::create();
        requests.record();
    }

    // The default height is the character's own, 120. The returned pointer is the one in the list,
    // so a test can compare it with the focused NPC.
    static std::shared_ptr<Npc> addNpc(int32_t templateId, int32_t x, int32_t y = 120) {
        auto npc = std::make_shared<Npc>(0, Character::STATE_STAND, x, y, templateId, 0);
        GameScreen::npcs.addElement(npc);
        return npc;
    }

    static void giveItem(int32_t templateId, int32_t slot) {
        auto item = std::make_shared<Item>();
        item->itemTemplate = std::make_shared<ItemTemplate>();
        item->itemTemplate->templateId = int16_t(templateId);
        // The slot is only noted on the item, which itself goes to the end of the bag: item 194
        // given for slot 6 lies first in an empty bag, and its use is sent with 6.
        item->bagIndex = slot;
        Character::myCharacter()->bag.push_back(item);
    }

    // The texts the info panel was asked to show, oldest first.
    static std::vector<std::string> shown() {
        std::vector<std::string> out;
        const auto& messages = InfoPanel::getInstance()->info->messages;
        for (int32_t i = 0; i < messages.size(); ++i) {
            // Empty entries are passed over.
            if (const auto& m = messages.elementRef(i)) out.push_back(m->text);
        }
        return out;
    }

    static std::string lastShown() {
        const std::vector<std::string> texts = shown();
        return texts.empty() ? std::string() : texts.back();
    }

    std::vector<int8_t> commands() const { return requests.commands(); }

    // The requests sent since the last call, as "command:byte,byte".
    std::vector<std::string> takeSent() {
        std::vector<std::string> out;
        for (size_t i = taken; i < requests.sent.size(); ++i) {
            std::string line = std::to_string(requests.sent[i].command) + ":";
            for (size_t k = 0; k < requests.sent[i].body.size(); ++k) {
                // Bytes are shown unsigned, so a slot of -1 reads 255, while the command keeps its
                // sign, as in "-43:0,1,6".
                line += (k ? "," : "") + std::to_string(int(uint8_t(requests.sent[i].body[k])));
            }
            out.push_back(line);
        }
        // Only the mark moves; the requests stay recorded, and commands() still lists them.
        // Calling takeSent() and ignoring the result skips what was sent so far.
        taken = requests.sent.size();
        return out;
    }

    SentRequests requests;
    // Index of the first request not yet handed out by takeSent. Clearing requests.sent without
    // setting this back to 0 would hide the requests that follow.
    size_t taken = 0;
};

}  // namespace rpg::test
