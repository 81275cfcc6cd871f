/*
 * Sends the client command 127, which carries the collection and its updates, and checks the
 * static lists and counts that MissionListScreen keeps from it. writeEntry() and collection() turn
 * EntryBytes into the whole list of sub-code 0, while the short updates are written where they are
 * used. Some tests give a message straight to the handler; others let a scripted ProtocolPeer
 * answer over a connection, where the script's awaits have to match what the client sends, in
 * order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "store/LocalStore.h"
#include "app/Midlet.h"
#include "dispatch/DispatchTestSupport.h"
#include "dispatch/MessageHandler.h"
#include "model/Character.h"
#include "model/ItemOption.h"
#include "model/ItemOptionTemplate.h"
#include "model/Monster.h"
#include "net/Log.h"
#include "panel/SidePanel.h"
#include "screens/CollectionEntry.h"
#include "screens/GameScreen.h"
#include "screens/MissionListScreen.h"
#include "screens/StartMenuScreen.h"
#include "support/ProtocolPeer.h"

namespace rpg {
namespace {

using test::Body;
using test::ProtocolPeer;

// The same command is used in both directions, and the first byte of its body says what it is
// about.
constexpr int8_t MISSIONS = 127;

// One entry of sub-code 0 as the server writes it.
struct EntryBytes {
    int id = 1, icon = 300, kind = 2, progress = 1, progressMax = 3;
    std::optional<std::vector<int>> look;  // head, body, leg, aura: a character preview
    // Written only when there is no look. The value -1 means that the entry has no preview
    // monster.
    int monsterTemplate = 4;
    std::string name = "Slime", text = "Soft.";
    int level = 1, owned = 0;
    std::vector<std::vector<int>> options;  // id, param, required level
    // The marker for "not set" is -999 and not -1, because a count of -1 is itself one of the
    // damaged bodies tested.
    int optionCount = -999;                 // when set: the count as written
};

// The preview byte fixes the layout behind it: 1 is followed by four shorts and 0 by one, so the
// two forms differ by six bytes. A reader that takes the wrong branch loses its place in the name.
Body& writeEntry(Body& b, const EntryBytes& e) {
    b.i16(e.id).i16(e.icon).byte(e.kind).byte(e.progress).byte(e.progressMax);
    if (e.look) {
        b.byte(1);
        for (int v : *e.look) b.i16(v);
    } else {
        b.byte(0).i16(e.monsterTemplate);
    }
    b.utf(e.name).utf(e.text).byte(e.level).byte(e.owned);
    // A forced count changes this byte alone; the options behind it are still those of the vector.
    b.byte(e.optionCount != -999 ? e.optionCount : int(e.options.size()));
    for (const auto& o : e.options) b.byte(o[0]).i16(o[1]).byte(o[2]);
    return b;
}

// An explicit count changes the announced number but not the entries, so a body can promise 3 and
// hold 2. The number is a short, which leaves room for 30000.
Body collection(const std::vector<EntryBytes>& entries, std::optional<int> count = std::nullopt) {
    Body b;
    b.byte(0).i16(count.value_or(int(entries.size())));
    for (const auto& e : entries) writeEntry(b, e);
    return b;
}

class MissionMessagesTest : public test::DispatchTest {
protected:
    void SetUp() override {
        DispatchTest::SetUp();
        // An option's id picks its row here, and the # in the row's text gives way to the option's
        // parameter: id 1 with 700 reads "Guard+700". With two rows, ids 0 and 1 are the valid
        // ones.
        auto& table = GameScreen::getInstance()->itemOptionTemplates;
        table = {std::make_shared<ItemOptionTemplate>(0, "Attack+#", 0),
                 std::make_shared<ItemOptionTemplate>(1, "Guard+#", 0)};
    }
    // A null entry turns into -1, so that a hole in the list shows as a difference and is not
    // dereferenced.
    static std::vector<int32_t> ids(const ObjectVector<CollectionEntryPtr>& list) {
        std::vector<int32_t> out;
        for (const auto& e : list) out.push_back(e ? e->id : -1);
        return out;
    }
    // Three entries: ids 1 and 2 owned; levels 1, 1, 0.
    void installThree() {
        EntryBytes a, b, c;
        a.id = 1, a.owned = 1;
        b.id = 2, b.owned = 1;
        c.id = 3, c.level = 0;
        handle(received(MISSIONS, collection({a, b, c})));
        // A failed assertion returns from this helper only; the calling test goes on.
        ASSERT_EQ(MissionListScreen::allEntries.size(), 3);
    }
};

TEST_F(MissionMessagesTest, TheWholeListReadsEachEntryAsItsPreviewAndOptionsSay) {
    EntryBytes character;
    character.id = 10;
    character.look = std::vector<int>{3, 4, 5, -1};
    character.options = {{0, 5, 0}, {1, 700, 2}};
    EntryBytes monster;
    monster.id = 11;
    monster.monsterTemplate = 7;
    // Level 0 together with owned 1 pulls two measures apart: the owned list goes by the owned
    // flag and holds just this entry, while ownedCount goes by the level and counts the other two.
    monster.level = 0;
    monster.owned = 1;
    EntryBytes plain;
    plain.id = 12;
    plain.monsterTemplate = -1;
    plain.name = "100% %s%n";
    handle(received(MISSIONS, collection({character, monster, plain})));

    ASSERT_TRUE(MissionListScreen::isCurrent());
    const auto& all = MissionListScreen::allEntries;
    ASSERT_EQ(ids(all), (std::vector<int32_t>{10, 11, 12}));
    // Four shorts of a look and no template short; then one template short.
    const CollectionEntryPtr c = all.elementAt(0);
    ASSERT_TRUE(c->previewCharacter);
    EXPECT_EQ(c->previewCharacter->headPart, 3);
    EXPECT_EQ(c->previewCharacter->bodyPart, 4);
    EXPECT_EQ(c->previewCharacter->legPart, 5);
    EXPECT_EQ(c->previewCharacter->auraEffectId, -1);
    EXPECT_FALSE(c->previewMonster);
    // The number is the entry's place in the list counted from 1, not its id, which is 10 here.
    EXPECT_EQ(c->number, 1);
    EXPECT_EQ(c->iconImage, 300);
    EXPECT_EQ(c->kind, 2);
    EXPECT_EQ(c->progress, 1);
    EXPECT_EQ(c->progressMax, 3);
    ASSERT_TRUE(c->options);
    ASSERT_EQ(c->options->size(), 2u);
    EXPECT_EQ((*c->options)[1]->getText(), "Guard+700");
    EXPECT_EQ((*c->options)[1]->requiredLevel, 2);
    const CollectionEntryPtr m = all.elementAt(1);
    ASSERT_TRUE(m->previewMonster);
    EXPECT_EQ(m->previewMonster->templateId, 7);
    EXPECT_FALSE(m->previewCharacter);
    EXPECT_EQ(m->number, 2);
    // An option count of 0: no options at all, not an empty list.
    EXPECT_FALSE(m->options.has_value());
    EXPECT_FALSE(all.elementAt(2)->previewMonster);
    // Server text is never a format.
    EXPECT_EQ(all.elementAt(2)->name, "100% %s%n");
    EXPECT_EQ(MissionListScreen::titleLine(*all.elementAt(2)), "Lv.1 100% %s%n");
    // The owned list and the counts: two entries of level above 0 out of three.
    EXPECT_EQ(ids(MissionListScreen::ownedEntries), (std::vector<int32_t>{11}));
    EXPECT_EQ(MissionListScreen::ownedCount, 2);
    EXPECT_EQ(MissionListScreen::totalCount, 3);
    EXPECT_EQ(MissionListScreen::getInstance()->pageCount, 1);

    // A count of 0 installs an empty list and still shows the screen.
    GameScreen::getInstance()->switchToMe();
    handle(received(MISSIONS, Body().byte(0).i16(0)));
    EXPECT_TRUE(MissionListScreen::allEntries.isEmpty());
    EXPECT_EQ(MissionListScreen::ownedCount, 0);
    EXPECT_EQ(MissionListScreen::totalCount, 0);
    EXPECT_TRUE(MissionListScreen::isCurrent());
}

// The updates as the server sends them, one case at a time over the wire: the peer sends
// three entries (ids 1 and 2 owned; levels 1, 1, 0), the test may change them, then the
// peer sends the case's message. After each step the peer sets the own character's idle
// image to a marker of its own, so the test knows the step has been read.
TEST_F(MissionMessagesTest, TheUpdatesChangeTheEntriesOfTheirIdsOverTheWire) {
    // before() runs once the three entries are installed and ahead of the case's own message;
    // check() runs after that message has been read.
    struct Case {
        const char* name;
        Body body;
        std::function<void()> before;
        std::function<void()> check;
    };
    // Looks the entry up again on each call, because every case starts with a fresh list and a
    // pointer from an earlier one would miss the changes.
    const auto entry = [](int id) { return CollectionEntry::findEntry(MissionListScreen::allEntries, id); };
    const CharacterPtr me = Character::myCharacter();
    // The markers address the own character by this id, so it has to be set before the first of
    // them arrives.
    me->charId = 501;
    std::vector<Case> cases;
    cases.push_back({"sub-code 1 marks an entry owned", Body().byte(1).i16(3).byte(1), [] {}, [&] {
                         EXPECT_EQ(entry(3)->owned, 1);
                         EXPECT_EQ(ids(MissionListScreen::ownedEntries), (std::vector<int32_t>{1, 2, 3}));
                     }});
    // Entry 2 loses its flag behind the list's back. It disappears from the owned list only
    // because the message rebuilds that list, although 99 matches no entry.
    cases.push_back({"sub-code 1 for an unknown id still rebuilds the owned list", Body().byte(1).i16(99).byte(1),
                     [&] { entry(2)->owned = 0; },
                     [&] { EXPECT_EQ(ids(MissionListScreen::ownedEntries), (std::vector<int32_t>{1})); }});
    // The levels go from 1, 1, 0 to 0, 1, 0, which leaves one entry above 0 while the total stays
    // at three.
    cases.push_back({"sub-code 2 counts the obtained entries again", Body().byte(2).i16(1).byte(0), [] {}, [&] {
                         EXPECT_EQ(entry(1)->level, 0);
                         EXPECT_EQ(MissionListScreen::ownedCount, 1);
                         EXPECT_EQ(MissionListScreen::totalCount, 3);
                     }});
    // The levels become 1, 1, 4, so all three entries count.
    cases.push_back({"sub-code 2 raising the last entry", Body().byte(2).i16(3).byte(4), [] {}, [&] {
                         EXPECT_EQ(entry(3)->level, 4);
                         EXPECT_EQ(MissionListScreen::ownedCount, 3);
                     }});
    cases.push_back({"sub-code 3 sets the progress", Body().byte(3).i16(2).byte(5).byte(9), [] {}, [&] {
                         EXPECT_EQ(entry(2)->progress, 5);
                         EXPECT_EQ(entry(2)->progressMax, 9);
                     }});
    cases.push_back({"sub-code 4 for a character not on the map", Body().byte(4).i32(4040).i16(99), [] {}, [&] {
                         EXPECT_EQ(entry(1)->level, 1);
                     }});
    // Two entries are announced and one is sent, so reading breaks off at the second and the
    // installed three must stay.
    cases.push_back({"a short body leaves the lists", collection({EntryBytes()}, 2), [] {}, [&] {
                         EXPECT_EQ(ids(MissionListScreen::allEntries), (std::vector<int32_t>{1, 2, 3}));
                     }});
    cases.push_back({"another sub-code changes nothing", Body().byte(5).i16(1).byte(0), [] {}, [&] {
                         EXPECT_EQ(entry(1)->level, 1);
                         EXPECT_EQ(MissionListScreen::ownedCount, 2);
                     }});
    EntryBytes a, b, c;
    a.id = 1, a.owned = 1;
    b.id = 2, b.owned = 1;
    c.id = 3, c.level = 0;
    // Each case has two markers, one after its list and one after its message: for k = 3 they are
    // 1006 and 1007. The values never repeat, so an old marker cannot be taken for a new one.
    const auto marker = [](int step) { return Body().byte(4).i32(501).i16(1000 + step).byte(0).wire(); };
    ProtocolPeer peer;
    peer.standardOpening().expect(-29).sendLarge(-74, Body().byte(0).i32(7).wire());
    for (size_t k = 0; k < cases.size(); ++k) {
        // The peer waits for a request before each half of a case. It therefore cannot send the
        // case's message until before() has run.
        peer.await(MISSIONS, ProtocolPeer::Bytes{0})
            .send(MISSIONS, collection({a, b, c}).wire())
            .send(MISSIONS, marker(int(2 * k)))
            .await(MISSIONS, ProtocolPeer::Bytes{0})
            .send(MISSIONS, cases[k].body.wire())
            .send(MISSIONS, marker(int(2 * k + 1)));
    }
    connect(peer);
    ASSERT_TRUE(runUntil([] { return StartMenuScreen::menuMode; }));
    for (size_t k = 0; k < cases.size(); ++k) {
        SCOPED_TRACE(cases[k].name);
        for (int phase = 0; phase < 2; ++phase) {
            // Puts the single byte 0 on the wire that the peer is waiting for, which releases the
            // next half of the script.
            RequestService::getInstance().sendMissionAction(0, -1);
            const int step = int(2 * k) + phase;
            ASSERT_TRUE(runUntil([&] { return me->idleImageId == 1000 + step; }));
            if (phase == 0) cases[k].before();
        }
        cases[k].check();
    }
    // The text behind the check is only evaluated when the check fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(peer.errors().empty()) << peer.errors().front();
}

// The target is found by its character id. The own character is reached although the test adds
// only the other one to GameScreen::characters.
TEST_F(MissionMessagesTest, SubCode4SetsTheImagesOfACharacterOnTheMapOnly) {
    const CharacterPtr me = Character::myCharacter();
    me->charId = 501;
    auto other = std::make_shared<Character>();
    other->charId = 77;
    GameScreen::characters.addElement(other);
    handle(received(MISSIONS, Body().byte(4).i32(501).i16(1234).byte(6)));
    EXPECT_EQ(me->idleImageId, 1234);
    EXPECT_EQ(me->footImageId, 6);
    // The foot image id is a signed byte: -2 has to arrive as -2 and not as 254.
    handle(received(MISSIONS, Body().byte(4).i32(77).i16(88).byte(-2)));
    EXPECT_EQ(other->idleImageId, 88);
    EXPECT_EQ(other->footImageId, -2);
    // A character not on the map: the id and the image id only, nothing changes.
    handle(received(MISSIONS, Body().byte(4).i32(4040).i16(99)));
    EXPECT_EQ(me->idleImageId, 1234);
    EXPECT_EQ(other->idleImageId, 88);
}

// A list must replace the old one only after all of it has been read. Each case breaks at another
// point, and after each the old entries, the count and the current screen have to be unchanged.
TEST_F(MissionMessagesTest, ADamagedBodyEndsQuietlyAndLeavesTheLists) {
    installThree();
    const std::vector<int32_t> before = ids(MissionListScreen::allEntries);
    // Kept besides the ids, because a rebuilt list could show the same ids with other objects
    // behind them.
    const CollectionEntryPtr first = MissionListScreen::allEntries.elementAt(0);
    EntryBytes e;
    EntryBytes negative;
    negative.optionCount = -1;
    EntryBytes tooMany;
    tooMany.optionCount = 100;  // 100 options written as none
    EntryBytes unknownOption;
    // The option table ends at id 1, so 9 has no template.
    unknownOption.options = {{9, 1, 0}};
    const Body cut = collection({e, e}, 3);
    Body halfEntry;
    // One entry is announced, but the body ends after its id and icon.
    halfEntry.byte(0).i16(1).i16(5).i16(6);
    const struct {
        const char* name;
        Body body;
    } cases[] = {
        {"the body ends before the third entry", cut},
        {"the body ends inside the first entry", halfEntry},
        {"a count far beyond the body", collection({e}, 30000)},
        {"a negative option count", collection({negative})},
        {"an option count beyond the body", collection({tooMany})},
        {"an option id outside the table", collection({unknownOption})},
        {"sub-code 2 without its level", Body().byte(2).i16(1)},
    };
    // Moves away from the mission screen, so that a damaged list which still opened it would be
    // noticed.
    GameScreen::getInstance()->switchToMe();
    // Starts after installThree(), so the lines checked at the end come from the damaged messages
    // alone.
    const Log::Capture log;
    for (const auto& c : cases) {
        handle(received(MISSIONS, c.body));
        EXPECT_EQ(ids(MissionListScreen::allEntries), before) << c.name;
        EXPECT_EQ(MissionListScreen::allEntries.elementAt(0), first) << c.name;
        EXPECT_EQ(MissionListScreen::ownedCount, 2) << c.name;
        EXPECT_FALSE(MissionListScreen::isCurrent()) << c.name;
    }
    // The last case names entry 1 but brings no level, so its level must still be the installed 1.
    EXPECT_EQ(first->level, 1);
    // Quietly: no error line, not even the dispatcher's of a dropped message.
    for (const LogLine& line : log.lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

TEST_F(MissionMessagesTest, EnteringTheWorldEmptiesTheCollection) {
    installThree();
    // A copy taken beforehand still has its three entries afterwards, so emptying the collection
    // must not reach into lists copied from it.
    const ObjectVector<CollectionEntryPtr> kept = MissionListScreen::allEntries;
    // The own record's first step, even when the rest of the record is missing.
    handle(received(-30, Body().byte(0)));
    EXPECT_TRUE(MissionListScreen::allEntries.isEmpty());
    EXPECT_EQ(kept.size(), 3);
}

// The whole road on the wire: the options row asks for the collection, the peer sends it,
// a claim goes out as the server reads it and its answer raises the entry's level.
TEST_F(MissionMessagesTest, TheCollectionAndAClaimGoOverTheWireByteForByte) {
    EntryBytes a, b;
    a.id = 300;
    // 301 is 0x012D, so the claim goes out as 1, 0x01, 0x2D: the action, then the id with its high
    // byte first. Neither id byte is 0 and the two differ, so a swapped order would show.
    b.id = 301;
    // Starts at level 0, so that the answer's level 3 lifts ownedCount from 1 to 2.
    b.level = 0;
    ProtocolPeer peer;
    peer.standardOpening()
        .expect(-29)
        .sendLarge(-74, Body().byte(0).i32(7).wire())
        .await(MISSIONS, ProtocolPeer::Bytes{0})
        .send(MISSIONS, collection({a, b}).wire())
        .await(MISSIONS, ProtocolPeer::Bytes{1, 0x01, 0x2D})
        .send(MISSIONS, Body().byte(2).i16(301).byte(3).wire());
    connect(peer);
    ASSERT_TRUE(runUntil([] { return StartMenuScreen::menuMode; }));
    SidePanel::mainPanel()->openMissionList();
    // Checked before any reply is awaited: the screen opens at once, and the entries follow when
    // the peer has answered.
    ASSERT_TRUE(MissionListScreen::isCurrent());
    ASSERT_TRUE(runUntil([] { return MissionListScreen::allEntries.size() == 2; }));
    const auto screen = MissionListScreen::getInstance();
    // Slots count from 0, so this selects the second entry, 301, which is the id the peer expects
    // in the claim.
    screen->selectedSlot = 1;
    screen->update();
    screen->pressButton(MissionListScreen::BUTTON_CLAIM);
    ASSERT_TRUE(runUntil([] {
        const auto e = CollectionEntry::findEntry(MissionListScreen::allEntries, 301);
        return e && e->level == 3;
    }));
    EXPECT_EQ(MissionListScreen::ownedCount, 2);
    EXPECT_TRUE(peer.errors().empty()) << peer.errors().front();
}

}  // namespace
}  // namespace rpg
