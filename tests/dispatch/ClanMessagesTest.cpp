/*
 * Feeds hand-built message bodies to the dispatcher and checks what they leave in the character's
 * clan, the notice list, the side panel and the icon set stores. The helpers at the top write
 * fields in the order the handlers read them, and the fixture's notice() wraps one body as a -51
 * message. The notice list, setList and setCache are static, and Character::myCharacter() is
 * shared too, so the steps inside a test build on one another and their order matters.
 * Expectations are read straight after handle(), which has done its work by the time it returns.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "dispatch/DispatchTestSupport.h"
#include "fx/SmallImageStore.h"
#include "model/AnimatedImageSet.h"
#include "model/Character.h"
#include "model/Clan.h"
#include "net/Log.h"
#include "panel/ClanMember.h"
#include "panel/NoticeEntry.h"
#include "panel/SidePanel.h"
#include "screens/ClanIconPicker.h"
#include "screens/GameScreen.h"
#include "text/UiText.h"

namespace rpg {
namespace {

using test::Body;
using test::received;

constexpr int32_t OWN_ID = 501;

// A member row: the own clan's rows (-53) carry a fourth figure, the others do not.
Body& memberRow(Body& b, int32_t id, const std::string& name, int role, bool fourth) {
    // Four i16 values follow the id. The own-clan test reads 3 back as headPart, -1 as icon and 5
    // as legPart, so the distinct numbers expose a swapped read.
    b.i32(id).i16(3).i16(-1).i16(4).i16(5).utf(name).byte(role).utf("power " + name);
    b.i32(10).i32(20).i32(30);
    // The flag must match the command the row travels in: with it a row is four bytes longer, so a
    // wrong choice shifts the date and the rows after it. Without the figure, value4 is expected
    // to be 0.
    if (fourth) b.i32(40);
    return b.i32(1'700'000'000);
}

Body& noticeHead(Body& b, int kind, int32_t id, int32_t sender, int role = 2) {
    // The last i32 is a time counted from 1'000'000'000: the 700'000'000 sent here is expected
    // back as sentTime 1'700'000'000. For kind 2 this head is the whole notice.
    return b.byte(kind).i32(id).i32(sender).utf("Bo").byte(role).i32(700'000'000);
}
Body& message(Body& b, int32_t id, const std::string& text) { return noticeHead(b, 0, id, 502).utf(text).byte(0); }
// Kind 1 closes with two counts and the front flag. A request is finished once have equals need.
// For a known id, front 0 keeps its place and 1 moves it to the front. The sender matters because
// a request from OWN_ID gets no answer button.
Body& request(Body& b, int32_t id, int have, int need, int front, int32_t sender = 502) {
    return noticeHead(b, 1, id, sender).byte(have).byte(need).byte(front);
}

// The own clan record with its members and notices (notices written by the callers).
Body ownClan(int32_t id, int role, const std::vector<std::pair<int32_t, int>>& members) {
    Body b;
    b.i32(id);
    // An id of -1 means no clan, and the record ends right there: no names, members or notice
    // count follow.
    if (id == -1) return b;
    // The member count closes this line as a single byte and has to equal the number of rows
    // written below, or the reader loses its place. After it come the maximum of 30, the own role,
    // valueB and valueA.
    b.utf("Meadow Keepers").utf("We keep the grass green").byte(7).utf("Bo").utf("Meadow").byte(int(members.size()));
    b.byte(30).byte(role).i32(1234).byte(3);
    for (const auto& [memberId, memberRole] : members) memberRow(b, memberId, "m" + std::to_string(memberId), memberRole, true);
    return b;
}

// Gives the ids front first, so one comparison checks both which notices remain and their order.
std::vector<int32_t> noticeIds() {
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < NoticeEntry::notices.size(); ++i) ids.push_back(NoticeEntry::notices.elementAt(i)->noticeId);
    return ids;
}

class ClanMessagesTest : public test::DispatchTest {
protected:
    void SetUp() override {
        DispatchTest::SetUp();
        // Has to be set before a message is handled: it is matched with a notice's sender and with
        // a member row's id to tell what is the player's own.
        Character::myCharacter()->charId = OWN_ID;
        panel = SidePanel::mainPanel();
    }
    // Sends one notice per message. A new id goes to the front this way, while the batch inside
    // -53 keeps the order it was written in.
    void notice(const std::function<void(Body&)>& write) {
        Body b;
        write(b);
        handle(received(-51, b));
    }
    SidePanelPtr panel;
};

TEST_F(ClanMessagesTest, TheOwnClanRecordFillsTheClanItsMembersAndNotices) {
    Body b = ownClan(77, 1, {{502, 0}, {OWN_ID, 1}});
    // The notice count follows the last member row directly and must match the number of notices
    // written next.
    b.byte(2);
    message(b, 1, "hello");
    request(b, 2, 1, 3, 0);
    handle(received(-53, b));
    const ClanPtr clan = Character::myCharacter()->clan;
    ASSERT_NE(clan, nullptr);
    EXPECT_EQ(clan->id, 77);
    EXPECT_EQ(clan->name, "Meadow Keepers");
    EXPECT_EQ(clan->slogan, "We keep the grass green");
    EXPECT_EQ(clan->iconSetId, 7);
    EXPECT_EQ(clan->textA, "Bo");
    EXPECT_EQ(clan->textB, "Meadow");
    EXPECT_EQ(clan->memberCount, 2);
    EXPECT_EQ(clan->memberMax, 30);
    EXPECT_EQ(clan->valueB, 1234);
    EXPECT_EQ(clan->valueA, 3);
    EXPECT_EQ(Character::myCharacter()->clanRole, 1);
    ASSERT_NE(panel->ownClanMembers, nullptr);
    ASSERT_EQ(panel->ownClanMembers->size(), 2);
    const ClanMemberPtr bo = panel->ownClanMembers->elementAt(0);
    EXPECT_EQ(bo->id, 502);
    EXPECT_EQ(bo->headPart, 3);
    EXPECT_EQ(bo->icon, -1);
    EXPECT_EQ(bo->legPart, 5);
    EXPECT_EQ(bo->rowValue, 10);
    EXPECT_EQ(bo->value4, 40);
    EXPECT_FALSE(bo->dateText.empty());
    // A batch appends in order.
    EXPECT_EQ(noticeIds(), (std::vector<int32_t>{1, 2}));
    const NoticeEntryPtr counted = NoticeEntry::notices.elementAt(1);
    EXPECT_EQ(counted->sentTime, 1'700'000'000);
    // 502 sent this request and it stands at 1 of 3, so it is someone else's and unfinished, which
    // is the case that gets the answer button.
    EXPECT_EQ(counted->buttons, std::vector<std::string>{UiText::clanRequestAnswerButton});

    // Leaving the clan: no clan, no notices, no members.
    handle(received(-53, ownClan(-1, 0, {})));
    EXPECT_EQ(Character::myCharacter()->clan, nullptr);
    EXPECT_TRUE(NoticeEntry::notices.isEmpty());
    // The list is emptied but still exists, unlike the null pointer found before a first list
    // arrives.
    EXPECT_TRUE(panel->ownClanMembers->isEmpty());
}

TEST_F(ClanMessagesTest, AKnownNoticeReplacesInPlaceOrMovesToTheFrontWithItsFlag) {
    // New ids go in at the front, so sending 1, 2, 3 gives 3, 2, 1.
    for (int32_t id = 1; id <= 3; ++id) notice([&](Body& b) { request(b, id, 0, 5, 0); });
    EXPECT_EQ(noticeIds(), (std::vector<int32_t>{3, 2, 1}));
    notice([](Body& b) { request(b, 1, 2, 5, 0); });
    EXPECT_EQ(noticeIds(), (std::vector<int32_t>{3, 2, 1}));
    // Index 2 is still id 1: its count went from 0 to 2 while its position stayed.
    EXPECT_EQ(NoticeEntry::notices.elementAt(2)->currentCount, 2);
    notice([](Body& b) { request(b, 1, 3, 5, 1); });
    EXPECT_EQ(noticeIds(), (std::vector<int32_t>{1, 3, 2}));
    // The own request has no answer button; a full one has none either.
    notice([](Body& b) { request(b, 4, 0, 5, 0, OWN_ID); });
    EXPECT_TRUE(NoticeEntry::notices.elementAt(0)->buttons.empty());
}

TEST_F(ClanMessagesTest, TheTwentyFirstNoticeDropsTheLast) {
    // Ids 1 to 21 enter at the front one by one. The last makes the list one too long, and the
    // oldest, id 1, falls off the end, which leaves 21 at index 0 and 2 at index 19.
    for (int32_t id = 1; id <= 21; ++id) notice([&](Body& b) { message(b, id, "n"); });
    ASSERT_EQ(NoticeEntry::notices.size(), 20);
    EXPECT_EQ(NoticeEntry::notices.elementAt(0)->noticeId, 21);
    EXPECT_EQ(NoticeEntry::notices.elementAt(19)->noticeId, 2);
}

TEST_F(ClanMessagesTest, AFinishedRequestLeavesOnTheNextInsertButNotItsSkippedNeighbour) {
    // The list, front first: 4 (finished), 3, 2 (finished), 1 (finished). Each finishes
    // by an update of its own id, which replaces it in place.
    notice([](Body& b) { request(b, 1, 0, 2, 0); });
    notice([](Body& b) { request(b, 2, 0, 3, 0); });
    notice([](Body& b) { request(b, 3, 0, 3, 0); });
    notice([](Body& b) { request(b, 4, 0, 1, 0); });
    // 2 of 2, 3 of 3 and 1 of 1 finish ids 1, 2 and 4. These updates leave the finished rows
    // standing, because the clearing scan runs when a new id is inserted.
    notice([](Body& b) { request(b, 1, 2, 2, 0); });
    notice([](Body& b) { request(b, 2, 3, 3, 0); });
    notice([](Body& b) { request(b, 4, 1, 1, 0); });
    EXPECT_EQ(noticeIds(), (std::vector<int32_t>{4, 3, 2, 1}));
    // 4 leaves, 2 leaves; 1 moves into 2's place and is passed over in this scan.
    notice([](Body& b) { message(b, 5, "new"); });
    EXPECT_EQ(noticeIds(), (std::vector<int32_t>{5, 3, 1}));
    // In 5, 3, 1 no finished row stands directly before 1, so this scan reaches it.
    notice([](Body& b) { message(b, 6, "newer"); });
    EXPECT_EQ(noticeIds(), (std::vector<int32_t>{6, 5, 3}));
}

TEST_F(ClanMessagesTest, AMessageThatFitsKeepsOneLineAndALongOneWraps) {
    notice([](Body& b) { message(b, 1, "Hi all"); });
    EXPECT_EQ(NoticeEntry::notices.elementAt(0)->messageLines, std::vector<std::string>{"Hi all"});
    const std::string longText = "Meet at the old quarry after sunset, bring potions and your best friends along";
    notice([&](Body& b) { message(b, 2, longText); });
    EXPECT_GT(NoticeEntry::notices.elementAt(0)->messageLines.size(), 1u);
}

TEST_F(ClanMessagesTest, AnInvitationHasButtonsOnlyForTheLeader) {
    // Rank 0 is the leader, 1 is not. The rank is set before the notice is sent because the
    // buttons follow from the rank held when it arrives.
    Character::myCharacter()->clanRole = 1;
    notice([](Body& b) { noticeHead(b, 2, 1, 503); });
    EXPECT_TRUE(NoticeEntry::notices.elementAt(0)->buttons.empty());
    Character::myCharacter()->clanRole = 0;
    notice([](Body& b) { noticeHead(b, 2, 2, 503); });
    EXPECT_EQ(NoticeEntry::notices.elementAt(0)->buttons.size(), 2u);
}

TEST_F(ClanMessagesTest, AShortNoticeIsDroppedAndTheRecordGoesOn) {
    Body b;
    // The body stops after kind and id, so reading the sender runs out of data. The empty list
    // shows that no half-read notice stays behind.
    b.byte(0).i32(1);
    handle(received(-51, b));
    EXPECT_TRUE(NoticeEntry::notices.isEmpty());
}

TEST_F(ClanMessagesTest, TheClanListAndAListedClansMembers) {
    Body list;
    list.byte(2);
    for (int32_t id : {10, 11}) {
        list.i32(id).utf("Clan " + std::to_string(id)).utf("motto").byte(4).utf("a").utf("b").byte(5).byte(40).i32(1'600'000'000);
    }
    handle(received(-47, list));
    ASSERT_TRUE(panel->clanList);
    ASSERT_EQ(panel->clanList->size(), 2u);
    EXPECT_EQ((*panel->clanList)[1]->name, "Clan 11");
    // createdAt arrives as a full time, with no base added as there is for a notice's sentTime.
    EXPECT_EQ((*panel->clanList)[1]->createdAt, 1'600'000'000);
    EXPECT_TRUE(panel->showingClanList);

    // A count of 0 clears clanList itself rather than leaving an empty list, so code that uses it
    // must test it before dereferencing.
    handle(received(-47, Body().byte(0)));
    EXPECT_FALSE(panel->clanList);
    EXPECT_EQ(panel->clanMessage, UiText::clanNoneFoundText);

    Body members;
    members.byte(1);
    memberRow(members, 900, "Dee", 2, false);
    handle(received(-50, members));
    ASSERT_NE(panel->otherClanMembers, nullptr);
    ASSERT_EQ(panel->otherClanMembers->size(), 1);
    EXPECT_EQ(panel->otherClanMembers->elementAt(0)->value4, 0);
    EXPECT_TRUE(panel->showingMembers);
    EXPECT_FALSE(panel->showingClanList);
}

TEST_F(ClanMessagesTest, MemberUpdatesAddRemoveAndReplace) {
    // Add before any list makes the list with the row.
    Body add;
    // The first byte selects the action: 0 adds the row that follows, 1 removes by position, 2
    // replaces the row with the same id.
    add.byte(0);
    memberRow(add, 600, "Eve", 2, false);
    handle(received(-52, add));
    ASSERT_NE(panel->ownClanMembers, nullptr);
    ASSERT_EQ(panel->ownClanMembers->size(), 1);

    Body own;
    own.byte(0);
    memberRow(own, OWN_ID, "Ann", 2, false);
    // An added row goes to the end, so Eve stays at index 0 and the own row is at index 1.
    handle(received(-52, own));
    // The own row changes the own rank; an unknown id changes nothing.
    Body replace;
    replace.byte(2);
    memberRow(replace, OWN_ID, "Ann", 1, false);
    handle(received(-52, replace));
    EXPECT_EQ(Character::myCharacter()->clanRole, 1);
    EXPECT_EQ(panel->ownClanMembers->elementAt(1)->role, 1);
    Body unknown;
    unknown.byte(2);
    memberRow(unknown, 999, "Nobody", 0, false);
    handle(received(-52, unknown));
    ASSERT_EQ(panel->ownClanMembers->size(), 2);
    EXPECT_EQ(panel->ownClanMembers->elementAt(0)->id, 600);

    // Outside the list nothing is removed; inside, the row goes.
    handle(received(-52, Body().byte(1).byte(5)));
    EXPECT_EQ(panel->ownClanMembers->size(), 2);
    handle(received(-52, Body().byte(1).byte(0)));
    ASSERT_EQ(panel->ownClanMembers->size(), 1);
    EXPECT_EQ(panel->ownClanMembers->elementAt(0)->id, OWN_ID);
}

TEST_F(ClanMessagesTest, RemovingOrReplacingBeforeAnyListAndSettingsWithoutAClanAreCheckedFaults) {
    SystemUtil::testMode = true;
    Log::Capture log;
    // No list exists yet. An add would create one, but remove and replace need it, and each is
    // logged as dropped.
    handle(received(-52, Body().byte(1).byte(0)));
    Body replace;
    replace.byte(2);
    memberRow(replace, OWN_ID, "Ann", 1, false);
    handle(received(-52, replace));
    // Action 4 writes the icon set id and the slogan into the clan, which is null here.
    handle(received(-46, Body().byte(4).byte(9).utf("motto")));
    EXPECT_EQ(panel->ownClanMembers, nullptr);
    EXPECT_EQ(Character::myCharacter()->clan, nullptr);
    int dropped = 0;
    // The comparison adds 1 for a matching line and 0 otherwise, so three failed messages must
    // give three lines.
    for (const auto& line : log.lines()) dropped += line.text.find("dropped: NullAccess") != std::string::npos;
    EXPECT_EQ(dropped, 3);
}

TEST_F(ClanMessagesTest, IconSetsAreAskedForOnceAndOpenThePickerOnlyWithAClan) {
    handle(received(-46, Body().byte(1).byte(0)));
    EXPECT_TRUE(AnimatedImageSet::setList.isEmpty());
    EXPECT_TRUE(sentWith(-62).empty());

    Body sets;
    sets.byte(3).byte(3);
    sets.byte(8).utf("Oak").i32(100).i32(0);
    sets.byte(9).utf("Star").i32(0).i32(5);
    // Id 8 comes a second time in one message. Its name and prices overwrite the first entry, so
    // the list ends with two sets, and no second request for it goes out.
    sets.byte(8).utf("Old oak").i32(150).i32(2);
    handle(received(-46, sets));
    ASSERT_EQ(AnimatedImageSet::setList.size(), 2);
    const auto requests = sentWith(-62);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].body, (ByteArray{8}));
    EXPECT_EQ(requests[1].body, (ByteArray{9}));
    const AnimatedImageSetPtr oak = AnimatedImageSet::findSet(8);
    EXPECT_EQ(oak->name, "Old oak");
    EXPECT_EQ(oak->priceA, 150);
    EXPECT_EQ(oak->priceB, 2);
    // No clan: no picker.
    EXPECT_FALSE(panel->iconPickerOpen());

    Character::myCharacter()->clan = std::make_shared<Clan>();
    // The same body is handled again with a clan in place, and now the picker opens; the sets
    // alone did not open it.
    handle(received(-46, sets));
    EXPECT_TRUE(panel->iconPickerOpen());
    handle(received(-46, Body().byte(4).byte(12).utf("New motto")));
    EXPECT_EQ(Character::myCharacter()->clan->iconSetId, 12);
    EXPECT_EQ(Character::myCharacter()->clan->slogan, "New motto");
}

// Sets named without end (back sets and clan icons of ever new ids) empty the cache at its
// bound; a set already there is replaced in place, whatever the count.
TEST_F(ClanMessagesTest, TheSetCacheIsEmptiedAtItsBound) {
    // Fills the cache through keepSet up to exactly the bound. The keys start at "1000" so that
    // they cannot meet the key "5" used below, which must be new to cause the emptying.
    for (int32_t id = 1000; AnimatedImageSet::setCache.count() < AnimatedImageSet::MAX_CACHED_SETS; ++id) {
        AnimatedImageSet::keepSet(std::to_string(id), std::make_shared<AnimatedImageSet>(id));
    }
    handle(received(-63, Body().byte(5).byte(1).i16(700)));
    EXPECT_EQ(AnimatedImageSet::setCache.count(), 1) << "the answer for a new id empties the full cache";
    handle(received(-63, Body().byte(5).byte(1).i16(701)));
    // Id 5 is known by now, so its images change from 700 to 701 and the count stays 1.
    ASSERT_NE(AnimatedImageSet::setCache.get("5"), nullptr);
    EXPECT_EQ(*AnimatedImageSet::setCache.get("5")->images, std::vector<int16_t>{701});
    EXPECT_EQ(AnimatedImageSet::setCache.count(), 1);
}

TEST_F(ClanMessagesTest, ImageSetsAndTheirFrames) {
    // A set that names no images is not stored.
    handle(received(-63, Body().byte(5).byte(0)));
    EXPECT_EQ(AnimatedImageSet::setCache.get("5"), nullptr);
    handle(received(-63, Body().byte(5).byte(2).i16(700).i16(701)));
    // The cache key is the id as decimal text: byte 5 is found under "5".
    const AnimatedImageSetPtr defined = AnimatedImageSet::setCache.get("5");
    ASSERT_NE(defined, nullptr);
    EXPECT_EQ(*defined->images, (std::vector<int16_t>{700, 701}));

    // An unknown set: only the two header fields are read, and nothing is queued.
    handle(received(-62, Body().byte(6).byte(2).i16(1).i16(2)));
    EXPECT_TRUE(SmallImageStore::smallImageIdList.isEmpty());
    auto listed = std::make_shared<AnimatedImageSet>(6);
    // -62 fills a set found in setList. The object added here is the one changed, which is why
    // listed can be checked directly.
    AnimatedImageSet::setList.addElement(listed);
    handle(received(-62, Body().byte(6).byte(3).i16(0).i16(801).i16(802)));
    ASSERT_NE(listed->images, nullptr);
    EXPECT_EQ(*listed->images, (std::vector<int16_t>{0, 801, 802}));
    // Image id 0 stays in images, which keeps 801 at index 1, but it is not queued: three ids give
    // two queue entries, held as text.
    ASSERT_EQ(SmallImageStore::smallImageIdList.size(), 2);
    EXPECT_EQ(SmallImageStore::smallImageIdList.elementAt(0), "801");
}

}  // namespace
}  // namespace rpg
