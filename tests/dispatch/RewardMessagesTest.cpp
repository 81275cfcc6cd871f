/*
 * Checks how the client decodes message 103, the list of reward groups, and how it asks for that
 * list and claims a reward. Plain structs describe groups, entries and items, rewardList() turns
 * them into a body, and damaged bodies are written by hand. The first test runs a table of bodies
 * over a scripted peer, while the other two pass theirs straight to handle(). Results are read
 * from shared state, RewardListPanel::rewardGroups and the player's entryStates and groupValues,
 * so known values are put there before a message where leftovers could mislead.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dispatch/DispatchTestSupport.h"
#include "dispatch/MessageHandler.h"
#include "model/Character.h"
#include "model/Item.h"
#include "model/ItemOption.h"
#include "model/ItemOptionTemplate.h"
#include "model/ItemTemplate.h"
#include "model/TemplateTableById.h"
#include "screens/GameScreen.h"
#include "screens/RewardListPanel.h"
#include "screens/StartMenuScreen.h"
#include "support/ProtocolPeer.h"

namespace rpg {
namespace {

using test::Body;
using test::ProtocolPeer;

// Both ids are registered as templates in SetUp(); the last test relies on 999 not being one of
// them.
constexpr int HERB = 30, POTION = 31;

// Message 103 written field by field, as the server does.
struct Item103 {
    // With -1 the item is nothing but this id on the wire, and the fields below are not written.
    int templateId;
    int quantity = 1;
    std::vector<std::pair<int, int>> options = {};
};
struct Entry103 {
    // Written for each entry, carrying or not, and expected back in entryStates at the entry's own
    // position.
    int state;
    int key;
    // For a carrying entry (key equal to the group's id).
    int rewardIndex = 0;
    std::string caption = "row";
    int threshold = 0;
    int special = 0;
    int value = 0;
    std::vector<Item103> items = {};
};
struct Group103 {
    std::string title;
    // Written as given and not derived from entries, so a case can announce more or fewer row
    // slots than it fills.
    int rowCount;
    int id;
    int kind = 1;
    std::vector<Entry103> entries = {};
};

// An item is its id as a short, the quantity as an int, two strings, a one-byte option count and
// five bytes per option (id byte, int parameter). An empty slot is just the two bytes of -1.
void writeItems(Body& b, const std::vector<Item103>& items) {
    b.i32(int32_t(items.size()));
    for (const Item103& item : items) {
        b.i16(item.templateId);
        if (item.templateId == -1) continue;
        b.i32(item.quantity).utf("info").utf("detail").byte(int(item.options.size()));
        for (const auto& [id, param] : item.options) b.byte(id).i32(param);
    }
}

// The first byte is 0xEE here and 0 in the hand-written bodies; the tests expect the group count
// right after it in both cases.
Body rewardList(const std::vector<Group103>& groups) {
    Body b;
    b.byte(0xEE).byte(int(groups.size()));
    for (const Group103& g : groups) {
        b.utf(g.title).i32(g.rowCount).i32(g.id).utf("help of " + g.title).i32(g.kind).utf("points");
        b.byte(int(g.entries.size()));
        for (const Entry103& e : g.entries) {
            b.i32(e.state).i32(e.key);
            // An entry with another key ends after its two ints. In group 10, {5, 99} takes eight
            // bytes and the next entry starts at once.
            if (e.key != g.id) continue;
            // The constant 77 comes back as the row's keptValue. The order of these writes is the
            // wire layout, so a field moved here shifts whatever is read after it.
            b.i32(77).i32(e.rewardIndex).utf(e.caption).i32(e.threshold).byte(e.special).i32(e.value);
            writeItems(b, e.items);
        }
    }
    return b;
}

// Gives null for a missing group, a group never made, a row beyond the slots and an empty slot
// alike, so a case that must tell these apart looks at rewardGroups directly. The pointer is
// borrowed from the shared list and must not be kept past the next message.
const RewardRow* rowAt(size_t group, size_t row) {
    const auto& groups = RewardListPanel::rewardGroups;
    if (group >= groups.size() || !groups[group] || row >= groups[group]->rows.size()) return nullptr;
    return groups[group]->rows[row].get();
}

class RewardMessagesTest : public test::DispatchTest {
protected:
    void SetUp() override {
        DispatchTest::SetUp();
        TemplateTableById::add(std::make_shared<ItemTemplate>(HERB, 12, 2, "Herb", "A herb.", 1, 0, 5, -1, false));
        TemplateTableById::add(std::make_shared<ItemTemplate>(POTION, 5, 2, "Potion", "A potion.", 1, 0, 6, -1, false));
        auto& options = GameScreen::getInstance()->itemOptionTemplates;
        // Cleared first so that position and id agree, 0 to 3, whatever the list held before. The
        // cases use options 1 and 2.
        options.clear();
        for (int id = 0; id < 4; ++id) options.push_back(std::make_shared<ItemOptionTemplate>(id, "Option #", 0));
    }
    static Character& me() { return *Character::myCharacter(); }
};

// One case of the table: the body the peer sends, and what the client must hold after it.
struct TableCase {
    const char* name;
    std::vector<Group103> groups;
    // Runs after the answer has replaced the marker, while the shared state still holds this
    // case's result.
    std::function<void()> check;
    // A body cut or damaged by hand; the groups are not used then.
    std::optional<Body> raw = std::nullopt;
};

// The table goes over the wire: each opening of the panel asks (103, no body) and the peer
// answers with the next case.
TEST_F(RewardMessagesTest, TheListsLayoutAgainstThePeer) {
    using P = RewardListPanel;
    std::vector<TableCase> cases;
    cases.push_back({"no groups: nothing more is read, the entry states stay",
                     {},
                     [] {
                         EXPECT_TRUE(P::rewardGroups.empty());
                         EXPECT_TRUE(me().groupValues.empty());
                         // The 9 is put there by the loop below just before the panel opens, so
                         // finding it again shows that no new state list was made.
                         EXPECT_EQ(me().entryStates, (std::vector<int32_t>{9}));
                     },
                     Body().byte(0).byte(0)});
    cases.push_back({"an entry of another group eats two ints, the next one is read in place",
                     {{"Hunt", 1, 10, 1, {{5, 99}, {0, 10, 4, "First", 3, 0, 40, {{HERB, 2}}}}}},
                     [] {
                         ASSERT_EQ(P::rewardGroups.size(), 1u);
                         const RewardGroup& g = *P::rewardGroups[0];
                         EXPECT_EQ(g.title, "Hunt");
                         EXPECT_EQ(g.description, "help of Hunt");
                         EXPECT_EQ(g.valueLabel, "points");
                         // The states cover both entries, 5 for the foreign one and 0 for the
                         // carrying one, while groupValues has one number per group.
                         EXPECT_EQ(me().entryStates, (std::vector<int32_t>{5, 0}));
                         EXPECT_EQ(me().groupValues, (std::vector<int32_t>{40}));
                         // The carrying entry is the second of the group yet fills row 0: rows are
                         // counted by carrying entries, not by entry position.
                         const RewardRow* row = rowAt(0, 0);
                         ASSERT_NE(row, nullptr);
                         EXPECT_EQ(row->keptValue, 77);
                         EXPECT_EQ(row->rewardIndex, 4);
                         EXPECT_EQ(row->caption, "First");
                         EXPECT_EQ(row->threshold, 3);
                         ASSERT_EQ(row->items.size(), 1u);
                         EXPECT_EQ(row->items[0]->quantity, 2);
                         EXPECT_EQ(row->items[0]->infoText, "info");
                     }});
    cases.push_back({"three entries, the first without a row: rows 0 and 1 are filled, row 2 stays empty",
                     {{"Hunt", 3, 10, 1, {{0, 11}, {0, 10, 1, "A", 1, 0, 7}, {1, 10, 2, "B", 2, 1, 8}}}},
                     [] {
                         ASSERT_NE(rowAt(0, 0), nullptr);
                         ASSERT_NE(rowAt(0, 1), nullptr);
                         EXPECT_EQ(rowAt(0, 0)->caption, "A");
                         EXPECT_EQ(rowAt(0, 1)->caption, "B");
                         EXPECT_EQ(rowAt(0, 1)->special, 1);
                         EXPECT_EQ(P::rewardGroups[0]->rows.size(), 3u);
                         // Three slots were announced and two entries carry a row, so the last
                         // slot exists but is null. It is read directly because rowAt() would give
                         // null for a missing slot too.
                         EXPECT_EQ(P::rewardGroups[0]->rows[2], nullptr);
                         // Each row writes the value again; the last stays.
                         EXPECT_EQ(me().groupValues, (std::vector<int32_t>{8}));
                     }});
    // The last entry {1, 20} has the key of its own group, so it asks for a second row where one
    // slot exists. Its state 1 is still kept, giving {0, 1, 1}, but its value 0 does not replace
    // the 6 of row "B".
    cases.push_back({"two groups: the states are the second group's",
                     {{"Hunt", 1, 10, 1, {{1, 10, 0, "A", 1, 0, 3}, {0, 20}}}, {"Daily", 1, 20, 2, {{0, 10}, {1, 20, 1, "B", 1, 0, 6}, {1, 20}}}},
                     [] {
                         ASSERT_EQ(P::rewardGroups.size(), 2u);
                         EXPECT_EQ(me().entryStates, (std::vector<int32_t>{0, 1, 1}));
                         EXPECT_EQ(me().groupValues, (std::vector<int32_t>{3, 6}));
                         EXPECT_EQ(P::rewardGroups[1]->kind, 2);
                     }});
    cases.push_back({"a slot of template -1 stays empty and the next item follows at once",
                     {{"Hunt", 1, 10, 1, {{0, 10, 0, "A", 1, 0, 1, {{-1}, {POTION, 4, {{2, 300}, {1, 9}}}}}}}},
                     [] {
                         const RewardRow* row = rowAt(0, 0);
                         ASSERT_NE(row, nullptr);
                         ASSERT_EQ(row->items.size(), 2u);
                         EXPECT_EQ(row->items[0], nullptr);
                         ASSERT_NE(row->items[1], nullptr);
                         const Item& potion = *row->items[1];
                         EXPECT_EQ(potion.itemTemplate->templateId, POTION);
                         EXPECT_EQ(potion.quantity, 4);
                         // The bag index is the position in the row's item list with empty slots
                         // counted, so the potion after the -1 slot gets 1.
                         EXPECT_EQ(potion.bagIndex, 1);
                         ASSERT_TRUE(potion.options);
                         ASSERT_EQ(potion.options->size(), 2u);
                         // Options keep the order of the wire, not of their ids: (2, 300) comes
                         // before (1, 9).
                         EXPECT_EQ((*potion.options)[0]->templateId(), 2);
                         EXPECT_EQ((*potion.options)[0]->param, 300);
                         EXPECT_EQ((*potion.options)[1]->param, 9);
                     }});
    cases.push_back({"a row past the slots fails the message; what was read stays",
                     {{"Hunt", 1, 10, 1, {{0, 10, 0, "A", 1, 0, 5}, {1, 10, 1, "B", 1, 0, 6}}}, {"Later", 1, 30, 1, {}}},
                     [] {
                         ASSERT_EQ(P::rewardGroups.size(), 2u);
                         ASSERT_NE(rowAt(0, 0), nullptr);
                         EXPECT_EQ(rowAt(0, 0)->caption, "A");
                         EXPECT_EQ(me().entryStates, (std::vector<int32_t>{0, 1}));
                         // Row "B" fails before its value 6 is stored, so the first number stays
                         // 5. The 0 belongs to the second group: the list already has a place for
                         // each announced group.
                         EXPECT_EQ(me().groupValues, (std::vector<int32_t>{5, 0}));
                         // The group after the failure was never made.
                         EXPECT_EQ(P::rewardGroups[1], nullptr);
                     }});

    ProtocolPeer peer;
    // The script has to be complete before connect(), because the peer plays it in order: the
    // opening, then one request and one answer per case, and the claim last.
    peer.standardOpening().expect(-29).sendLarge(-74, Body().byte(0).i32(7).wire());
    for (const TableCase& c : cases) {
        const Body body = c.raw ? *c.raw : rewardList(c.groups);
        peer.await(103, ProtocolPeer::Bytes{}).send(103, body.wire());
    }
    peer.await(105, ProtocolPeer::Bytes{0, 0, 1, 2});
    connect(peer);
    // The panel is opened only once the opening exchange has brought up the start menu.
    ASSERT_TRUE(runUntil([] { return StartMenuScreen::menuMode; }));
    const auto panel = RewardListPanel::getInstance();
    for (const TableCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A marker the answer replaces, whatever it holds.
        const auto marker = std::make_shared<RewardGroup>();
        P::rewardGroups = {marker};
        me().entryStates = {9};
        panel->perform(RewardListPanel::ACTION_OPEN, nullptr);
        // Both conditions are needed. An answer with one group leaves the size at 1, so only the
        // changed pointer shows it; an empty answer has no element 0 to compare, so the size must
        // be tested first.
        ASSERT_TRUE(runUntil([&] { return P::rewardGroups.size() != 1 || P::rewardGroups[0] != marker; }));
        c.check();
    }
    // 258 is 1 * 256 + 2, so its four bytes are 0, 0, 1, 2. Two differing low bytes make a wrong
    // byte order visible.
    RequestService::getInstance().claimReward(258);
    ASSERT_TRUE(peer.waitForScript());
    // The streamed text is evaluated only when the check fails, which is when the list has a front
    // element.
    EXPECT_TRUE(peer.errors().empty()) << peer.errors().front();
    // Both requests byte for byte: 103 with no body, 105 with the index as four bytes.
    std::vector<ProtocolPeer::Frame> asked;
    // The peer also records the frames of the opening exchange, so the two commands are picked out
    // before counting: one 103 per case and a single 105.
    for (const auto& frame : peer.frames()) {
        if (frame.command == 103 || frame.command == 105) asked.push_back(frame);
    }
    ASSERT_EQ(asked.size(), cases.size() + 1);
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_TRUE(asked[i].command == 103 && asked[i].body.empty());
    EXPECT_EQ(asked.back().body, (ProtocolPeer::Bytes{0, 0, 1, 2}));
}

// Counts the server cannot mean fail before anything is made for them, and keep what came
// before: a count beyond the body, a negative item count, a negative row count.
TEST_F(RewardMessagesTest, CountsBeyondTheBodyFailBeforeAnythingIsMade) {
    struct Damaged {
        const char* name;
        Body body;
        // The size rewardGroups must have afterwards. It is 0 if the group count itself is
        // refused, and 1 once that count is accepted, even when the group's content then fails.
        size_t groups;
    };
    // Writes a group's head in the same order as rewardList(), with id 10, and stops before the
    // entry count, which each case adds itself.
    const auto groupHead = [](Body& b, int rows) { b.utf("G").i32(rows).i32(10).utf("").i32(1).utf(""); };
    std::vector<Damaged> cases;
    {
        Body b;
        b.byte(0).byte(200);
        cases.push_back({"200 groups in a few bytes", b, 0});
    }
    {
        Body b;
        b.byte(0).byte(1);
        groupHead(b, 1);
        // The int is half of the smallest entry, which needs two ints, so not even one of the 255
        // can be read.
        b.byte(255).i32(0);
        cases.push_back({"255 entries in four bytes", b, 1});
    }
    {
        Body b;
        b.byte(0).byte(1);
        // The number fits in a positive int32, so a test for negative counts alone would let it
        // through. No entry follows, so the row count is the only thing wrong.
        groupHead(b, 2000000000);
        b.byte(0);
        cases.push_back({"two thousand million row slots", b, 1});
    }
    {
        Body b;
        b.byte(0).byte(1);
        groupHead(b, -1);
        b.byte(0);
        cases.push_back({"a negative row count", b, 1});
    }
    for (const int items : {-1, 1000000}) {
        Body b;
        b.byte(0).byte(1);
        groupHead(b, 1);
        // One entry with state 0 and key 10, equal to the group's id, so a full row follows up to
        // the item count. Only one template id comes after that count, two bytes in all.
        b.byte(1).i32(0).i32(10).i32(0).i32(0).utf("A").i32(0).byte(0).i32(4).i32(items).i16(HERB);
        cases.push_back({items < 0 ? "a negative item count" : "a million items", b, 1});
    }
    {
        Body b;
        b.byte(0).byte(1);
        groupHead(b, 1);
        b.byte(1).i32(0).i32(10).i32(0).i32(0).utf("A").i32(0).byte(0).i32(4).i32(1);
        // The herb is valid up to its option count. One option of five bytes follows where 250 are
        // announced.
        b.i16(HERB).i32(1).utf("").utf("").byte(250).byte(1).i32(1);
        cases.push_back({"250 options in five bytes", b, 1});
    }
    for (const Damaged& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so that a size of 1 can only come from the message just handled.
        RewardListPanel::rewardGroups.clear();
        me().entryStates = {9};
        handle(test::received(103, c.body));
        EXPECT_EQ(RewardListPanel::rewardGroups.size(), c.groups);
    }
}

// An item whose template id names no template leaves its slot empty; its fields are still
// read, so the next item is in place.
TEST_F(RewardMessagesTest, AnUnknownTemplateLeavesItsSlotEmpty) {
    // If the fields of item 999 were skipped, the bytes of its quantity 3 would be taken for the
    // next template id and the herb would be lost. This differs from -1, which has no fields to
    // read.
    handle(test::received(103, rewardList({{"Hunt", 1, 10, 1, {{0, 10, 0, "A", 1, 0, 1, {{999, 3, {{1, 5}}}, {HERB, 6}}}}}})));
    const RewardRow* row = rowAt(0, 0);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->items.size(), 2u);
    EXPECT_EQ(row->items[0], nullptr);
    ASSERT_NE(row->items[1], nullptr);
    EXPECT_EQ(row->items[1]->quantity, 6);
}

}  // namespace
}  // namespace rpg
