#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "store/LocalStore.h"
#include "app/Main.h"
#include "assist/AssistController.h"
#include "assist/AssistFeatures.h"
#include "assist/AssistInfoList.h"
#include "assist/AssistSettingsInput.h"
#include "assist/AssistSettingsPanel.h"
#include "assist/AssistSettingsTexts.h"
#include "assist/AssistTexts.h"
#include "assist/AutoUseItems.h"
#include "assist/BossNotice.h"
#include "assist/ItemAutomationTexts.h"
#include "core/StaticReset.h"
#include "dispatch/DispatchTestSupport.h"
#include "fx/Info.h"
#include "fx/InfoPanel.h"
#include "model/Character.h"
#include "model/Item.h"
#include "model/ItemTemplate.h"
#include "panel/PanelContentTable.h"
#include "panel/SidePanel.h"
#include "platform/Host.h"
#include "text/UiText.h"
#include "screens/InfoMessage.h"
#include "screens/ChatInputBox.h"
#include "ui/Command.h"
#include "screens/Menu.h"
#include "ui/MessageDialog.h"
#include "ui/TextField.h"

namespace rpg {
namespace {

using T = AssistSettingsTexts;
using P = AssistSettingsPanel;
using In = AssistSettingsInput;

std::string lastMessage() {
    const auto last = InfoPanel::getInstance()->info->messages.lastElement();
    return last ? last->text : "";
}

int32_t messageCount() { return InfoPanel::getInstance()->info->messages.size(); }

std::string dialogText() {
    const auto d = std::dynamic_pointer_cast<MessageDialog>(GameCanvas::currentDialog);
    std::string all;
    if (d) {
        for (const std::string& line : d->lines) all += (all.empty() ? "" : " ") + line;
    }
    return all;
}

ItemPtr bagItem(int16_t templateId, const std::string& name, int16_t icon, int32_t quantity) {
    auto item = std::make_shared<Item>();
    item->itemTemplate = std::make_shared<ItemTemplate>(templateId, int8_t(11), int8_t(0), name, "", int8_t(1), 0, icon,
                                                        int16_t(-1), false);
    item->quantity = quantity;
    return item;
}

// The settings page open on the running client's main panel (keys, not touch), the own
// character at (200, 120).
class AssistSettingsPanelTest : public test::DispatchTest {
protected:
    void SetUp() override {
        DispatchTest::SetUp();
        GameCanvas::isTouch = false;
        me = Character::myCharacter();
        me->x = 200;
        me->y = 120;
        // The stored texts are in before a test sets its own values.
        AssistFeatures::getInstance();
        AssistController::getInstance();
        panel = SidePanel::mainPanel();
        P::openSettings(0);
        panel->show();
    }
    void onTab(int32_t tab) {
        panel->tabIndex = tab;
        P::recount(*panel);
    }
    void choose(int32_t tab, int32_t row) {
        onTab(tab);
        panel->selectedRow = row;
        P::rowChosen(*panel);
    }
    // Types the text into the open box and sends it, as the box's send command does.
    void type(const std::string& text) {
        ASSERT_TRUE(panel->chatBox);
        panel->chatBox->textField->setText(text);
        panel->onChatInput(text, "");
    }
    bool boxOpen() const { return panel->chatBox && panel->chatBox->isOpen; }
    std::vector<std::string> menuCaptions() const {
        std::vector<std::string> out;
        if (!GameCanvas::menu || !GameCanvas::menu->isOpen) return out;
        for (const CommandPtr& c : GameCanvas::menu->items) out.push_back(c->caption);
        return out;
    }
    void closeMenu() { GameCanvas::menu->isOpen = false; }

