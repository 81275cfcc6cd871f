/*
 * Drives the side panel's own rows and its text input, and checks which requests leave, which
 * dialog appears and what the stores keep. Tests open a list, set selectedRow and call the list's
 * fire method, or put text into the panel's box and hand it to onChatInput(). An observer on
 * RequestService records the requests, except where a test removes it to restart the client or to
 * talk to a real peer. Much of the state is static, such as row texts, switches and the login
 * screen, so tests set what they depend on and build a list again after changing it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/GameCanvas.h"
#include "store/LocalStore.h"
#include "app/Main.h"
#include "app/Midlet.h"
#include "store/SecretStore.h"
#include "assist/AssistFeatures.h"
#include "core/ByteArrays.h"
#include "core/StaticReset.h"
#include "dispatch/DispatchTestSupport.h"
#include "fx/SoundManager.h"
#include "model/Character.h"
#include "app/GameSession.h"
#include "net/Message.h"
#include "requests/RequestService.h"
#include "panel/PanelActionTable.h"
#include "panel/SidePanel.h"
#include "platform/Browser.h"
#include "screens/GameScreen.h"
#include "screens/LoginScreen.h"
#include "screens/SplashScreen.h"
#include "support/ProtocolPeer.h"
#include "text/UiText.h"
#include "screens/ChatInputBox.h"
#include "ui/ChatKeyboard.h"
#include "ui/FakeKeyboard.h"
#include "ui/NativeKeyboard.h"
#include "ui/Command.h"
#include "ui/MessageDialog.h"
#include "ui/TextField.h"

namespace rpg {
namespace {

using test::ProtocolPeer;
using Sent = std::pair<int8_t, ByteArray>;

// The elements are signed bytes, and a braced list refuses constants above 127 for them as
// narrowing. The cast lets a test write 0xE2 as it looks on the wire; it is stored as -30.
ByteArray bytes(std::initializer_list<int> values) {
    ByteArray out;
    for (const int v : values) out.push_back(int8_t(v));
    return out;
}

// The options tab, the system menu, the settings and the panel's text input, with every
// request the panel sends recorded as it leaves.
class PanelOptionsTest : public test::DispatchTest {
protected:
    void SetUp() override {
        DispatchTest::SetUp();
        UiText::setLanguage(0);
        GameCanvas::isTouch = false;
        RequestService::setObserver([this](const Message& m, bool) {
            // A request without a body is recorded with an empty array, so a test can expect it as
            // {}.
            sent.push_back({m.command, m.getData().value_or(ByteArray{})});
        });
        panel = SidePanel::mainPanel();
        SidePanel::setMainTabsForTask(12);
        // The panel has to be open and past its guard before a test body runs, since several tests
        // expect it to close.
        panel->openMainPanel();
        panel->show();
        for (int i = 0; i < SidePanel::OPEN_GUARD_TICKS; ++i) panel->updateMotion();
    }
    void TearDown() override {
        // The observer holds a pointer to this fixture, so it must be gone before the fixture is
        // destroyed.
        RequestService::setObserver(nullptr);
        DispatchTest::TearDown();
    }
    // Null both when no dialog is open and when the open one is of another type.
    static std::shared_ptr<MessageDialog> dialog() {
        return std::dynamic_pointer_cast<MessageDialog>(GameCanvas::currentDialog);
    }
    // A dialog keeps its text as separate lines. Joined with single spaces they can be compared
    // with the whole UiText string; without a dialog the result is empty.
    static std::string dialogText() {
        const auto d = dialog();
        std::string all;
        if (d) {
            for (const std::string& line : d->lines) all += (all.empty() ? "" : " ") + line;
        }
        return all;
    }
    // Types the text into the open box and sends it, as the box's send command does.
    void type(const std::string& text) {
        // A failed assertion leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(panel->chatBox);
        panel->chatBox->textField->setText(text);
        panel->onChatInput(text, "");
    }
    SidePanelPtr panel;
    std::vector<Sent> sent;
};

// onChatInput() chooses its action by the title of the box. A code is first read as a number and
// then measured: 12a456 and the eleven digits get the invalid-number message, while 12345 is a
// number and fails only on its length of five.
TEST_F(PanelOptionsTest, TypedTextGoesWhereTheBoxTitleSays) {
    struct Case {
        const char* what;
        std::string title;
        std::string text;
        std::vector<Sent> requests;
        bool boxOpen;
        bool panelShown;
        // Null means that no dialog may be open after the input.
        const std::string* message;
    };
    // The code leaves as a 32-bit number, high byte first: 123456 is 0x0001E240. With its sign
    // -12345 has six characters, passes the length check and leaves as 0xFFFFCFC7.
    const std::vector<Case> cases = {
        {"an empty text closes and sends nothing", UiText::panelCodeInputTitle, "", {}, false, true, nullptr},
        {"five digits: hidden, the length message", UiText::panelCodeInputTitle, "12345", {}, false, false,
         &UiText::codeLengthText},
        {"six digits send the code", UiText::panelCodeInputTitle, "123456", {{-104, bytes({0x00, 0x01, 0xE2, 0x40})}}, false,
         false, nullptr},
        {"a sign counts among the six characters", UiText::panelCodeInputTitle, "-12345", {{-104, bytes({0xFF, 0xFF, 0xCF, 0xC7})}},
         false, false, nullptr},
        {"no number: the message and nothing else", UiText::panelCodeInputTitle, "12a456", {}, true, true,
         &UiText::invalidAmountText},
        {"overflow is no number", UiText::panelCodeInputTitle, "99999999999", {}, true, true, &UiText::invalidAmountText},
        {"the options text", UiText::serverChatInputTitle, "hi", {{-71, {0x00, 0x02, 'h', 'i'}}}, false, false, nullptr},
        {"an unknown title keeps the box", "Something else", "42", {}, true, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs an empty record, no dialog and an open panel, because the case before
        // may have sent a request, left a message or closed the panel.
        sent.clear();
        GameCanvas::closeDialog();
        panel->openMainPanel();
        panel->show();
        for (int i = 0; i < SidePanel::OPEN_GUARD_TICKS; ++i) panel->updateMotion();
        panel->openChatBox(c.title, "", TextField::MODE_NUMBER, 500);
        type(c.text);
        EXPECT_EQ(sent, c.requests);
        EXPECT_EQ(panel->chatBox->isOpen, c.boxOpen);
        // The request to close is compared and not isShown, as no motion ticks run between the
        // input and this check.
        EXPECT_EQ(!panel->closeRequested, c.panelShown);
        if (c.message) {
            EXPECT_EQ(dialogText(), *c.message);
        } else {
            EXPECT_FALSE(dialog());
        }
    }
}

// The title decides which count the number goes into, and the whole text has to be a number. 7x
// leaves the count at 0 and the box open for another try. A leading sign belongs to the number, so
// +3 gives 3 and -1 is stored as it is. These counts stay in the client, and no request leaves.
TEST_F(PanelOptionsTest, TheAssistCountsAreParsedStrictly) {
    panel->openTextInput(SidePanel::NOTE_COUNT_TITLE, SidePanel::COUNT_INPUT_HINT);
    EXPECT_EQ(panel->chatBox->textField->inputMode, TextField::MODE_NUMBER);
    // Nine digits reach at most 999999999, which fits a signed 32-bit number.
    EXPECT_EQ(panel->chatBox->textField->maxLength, 9);
    type("7x");
    EXPECT_EQ(AssistFeatures::noteCount, 0);
    EXPECT_TRUE(panel->chatBox->isOpen);
    EXPECT_EQ(dialogText(), UiText::invalidAmountText);
    type("12");
    EXPECT_EQ(AssistFeatures::noteCount, 12);
    EXPECT_FALSE(panel->chatBox->isOpen);
    panel->openTextInput(SidePanel::COMBINE_COUNT_TITLE, SidePanel::COUNT_INPUT_HINT);
    type("+3");
    EXPECT_EQ(AssistFeatures::combineTargetCount, 3);
    panel->openTextInput(SidePanel::BUY_COUNT_TITLE, SidePanel::COUNT_INPUT_HINT);
    type("-1");
    EXPECT_EQ(AssistFeatures::buyCount, -1);
    EXPECT_TRUE(sent.empty());
    // The cancel puts the field back to free text.
    panel->openTextInput(SidePanel::BUY_COUNT_TITLE, SidePanel::COUNT_INPUT_HINT);
    panel->onChatCancel();
    EXPECT_EQ(panel->chatBox->textField->inputMode, TextField::MODE_TEXT);
}

// A set flag makes update() count ticks and open the price input once FOLLOW_UP_DELAY is reached.
// The loop ends one tick short, with the box still closed, and the single update after it opens
// the box.
TEST_F(PanelOptionsTest, ThePriceInputFollowsOnTheTenthTickAfterACount) {
    for (const bool kindA : {true, false}) {
        SCOPED_TRACE(kindA ? "A" : "B");
        panel->followUpInputA = kindA;
        panel->followUpInputB = !kindA;
        for (int tick = 1; tick < SidePanel::FOLLOW_UP_DELAY; ++tick) {
            panel->update();
            ASSERT_FALSE(panel->chatBox && panel->chatBox->isOpen) << tick;
        }
        panel->update();
        ASSERT_TRUE(panel->chatBox);
        EXPECT_TRUE(panel->chatBox->isOpen);
        EXPECT_EQ(panel->chatBox->title, kindA ? UiText::firstCurrencyPriceTitle + SidePanel::FOLLOW_UP_SUFFIX_A
                                               : UiText::secondCurrencyPriceTitle + SidePanel::FOLLOW_UP_SUFFIX_B);
        EXPECT_EQ(panel->chatBox->textField->inputMode, TextField::MODE_NUMBER);
        EXPECT_EQ(panel->chatBox->textField->maxLength, 10);
        // Both flags must be down once the box is open, or the countdown would start over and open
        // it again.
        EXPECT_FALSE(panel->followUpInputA || panel->followUpInputB);
        // Closed by hand, because the next turn asserts that no box is open during its waiting
        // ticks.
        panel->chatBox->isOpen = false;
    }
}

// On a phone every opener hands the box to the platform keyboard with this panel listening,
// and the keyboard's done sends; the Windows-phone keyboard also takes the title.
TEST_F(PanelOptionsTest, OnAPhoneTheBoxOpensForThePanelWithThePlatformKeyboard) {
    const CharacterPtr own = Character::myCharacter();
    // The options text row asks for five of the two currencies together, and 3 + 2 just reaches
    // that. Without them it would show a notice and open no box.
    own->secondCurrency = 3;
    own->thirdCurrency = 2;
    struct Case {
        const char* what;
        std::function<void()> open;
        std::string title;
    };
    // The openers are kept as functions so that the same three run once on the desktop and once on
    // the phone. They capture by reference and act on the panel when called.
    const std::vector<Case> cases = {
        {"the system menu's code",
         [&] {
             panel->openSystemMenu();
             panel->selectedRow = 0;
             panel->fireSystemMenuRow();
         },
         UiText::panelCodeInputTitle},
        {"the options text",
         [&] {
             panel->setupOptionsList();
             panel->selectedRow = 5;
             panel->fireOptionsRow();
         },
         UiText::serverChatInputTitle},
        {"the follow-up price",
         [&] {
             panel->followUpInputA = true;
             for (int tick = 0; tick < SidePanel::FOLLOW_UP_DELAY; ++tick) panel->update();
         },
         UiText::firstCurrencyPriceTitle + SidePanel::FOLLOW_UP_SUFFIX_A},
    };
    // Filled only for the second pass, but declared outside the loop, since the steps after the
    // loop still type on the phone's keyboard.
    std::optional<test::FakePhone> phone;
    for (const bool onPhone : {false, true}) {
        if (onPhone) phone.emplace();
        Main::isWindowsPhone = onPhone;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (onPhone ? " on a phone" : " on the desktop"));
            // Cleared before each opener, so that a keyboard or target left by an earlier one
            // cannot satisfy the checks below.
            ChatKeyboard::keyboard.reset();
            ChatKeyboard::target.reset();
            c.open();
            ASSERT_TRUE(panel->chatBox);
            const std::shared_ptr<ChatInputBox> box = panel->chatBox;
            EXPECT_TRUE(box->isOpen);
            EXPECT_EQ(box->title, c.title);
            EXPECT_EQ(box->textField->keyboardTitle, onPhone ? c.title : "");
            // The box does not own its listener, so the weak pointer is locked before it is
            // compared with the panel.
            EXPECT_EQ(box->listener.lock(), std::static_pointer_cast<ChatListener>(panel));
            EXPECT_EQ(ChatKeyboard::keyboard != nullptr, onPhone);
            if (onPhone) {
                EXPECT_EQ(ChatKeyboard::target, box->keyboardSendCommand);
            }
            box->isOpen = false;
        }
    }
    // The code typed on the keyboard goes out when the player is done.
    sent.clear();
    // The phone is still in place, so this opener gives the code box a FakeKeyboard to type on.
    cases[0].open();
    const auto keyboard = std::dynamic_pointer_cast<test::FakeKeyboard>(ChatKeyboard::keyboard);
    ASSERT_TRUE(keyboard);
    keyboard->typed = "123456";
    keyboard->state = platform::ScreenKeyboardStatus::Done;
    // The keyboard's state is picked up during a client tick, so the typed code goes out only now.
    // The check below looks at the first request alone.
    client->tick();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), (Sent{-104, bytes({0x00, 0x01, 0xE2, 0x40})}));
    EXPECT_FALSE(panel->chatBox->isOpen);
    EXPECT_EQ(panel->chatBox->textField->inputMode, TextField::MODE_TEXT);
    NativeKeyboard::provider = nullptr;  // it points into the phone that goes now
}

// Nine captions are fixed and up to three are optional. A companion adds a row after the third and
// moves the later ones down; the guest row and the appended row come at the end, in that order.
// The guest row needs a guest login and enough task progress: level 2 shows it, level 1 does not.
TEST_F(PanelOptionsTest, TheOptionRowsFollowCompanionNewLoginAndTheExtraRow) {
    struct Case {
        bool companion;
        bool quickPlay;
        int32_t task;
        bool extraRow;
        std::vector<std::string> rows;
    };
    const std::vector<std::string> base = {UiText::optionsRowA, UiText::optionsRowB, UiText::optionsRowC};
    const std::vector<std::string> tail = {UiText::contentTitle18, UiText::optionsRowE, UiText::optionsRowF,
                                           UiText::contentTitle20, UiText::optionsLabel, UiText::loginLabel};
    const auto join = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<std::string> plain = join(base, tail);
    const std::vector<Case> cases = {
        {false, false, 5, false, plain},
        {true, false, 5, false, join(join(base, {UiText::optionsRowExtra}), tail)},
        {false, true, 2, false, join(plain, {UiText::registerGuestRow})},
        {false, true, 1, false, plain},
        {false, false, 5, true, join(plain, {UiText::optionsRowAppended})},
        {false, true, 2, true, join(plain, {UiText::registerGuestRow, UiText::optionsRowAppended})},
    };
    // The guest flag is read from the current login screen, so one has to be in place before the
    // list is built.
    const auto login = std::make_shared<LoginScreen>();
    GameCanvas::loginScreen = login;
    for (const Case& c : cases) {
        Character::myCharacter()->hasCompanion = c.companion;
        Character::myCharacter()->taskProgressLevel = c.task;
        login->isGuest = c.quickPlay;
        SoundManager::appendedOptionRow = c.extraRow;
        // The row texts are a static list, and each call must replace it completely: a row left
        // from the case before would break the comparison.
        panel->setupOptionsList();
        EXPECT_EQ(SidePanel::optionTexts, c.rows);
        EXPECT_EQ(panel->rowCount, int32_t(c.rows.size()));
    }
}

// A row acts by its index in the list as it stands. Without a companion 3 sends -103, 5 opens the
// text input and 9 is the appended row; with one, these are 4, 6 and 10.
TEST_F(PanelOptionsTest, TheOptionRowsSendTheirRequestsByIndex) {
    const CharacterPtr own = Character::myCharacter();
    own->secondCurrency = 3;
    own->thirdCurrency = 2;
    SoundManager::appendedOptionRow = true;
    panel->setupOptionsList();
    // Empties the record and closes a leftover dialog, then goes back to the main panel, because a
    // row may have switched its content. It returns a copy of the requests this one row sent.
    const auto fire = [&](int32_t row) {
        sent.clear();
        GameCanvas::closeDialog();
        panel->openMainPanel();
        panel->selectedRow = row;
        panel->fireOptionsRow();
        return sent;
    };
    EXPECT_EQ(fire(1), (std::vector<Sent>{{33, {0x00, 54}}}));
    EXPECT_EQ(fire(3), (std::vector<Sent>{{-103, {0x00}}}));
    EXPECT_EQ(fire(4), (std::vector<Sent>{{29, {}}}));
    EXPECT_EQ(fire(9), (std::vector<Sent>{{69, {}}}));
    // The text input row opens the box with five of the two currencies.
    EXPECT_TRUE(fire(5).empty());
    ASSERT_TRUE(panel->chatBox);
    EXPECT_TRUE(panel->chatBox->isOpen);
    EXPECT_EQ(panel->chatBox->title, UiText::serverChatInputTitle);
    panel->chatBox->isOpen = false;
    own->thirdCurrency = 1;
    // 3 + 1 is one short of five, so a notice comes instead of the input. The box object of the
    // earlier step still exists, closed by hand above, and must stay closed.
    EXPECT_TRUE(fire(5).empty());
    EXPECT_FALSE(panel->chatBox->isOpen);
    EXPECT_EQ(dialogText(), UiText::panelNoticeA);
    // A dead character's request-29 row only shows the dialog.
    own->actionState = Character::STATE_DEAD;
    EXPECT_TRUE(fire(4).empty());
    EXPECT_EQ(dialogText(), UiText::whileDeadText);
    // Put back together with the currency, since the rows fired below need a living character and
    // the full five.
    own->actionState = Character::STATE_IDLE;
    own->thirdCurrency = 2;
    // With the companion row the same captions sit one lower.
    own->hasCompanion = true;
    // The list is built again after the flag changes, so that the captions and the row numbers
    // agree.
    panel->setupOptionsList();
    EXPECT_EQ(fire(4), (std::vector<Sent>{{-103, {0x00}}}));
    EXPECT_EQ(fire(10), (std::vector<Sent>{{69, {}}}));
    fire(6);
    EXPECT_TRUE(panel->chatBox->isOpen);
    panel->chatBox->isOpen = false;
    // The system menu and the settings rows.
    fire(7);
    EXPECT_EQ(panel->contentType, SidePanel::CONTENT_SYSTEM);
    fire(8);
    EXPECT_EQ(panel->contentType, SidePanel::CONTENT_SETTINGS);
}

// Four rows are common. One more comes when IphoneVersionApp is off and one more when the flag is
// on, so the counts run from 4 to 6.
TEST_F(PanelOptionsTest, TheSystemMenuRowsGoByBuildAndFlag) {
    const auto screen = GameScreen::getInstance();
    struct Case {
        bool iphone;
        bool flag;
        size_t rows;
    };
    for (const Case c : {Case{true, false, 4}, Case{true, true, 5}, Case{false, false, 5}, Case{false, true, 6}}) {
        Main::IphoneVersionApp = c.iphone;
        screen->autoFightOn = c.flag;
        panel->openSystemMenu();
        EXPECT_EQ(SidePanel::systemMenuTexts.size(), c.rows);
        EXPECT_EQ(panel->rowCount, int32_t(c.rows));
    }
    // autoFightOn is still true from the last case, so the menu keeps all six rows for the steps
    // below.
    Main::IphoneVersionApp = false;
    // The sixth row opens the empty one-row list.
    panel->selectedRow = 5;
    panel->fireSystemMenuRow();
    EXPECT_EQ(panel->contentType, SidePanel::CONTENT_ACCOUNT);
    EXPECT_EQ(panel->rowCount, 1);
    // Rows 1 and 2 ask for the two player lists.
    for (const auto& [row, request] : {std::pair{1, Sent{-80, {0x00}}}, std::pair{2, Sent{-99, {0x00}}}}) {
        sent.clear();
        // Opened anew for each row, because the row fired before may have left the panel in
        // another state.
        panel->openSystemMenu();
        panel->selectedRow = row;
        panel->fireSystemMenuRow();
        EXPECT_EQ(sent, std::vector<Sent>{request});
    }
    // Row 0 opens the code input in numbers mode.
    panel->openSystemMenu();
    panel->selectedRow = 0;
    panel->fireSystemMenuRow();
    ASSERT_TRUE(panel->chatBox);
    EXPECT_TRUE(panel->chatBox->isOpen);
    EXPECT_EQ(panel->chatBox->title, UiText::panelCodeInputTitle);
    EXPECT_EQ(panel->chatBox->textField->inputMode, TextField::MODE_NUMBER);
    // A remembered scroll past the end is cut to the largest.
    panel->contentHeight = 50;
    panel->tabScroll[size_t(panel->tabIndex)] = 500;
    panel->setupSystemMenu();
    // Six rows of 24 are 144 high. With a height of 50 that leaves 144 - 50 = 94 to scroll, and
    // the remembered 500 is cut to 94.
    EXPECT_EQ(panel->maxScroll, 6 * 24 - 50);
    EXPECT_EQ(panel->scrollOffset, panel->maxScroll);
}

// The account is percent-encoded byte by byte: the slash becomes %2F, and the two UTF-8 bytes of
// the last letter become %C3%A9. Dots stay as they are, but with the slashes encoded they no
// longer form path steps.
TEST_F(PanelOptionsTest, TheAccountPageIsAFixedHttpsAddressWithTheAccountEncoded) {
    const std::string url = SidePanel::accountPageUrl("a b&c=d/../?x#y\xC3\xA9");
    EXPECT_EQ(url, std::string(SidePanel::ACCOUNT_PAGE_PREFIX) + "a%20b%26c%3Dd%2F..%2F%3Fx%23y%C3%A9");
    EXPECT_TRUE(platform::Browser::isOpenable(url));
    EXPECT_EQ(url.rfind("https://", 0), 0u);
    // Whatever the account holds, the address stays the fixed one.
    const std::string hostile = SidePanel::accountPageUrl("x\"; rm -rf / #\n@evil.example");
    EXPECT_EQ(hostile.rfind(SidePanel::ACCOUNT_PAGE_PREFIX, 0), 0u);
    // The search starts behind the prefix, because the prefix has slashes of its own.
    EXPECT_EQ(hostile.find_first_of(" \"\n;#@/", std::string(SidePanel::ACCOUNT_PAGE_PREFIX).size()), std::string::npos);
}

// Each flip writes its switch to the store at once, as 1 for on and 0 for off. The options start
// from false and an emptied store, so the values read below come from the rows fired here.
TEST_F(PanelOptionsTest, TheSettingsStoreTheirEncodingsFromAFreshStore) {
    LocalStore::deleteAll();
    Main::isPC = true;
    Character::displayOptionA = false;
    Character::displayOptionB = false;
    panel->openSettings();
    ASSERT_EQ(SidePanel::settingsTexts.size(), 4u);
    EXPECT_EQ(panel->rowCount, 4);
    const auto fire = [&](int32_t row) {
        panel->selectedRow = row;
        panel->fireSettingsRow();
    };
    fire(0);
    EXPECT_TRUE(Character::displayOptionA);
    EXPECT_EQ(LocalStore::readInt(Character::DISPLAY_OPTION_A_KEY), 1);
    // A search backwards from position 0 can match only at the start, so this asks whether the row
    // text begins with the mark.
    EXPECT_EQ(SidePanel::settingsTexts[0].rfind(SoundManager::ON_MARK, 0), 0u);
    // Two flips bring the switch back to false, and the stored value has to follow the second one.
    fire(1);
    fire(1);
    EXPECT_FALSE(Character::displayOptionB);
    EXPECT_EQ(LocalStore::readInt(Character::DISPLAY_OPTION_B_KEY), 0);
    // The starting state of the sound is not assumed: the store must hold 0 if it was on and 1 if
    // it was off.
    const bool music = GameCanvas::soundEnabled;
    fire(2);
    EXPECT_EQ(GameCanvas::soundEnabled, !music);
    EXPECT_EQ(LocalStore::readInt(SoundManager::SOUND_KEY), music ? 0 : 1);
    // Row 3 on the desktop only asks; yes is the reset of 170391.
    fire(3);
    ASSERT_TRUE(dialog());
    ASSERT_TRUE(dialog()->leftCommand);
    EXPECT_EQ(dialog()->leftCommand->actionId, SidePanel::ACTION_RESET_AND_EXIT);
    // The yes has not been pressed, so the option stored by the first flip is still there.
    EXPECT_EQ(LocalStore::readInt(Character::DISPLAY_OPTION_A_KEY), 1);
    // The command carries only a number, and the action table must have an entry for it before the
    // yes can do anything.
    ASSERT_TRUE(PanelActionTable::find(SidePanel::ACTION_RESET_AND_EXIT));
}

// The switches flipped in the settings are there again when the client starts anew.
TEST_F(PanelOptionsTest, ARestartReadsTheSwitchesBack) {
    panel->openSettings();
    ASSERT_FALSE(Character::displayOptionA);
    ASSERT_TRUE(GameCanvas::soundEnabled);
    // Gives the three switches different histories: the first goes on, the second on and off
    // again, the sound off.
    for (const int32_t row : {0, 1, 1, 2}) {
        panel->selectedRow = row;
        panel->fireSettingsRow();
    }
    // Quit, and start a new client on the same store.
    RequestService::setObserver(nullptr);
    // The old client is destroyed before the statics go back to their defaults, and the new one is
    // built only after that.
    client.reset();
    resetAll();
    // The defaults must be back at this point, or the values checked later could come from memory
    // instead of the store.
    ASSERT_FALSE(Character::displayOptionA);
    ASSERT_TRUE(GameCanvas::soundEnabled);
    client = std::make_unique<test::ClientHarness>();
    client->start();
    // The switches are read back while the splash screen runs, so the client goes one tick past
    // SETTINGS_TICK before they are checked.
    client->tick(SplashScreen::SETTINGS_TICK + 1);
    EXPECT_TRUE(Character::displayOptionA);
    EXPECT_FALSE(Character::displayOptionB);
    EXPECT_FALSE(GameCanvas::soundEnabled);
    // The pointer taken in SetUp() is from before the reset, so the panel is fetched again.
    panel = SidePanel::mainPanel();
    panel->openSettings();
    ASSERT_EQ(SidePanel::settingsTexts.size(), 4u);
    EXPECT_EQ(SidePanel::settingsTexts[0].rfind(SoundManager::ON_MARK, 0), 0u);
    EXPECT_EQ(SidePanel::settingsTexts[1].rfind(SoundManager::OFF_MARK, 0), 0u);
    EXPECT_EQ(SidePanel::settingsTexts[2].rfind(SoundManager::OFF_MARK, 0), 0u);
}

// Leaving clears the saved name and password, the name field and the guest flag, ends the session
// and shows the login screen. None of it may happen before the yes, which is why the dialog's
// command is looked up and run by hand.
TEST_F(PanelOptionsTest, LeavingTheGameLeavesNoSavedLogin) {
    LocalStore::writeString(LoginScreen::SAVED_USER_KEY, "alice");
    SecretStore::writeText(LoginScreen::SAVED_PASSWORD_KEY, "secret");
    const auto login = std::make_shared<LoginScreen>();
    GameCanvas::loginScreen = login;
    login->isGuest = true;
    // A screen that was never switched to may have no fields yet, hence the guard here and at the
    // check below.
    if (login->userField) login->userField->setText(std::string("alice"));
    // Leave the game after a quick-play login: the yes/no, whose yes is the panel's.
    panel->setupOptionsList();
    // Row 8 is the last of the nine fixed rows; a guest row would only come after it.
    panel->selectedRow = 8;
    panel->fireOptionsRow();
    ASSERT_TRUE(dialog());
    // Held in a pointer of its own, so the command stays alive when the dialog goes away while it
    // runs.
    const CommandPtr yes = dialog()->leftCommand;
    ASSERT_TRUE(yes);
    EXPECT_EQ(yes->actionId, SidePanel::ACTION_LEAVE_GAME);
    yes->performAction();
    // A missing entry and an empty string both count as no saved login.
    EXPECT_EQ(LocalStore::readString(LoginScreen::SAVED_USER_KEY).value_or(""), "");
    EXPECT_EQ(SecretStore::readText(LoginScreen::SAVED_PASSWORD_KEY).value_or(""), "");
    EXPECT_FALSE(login->isGuest);
    if (login->userField) {
        EXPECT_EQ(login->userField->getText(), "");
    }
    EXPECT_EQ(GameCanvas::currentScreen, login);
    EXPECT_FALSE(GameCanvas::currentDialog);
    EXPECT_FALSE(GameSession::getInstance()->isConnected());
}

// A quick-play player's new login: the session ends, the panel closes and the login screen
// shows with empty fields, while the saved login stays for the next start.
TEST_F(PanelOptionsTest, ANewLoginEmptiesTheFieldsAndKeepsTheSavedLogin) {
    LocalStore::writeString(LoginScreen::SAVED_USER_KEY, "alice");
    const auto login = std::make_shared<LoginScreen>();
    GameCanvas::loginScreen = login;
    // The switch makes sure that both fields exist, since this test has to see them filled and
    // then emptied.
    login->switchToMe();
    ASSERT_TRUE(login->userField && login->passwordField);
    login->userField->setText(std::string("alice"));
    login->passwordField->setText(std::string("secret"));
    login->isGuest = true;
    Character::myCharacter()->taskProgressLevel = 2;
    panel->setupOptionsList();
    ASSERT_EQ(SidePanel::optionTexts.back(), UiText::registerGuestRow);
    // The index comes from the size of the list, so it still finds the last row if the number of
    // optional rows before it changes.
    panel->selectedRow = int32_t(SidePanel::optionTexts.size()) - 1;
    panel->fireOptionsRow();
    EXPECT_EQ(login->userField->getText(), "");
    EXPECT_EQ(login->passwordField->getText(), "");
    EXPECT_EQ(GameCanvas::currentScreen, login);
    EXPECT_FALSE(panel->isShown);
    EXPECT_FALSE(GameSession::getInstance()->isConnected());
    // Here the outcome differs from leaving the game, which empties the stored name.
    EXPECT_EQ(LocalStore::readString(LoginScreen::SAVED_USER_KEY).value_or(""), "alice");
    EXPECT_TRUE(sent.empty());
}

// The code and the options text as the server receives them.
TEST_F(PanelOptionsTest, TheCodeAndTheOptionsTextReachThePeerByteExact) {
    // The peer checks the bytes in this test, so the recorder is taken out.
    RequestService::setObserver(nullptr);
    ProtocolPeer peer;
    peer.standardOpening();
    // The script runs in order, so the code has to be typed before the text below. The text is
    // expected as a two-byte length of 3 and its letters.
    peer.await(-104, ProtocolPeer::Bytes{0x00, 0x01, 0xE2, 0x40});
    peer.await(-71, ProtocolPeer::Bytes{0x00, 0x03, 'a', 'b', 'c'});
    Midlet::host = "127.0.0.1";
    Midlet::port = peer.port();
    peer.start();
    GameCanvas::connectMain();
    // The session is not up as soon as connectMain() returns, so the client runs until it is
    // connected before anything is typed.
    ASSERT_TRUE(runUntil([] { return GameSession::getInstance()->isConnected(); }));
    panel->openChatBox(UiText::panelCodeInputTitle, "", TextField::MODE_NUMBER, 500);
    type("123456");
    panel->openChatBox(UiText::serverChatInputTitle, "", TextField::MODE_TEXT, 500);
    type("abc");
    ASSERT_TRUE(peer.waitForScript());
    EXPECT_TRUE(peer.errors().empty());
}

}  // namespace
}  // namespace rpg
