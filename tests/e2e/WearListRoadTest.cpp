/*
 * Extends the fixture's road with steps played by keys, each made of a description, an act, a
 * condition to wait for and a screenshot name. The steps build on one another: a menu opened by
 * one is used by the next, so their order is fixed. The conditions read the client's own state,
 * and the last one also looks at the requests the peer received.
 */
#include "e2e/MainRoadFixture.h"

#include "assist/AssistTexts.h"
#include "assist/AutoItemTrade.h"
#include "assist/WorkerLoopTexts.h"

namespace rpg {
namespace {

// The main road's fixture under a suite name of its own.
class WearListRoadTest : public MainRoadTest {};

// The spare tunic by keys: the bag tab, the tunic's menu, its entry that puts it on the
// assist's wear list A; then the quick menu's first entry wears every listed bag item, and
// the server answers with the worn items and the bag without the tunic.
TEST_F(WearListRoadTest, TheSpareTunicGoesOnWearListAAndTheQuickMenuPutsItOn) {
    auto road = entryRoad(false);
    const auto world = worldRoad();
    for (size_t i = 0; i < 3; ++i) road.push_back(world[i]);
    const int32_t slot = DemoScript::SPARE_TUNIC_SLOT;
    // Worn items take the first rows and the bag follows: with 10 worn places, bag slot 3 is row
    // 13. It is a lambda because the sizes count when the step acts, not while the road is being
    // built.
    const auto bagRow = [slot] { return int32_t(Character::myCharacter()->equipment.size()) + slot; };
    // Null stands for a slot out of range, an empty one or an item without its template, so the
    // steps use it both to wait for the tunic and to see it gone.
    const auto spareTunic = [slot]() -> ItemPtr {
        const auto& bag = Character::myCharacter()->bag;
        if (slot >= int32_t(bag.size()) || !bag[size_t(slot)] || !bag[size_t(slot)]->itemTemplate) return nullptr;
        return bag[size_t(slot)];
    };
    // Wear, give to the companion, the second use, then wear lists A and B.
    constexpr int32_t LIST_A_ENTRY = 3;
    road.push_back({"Right moves the panel to its bag tab, the spare tunic in its last slot",
                    [this] { client->tapKey(Key::Right); },
                    [spareTunic] { return SidePanel::mainPanel()->tabIndex == 1 && spareTunic() && spareTunic()->isWearable(); },
                    "wl1-bag-tab"});
    // The entry is read only after menuShows(5) holds. Caption and action are both compared, so a
    // change in the menu's order shows up here and not as a wrong choice in the next step.
    road.push_back({"the tunic's row by keys and Return: its menu offers wear list A",
                    [this, bagRow] {
                        toRow(bagRow());
                        client->tapKey(Key::Return);
                    },
                    [] {
                        if (!menuShows(5)) return false;
                        const CommandPtr entry = GameCanvas::menu->items.elementAt(LIST_A_ENTRY);
                        return entry && entry->caption == WorkerLoopTexts::WEAR_LIST_A_ADD &&
                               entry->actionId == AutoItemTrade::ACTION_WEAR_A_ADD;
                    },
                    "wl2-tunic-menu"});
    road.push_back({"Right to the wear list entry and Return: list A holds the tunic's description",
                    [this] {
                        // The choice starts on entry 0, so three presses lead over 1 and 2 to 3.
                        for (int32_t i = 0; i < LIST_A_ENTRY; ++i) client->tapKey(Key::Right);
                        client->tapKey(Key::Return);
                    },
                    [spareTunic] {
                        // The tunic must still be in the bag: listing it does not put it on. The
                        // sizes show that nothing else was listed.
                        const ItemPtr tunic = spareTunic();
                        return tunic && !GameCanvas::menu->isOpen && AutoItemTrade::onWearList(0, *tunic) &&
                               AutoItemTrade::wearListA.size() == 1 && AutoItemTrade::wearListB.empty();
                    },
                    "wl3-on-list-a"});
    road.push_back({"F2 closes the panel", [this] { client->tapKey(Key::F2); },
                    [] { return !SidePanel::mainPanel()->isShown && !GameCanvas::menu->isOpen; }, "wl4-panel-closed"});
    road.push_back({"r opens the chat box, the quick menu's word is typed and sent: the quick menu opens",
                    [this] {
                        // The text is typed only after the box is open, as it is meant for its
                        // field. If the box stays shut, the step's own condition fails.
                        client->typeKey(Key::R, "r");
                        runUntil([] { return ChatInputBox::instance && ChatInputBox::instance->isOpen; }, 5);
                        client->typeText(AssistTexts::COMMANDS[3].word);
                        // The field takes one typed character a tick.
                        client->tick(20);
                        // Return has to come after the field has taken the whole word; 20 ticks
                        // cover a word of up to 20 characters.
                        client->tapKey(Key::Return);
                    },
                    [] {
                        return menuShows(4) &&
                               GameCanvas::menu->items.elementAt(0)->actionId == AssistFeatures::ACTION_WEAR_LIST_A;
                    },
                    "wl5-quick-menu"});
    road.push_back({"Return on its first entry: the tunic is put on, and the server sends the worn items and the bag",
                    [this] { client->tapKey(Key::Return); },
                    [this, spareTunic] {
                        // The body expected of the wear request: 4, then the tunic's bag slot.
                        const ProtocolPeer::Bytes wear = {4, uint8_t(DemoScript::SPARE_TUNIC_SLOT)};
                        size_t asked = 0;
                        asked += count(-40, wear);
                        const auto& worn = Character::myCharacter()->equipment;
                        // Exactly one request may have gone out, the slot must be empty, the first
                        // worn place filled and the run over.
                        return asked == 1 && !spareTunic() && !worn.empty() && worn[0] && !AutoItemTrade::wearRunBusy;
                    },
                    "wl6-tunic-worn"});
    // Not an ASSERT, so the peer's errors are still reported when a step fails.
    EXPECT_EQ(walk(road), "");
    EXPECT_TRUE(peer->errors().empty()) << describe();
}

}  // namespace
}  // namespace rpg
