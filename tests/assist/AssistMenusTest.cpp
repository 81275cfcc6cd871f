/*
 * Drives the assist menus the way a player does and checks what each entry leaves behind. The menu
 * tests open a menu into the shared GameCanvas::menu, fire an entry by its action id or its place,
 * then read the static setting, the last message and the list of sent requests. The value input
 * tests go on from there into the single ChatInputBox, which the stat raise and the chat line
 * share. The window tests run a whole client in a harness and need a tick after an action before
 * they compare the window, the frame and the stored preferences. Since the settings are static,
 * the tests set or restore the values they depend on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assist/AssistController.h"
#include "assist/AssistFeatures.h"
#include "assist/AssistMenuTexts.h"
#include "assist/AssistTestSupport.h"
#include "assist/AssistTexts.h"
#include "assist/AutoAttack.h"
#include "fx/OnOffText.h"
#include "gfx/CanvasGraphics.h"
#include "panel/SidePanel.h"
#include "platform/Host.h"
#include "platform/Preferences.h"
#include "support/ClientHarness.h"
#include "screens/ChatInputBox.h"
#include "screens/Menu.h"
#include "ui/TextField.h"

namespace rpg {
namespace {

using F = AssistFeatures;
using M = AssistMenuTexts;
using T = AssistTexts;

// Gives each test a new menu of its own. The base SetUp runs first, so the menu stored here is the
// last one written before the test body starts.
class AssistMenusTest : public test::AssistTest {
protected:
    void SetUp() override {
        AssistTest::SetUp();
        GameCanvas::menu = Menu::create();
    }
    // Reads the live menu in display order. The tests compare the whole vector, so a missing,
    // extra or swapped entry fails as well as a wrong text.
    static std::vector<std::string> captions() {
        std::vector<std::string> out;
        for (int32_t i = 0; i < GameCanvas::menu->items.size(); ++i) out.push_back(GameCanvas::menu->items.elementRef(i)->caption);
        return out;
    }
    // Runs parallel to captions(): the same index in both vectors is the same entry.
    static std::vector<int32_t> actions() {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < GameCanvas::menu->items.size(); ++i) out.push_back(GameCanvas::menu->items.elementRef(i)->actionId);
        return out;
    }
    // Opens a menu afresh.
    static void open(void (*show)()) {
        // An earlier step may have left the menu flagged open, so the flag is dropped before show
        // fills the menu again.
        GameCanvas::menu->isOpen = false;
        show();
    }
    // Fires the entry of the open menu with that action, as a tap on it does.
    static void choose(int32_t action) {
        // Takes the first entry with the id. The display menu holds action 22 twice, so its second
        // 22 can't be reached from here and has to be fired by its index.
        for (int32_t i = 0; i < GameCanvas::menu->items.size(); ++i) {
            const CommandPtr& entry = GameCanvas::menu->items.elementRef(i);
            if (entry->actionId == action) {
                entry->performAction();
                // Leaves at once, because the action may have changed the very list the loop walks
                // and entry refers into.
                return;
            }
        }
        // Not fatal: the caller goes on, and its own checks then fail too, with this message
        // naming the cause.
        ADD_FAILURE() << "no entry for action " << action;
    }
    // Skips the menu and hands perform the text of a statistic row directly, boxed as the action's
    // argument.
    static void statRow(const std::string& text) {
        F::getInstance()->perform(F::ACTION_STAT_RAISE, std::make_shared<BoxedText>(text));
    }
};

TEST_F(AssistMenusTest, EachMenuListsItsEntriesWithTheSettingsAsTheyAreNow) {
    // Both states run through the same expectations, so a caption that ignores its setting fails
    // in one of the two passes.
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "all on" : "all off");
        // The settings have to be in place before a menu is opened, as the captions are expected
        // to show them as they stood at that moment.
        F::showNearbyList = F::autoReviveOn = F::autoReloginOn = on;
        AssistController::showOwnStats = AssistController::showCompanionStats = on;
        F::plainBackground = F::hideMap = F::lightEntities = on;
        AutoAttack::autoAttackOn = on;
        const std::string state = OnOffText::Status(on);
        // The display toggles have a full caption for each state, picked here; the switches of the
        // other two menus put the on or off text behind a fixed label.
        auto pick = [on](const M::TwoCaptions& c) { return std::string(on ? c.on : c.off); };

        open(&F::showDisplayToggles);
        EXPECT_EQ(captions(), (std::vector<std::string>{pick(M::NEARBY_LIST_CAPTIONS), pick(M::AUTO_REVIVE_CAPTIONS),
                                                        pick(M::AUTO_RELOGIN_CAPTIONS), pick(M::OWN_STATS_CAPTIONS),
                                                        pick(M::COMPANION_STATS_CAPTIONS)}));
        // The ids are written as plain numbers on purpose of the comparison: renumbering an action
        // constant shows up here, where a check against the constant itself would still pass.
        EXPECT_EQ(actions(), (std::vector<int32_t>{1, 2, 3, 4, 5}));

        open(&F::showGraphicsMenu);
        EXPECT_EQ(captions(), (std::vector<std::string>{M::PLAIN_BACKGROUND + state, M::HIDE_MAP + state,
                                                        M::LIGHT_ENTITIES + state}));
        EXPECT_EQ(actions(), (std::vector<int32_t>{6, 7, 8}));

        open(&F::showQuickMenu);
        // Only the auto attack entry carries a state; the other three captions are the same in
        // both passes.
        EXPECT_EQ(captions(),
                  (std::vector<std::string>{M::WEAR_LIST_A, M::WEAR_LIST_B, M::AUTO_ATTACK + state, M::ITEM_LIST}));
        EXPECT_EQ(actions(), (std::vector<int32_t>{9, 10, 11, 12}));
    }
    open(&F::showDisplayMenu);
    EXPECT_EQ(captions(), std::vector<std::string>(M::DISPLAY_MENU.begin(), M::DISPLAY_MENU.end()));
    // Entries 5 and 6 share action 22, which is why this menu's zoom entries are tested by place
    // and not by id.
    EXPECT_EQ(actions(), (std::vector<int32_t>{17, 18, 19, 20, 21, 22, 22, 23}));
}

TEST_F(AssistMenusTest, EverySwitchEntryFlipsItsSettingAndSaysWhatItNowIs) {
    // One switch: the menu that holds it, its action and the static setting behind it. The flag is
    // a pointer so that each read sees the current value, and saidOn is the message expected when
    // the switch has just become true.
    struct Case {
        void (*show)();
        int32_t action;
        bool* flag;
        std::string saidOn, saidOff;
    };
    // Builds the pair of messages for a label, on first and off second. The std::string from
    // Status makes the + a concatenation, not pointer arithmetic on text.
    auto status = [](const char* text) {
        return std::make_pair(text + OnOffText::Status(true), text + OnOffText::Status(false));
    };
    const auto nearby = status(T::NEARBY_LIST), revive = status(T::AUTO_REVIVE), relogin = status(T::AUTO_RELOGIN),
               own = status(T::OWN_STATS), companion = status(T::COMPANION_STATS);
    // Actions 1 to 5 announce label plus state, while 6 to 8 and 11 have a complete message for
    // each state.
    const std::vector<Case> cases = {
        {&F::showDisplayToggles, 1, &F::showNearbyList, nearby.first, nearby.second},
        {&F::showDisplayToggles, 2, &F::autoReviveOn, revive.first, revive.second},
        {&F::showDisplayToggles, 3, &F::autoReloginOn, relogin.first, relogin.second},
        {&F::showDisplayToggles, 4, &AssistController::showOwnStats, own.first, own.second},
        {&F::showDisplayToggles, 5, &AssistController::showCompanionStats, companion.first, companion.second},
        {&F::showGraphicsMenu, 6, &F::plainBackground, M::PLAIN_BACKGROUND_SAID.on, M::PLAIN_BACKGROUND_SAID.off},
        {&F::showGraphicsMenu, 7, &F::hideMap, M::HIDE_MAP_SAID.on, M::HIDE_MAP_SAID.off},
        {&F::showGraphicsMenu, 8, &F::lightEntities, M::LIGHT_ENTITIES_SAID.on, M::LIGHT_ENTITIES_SAID.off},
        {&F::showQuickMenu, 11, &AutoAttack::autoAttackOn, T::AUTO_ATTACK_ON, T::AUTO_ATTACK_OFF},
    };
    // Each switch is pressed twice, and the expectations start from whatever value it had. With
    // before false, the first press must give true and saidOn, the second false and saidOff. The
    // setting ends as it was found, so no case influences the next.
    for (const Case& c : cases) {
        SCOPED_TRACE("action " + std::to_string(c.action));
        const bool before = *c.flag;
        open(c.show);
        choose(c.action);
        EXPECT_EQ(*c.flag, !before);
        EXPECT_EQ(lastMessage(), before ? c.saidOff : c.saidOn);
        open(c.show);
        choose(c.action);
        EXPECT_EQ(*c.flag, before);
        EXPECT_EQ(lastMessage(), before ? c.saidOn : c.saidOff);
    }
    // Checked after the loop, so it covers both presses of all nine switches.
    EXPECT_TRUE(requests.sent.empty()) << "a switch sends nothing";
}

TEST_F(AssistMenusTest, TheDisplayMenusZoomEntriesSetTheZoomTwoCaptionsGivingTwo) {
    // Here entry is a position in the menu, equal to the index in DISPLAY_MENU, and not an action
    // id.
    struct Case {
        size_t entry;
        int32_t zoom;
    };
    // The expected zooms run 1, 2, 3, 2, 1. Neighbours differ, so from the second case on an entry
    // that did nothing would be caught; entry 7 stands between 5 and 6 so that the second 2 can't
    // be left over from the first.
    for (const Case c : {Case{4, 1}, Case{5, 2}, Case{7, 3}, Case{6, 2}, Case{4, 1}}) {
        SCOPED_TRACE(M::DISPLAY_MENU[c.entry]);
        open(&F::showDisplayMenu);
        GameCanvas::menu->items.elementRef(int32_t(c.entry))->performAction();
        EXPECT_EQ(CanvasGraphics::zoom, c.zoom);
    }
    // The two entries do the same but must read differently. The std::string makes this a
    // comparison of the characters.
    EXPECT_NE(std::string(M::DISPLAY_MENU[5]), M::DISPLAY_MENU[6]);
}

TEST_F(AssistMenusTest, TheItemListEntrySendsTheKindByteAloneAndTheWearEntriesSayTheirList) {
    open(&F::showQuickMenu);
    choose(F::ACTION_ITEM_LIST);
    // Compares the complete list, so it also proves that nothing else was sent up to this point.
    EXPECT_EQ(requests.sent, (std::vector<test::WireRequest>{{-103, ByteArray{0}}}));
    open(&F::showQuickMenu);
    choose(F::ACTION_WEAR_LIST_A);
    EXPECT_EQ(lastMessage(), M::WEAR_LIST_A);
    open(&F::showQuickMenu);
    choose(F::ACTION_WEAR_LIST_B);
    EXPECT_EQ(lastMessage(), M::WEAR_LIST_B);
    // An action no menu has does nothing.
    const size_t sent = requests.sent.size();
    F::getInstance()->perform(13, nullptr);
    F::getInstance()->perform(99, nullptr);
    EXPECT_EQ(requests.sent.size(), sent);
}

TEST_F(AssistMenusTest, AStatisticRowsTextNamesTheStatisticAndItsOwnerEachPartKeptWhenItDoesNotParse) {
    struct Case {
        const char* text;
        int32_t index;
        bool owner;
    };
    // Each case starts from statistic 1 of the own character.
    const Case cases[] = {
        {"3|false", 3, false}, {"0|true", 0, true},   {"4|True", 4, true},    {" 2 | FALSE ", 2, false},
        {"x|true", 1, true},   {"|true", 1, true},    {"2|maybe", 2, false},  {"2", 2, false},
        {"", 1, false},        {"7|true", 7, true},   {"-1|false", -1, false}, {"99999999999|true", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.text + "'");
        // Set again for each case, because a part that is kept shows the value from before.
        // Without this, "x|true" would still hold the 2 of the case ahead of it.
        F::statRaiseIndex = 1;
        F::statRaiseOwner = false;
        statRow(c.text);
        EXPECT_EQ(F::statRaiseIndex, c.index);
        EXPECT_EQ(F::statRaiseOwner, c.owner);
    }
    // No text at all changes neither and still asks for the value.
    F::statRaiseIndex = 2;
    F::getInstance()->perform(F::ACTION_STAT_RAISE, nullptr);
    EXPECT_EQ(F::statRaiseIndex, 2);
    EXPECT_EQ(ChatInputBox::getInstance()->title, F::STAT_RAISE_TITLE);
}

TEST_F(AssistMenusTest, TheStatRaiseClosesThePanelAndAsksForAtMostTenCharacters) {
    const SidePanelPtr panel = SidePanel::mainPanel();
    panel->show();
    panel->openGuardTicks = 0;
    // Stops the test if the panel didn't open; otherwise the later check that it is closed would
    // pass without proving anything.
    ASSERT_TRUE(panel->isShown);
    const auto box = ChatInputBox::getInstance();
    // Leftover text, so that the empty field expected below shows that the action cleared it.
    box->textField->setText("old");
    statRow("3|false");
    EXPECT_FALSE(panel->isShown);
    EXPECT_TRUE(box->isOpen);
    EXPECT_EQ(box->title, F::STAT_RAISE_TITLE);
    EXPECT_EQ(box->textField->hint, M::STAT_RAISE_HINT);
    EXPECT_EQ(box->textField->getText(), "");
    EXPECT_TRUE(box->textField->isFocusedFlag);
    EXPECT_EQ(box->textField->inputMode, TextField::MODE_NUMBER);
    // The box holds its listener weakly, hence lock(). The cast brings the game screen to the same
    // pointer type for the comparison.
    EXPECT_EQ(box->listener.lock(), std::static_pointer_cast<ChatListener>(GameScreen::instance))
        << "the game screen takes the typed value";
    // Typed keys go in as typed, up to the box's ten characters; the reader checks the number.
    for (const char c : std::string("12a-3.4 5678901234")) box->keyPress(c);
    // The letter, the signs and the space count as characters too: "12a-3.4 56" is exactly ten,
    // and the remaining 78901234 is refused.
    EXPECT_EQ(box->textField->getText(), "12a-3.4 56");
    // The field is full at this point, so it has to be emptied before a paste can show anything.
    // The paste is cut at ten characters, not rejected as a whole.
    box->textField->setText("");
    box->textField->appendPasted("7x7,7 0000000000");
    EXPECT_EQ(box->textField->getText(), "7x7,7 0000");
}

TEST_F(AssistMenusTest, AChatLineOpenedAfterACancelledValueInputTypesTextAgain) {
    const auto box = ChatInputBox::getInstance();
    statRow("1|false");
    // Confirms that the box really was in number mode; otherwise the switch back to text mode
    // below would prove nothing.
    ASSERT_EQ(box->textField->inputMode, TextField::MODE_NUMBER);
    box->perform(ChatInputBox::CLOSE_ACTION, nullptr);
    ASSERT_FALSE(box->isOpen) << "an empty field's close cancels";
    screen->openChat();
    EXPECT_TRUE(box->isOpen);
    // Chat and value input use the same box, so opening the chat has to replace all that the stat
    // raise set: title, input mode, length limit and hint.
    EXPECT_EQ(box->title, "");
    EXPECT_EQ(box->textField->inputMode, TextField::MODE_TEXT);
    EXPECT_EQ(box->textField->maxLength, ChatInputBox::MAX_LENGTH);
    EXPECT_EQ(box->textField->hint, ChatInputBox::HINT);
    // Number mode lets letters through as well, so this typing alone couldn't tell the modes
    // apart; the inputMode check above does that.
    for (const char c : std::string("hi 42")) box->keyPress(c);
    EXPECT_EQ(box->textField->getText(), "hi 42");
}

// The window entries on the whole client: the window takes the size and keeps the client's
// frame, and the preferences keep the size for the next start.
class DisplayMenuWindowTest : public test::RpgTest {
protected:
    // Started as ./run starts it, or with the frame's size on the command line (--window).
    virtual bool sizeOnTheCommandLine() const { return false; }
    void SetUp() override {
        RpgTest::SetUp();
        // The virtual call is made in SetUp and not in a constructor, so a derived fixture's
        // answer is the one used.
        client = std::make_unique<test::ClientHarness>(platform::WindowSize{1024, 600}, sizeOnTheCommandLine());
        client->start();
        client->tick(2);
    }
    void TearDown() override {
        // The client was made after the base SetUp, so it is destroyed before the base TearDown,
        // in reverse order.
        client.reset();
        RpgTest::TearDown();
    }
    std::unique_ptr<test::ClientHarness> client;
};

TEST_F(DisplayMenuWindowTest, TheWindowEntriesSizeTheWindowAndKeepTheSizeInThePreferences) {
    // Read before any entry is fired, as the reference the frame is held to in each case.
    const platform::WindowSize frame = client->host().windowSize();
    struct Case {
        int32_t action;
        platform::WindowSize window;
        platform::WindowSize stored;
    };
    // The order matters: the full screen case expects the 1920 by 1080 stored by the case before
    // it, and the last case also shows that a window size works from full screen.
    const Case cases[] = {
        {F::ACTION_WINDOW_MEDIUM, {1280, 720}, {1280, 720}},
        {F::ACTION_WINDOW_LARGE, {1920, 1080}, {1920, 1080}},
        // Full screen shows the frame as it is; the stored window size stays for later.
        {F::ACTION_FULL_SCREEN, frame, {1920, 1080}},
        {F::ACTION_WINDOW_SMALL, {1024, 600}, {1024, 600}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("action " + std::to_string(c.action));
        F::getInstance()->perform(c.action, nullptr);
        client->tick();
        // windowPixels follows the window, windowSize the client's frame; the entries may change
        // only the first.
        EXPECT_EQ(client->host().windowPixels(), c.window);
        EXPECT_EQ(client->host().windowSize(), frame) << "the client's frame stays";
        // The default of 0 matches no expected size, so a preference that was not written fails.
        EXPECT_EQ(platform::Preferences::getInt(platform::WINDOW_WIDTH_PREFERENCE, 0), c.stored.width);
        EXPECT_EQ(platform::Preferences::getInt(platform::WINDOW_HEIGHT_PREFERENCE, 0), c.stored.height);
    }
}

// Full screen takes the screen's size (the window system tells it as a resize): that is no
// size the player gave the window, and the one kept for the next start stays.
TEST_F(DisplayMenuWindowTest, AFullScreensSizeIsNotKeptAsTheWindowsSize) {
    F::getInstance()->perform(F::ACTION_WINDOW_MEDIUM, nullptr);
    client->tick();
    F::getInstance()->perform(F::ACTION_FULL_SCREEN, nullptr);
    // Stands in for the window system's report. The size differs from the medium window's, so
    // storing it by mistake would show.
    client->host().injectWindowResize(1920, 1200);
    client->tick(2);
    EXPECT_EQ(client->host().windowPixels(), (platform::WindowSize{1920, 1200}));
    EXPECT_EQ(platform::Preferences::getInt(platform::WINDOW_WIDTH_PREFERENCE, 0), 1280);
    EXPECT_EQ(platform::Preferences::getInt(platform::WINDOW_HEIGHT_PREFERENCE, 0), 720);
    // Out of full screen the player's own resizes are kept again.
    F::getInstance()->perform(F::ACTION_WINDOW_SMALL, nullptr);
    client->tick();
    // No menu entry uses 1100 by 640, so these values can reach the preferences only through the
    // resize.
    client->host().injectWindowResize(1100, 640);
    client->tick(2);
    EXPECT_EQ(platform::Preferences::getInt(platform::WINDOW_WIDTH_PREFERENCE, 0), 1100);
    EXPECT_EQ(platform::Preferences::getInt(platform::WINDOW_HEIGHT_PREFERENCE, 0), 640);
}

// Reuses the whole fixture and changes only how the client is started. The tests written for the
// base fixture don't run again under this one.
class DisplayMenuWindowWithSizeTest : public DisplayMenuWindowTest {
protected:
    bool sizeOnTheCommandLine() const override { return true; }
};

// A frame size from the command line stays the frame's; a window size chosen from the menu
// still sizes the window.
TEST_F(DisplayMenuWindowWithSizeTest, TheWindowEntriesSizeTheWindowUnderACommandLineSize) {
    F::getInstance()->perform(F::ACTION_WINDOW_MEDIUM, nullptr);
    client->tick();
    EXPECT_EQ(client->host().windowPixels(), (platform::WindowSize{1280, 720}));
    EXPECT_EQ(client->host().windowSize(), (platform::WindowSize{1024, 600}));
    EXPECT_EQ(platform::Preferences::getInt(platform::WINDOW_WIDTH_PREFERENCE, 0), 1280);
}

}  // namespace
}  // namespace rpg