    CharacterPtr me;
    SidePanelPtr panel;
};

TEST_F(AssistSettingsPanelTest, TheSecondAssistButtonsPageHasFiveTabsAndEachCountsItsRows) {
    EXPECT_TRUE(PanelContentTable::problems().empty());
    ASSERT_NE(PanelContentTable::find(SidePanel::CONTENT_ASSIST, 3), nullptr);
    EXPECT_EQ(panel->contentType, SidePanel::CONTENT_ASSIST);
    ASSERT_EQ(panel->tabCount(), 5);
    EXPECT_EQ(panel->tabNames[2][0].value_or(""), T::TAB_CAPTIONS[2][0]);
    BossTracker::sightingsOf("Ogre");
    BossTracker::sightingsOf("Troll");
    struct Case {
        int32_t tab, rows;
    };
    for (const Case c : {Case{0, 31}, {1, 20}, {2, 15}, {3, 9}, {4, 2}}) {
        onTab(c.tab);
        EXPECT_EQ(panel->rowCount, c.rows) << c.tab;
        EXPECT_EQ(panel->rowHeight, 24) << c.tab;
        EXPECT_EQ(panel->selectedRow, 0) << c.tab;
        EXPECT_EQ(panel->maxScroll, std::max(0, c.rows * 24 - panel->contentHeight)) << c.tab;
    }
    // The help page scrolls over 31 rows of 24 pixels; a saved offset past its end is cut.
    ASSERT_LT(panel->contentHeight, 31 * 24);
    panel->tabScroll[0] = 5000;
    GameCanvas::isTouch = true;
    onTab(0);
    EXPECT_EQ(panel->maxScroll, 31 * 24 - panel->contentHeight);
    EXPECT_EQ(panel->scrollOffset, panel->maxScroll);
    // A desktop's touch layout starts the list on its first row (a phone's on none).
    EXPECT_EQ(panel->selectedRow, 0);
    // Another mode counts nothing.
    P::mode = 1;
    panel->rowCount = 77;
    onTab(2);
    EXPECT_EQ(panel->rowCount, 77);
}

TEST_F(AssistSettingsPanelTest, FeatureRowsSwitchTheirFlagsAndRowsTenToTwelveSaySo) {
    struct Row {
        int32_t row;
        bool* flag;
    };
    const std::vector<Row> rows = {
        {0, &AssistFeatures::skillBarRefreshOn}, {1, &AssistFeatures::silentZoneList},
        {2, &AssistFeatures::comboLoopOn},       {3, &AssistFeatures::idleHopOn},
        {4, &AssistFeatures::idleWalkOn},        {5, &AssistFeatures::autoBuffOn},
        {6, &AssistFeatures::autoChatOn},        {7, &AssistFeatures::serverChatOn},
        {8, &AssistFeatures::companionGuardOn},  {9, &AssistFeatures::autoRemoveOn},
        {10, &AssistController::centreLogo},     {11, &AssistController::showClock},
        {12, &AssistController::showMarquee},
    };
    // The combine loop that row 2 starts stops at once (and switches itself off) while the
    // gold is at or below its floor.
    Character::myCharacter()->gold = AssistFeatures::COMBO_GOLD_FLOOR + 1;
    for (const Row& r : rows) {
        const bool before = *r.flag;
        const int32_t said = messageCount();
        choose(2, r.row);
        EXPECT_EQ(*r.flag, !before) << r.row;
        if (r.row < 10) {
            EXPECT_EQ(lastMessage(), std::string(T::FEATURE_REPORTS[size_t(r.row)]) + (before ? "OFF" : "ON")) << r.row;
        } else {
            EXPECT_EQ(messageCount(), said) << "row " << r.row << " switches silently";
        }
        choose(2, r.row);
        EXPECT_EQ(*r.flag, before) << r.row;
    }
    // No selection, no switch.
    const bool hop = AssistFeatures::idleHopOn;
    choose(2, -1);
    EXPECT_EQ(AssistFeatures::idleHopOn, hop);
}

TEST_F(AssistSettingsPanelTest, TheIdleMovementsAnchorWhereTheCharacterStoodAtTheLastSwitch) {
    for (const auto& [row, flag] : {std::pair{3, &AssistFeatures::idleHopOn}, std::pair{4, &AssistFeatures::idleWalkOn}}) {
        me->x = 200;
        me->y = 120;
        choose(2, row);
        EXPECT_TRUE(*flag) << row;
        EXPECT_EQ(AssistFeatures::idleAnchorX, 200) << row;
        EXPECT_EQ(AssistFeatures::idleAnchorY, 120) << row;
        me->x = 260;
        me->y = 90;
        choose(2, row);
        EXPECT_FALSE(*flag) << row;
        EXPECT_EQ(AssistFeatures::idleAnchorX, 260) << row;
        EXPECT_EQ(AssistFeatures::idleAnchorY, 90) << row;
    }
}

TEST_F(AssistSettingsPanelTest, TheLastTwoFeatureRowsOpenTheirMenusBesideTheRow) {
    const auto expectedY = [&](int32_t row) {
        int32_t y = panel->contentY + 24 * (row + 1) - panel->scrollOffset;
        while (y + Menu::ITEM_SPAN > GameCanvas::screenHeight) y -= 2;
        return y;
    };
    AssistFeatures::customBackgroundOn = true;
    choose(2, P::ROW_BACKGROUND);
    EXPECT_EQ(menuCaptions(), (std::vector<std::string>{T::PICTURE_PICK, "OFF"})) << "picture on: the OFF caption";
    EXPECT_EQ(GameCanvas::menu->menuX, panel->panelX);
    EXPECT_EQ(GameCanvas::menu->menuY, expectedY(P::ROW_BACKGROUND));
    closeMenu();
    AssistFeatures::customBackgroundOn = false;
    choose(2, P::ROW_BACKGROUND);
    EXPECT_EQ(menuCaptions(), (std::vector<std::string>{T::PICTURE_PICK, "ON"})) << "picture off: the ON caption";
    EXPECT_FALSE(AssistFeatures::customBackgroundOn) << "the row itself switches nothing";
    closeMenu();
    choose(2, P::ROW_MUSIC);
    EXPECT_EQ(menuCaptions(), (std::vector<std::string>{T::MUSIC_PICK, "ON"}));
    closeMenu();
    // The value tab's row 4 opens the removal list's menu; the others their input.
    choose(3, 4);
    EXPECT_EQ(menuCaptions(), (std::vector<std::string>{T::REMOVAL_ADD, T::REMOVAL_SHOW, T::REMOVAL_CLEAR}));
    EXPECT_EQ(GameCanvas::menu->menuY, expectedY(4));
    EXPECT_FALSE(boxOpen());
    closeMenu();
    for (int32_t row : {0, 1, 2, 3, 5, 6, 7, 8}) {
        choose(3, row);
        ASSERT_TRUE(boxOpen()) << row;
        EXPECT_EQ(panel->chatBox->title, T::INPUT_TITLES[size_t(row)]);
        EXPECT_EQ(panel->chatBox->textField->hint, T::INPUT_HINTS[size_t(row)]);
        EXPECT_EQ(panel->chatBox->textField->inputMode, TextField::MODE_TEXT);
        panel->chatBox->isOpen = false;
    }
}

// The bag's first cells are empty: the buff item behind the gap is still found, and of two
// stacks of it the first is kept up (a second would switch the buff straight back off).
TEST_F(AssistSettingsPanelTest, ABuffRowKeepsUpTheFirstItemOfItsNameWhateverGapsComeBefore) {
    using IT = ItemAutomationTexts;
    const int16_t swiftIcon = int16_t(T::BUFF_ICONS[2]);
    me->bag = {nullptr, bagItem(3, "Meadow Herb", 40, 2), nullptr, bagItem(20, T::BUFF_CAPTIONS[2], swiftIcon, 3),
               bagItem(20, T::BUFF_CAPTIONS[2], swiftIcon, 4)};
    choose(1, 2);
    ASSERT_EQ(AutoUseItems::buffList.size(), 1u);
    EXPECT_EQ(AutoUseItems::buffList[0].iconID, swiftIcon);
    EXPECT_EQ(lastMessage(), IT::BUFF_ADDED + std::string(T::BUFF_CAPTIONS[2]) + IT::BUFF_ADDED_END);
    EXPECT_TRUE(P::buffKept(swiftIcon));
    EXPECT_EQ(P::buffCount(swiftIcon), 3);
    // Chosen again: no longer kept up.
    choose(1, 2);
    EXPECT_TRUE(AutoUseItems::buffList.empty());
    // A buff the bag holds nothing of says so once and keeps nothing; so does an empty bag.
    for (const bool emptyBag : {false, true}) {
        if (emptyBag) me->bag.assign(4, nullptr);
        InfoPanel::getInstance()->showMessage("-", 0);
        const int32_t said = messageCount();
        choose(1, 0);
        EXPECT_EQ(messageCount(), said + 1);
        EXPECT_EQ(lastMessage(), T::BUFF_NO_ITEM);
        EXPECT_TRUE(AutoUseItems::buffList.empty());
    }
    // No selection does nothing.
    const int32_t said = messageCount();
    choose(1, -1);
    EXPECT_EQ(messageCount(), said);
}

TEST_F(AssistSettingsPanelTest, TheMenuActions) {
    const std::shared_ptr<AssistSettingsPanel> page = P::instance();
    struct Case {
        int32_t action;
        std::function<void()> before;
        std::function<bool()> happened;
    };
    const auto boxTitled = [&](int32_t kind) {
        return [this, kind] { return boxOpen() && panel->chatBox->title == T::INPUT_TITLES[size_t(kind)]; };
    };
    const std::vector<Case> cases = {
        {1, [] {}, boxTitled(0)},
        {2, [] {}, boxTitled(1)},
        {3, [] {}, boxTitled(2)},
        {4, [] {}, boxTitled(3)},
        {5, [] {}, boxTitled(4)},
        {6, [] {}, boxTitled(5)},
        {7, [] { AssistFeatures::removalList = {{457}, {9}}; },
         [] {
             return AssistFeatures::removalList.empty() && lastMessage() == T::REMOVAL_CLEARED &&
                    LocalStore::readString(AssistFeatures::REMOVAL_LIST_KEY).value_or("x").empty();
         }},
        {9, [] { AssistFeatures::customBackgroundOn = AssistFeatures::hideMap = false; },
         [] { return AssistFeatures::customBackgroundOn && AssistFeatures::hideMap; }},
        {12, [] { AssistFeatures::removalList = {{457}, {9}}; }, [] { return dialogText() == "457, 9"; }},
        {12, [] { AssistFeatures::removalList.clear(); }, [] { return !GameCanvas::currentDialog; }},
        {13, [] { AssistFeatures::musicOn = false; }, [] { return AssistFeatures::musicOn; }},
        {10, [] {}, [this] { return !boxOpen() && !GameCanvas::currentDialog; }},
        {99, [] {}, [this] { return !boxOpen() && !GameCanvas::currentDialog; }},
    };
    for (const Case& c : cases) {
        if (panel->chatBox) panel->chatBox->isOpen = false;
        GameCanvas::closeDialog();
        c.before();
        page->perform(c.action, nullptr);
        EXPECT_TRUE(c.happened()) << "action " << c.action;
    }
}

// Each kind typed into the box, through the panel's chat input as the player sends it.
TEST_F(AssistSettingsPanelTest, TypedValuesApplyConfirmAndStoreAndABadNumberKeepsTheBoxOpen) {
    platform::Host* host = Main::host();
    ASSERT_NE(host, nullptr);
    AssistFeatures::removalList = {{9}};
    struct Case {
        int32_t kind;
        std::string text;
        std::function<bool()> applied;
        std::string confirmation;  // the newest info line, or the OK dialog's text
        bool boxStaysOpen;
    };
    const std::vector<Case> cases = {
        {0, "7", [] { return AssistController::moveSpeed == 7 && AssistInfoList::rows()[0].text == "Walk speed = 7"; },
         "Walk speed: 7", false},
        {0, "fast", [] { return AssistController::moveSpeed == 7; }, "Not a whole number: fast", true},
        {1, "0.5", [host] { return host->timeScale() == 0.5f && AssistInfoList::rows()[1].text == "Time scale = 0.5"; },
         "Time scale: 0.5", false},
        {1, "x", [host] { return host->timeScale() == 0.5f; }, "Not a number: x", true},
        // A scale of 0 or below would stop the world: refused like a bad number. One past
        // the host's limits is brought to the limit, and the confirmation says so.
        {1, "-2", [host] { return host->timeScale() == 0.5f; }, "Not a number: -2", true},
        {1, "0", [host] { return host->timeScale() == 0.5f; }, "Not a number: 0", true},
        {1, "0.001", [host] { return host->timeScale() == 0.1f; }, "Time scale: 0.1", false},
        {1, "1e30", [host] { return host->timeScale() == 10.0f; }, "Time scale: 10", false},
        {1, "0.5", [host] { return host->timeScale() == 0.5f; }, "Time scale: 0.5", false},
        {2, "hello there",
         [] {
             return AssistFeatures::autoChatText == "hello there" &&
                    LocalStore::readString(AssistFeatures::AUTO_CHAT_KEY) == "hello there";
         },
         "Auto chat text: hello there", false},
        {3, "trade at the bridge",
         [] { return LocalStore::readString(AssistFeatures::SERVER_CHAT_KEY) == "trade at the bridge"; },
         "Server chat text: trade at the bridge", false},
        {4, "457",
         [] {
             return AssistFeatures::removalList.size() == 2 && AssistFeatures::removalList[1].IdItemRemove == 457 &&
                    LocalStore::readString(AssistFeatures::REMOVAL_LIST_KEY) == "9,457" &&
                    AssistInfoList::rows()[4].text == "Item id to remove = 9, 457";
         },
         "Removing item 457 from now on", false},
        {4, "4 5", [] { return AssistFeatures::removalList.size() == 2; }, "Not a whole number: 4 5", true},
        {5, "Ogre King",
         [] {
             return AssistFeatures::zoneSearchName == "Ogre King" &&
                    LocalStore::readString(AssistFeatures::ZONE_SEARCH_NAME_KEY) == "Ogre King" &&
                    AssistInfoList::rows()[5].text == "Boss:Ogre King";
         },
         "Boss to search: Ogre King", false},
        {6, " 42 ", [] { return AssistFeatures::valueLimit == 42; }, "Limit number: 42", false},
        {6, "99999999999", [] { return AssistFeatures::valueLimit == 42; }, "Not a whole number: 99999999999", true},
        {7, "Welcome to the meadow",
         [] {
             return AssistController::marqueeText == "Welcome to the meadow" &&
                    LocalStore::readString(AssistTexts::MARQUEE_KEY) == "Welcome to the meadow";
         },
         "Typing line: Welcome to the meadow", false},
        {8, "60", [host] { return host->targetFrameRate() == 60 && AssistInfoList::rows()[8].text == "Frame rate = 60"; },
         "Frame rate: 60", false},
        // Outside 10 to 1000 the host keeps its rate, and the confirmation says which.
        {8, "5", [host] { return host->targetFrameRate() == 60; }, "Frame rate: 60", false},
        {8, "5000", [host] { return host->targetFrameRate() == 60; }, "Frame rate: 60", false},
    };
    for (const Case& c : cases) {
        GameCanvas::closeDialog();
        In::openInput(c.kind);
        type(c.text);
        EXPECT_TRUE(c.applied()) << c.kind << " " << c.text;
        const bool dialog = c.kind == In::KIND_LIMIT || c.kind == In::KIND_MARQUEE;
        EXPECT_EQ(dialog && !c.boxStaysOpen ? dialogText() : lastMessage(), c.confirmation) << c.kind << " " << c.text;
        EXPECT_EQ(boxOpen(), c.boxStaysOpen) << c.kind << " " << c.text;
        if (boxOpen()) {
            EXPECT_EQ(panel->chatBox->title, T::INPUT_TITLES[size_t(c.kind)]);
        }
    }
    // A title of none of the kinds is left alone: nothing changes and the box stays as it is.
    panel->openChatBox("Something else", "", TextField::MODE_TEXT, 20);
    const int32_t said = messageCount();
    type("12");
    EXPECT_TRUE(boxOpen());
    EXPECT_EQ(panel->chatBox->title, "Something else");
    EXPECT_EQ(messageCount(), said);
    EXPECT_EQ(AssistController::moveSpeed, 7);
}

// Without the running client: the texts the input stored come back when the classes start
// again.
class AssistSettingsStoreTest : public test::RpgTest {};

TEST_F(AssistSettingsStoreTest, TheStoredTextsAndTheRemovalListComeBackAfterAReset) {
    const SidePanelPtr panel = SidePanel::mainPanel();
    const auto enter = [&](int32_t kind, const std::string& text) {
        In::openInput(kind);
        panel->chatBox->textField->setText(text);
        panel->onChatInput(text, "");
    };
    enter(In::KIND_AUTO_CHAT, "hi all");
    enter(In::KIND_SERVER_CHAT, "selling herbs");
    enter(In::KIND_REMOVAL, "457");
    enter(In::KIND_SEARCH_NAME, "Ogre");
    enter(In::KIND_MARQUEE, "Hello meadow");
    resetAll();
    EXPECT_TRUE(AssistFeatures::autoChatText.empty());
    EXPECT_TRUE(AssistFeatures::removalList.empty());
    AssistFeatures::getInstance();
    AssistController::getInstance();
    EXPECT_EQ(AssistFeatures::autoChatText, "hi all");
    EXPECT_EQ(AssistFeatures::serverChatText, "selling herbs");
    EXPECT_EQ(AssistFeatures::zoneSearchName, "Ogre");
    EXPECT_EQ(AssistController::marqueeText, "Hello meadow");
    ASSERT_EQ(AssistFeatures::removalList.size(), 1u);
    EXPECT_EQ(AssistFeatures::removalList[0].IdItemRemove, 457);
}

// A stored list that does not read (cut short, or written past the text limit by an older
// build) read as empty, and the next entry saved the one-item list over it. It is kept aside.
TEST_F(AssistSettingsStoreTest, AnUnreadableStoredListIsKeptAsideBeforeTheNextSave) {
    const ByteArray damaged{0, 40, '4', '5', '7', ',', '9'};
    ASSERT_TRUE(LocalStore::writeBytes(AssistFeatures::REMOVAL_LIST_KEY, damaged));
    AssistFeatures::getInstance();
    EXPECT_TRUE(AssistFeatures::removalList.empty());
    const SidePanelPtr panel = SidePanel::mainPanel();
    In::openInput(In::KIND_REMOVAL);
    panel->chatBox->textField->setText("12");
    panel->onChatInput("12", "");
    EXPECT_EQ(LocalStore::readString(AssistFeatures::REMOVAL_LIST_KEY), OptText("12"));
    const std::string kept = AssistFeatures::REMOVAL_LIST_KEY + std::string(LocalStore::KEPT_ASIDE_SEPARATOR) + "1";
    EXPECT_EQ(LocalStore::readBytes(kept), damaged);
}

// The player learns of the copy once, however many texts were damaged; when no copy can be
// made the player is told so, and the damaged text is never saved over.
TEST_F(AssistSettingsStoreTest, ThePlayerIsToldOnceOfUnreadableTextsAndNoneIsLost) {
    UiText::setLanguage(0);
    ASSERT_FALSE(UiText::storedTextKeptAsideText.empty());
    const ByteArray damaged{0, 40, 'h', 'i'};
    ASSERT_TRUE(LocalStore::writeBytes(AssistFeatures::AUTO_CHAT_KEY, damaged));
    ASSERT_TRUE(LocalStore::writeBytes(AssistTexts::MARQUEE_KEY, damaged));
    AssistFeatures::getInstance();
    AssistController::getInstance();
    EXPECT_EQ(LocalStore::takeNotice(), UiText::storedTextKeptAsideText);
    EXPECT_TRUE(LocalStore::takeNotice().empty()) << "told once";

    // Every place beside the text is taken by other values: nothing can be kept.
    resetAll();
    UiText::setLanguage(0);
    const std::string key = AssistFeatures::SERVER_CHAT_KEY;
    for (int32_t n = 1; n <= LocalStore::MAX_KEPT_ASIDE; ++n) {
        ASSERT_TRUE(LocalStore::writeBytes(key + LocalStore::KEPT_ASIDE_SEPARATOR + std::to_string(n),
                                           ByteArray{0, 1, int8_t('a' + n)}));
    }
    ASSERT_TRUE(LocalStore::writeBytes(key, damaged));
    AssistFeatures::getInstance();
    EXPECT_EQ(LocalStore::takeNotice(), UiText::storedTextUnreadableText);
    const SidePanelPtr panel = SidePanel::mainPanel();
    In::openInput(In::KIND_SERVER_CHAT);
    panel->chatBox->textField->setText("selling herbs");
    panel->onChatInput("selling herbs", "");
    EXPECT_EQ(LocalStore::readBytes(key), damaged) << "not saved over";
    // The next start tries again: with room beside it, the text is kept and can be saved over.
    resetAll();
    UiText::setLanguage(0);
    LocalStore::deleteKey(key + LocalStore::KEPT_ASIDE_SEPARATOR + "1");
    AssistFeatures::getInstance();
    EXPECT_EQ(LocalStore::takeNotice(), UiText::storedTextKeptAsideText);
    EXPECT_TRUE(LocalStore::writeString(key, "selling herbs"));
    EXPECT_EQ(LocalStore::readBytes(key + LocalStore::KEPT_ASIDE_SEPARATOR + "1"), damaged);
}

}  // namespace
}  // namespace rpg
