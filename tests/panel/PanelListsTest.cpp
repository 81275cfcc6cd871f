/*
 * Feeds server messages to the side panel and checks the lists they fill, the menus that open on a
 * chosen row and the request bytes those menus send. A typical test builds a Body, passes it
 * through send(), sets selectedRow and calls the matching fire method, then reads the open menu
 * and the recorded requests. Panel and menu are shared objects, so an old menu is closed before a
 * row is fired. settle() has to run before hiding or closing can be expected to work.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/GameCanvas.h"
#include "store/LocalStore.h"
#include "app/Midlet.h"
#include "assist/AssistFeatures.h"
#include "assist/BossNotice.h"
#include "core/StaticReset.h"
#include "dispatch/DispatchTestSupport.h"
#include "fx/Info.h"
#include "fx/InfoPanel.h"
#include "model/Character.h"
#include "model/SidePanelRecord.h"
#include "app/GameSession.h"
#include "net/Message.h"
#include "requests/RequestService.h"
#include "panel/RankingEntry.h"
#include "panel/SidePanel.h"
#include "screens/GameScreen.h"
#include "screens/InfoMessage.h"
#include "screens/NpcDialog.h"
#include "screens/TimedEffectIcon.h"
#include "support/ProtocolPeer.h"
#include "text/UiText.h"
#include "screens/ChatInputBox.h"
#include "ui/Command.h"
#include "screens/Menu.h"
#include "ui/TextField.h"

namespace rpg {
namespace {

using test::Body;
using test::ProtocolPeer;

// The server-filled lists of the side panel: the messages that fill them, their setups,
// their row menus and the requests those send.
class PanelListsTest : public test::DispatchTest {
protected:
    void SetUp() override {
        DispatchTest::SetUp();
        GameCanvas::isTouch = false;
        panel = SidePanel::mainPanel();
        Character::myCharacter()->charId = 500;
    }
    void send(int command, const Body& body) { handle(test::received(command, body)); }
    // The panel past its opening guard, so hide and close act.
    void settle() {
        for (int i = 0; i < SidePanel::OPEN_GUARD_TICKS; ++i) panel->updateMotion();
    }
    // A player row of -80: id, head, icon, two looks, a one-byte look, name, flag, text.
    static Body& firstListRow(Body& b, int32_t id, const std::string& name, bool online, const std::string& text) {
        // The order of the calls is the wire order. The values differ from each other so that a
        // swapped read shows: the one-byte look 6 must arrive as the aura, and the icon must still
        // be -1 after its 16-bit read.
        return b.i32(id).i16(3).i16(-1).i16(4).i16(5).byte(6).utf(name).boolean(online).utf(text);
    }
    // A player row of -99: id, five 16-bit looks, name, text, flag.
    static Body& secondListRow(Body& b, int32_t id, const std::string& name, const std::string& text, bool online) {
        // Two places differ from the first list's row: the fifth look takes two bytes instead of
        // one, and the text comes before the flag. A row built for one list would be misread by
        // the other.
        return b.i32(id).i16(3).i16(-1).i16(4).i16(5).i16(6).utf(name).utf(text).boolean(online);
    }
    // A row of -96 starts with the score and only then gives the player id. Of the two strings
    // after the name, the last is expected in extraText.
    static Body& rankingRow(Body& b, int32_t score, int32_t id, const std::string& name) {
        return b.i32(score).i32(id).i16(2).i16(-1).i16(4).i16(5).utf(name).utf("right").utf("extra");
    }
    // The commands of the open menu: caption and action id.
    static std::vector<std::pair<std::string, int32_t>> menuCommands() {
        std::vector<std::pair<std::string, int32_t>> out;
        // A missing or closed menu gives an empty vector, so a test can also check that no menu
        // opened. Null entries are skipped, and after one a position here would no longer match
        // the index runMenuCommand() takes.
        if (!GameCanvas::menu || !GameCanvas::menu->isOpen) return out;
        for (int32_t i = 0; i < GameCanvas::menu->items.size(); ++i) {
            const CommandPtr c = GameCanvas::menu->items.elementAt(i);
            if (c) out.push_back({c->caption, c->actionId});
        }
        return out;
    }
    static void closeMenu() {
        // Clears only the flag and keeps the items. Without it the menu of an earlier row would
        // still count as open, and menuCommands() would report it even if the next fire method
        // opened nothing.
        if (GameCanvas::menu) GameCanvas::menu->isOpen = false;
    }
    // Does not look at isOpen, so several commands of one menu can be run in turn. A failed
    // assertion leaves only this helper, and the calling test goes on.
    static void runMenuCommand(size_t index) {
        const CommandPtr c = GameCanvas::menu->items.elementAt(int32_t(index));
        ASSERT_TRUE(c);
        c->performAction();
    }
    SidePanelPtr panel;
};

// The first byte of -80 is a sub-code: 0 brings the whole list, 2 removes a player by id and 3
// sets a player's flag. One list with the ids 7 and 8 goes through all of them.
TEST_F(PanelListsTest, TheFirstPlayerListFollowsItsThreeSubCodes) {
    // Count 0 opens the empty list.
    send(-80, Body().byte(0).byte(0));
    EXPECT_EQ(panel->contentType, SidePanel::CONTENT_PLAYERS);
    EXPECT_TRUE(panel->isShown);
    EXPECT_EQ(panel->rowCount, 0);

    Body whole;
    whole.byte(0).byte(2);
    firstListRow(whole, 7, "Bo", true, "meadow");
    firstListRow(whole, 8, "Cid", false, "away");
    send(-80, whole);
    ASSERT_EQ(panel->playerList.size(), 2);
    const auto bo = panel->playerList.elementAt(0);
    EXPECT_EQ(bo->sender->name, "Bo");
    EXPECT_EQ(bo->sender->headIconId, -1);
    EXPECT_EQ(bo->sender->auraEffectId, 6);
    EXPECT_TRUE(bo->isOnline);
    // The row text begins with the list's caption and the separator.
    EXPECT_EQ(bo->text, UiText::contentTitle11 + ": meadow");
    EXPECT_EQ(panel->rowCount, 2);

    // A flag for an id not listed reads only the id: the byte after it is the next message's.
    send(-80, Body().byte(3).i32(99).boolean(true));
    EXPECT_FALSE(panel->playerList.elementAt(1)->isOnline);
    send(-80, Body().byte(3).i32(8).boolean(true));
    EXPECT_TRUE(panel->playerList.elementAt(1)->isOnline);

    // A removal while hidden removes the row without a refresh of the rows.
    settle();
    panel->close();
    // The panel must really be closed here; a removal on a shown panel refreshes the rows, as the
    // end of this test checks.
    ASSERT_FALSE(panel->isShown);
    send(-80, Body().byte(2).i32(7));
    ASSERT_EQ(panel->playerList.size(), 1);
    EXPECT_EQ(panel->playerList.elementAt(0)->sender->name, "Cid");
    EXPECT_EQ(panel->rowCount, 2) << "no refresh while hidden";

    // Shown, a removal pulls the selection back to the last row.
    panel->openPlayerList();
    panel->show();
    // One row is left, Cid at index 0. His removal makes the count 0, and the last row is then 0 -
    // 1 = -1, which points at no row.
    panel->selectedRow = 0;
    send(-80, Body().byte(2).i32(8));
    EXPECT_EQ(panel->rowCount, 0);
    EXPECT_EQ(panel->selectedRow, -1);
}

// A player's bubble shows the player's figure at its top left: the text starts under the
// figure's rows, so that the figure covers none of it.
TEST_F(PanelListsTest, APlayersBubbleBeginsUnderItsFigure) {
    Body whole;
    whole.byte(0).byte(1);
    firstListRow(whole, 7, "Bo", true, "meadow");
    send(-80, whole);
    panel->selectedRow = 0;
    closeMenu();
    panel->firePlayerListRow();
    ASSERT_TRUE(panel->infoPopup);
    ASSERT_TRUE(panel->popupCharacter);
    const std::vector<std::string>& lines = panel->infoPopup->lines;
    // This has to stop the test, because the lines below step three entries into the vector and
    // read index 3.
    ASSERT_GT(lines.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 3), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(lines[3], "Name: Bo");
}

// A first byte of 0 carries the list. The 1 sent later must leave the stored row in place, even
// though a count of 0 follows it.
TEST_F(PanelListsTest, TheSecondPlayerListIsLeftAloneByAnotherFirstByte) {
    Body whole;
    whole.byte(0).byte(1);
    secondListRow(whole, 7, "Bo", "rival", true);
    send(-99, whole);
    ASSERT_EQ(panel->secondPlayerList.size(), 1);
    EXPECT_EQ(panel->contentType, SidePanel::CONTENT_PLAYERS_2);
    // The text is the bare string here, while the first list puts its caption and a separator in
    // front.
    EXPECT_EQ(panel->secondPlayerList.elementAt(0)->text, "rival");
    EXPECT_TRUE(panel->secondPlayerList.elementAt(0)->isOnline);

    Body other;
    other.byte(1).byte(0);
    send(-99, other);
    EXPECT_EQ(panel->secondPlayerList.size(), 1);
}

// Each message announces more rows than its body carries: 200 with one row, 255 with none and 127
// with none. A row read before the failure may stay, but for -80 and -96 the content type shows
// that the list was not opened.
TEST_F(PanelListsTest, ListCountsTheBodyCannotHoldFailBeforeAnyRowIsMade) {
    // 200 rows announced, one sent: the first row stays, the message fails at the second.
    Body first;
    first.byte(0).byte(200);
    firstListRow(first, 7, "Bo", true, "x");
    send(-80, first);
    EXPECT_EQ(panel->playerList.size(), 1);
    EXPECT_NE(panel->contentType, SidePanel::CONTENT_PLAYERS) << "the failed message opens nothing";

    Body second;
    second.byte(0).byte(255);
    send(-99, second);
    EXPECT_EQ(panel->secondPlayerList.size(), 0);

    Body ranking;
    // 127 is the largest count a signed byte can give. The ranking takes its count as signed, so a
    // larger byte would count as negative and open an empty ranking instead of failing.
    ranking.byte(0).utf("Bow").byte(127);
    send(-96, ranking);
    EXPECT_EQ(panel->rankingList.size(), 0);
    EXPECT_NE(panel->contentType, SidePanel::CONTENT_RANKING);
}

// The first string of message 92 decides the route. If it is empty, the message ends after its
// text and goes to the first info panel, with no history entry. A name means that an id, looks and
// a flag byte follow, and the line goes to the history.
TEST_F(PanelListsTest, InfoLinesGoToTheFirstPanelOrFromTheirSenderToTheHistory) {
    send(92, Body().utf("").utf("Welcome"));
    const auto first = InfoPanel::getInstance()->info->messages.lastElement();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text, "Welcome");
    EXPECT_EQ(first->displayTicks, Info::MIN_TICKS) << "kind 0";
    EXPECT_TRUE(panel->messageHistory.isEmpty());

    // The sender's aura comes before his leg part; a sender byte of 0 passes true.
    const struct Case {
        int senderByte;
        bool flag;
    } cases[] = {{0, true}, {1, false}, {-1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.senderByte);
        send(92, Body().utf("Bo").utf("hello").i32(7).i16(1).i16(-1).i16(2).i16(3).i16(4).byte(c.senderByte));
        // New lines enter at index 0, so this is the row of the current turn although those of
        // earlier turns are still in the history.
        const auto row = panel->messageHistory.elementAt(0);
        ASSERT_TRUE(row && row->sender);
        EXPECT_EQ(row->altFont, c.flag);
        EXPECT_EQ(row->sender->auraEffectId, 3);
        EXPECT_EQ(row->sender->legPart, 4);
        EXPECT_EQ(SidePanel::messagePart(row->text, 2), "hello");
        // The same message also gives the second info panel its target, the sender's id.
        EXPECT_EQ(InfoPanel::getSecond()->targetId, 7);
    }

    // Twenty at most: the 21st pushes the oldest out, the newest is row 1.
    panel->messageHistory.removeAllElements();
    for (int i = 0; i < 21; ++i) {
        send(92, Body().utf("Bo").utf("line " + std::to_string(i)).i32(7).i16(1).i16(-1).i16(2).i16(3).i16(4).byte(0));
    }
    ASSERT_EQ(panel->messageHistory.size(), SidePanel::HISTORY_LIMIT);
    EXPECT_EQ(SidePanel::messagePart(panel->messageHistory.elementAt(0)->text, 2), "line 20");
    EXPECT_EQ(SidePanel::messagePart(panel->messageHistory.lastElement()->text, 2), "line 1");
    panel->openMessageHistory();
    // Twenty messages and one row ahead of them, which is why list index 0 stands at panel row 1.
    EXPECT_EQ(panel->rowCount, 21);
}

// The count is a signed byte: -3 travels as 0xFD and must give the same empty ranking as 0, with
// nothing to scroll.
TEST_F(PanelListsTest, TheRankingOpensWithItsKeyAndEmptyForACountOfZeroOrLess) {
    for (int count : {0, -3}) {
        SCOPED_TRACE(count);
        send(-96, Body().byte(0).utf("Bow").byte(count));
        EXPECT_EQ(panel->contentType, SidePanel::CONTENT_RANKING);
        EXPECT_EQ(panel->rankingKey, "Bow");
        EXPECT_EQ(panel->rowCount, 0);
        EXPECT_EQ(panel->maxScroll, 0);
    }
    Body three;
    // A first byte of 1 turns on the row-send mode that rankingSendsRow reports below; the loop
    // above sent 0.
    three.byte(1).utf("Bow").byte(3);
    rankingRow(three, 90, 500, "Me");
    rankingRow(three, 80, 7, "Bo");
    rankingRow(three, 70, 8, "Cid");
    send(-96, three);
    ASSERT_EQ(panel->rankingList.size(), 3);
    const RankingEntryPtr me = panel->rankingList.elementAt(0);
    EXPECT_EQ(me->score, 90);
    EXPECT_EQ(me->playerId, 500);
    EXPECT_EQ(me->headPart, 2);
    EXPECT_EQ(me->faceIcon, -1);
    // The looks were written as 2, -1, 4, 5, so on the wire the leg part stands before the body
    // part.
    EXPECT_EQ(me->legPart, 4);
    EXPECT_EQ(me->bodyPart, 5);
    EXPECT_EQ(me->extraText, "extra");
    EXPECT_TRUE(panel->rankingSendsRow);
}

// Five lists in turn are filled by a message, a row is chosen and fired, and the commands of its
// menu are run. They share one panel and one menu, so selectedRow is set anew and the menu closed
// before each fire.
TEST_F(PanelListsTest, EachListsRowMenuSendsItsRequestsByteExact) {
    // The first player list: answer, remove (-80 kind 2), info (18).
    Body whole;
    whole.byte(0).byte(1);
    // Four different bytes in the id make the byte order visible: it must leave as 1, 2, 3, 4.
    firstListRow(whole, 0x01020304, "Bo", true, "x");
    send(-80, whole);
    panel->selectedRow = 0;
    closeMenu();
    panel->firePlayerListRow();
    const std::vector<std::pair<std::string, int32_t>> expected = {
        {UiText::replyCaption, 8001}, {UiText::panelListElementH, 8002}, {UiText::panelMenuCaptionF, 8004}};
    // The order counts as well as the content, because runMenuCommand() picks by position: 1 is
    // 8002 and 2 is 8004.
    EXPECT_EQ(menuCommands(), expected);
    EXPECT_TRUE(panel->infoPopup) << "the player's bubble";
    EXPECT_EQ(panel->popupCharacter, panel->playerList.elementAt(0)->sender);
    sent.clear();
    runMenuCommand(1);
    runMenuCommand(2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].command, -80);
    EXPECT_EQ(sent[0].body, (ByteArray{2, 1, 2, 3, 4}));
    EXPECT_EQ(sent[1].command, 18);
    // Request 18 carries the bare id, with no kind byte in front as in the -80 request.
    EXPECT_EQ(sent[1].body, (ByteArray{1, 2, 3, 4}));

    // The second list: -99 kind 1 then close, -99 kind 2 then the wait notice.
    Body second;
    second.byte(0).byte(1);
    secondListRow(second, 9, "Cid", "x", false);
    send(-99, second);
    // Command 10000 is expected to close the panel, which it could not do within the opening
    // guard.
    settle();
    panel->selectedRow = 0;
    closeMenu();
    panel->fireSecondPlayerRow();
    ASSERT_EQ(menuCommands().size(), 2u);
    EXPECT_EQ(menuCommands()[0].second, 10000);
    EXPECT_EQ(menuCommands()[1].second, 10001);
    sent.clear();
    // The second command runs first because the first one closes the panel. The recorded requests
    // are therefore in reverse menu order: kind 2, then kind 1.
    runMenuCommand(1);
    EXPECT_TRUE(panel->isShown) << "10001 leaves the panel open";
    runMenuCommand(0);
    EXPECT_FALSE(panel->isShown) << "10000 closes it at once";
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].body, (ByteArray{2, 0, 0, 0, 9}));
    EXPECT_EQ(sent[1].body, (ByteArray{1, 0, 0, 0, 9}));
    EXPECT_EQ(sent[0].command, -99);

    // The history: answer and -80 kind 1 with the sender.
    send(92, Body().utf("Bo").utf("hi").i32(7).i16(1).i16(-1).i16(2).i16(3).i16(4).byte(0));
    panel->openMessageHistory();
    // Row 0 is not a message, so the line just received is row 1.
    panel->selectedRow = 1;
    closeMenu();
    panel->fireMessageHistoryRow();
    ASSERT_EQ(menuCommands().size(), 2u);
    EXPECT_EQ(menuCommands()[1].second, 8003);
    sent.clear();
    runMenuCommand(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, (ByteArray{1, 0, 0, 0, 7}));

    // The ranking in the normal mode: 9999 sends -118 with the row's player.
    Body ranking;
    ranking.byte(0).utf("Bow").byte(1);
    rankingRow(ranking, 5, 0x0A0B, "Bo");
    send(-96, ranking);
    panel->selectedRow = 0;
    closeMenu();
    panel->fireRankingRow();
    ASSERT_EQ(menuCommands().size(), 1u);
    EXPECT_EQ(menuCommands()[0].second, 9999);
    // The popup keeps its parts as head, body, leg, so the wire values 2, 4, 5 come out as 2, 5,
    // 4.
    EXPECT_EQ(panel->popupBodyParts, (std::array<int32_t, 3>{2, 5, 4}));
    sent.clear();
    runMenuCommand(0);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, -118);
    EXPECT_EQ(sent[0].body, (ByteArray{0, 0, 0x0A, 0x0B}));

    // The server items: 10030 sends -103 kind 1 with the row and closes.
    send(-103, Body().byte(0).byte(2).i16(-1).i16(-1));
    ASSERT_EQ(panel->contentType, SidePanel::CONTENT_SERVER_ITEMS);
    EXPECT_EQ(panel->serverItemList.size(), 2);
    settle();
    panel->selectedRow = 1;
    closeMenu();
    panel->fireServerItemRow();
    ASSERT_EQ(menuCommands().size(), 2u);
    EXPECT_EQ(menuCommands()[0].second, 10030);
    EXPECT_EQ(menuCommands()[1].second, 10031);
    sent.clear();
    runMenuCommand(0);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, -103);
    // Kind 1, then the chosen row index as one byte, which is also 1 here.
    EXPECT_EQ(sent[0].body, (ByteArray{1, 1}));
    EXPECT_FALSE(panel->isShown);
}

// The receiver is fixed when the input opens. To show it, Bo's row is removed while the box is
// open, and Cid moves up to row 0.
TEST_F(PanelListsTest, ThePrivateMessageGoesToThePlayerOfTheRowItOpenedOn) {
    Body whole;
    whole.byte(0).byte(2);
    firstListRow(whole, 7, "Bo", true, "x");
    firstListRow(whole, 8, "Cid", true, "y");
    send(-80, whole);
    panel->selectedRow = 0;
    closeMenu();
    panel->firePlayerListRow();
    runMenuCommand(0);
    ASSERT_TRUE(panel->chatBox && panel->chatBox->isOpen);
    EXPECT_EQ(panel->chatBox->title, UiText::privateMessageTitle);
    EXPECT_EQ(panel->chatBox->textField->hint, UiText::privateMessageHintPrefix + "Bo");
    // The list changes under the open input: the text still goes to Bo.
    send(-80, Body().byte(2).i32(7));
    // Row 0 is now Cid with id 8. A lookup by row at sending time would put 8 into the request
    // instead of 7.
    panel->menuRow = 0;
    sent.clear();
    panel->chatBox->textField->setText("hey");
    panel->onChatInput("hey", "");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, -72);
    // The id takes four bytes; the text follows as a two-byte length of 3 and its characters.
    EXPECT_EQ(sent[0].body, (ByteArray{0, 0, 0, 7, 0, 3, 'h', 'e', 'y'}));
    EXPECT_FALSE(panel->chatBox->isOpen);

    // A message to oneself is not sent.
    panel->openPrivateMessageInput(Character::myCharacter());
    sent.clear();
    panel->chatBox->textField->setText("me");
    panel->onChatInput("me", "");
    EXPECT_TRUE(sent.empty());
}

// In this mode firing a row sends -96 with the ranking's key and the row index and opens no menu.
// Hiding the panel then sends -118 with -1. The bytes are checked at a peer over a real
// connection.
TEST_F(PanelListsTest, TheRowSendModeSendsTheKeyAndTheRowAndHideSendsMinusOne) {
    Body ranking;
    ranking.byte(1).utf("Bow").byte(4);
    for (int i = 0; i < 4; ++i) rankingRow(ranking, i, 10 + i, "P" + std::to_string(i));
    ProtocolPeer peer;
    peer.standardOpening();
    // The first 3 is the length of the key, the last one the chosen row. The peer's script expects
    // this message before the -118, so firing must come before hiding.
    peer.await(-96, ProtocolPeer::Bytes{0x00, 0x03, 'B', 'o', 'w', 0x03});
    // This is -1 as a 32-bit number, in the place where the normal mode sends a player id.
    peer.await(-118, ProtocolPeer::Bytes{0xFF, 0xFF, 0xFF, 0xFF});
    connect(peer);
    ASSERT_TRUE(runUntil([] { return GameSession::getInstance()->isConnected(); }));
    send(-96, ranking);
    // Without the guard ticks hide() would not act, and the peer would wait for its last message
    // in vain.
    settle();
    panel->selectedRow = 3;
    closeMenu();
    panel->fireRankingRow();
    EXPECT_TRUE(menuCommands().empty()) << "no menu in the row-send mode";
    panel->hide();
    EXPECT_TRUE(panel->closeRequested);
    ASSERT_TRUE(peer.waitForScript());
    EXPECT_TRUE(peer.errors().empty());
}

// The read mark lives in the local store under the topic's id as text, so it outlives the statics.
// Opening topic 42 writes 1 under the key 42, and after resetAll() only that topic comes back as
// read.
TEST_F(PanelListsTest, TopicsOpenedOnceStayReadAfterARestart) {
    // After the count each topic is an id, a title and a text. The same body is sent again after
    // the reset, so that the ids match the stored mark.
    const Body topics = Body().byte(2).i16(41).utf("News").utf("First body").i16(42).utf("Rules").utf("Second body");
    send(50, topics);
    ASSERT_EQ(SidePanel::topicList.size(), 2);
    EXPECT_TRUE(SidePanel::hasUnreadTopic());
    panel->openTopicList();
    EXPECT_EQ(panel->contentType, SidePanel::CONTENT_TOPICS);
    panel->selectedRow = 1;
    panel->fireTopicRow();
    EXPECT_EQ(panel->contentType, SidePanel::CONTENT_TOPIC_TEXT);
    EXPECT_EQ(panel->rowHeight, 24) << "setType runs last";
    EXPECT_EQ(LocalStore::readInt("42"), 1);

    // A restart: every static back, the store kept; the topics arrive again.
    resetAll();
    // The reset also undid what SetUp() had set. From here on the test reads only the static topic
    // list, not the panel pointer it held before.
    GameCanvas::isTouch = false;
    send(50, topics);
    ASSERT_EQ(SidePanel::topicList.size(), 2);
    EXPECT_FALSE(SidePanel::topicList.elementAt(0)->isRead);
    EXPECT_TRUE(SidePanel::topicList.elementAt(1)->isRead);

    // Count 0 empties the list; the options row shows no mark.
    send(50, Body().byte(0));
    EXPECT_TRUE(SidePanel::topicList.isEmpty());
    EXPECT_FALSE(SidePanel::hasUnreadTopic());
}

// With a first byte of 1, message 112 carries tabs: a caption, a row count, then an icon and a
// text for each row. A caption of one or two lines fills the two strings of a TabName; the one
// with three lines leaves both empty.
TEST_F(PanelListsTest, TheTextListSplitsItsTabCaptionsAndFailsOnNegativeCounts) {
    Body list;
    list.byte(1).byte(3);
    list.utf("Skills").byte(1).i16(12).utf("Fire 10%");
    list.utf("Top\nrow").byte(0);
    list.utf("a\nb\nc").byte(2).i16(1).utf("x").i16(2).utf("y");
    send(112, list);
    ASSERT_EQ(panel->contentType, SidePanel::CONTENT_TEXT_LIST);
    const auto& names = panel->characterTextTabNames;
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0], (SidePanel::TabName{std::string("Skills"), std::string()}));
    EXPECT_EQ(names[1], (SidePanel::TabName{std::string("Top"), std::string("row")}));
    EXPECT_EQ(names[2], (SidePanel::TabName{}));
    EXPECT_EQ(panel->tabNames.size(), 3u);
    // The tabs hold 1, 0 and 2 rows; the count of 1 is that of the first tab.
    EXPECT_EQ(panel->rowCount, 1);
    const CharacterPtr own = Character::myCharacter();
    // Icons and texts are kept on the own character by tab index. The third tab has its rows
    // although its caption came out empty.
    EXPECT_EQ(own->tabRowIcons[2], (std::vector<int16_t>{1, 2}));
    EXPECT_EQ(own->tabRowTexts[2], (std::vector<std::string>{"x", "y"}));

    // Negative counts, and counts the body cannot hold, fail before any array is made.
    for (const Body& bad : {Body().byte(1).byte(-1), Body().byte(1).byte(1).utf("T").byte(-2), Body().byte(1).byte(100),
                            Body().byte(1).byte(1).utf("T").byte(120).i16(1)}) {
        panel->close();
        // The good message above left the panel on the text list. Without this change the check
        // after the send could not tell a list that was not opened from the old one.
        panel->contentType = SidePanel::CONTENT_MAIN;
        send(112, bad);
        EXPECT_NE(panel->contentType, SidePanel::CONTENT_TEXT_LIST) << "a negative count fails the message";
    }

    // A first byte of 0 has another layout, one icon id and one text, and fills two statics of the
    // panel.
    send(112, Body().byte(0).i16(77).utf("Skill 35% done"));
    EXPECT_EQ(SidePanel::panelStatusImageId, 77);
    EXPECT_EQ(SidePanel::panelStatusText, "Skill 35% done");
}

// The note is what stands more than four characters before the percent mark. In "Heal x 10%" the
// mark is at 9, so 9 - 4 = 5 characters stay. In "abcd%" it is at 4 and nothing stays, yet the
// input still opens.
TEST_F(PanelListsTest, ARowTextGivesItsNoteOnlyWithAMarkAfterItsFourthCharacter) {
    const struct Case {
        std::string text;
        std::string note;
        bool inputOpens;
    } cases[] = {
        // The mark at index 9 keeps the first five characters.
        {"Heal x 10%", "Heal ", true},
        // Counted in characters, not bytes.
        {"Éclair ×2 50%", "Éclair ×", true},
        {"no mark here", "", false},
        {"ab%cd", "", false},
        {"abcd%", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        AssistFeatures::skillsNoteText = "";
        // The box of the previous case has to go, or a case that opens nothing would find it still
        // open.
        panel->chatBox.reset();
        panel->perform(SidePanel::ACTION_NOTE_ROW_TEXT, std::make_shared<BoxedText>(c.text));
        EXPECT_EQ(AssistFeatures::skillsNoteText, c.note);
        EXPECT_EQ(panel->chatBox && panel->chatBox->isOpen, c.inputOpens);
        if (c.inputOpens) {
            EXPECT_EQ(panel->chatBox->title, SidePanel::NOTE_COUNT_TITLE);
        }
    }
}

TEST_F(PanelListsTest, ABossWithThreeSightingsGivesThreeTallRowsAndBadIndexesChangeNothing) {
    for (int i = 0; i < 3; ++i) {
        auto s = std::make_shared<BossSighting>();
        s->name = "Golem";
        if (i != 1) s->mapText = "Cave";
        BossTracker::sightingsOf("Golem").push_back(s);
    }
    // Asking for a boss is enough to enter it with no sightings, which gives the boss list its
    // second row.
    BossTracker::sightingsOf("Wyrm");
    const auto& seen = BossTracker::sightingsOf("Golem");
    panel->contentType = SidePanel::CONTENT_ASSIST;
    panel->setType(0);
    panel->refreshBossList();
    EXPECT_EQ(panel->rowCount, 2);
    EXPECT_EQ(panel->rowHeight, 24);
    panel->selectedRow = 0;
    panel->openBossSightings();
    EXPECT_EQ(panel->contentType, SidePanel::CONTENT_BOSS_SIGHTINGS);
    EXPECT_EQ(panel->rowCount, 3);
    EXPECT_EQ(panel->rowHeight, 48);
    EXPECT_EQ(seen[1]->mapLine(), BossSighting::NONE_TEXT);
    EXPECT_EQ(seen[0]->mapLine(), "Cave");
    EXPECT_EQ(seen[0]->appearLine(), BossSighting::NONE_TEXT);

    panel->contentType = SidePanel::CONTENT_ASSIST;
    // Only two bosses are known, so index 5 is out of range. The setup must then leave the content
    // type and the three rows as they were.
    panel->bossIndex = 5;
    panel->setupBossSightings();
    EXPECT_EQ(panel->contentType, SidePanel::CONTENT_ASSIST);
    EXPECT_EQ(panel->rowCount, 3) << "the rows stay";

    EXPECT_EQ(BossSighting::elapsedText(0, 59'000), "59 s");
    EXPECT_EQ(BossSighting::elapsedText(0, 61'000), "1 min");
    // The times are in milliseconds. Three hours and five minutes are 11100 seconds and give 185
    // minutes: minutes are not turned into hours.
    EXPECT_EQ(BossSighting::elapsedText(0, (3 * 3600 + 5 * 60) * 1000LL), "185 min");
}

// Message 65 carries an id, a text and a number of seconds. A new id is added even with 0 seconds,
// a known one takes the new time, and 0 for a known id removes its line.
TEST_F(PanelListsTest, TimedTextLinesAreAddedChangedAndRemoved) {
    send(65, Body().byte(3).utf("Double gold").i16(0));
    ASSERT_EQ(GameScreen::timedTexts.size(), 1) << "0 seconds for a new id still adds it";
    send(65, Body().byte(3).utf("Double gold").i16(90));
    ASSERT_EQ(GameScreen::timedTexts.size(), 1);
    EXPECT_EQ(GameScreen::timedTexts.elementAt(0)->secondsLeft, 90);
    send(65, Body().byte(3).utf("").i16(0));
    EXPECT_TRUE(GameScreen::timedTexts.isEmpty());
}

}  // namespace
}  // namespace rpg
