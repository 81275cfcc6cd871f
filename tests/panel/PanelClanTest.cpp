/*
 * Drives the side panel's clan tab by rows, buttons, typed text and keys, and checks the menus,
 * popups, captions and messages that follow. joinClan() puts the player in a clan and opens the
 * tab, fire() stands for a press on a row or one of its buttons, and menuActions() reads the menu
 * it opened. Rows 0 and 1 are fixed, so the first listed clan, member or notice is row 2. What the
 * list holds depends on the panel's view flags; tests that set them by hand call refreshClanRows()
 * before firing. Notices, the character, the menu and the key states are shared by the whole
 * program.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "dispatch/DispatchTestSupport.h"
#include "core/Utf8.h"
#include "model/Character.h"
#include "model/Clan.h"
#include "app/GameSession.h"
#include "panel/ClanMember.h"
#include "panel/NoticeEntry.h"
#include "panel/SidePanel.h"
#include "screens/ClanIconPicker.h"
#include "screens/GameScreen.h"
#include "screens/NpcDialog.h"
#include "ui/MessageDialog.h"
#include "support/ProtocolPeer.h"
#include "text/UiText.h"
#include "screens/ChatInputBox.h"
#include "ui/Command.h"
#include "screens/Menu.h"
#include "ui/TextField.h"

namespace rpg {
namespace {

using test::ProtocolPeer;
using Members = ObjectVector<ClanMemberPtr>;

// Differs from the ids 600 and up that joinClan() gives the others, because the own member and the
// own notices are told apart by id.
constexpr int32_t OWN_ID = 501;

// Roles as the menu cases below name them: 0 is the leader, 1 a deputy, 2 a plain member, so a
// lower number ranks higher.
ClanMemberPtr member(int32_t id, int role) {
    auto m = std::make_shared<ClanMember>();
    m->id = id;
    m->role = int8_t(role);
    m->name = "m" + std::to_string(id);
    return m;
}

// The tests use kind 0 for a message, 1 for a request with a count and 2 for an invitation, which
// is the kind given buttons here.
NoticeEntryPtr notice(int32_t id, int kind, int32_t sender, std::vector<std::string> buttons = {}) {
    auto n = std::make_shared<NoticeEntry>();
    n->noticeId = id;
    n->kind = kind;
    n->senderId = sender;
    n->senderName = "Bo";
    n->messageLines = {"hello"};
    n->buttons = std::move(buttons);
    return n;
}

// The clan tab on the main panel of the five-tab set, keys only (no touch layout).
class PanelClanTest : public test::DispatchTest {
protected:
    void SetUp() override {
        DispatchTest::SetUp();
        GameCanvas::isTouch = false;
        Character::myCharacter()->charId = OWN_ID;
        panel = SidePanel::mainPanel();
        SidePanel::setMainTabsForTask(12);
        // Has to be set before openMainPanel(), which opens on the remembered tab. If the clan tab
        // still doesn't show, the ASSERT below ends the test before its body runs.
        panel->rememberedTab[SidePanel::CONTENT_MAIN] = SidePanel::MAIN_TAB_CLAN;
        panel->openMainPanel();
        ASSERT_TRUE(panel->showsClanTab());
        panel->show();
    }
    // The own clan with members of the given roles (the own character first, of `ownRole`).
    void joinClan(int ownRole, const std::vector<int>& otherRoles) {
        auto clan = std::make_shared<Clan>();
        clan->id = 77;
        clan->name = "Meadow Keepers";
        Character::myCharacter()->clan = clan;
        Character::myCharacter()->clanRole = int8_t(ownRole);
        // A fresh list on each call, so that loops over several cases don't pile up members.
        panel->ownClanMembers = std::make_shared<Members>();
        panel->ownClanMembers->addElement(member(OWN_ID, ownRole));
        // The own character is element 0 and so row 2; the others get ids 600, 601 and so on, from
        // row 3 down. The tab is opened after this, once the clan and its members are in place.
        for (size_t i = 0; i < otherRoles.size(); ++i) panel->ownClanMembers->addElement(member(600 + int32_t(i), otherRoles[i]));
        panel->openClanTab();
    }
    std::vector<int32_t> menuActions() const {
        std::vector<int32_t> ids;
        const MenuPtr menu = GameCanvas::menu;
        // A closed menu object can stay behind in GameCanvas, so isOpen decides and a closed menu
        // counts as no actions.
        if (!menu || !menu->isOpen) return ids;
        for (int32_t i = 0; i < menu->items.size(); ++i) ids.push_back(menu->items.elementAt(i)->actionId);
        return ids;
    }
    // Closes the menu of an earlier press first, so that menuActions() afterwards tells what this
    // press opened. A button of -1 presses the row itself.
    void fire(int32_t row, int32_t button = -1) {
        if (GameCanvas::menu) GameCanvas::menu->isOpen = false;
        panel->selectedRow = row;
        panel->selectedButton = button;
        panel->fireClanTab();
    }
    SidePanelPtr panel;
};

TEST_F(PanelClanTest, WithoutAClanTheTabSearchesAndOffersSearchAndCreate) {
    sent.clear();
    panel->openClanTab();
    EXPECT_TRUE(panel->showingClanList);
    // Just the two fixed rows, as the search has no answer yet.
    EXPECT_EQ(panel->rowCount, 2);
    EXPECT_EQ(panel->clanMessage, UiText::clanSearchingText);
    const auto searches = sentWith(-47);
    ASSERT_EQ(searches.size(), 1u);
    // An empty search text: a two-byte length of zero and no characters.
    EXPECT_EQ(searches[0].body, (ByteArray{0, 0}));
    ASSERT_EQ(panel->clanButtons.size(), 2u);
    EXPECT_EQ(panel->clanButtons[0][0], UiText::clanSearchButton);
    EXPECT_EQ(panel->clanButtons[1][0], UiText::clanCreateButton);
}

TEST_F(PanelClanTest, RowsAndButtonsByState) {
    struct Case {
        const char* name;
        int ownRole;
        std::vector<int> others;
        bool memberView;
        size_t buttons;
        int32_t rows;
    };
    // Rows are the two fixed ones plus one per listed item: a leader with two others has 2 + 3 = 5
    // in the member view, while the notice view stays at 2 without notices. The buttons depend on
    // the rank and on whether anyone else is in the clan, so the leader's member view has 3 alone
    // and 4 in company.
    const std::vector<Case> cases = {
        {"notices, alone", 0, {}, false, 1, 2},
        {"notices, with members", 1, {0}, false, 3, 2},
        {"members, leader alone", 0, {}, true, 3, 3},
        {"members, leader with members", 0, {1, 2}, true, 4, 5},
        {"members, a member", 1, {0}, true, 2, 4},
        {"members, a simple member", 2, {0, 1}, true, 2, 5},
    };
    for (const Case& c : cases) {
        // The notice list is static, and an entry left from elsewhere would raise the row counts.
        NoticeEntry::notices.removeAllElements();
        joinClan(c.ownRole, c.others);
        EXPECT_TRUE(panel->showingNotices) << c.name;
        if (c.memberView) {
            panel->showMemberView();
            EXPECT_EQ(panel->clanCaption, UiText::clanMembersCaption + ": Meadow Keepers") << c.name;
        }
        EXPECT_EQ(panel->clanButtons.size(), c.buttons) << c.name;
        EXPECT_EQ(panel->rowCount, c.rows) << c.name;
    }
    // The notice view counts its notices.
    NoticeEntry::notices.addElement(notice(1, 0, 600));
    panel->showNoticeView();
    EXPECT_EQ(panel->rowCount, 3);
    EXPECT_EQ(panel->clanCaption, UiText::clanNoticesCaption);
}

TEST_F(PanelClanTest, TheMemberMenusByRank) {
    struct Case {
        const char* name;
        int ownRole;
        int otherRole;
        bool ownRow;
        std::vector<int32_t> menu;
    };
    // 8000 alone means the player may do nothing to that member. The leader has actions on others
    // but not on the own row, a deputy has them on role 2 alone, and a plain member has none.
    const std::vector<Case> cases = {
        {"leader on a deputy", 0, 1, false, {8000, 5001, 5003, 5004}},
        {"leader on a member", 0, 2, false, {5002, 5001, 5004}},
        {"leader on the own row", 0, 2, true, {8000}},
        {"deputy on a member", 1, 2, false, {5002, 5004}},
        {"deputy on the leader", 1, 0, false, {8000}},
        {"deputy on a deputy", 1, 1, false, {8000}},
        {"member on the leader", 2, 0, false, {8000}},
        {"member on a member", 2, 2, false, {8000}},
    };
    for (const Case& c : cases) {
        joinClan(c.ownRole, {c.otherRole});
        panel->showMemberView();
        fire(c.ownRow ? 2 : 3);
        EXPECT_EQ(menuActions(), c.menu) << c.name;
        EXPECT_NE(panel->infoPopup, nullptr) << c.name;
        EXPECT_TRUE(panel->popupBodyParts) << c.name;
    }
    // Another clan's members: nothing but the entry that only closes.
    joinClan(0, {2});
    // The player still leads the own clan here, so this shows that the rank gives no rights over
    // another clan's members.
    panel->otherClanMembers = std::make_shared<Members>();
    panel->otherClanMembers->addElement(member(900, 2));
    panel->showingMembers = true;
    panel->showingNotices = false;
    panel->refreshClanRows();
    fire(2);
    EXPECT_EQ(menuActions(), (std::vector<int32_t>{8000}));
}

// A member's bubble shows the member's figure at its top left; the name starts under it.
TEST_F(PanelClanTest, AMembersBubbleBeginsUnderItsFigure) {
    joinClan(1, {2});
    panel->showMemberView();
    fire(3);
    ASSERT_NE(panel->infoPopup, nullptr);
    ASSERT_TRUE(panel->popupBodyParts);
    const std::vector<std::string>& lines = panel->infoPopup->lines;
    // Guards the reads below, which need at least four lines: three empty ones that leave room for
    // the figure, then the first with text.
    ASSERT_GT(lines.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 3), (std::vector<std::string>{"", "", ""}));
    EXPECT_FALSE(lines[3].empty());
}

TEST_F(PanelClanTest, RowsOfAListThatShrankGiveNothing) {
    joinClan(0, {2});
    panel->showMemberView();
    // Removed without refreshClanRows(), so the panel still counts the old row. Row 3 means index
    // 3 - 2 = 1, and just index 0 is left; the press has to check the list itself.
    panel->ownClanMembers->removeElementAt(1);
    fire(3);
    EXPECT_TRUE(menuActions().empty());
    EXPECT_EQ(panel->chosenMember, nullptr);
    panel->showNoticeView();
    fire(4);
    EXPECT_EQ(panel->chosenNotice, nullptr);
    panel->clanList = std::vector<ClanPtr>{};
    panel->showingClanList = true;
    panel->showingNotices = false;
    Character::myCharacter()->clan = nullptr;
    fire(2);
    EXPECT_EQ(panel->viewedClan, nullptr);
    EXPECT_TRUE(menuActions().empty());
}

TEST_F(PanelClanTest, AClanRowOffersJoinAndMembersAndTheirActionsSend) {
    auto clan = std::make_shared<Clan>();
    // Four different bytes, so the bodies below show that the id is sent high byte first: 1, 2, 3,
    // 4.
    clan->id = 0x01020304;
    clan->name = "Meadow Keepers";
    panel->clanList = std::vector<ClanPtr>{clan};
    panel->refreshClanRows();
    fire(2);
    EXPECT_EQ(menuActions(), (std::vector<int32_t>{SidePanel::ACTION_JOIN_CLAN, SidePanel::ACTION_CLAN_MEMBERS}));
    EXPECT_EQ(panel->viewedClan, clan);
    ASSERT_NE(panel->infoPopup, nullptr);
    // The first row is the emblem's; the name stands under it.
    ASSERT_GE(panel->infoPopup->lines.size(), 2u);
    EXPECT_EQ(panel->infoPopup->lines[0], "");
    EXPECT_EQ(panel->infoPopup->lines[1], "Meadow Keepers");
    sent.clear();
    // perform() is called as if the menu entry had been chosen, with the clan or member as its
    // subject.
    panel->perform(SidePanel::ACTION_JOIN_CLAN, clan);
    panel->perform(SidePanel::ACTION_CLAN_MEMBERS, clan);
    const ClanMemberPtr m = member(0x0A0B0C0D, 2);
    panel->perform(5001, m);
    panel->perform(5004, m);
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0].command, -51);
    // The leading byte tells the uses of -51 apart: 2 asks to join and is followed by the clan id,
    // 0 carries a clan message, as the input test shows.
    EXPECT_EQ(sent[0].body, (ByteArray{2, 1, 2, 3, 4}));
    EXPECT_EQ(sent[1].command, -50);
    EXPECT_EQ(sent[1].body, (ByteArray{1, 2, 3, 4}));
    EXPECT_EQ(panel->clanMessage, UiText::clanMembersWaitText);
    EXPECT_EQ(sent[2].command, -56);
    EXPECT_EQ(sent[2].body, (ByteArray{0x0A, 0x0B, 0x0C, 0x0D, 0}));
    // Actions 5001 and 5004 send the same member id and differ in the last byte, 0 against -1.
    EXPECT_EQ(sent[3].body, (ByteArray{0x0A, 0x0B, 0x0C, 0x0D, -1}));
}

TEST_F(PanelClanTest, TheClanInputsSendWhatWasTyped) {
    joinClan(0, {2});
    // Returns as the second byte of the -46 body below: changing the clan text sends the current
    // icon along with it.
    Character::myCharacter()->clan->iconSetId = 9;
    sent.clear();
    // Puts the text both in the field and in the argument, so the result doesn't depend on which
    // of them the panel reads.
    const auto type = [&](const std::string& text) {
        panel->chatBox->textField->setText(text);
        panel->onChatInput(text, "");
    };
    // Button 0 of row 0 opens the message input; the inputs after it are opened by calling their
    // methods directly.
    fire(0, 0);
    EXPECT_EQ(panel->chatBox->title, UiText::clanMessageInputTitle);
    EXPECT_TRUE(panel->chatBox->isOpen);
    type("Hi");
    EXPECT_FALSE(panel->chatBox->isOpen);
    panel->askClanSearch();
    type("Oak");
    panel->askClanText();
    type("Green");
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].command, -51);
    // Texts go out as a two-byte length and then their bytes: "Hi" is 0, 2, 'H', 'i', here behind
    // the leading 0 of a message.
    EXPECT_EQ(sent[0].body, (ByteArray{0, 0, 2, 'H', 'i'}));
    EXPECT_EQ(sent[1].command, -47);
    EXPECT_EQ(sent[1].body, (ByteArray{0, 3, 'O', 'a', 'k'}));
    EXPECT_EQ(sent[2].command, -46);
    EXPECT_EQ(sent[2].body, (ByteArray{4, 9, 0, 5, 'G', 'r', 'e', 'e', 'n'}));
    // An empty text sends nothing.
    panel->askClanMessage();
    type("");
    EXPECT_EQ(sent.size(), 3u);
    // A new clan's name opens the icon picker with it.
    panel->askNewClanName();
    type("Oak Guard");
    ASSERT_TRUE(panel->iconPickerOpen());
    EXPECT_EQ(panel->iconPicker->clanName, "Oak Guard");
    EXPECT_FALSE(panel->chatBox->isOpen);
}

TEST_F(PanelClanTest, ALongClanNameIsCutTo23CodePoints) {
    // 23 characters but 25 bytes, as ü and ä take two each in UTF-8. A limit counted in bytes
    // would wrongly shorten this name.
    const std::string twentyThree = "Grüne Wächter des Tals!";
    ASSERT_EQ(Utf8::decode(twentyThree).size(), 23u);
    EXPECT_EQ(SidePanel::shownClanName(twentyThree), twentyThree);
    // The 23rd code point is two bytes long: the cut keeps it whole.
    const std::string twentyFour = "Wächter des Grünen Tälä!";
    ASSERT_EQ(Utf8::decode(twentyFour).size(), 24u);
    // The "!" alone is dropped, and the dots come on top of the 23 characters instead of taking
    // their place.
    EXPECT_EQ(SidePanel::shownClanName(twentyFour), "Wächter des Grünen Tälä...");
}

TEST_F(PanelClanTest, TheButtonKeysWrapOnRowZeroAndOnANoticesButtons) {
    joinClan(0, {2});
    panel->selectedRow = 0;
    // Loads the buttons of the selected row, which the keys then step through; it has to run again
    // after the selection moves to a notice.
    panel->updateRowButtons();
    panel->selectedButton = 0;
    // Index 23 steps back and index 24 forward. The row has three buttons, so 0 goes back to 2,
    // and 2 goes forward to 0.
    GameCanvas::keysPressed[23] = true;
    panel->updateClanTabKeys();
    // Released by hand, so that the next update sees one pressed key and not two.
    GameCanvas::keysPressed[23] = false;
    EXPECT_EQ(panel->selectedButton, 2);
    GameCanvas::keysPressed[24] = true;
    panel->updateClanTabKeys();
    GameCanvas::keysPressed[24] = false;
    EXPECT_EQ(panel->selectedButton, 0);

    NoticeEntry::notices.addElement(notice(5, 2, 600, {UiText::yesCaption, UiText::noCaption}));
    panel->showNoticeView();
    panel->selectedRow = 2;
    panel->updateRowButtons();
    panel->selectedButton = 1;
    GameCanvas::keysPressed[24] = true;
    panel->updateClanTabKeys();
    GameCanvas::keysPressed[24] = false;
    // This notice has two buttons, so a step forward from 1 wraps to 0.
    EXPECT_EQ(panel->selectedButton, 0);
    EXPECT_EQ(panel->chosenNotice, NoticeEntry::notices.elementAt(0));
}

TEST_F(PanelClanTest, ACountedRequestOfTheOwnCharacterSendsNothingAndTheCountLineFollows) {
    joinClan(0, {2});
    // The first notice added is row 2 and the second row 3. The sender of this one is the player,
    // who can't answer an own request.
    NoticeEntry::notices.addElement(notice(3, 1, OWN_ID));
    NoticeEntry::notices.addElement(notice(4, 0, 600));
    panel->showNoticeView();
    sent.clear();
    fire(2, 0);
    EXPECT_TRUE(sent.empty());
    // A message opens its popup; a new count replaces the popup's last line.
    fire(3);
    EXPECT_EQ(menuActions(), (std::vector<int32_t>{SidePanel::ACTION_NOTHING}));
    ASSERT_NE(panel->infoPopup, nullptr);
    const size_t lines = panel->infoPopup->lines.size();
    panel->setPopupCount(2, 3);
    // The count takes the place of the last line and isn't added below it, so the popup keeps its
    // length when the count changes again.
    EXPECT_EQ(panel->infoPopup->lines.size(), lines);
    EXPECT_EQ(panel->infoPopup->lines.back(), UiText::clanRequestLabel + ": 2/3");
}

// The invitation's buttons as the server receives them.
TEST_F(PanelClanTest, InvitationButtonsAnswerOneAndZero) {
    ProtocolPeer peer;
    peer.standardOpening();
    // The script is fixed before connecting and expects the answers in this order. Each is the
    // notice id 7 in four bytes and then the answer, which runs against the button index: button
    // 0, yes, sends 1 and button 1, no, sends 0.
    peer.await(-49, ProtocolPeer::Bytes{0, 0, 0, 7, 1});
    peer.await(-49, ProtocolPeer::Bytes{0, 0, 0, 7, 0});
    connect(peer);
    ASSERT_TRUE(runUntil([] { return GameSession::getInstance()->isConnected(); }));
    joinClan(0, {2});
    NoticeEntry::notices.addElement(notice(7, 2, 600, {UiText::yesCaption, UiText::noCaption}));
    panel->showNoticeView();
    // A press on the row without a button must send no answer; the exact list of two frames below
    // would show a third.
    fire(2, -1);
    fire(2, 0);
    fire(2, 1);
    // The peer must have received both answers before its frames are read.
    ASSERT_TRUE(peer.waitForScript());
    std::vector<ProtocolPeer::Bytes> answers;
    for (const auto& frame : peer.frames()) {
        if (frame.command == -49) answers.push_back(frame.body);
    }
    EXPECT_EQ(answers, (std::vector<ProtocolPeer::Bytes>{{0, 0, 0, 7, 1}, {0, 0, 0, 7, 0}}));
    EXPECT_TRUE(peer.errors().empty());
}

// The member view names the listed clan only while its members show: after joining it, the
// own clan's figures are the ones shown.
TEST_F(PanelClanTest, TheMemberViewNamesTheOwnClanOnceItsMembersShow) {
    auto listed = std::make_shared<Clan>();
    listed->name = "Listed";
    panel->viewedClan = listed;
    panel->otherClanMembers = std::make_shared<Members>();
    joinClan(0, {2});
    // Set again after joinClan(), so that the first caption doesn't depend on whether opening the
    // tab keeps the other clan's members.
    panel->otherClanMembers = std::make_shared<Members>();
    panel->showingMembers = true;
    panel->showingNotices = false;
    panel->refreshClanRows();
    EXPECT_EQ(panel->clanCaption, UiText::clanMembersCaption + ": Listed");
    // Turns to the own members, and the caption has to follow although another clan was being
    // viewed.
    panel->showMemberView();
    EXPECT_EQ(panel->clanCaption, UiText::clanMembersCaption + ": Meadow Keepers");
}

// Without a clan, row 1 of a listed clan's members asks whether to join it; row 1 of the
// clan list asks the server for the whole list again.
TEST_F(PanelClanTest, WithoutAClanRowOneAsksToJoinOrSearchesAgain) {
    auto listed = std::make_shared<Clan>();
    listed->id = 9;
    listed->name = "Oak Guard";
    panel->viewedClan = listed;
    panel->otherClanMembers = std::make_shared<Members>();
    panel->otherClanMembers->addElement(member(900, 0));
    panel->showingMembers = true;
    panel->showingClanList = false;
    panel->refreshClanRows();
    fire(1);
    // The cast gives null both when no dialog is open and when it is of another kind, so one check
    // covers both.
    const auto dialog = std::dynamic_pointer_cast<MessageDialog>(GameCanvas::currentDialog);
    ASSERT_NE(dialog, nullptr);
    // The question may be broken over several lines, so they are joined before looking for the
    // name.
    std::string all;
    for (const std::string& line : dialog->lines) all += line;
    EXPECT_NE(all.find("Oak Guard"), std::string::npos) << all;
    // Closed so that the second half starts without a dialog in front of the panel.
    GameCanvas::closeDialog();
    panel->showingMembers = false;
    panel->showingClanList = true;
    sent.clear();
    fire(1);
    ASSERT_EQ(sentWith(-47).size(), 1u);
    EXPECT_EQ(sentWith(-47)[0].body, (ByteArray{0, 0}));
}

// A new notice waits with the alert in the world; the open clan tab takes it away.
TEST_F(PanelClanTest, TheNoticeAlertWaitsInTheWorldUntilTheTabOpens) {
    joinClan(0, {2});
    GameCanvas::currentScreen = GameScreen::getInstance();
    // Leaves the clan tab, since a notice that arrives while the tab shows raises no alert.
    panel->tabIndex = 0;
    test::Body body;
    // Kind 0, then notice id 1 and sender id 600. The second body has id 2, which makes it a new
    // notice and not the first one again.
    body.byte(0).i32(1).i32(600).utf("Bo").byte(0).i32(790'000'000).utf("hi").byte(0);
    handle(test::received(-51, body));
    EXPECT_TRUE(GameScreen::newsMarker);
    panel->tabIndex = SidePanel::MAIN_TAB_CLAN;
    panel->openClanTab();
    EXPECT_FALSE(GameScreen::newsMarker);
    // While the tab shows, a new notice brings no alert.
    test::Body second;
    second.byte(0).i32(2).i32(600).utf("Bo").byte(0).i32(790'000'000).utf("again").byte(0);
    handle(test::received(-51, second));
    EXPECT_FALSE(GameScreen::newsMarker);
    // The missing alert doesn't mean a lost notice: both are in the list.
    EXPECT_EQ(NoticeEntry::notices.size(), 2);
}

}  // namespace
}  // namespace rpg
