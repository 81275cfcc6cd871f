/*
 * Walks the real client through the entry screens and into the world, then works the assist
 * settings panel by taps and typed keys. The test first collects its steps in one list and runs
 * nothing until walk takes that list. Each step pairs an action with a condition on the client's
 * state. The steps build on each other: the tab, the open panel and the input box left by one are
 * what the next one acts on.
 */
#include "e2e/MainRoadFixture.h"

#include "assist/AssistController.h"
#include "assist/AssistInfoList.h"
#include "assist/AssistSettingsPanel.h"
#include "assist/AssistSettingsTexts.h"

namespace rpg {
namespace {

// Adds nothing to the base fixture; the separate name gives these tests a suite of their own.
class AssistSettingsRoadTest : public MainRoadTest {};

// The assist settings page by taps: the second assist button opens it on its help page, a
// tap on the switches' tab and one on the idle hop's row set the character hopping at
// once, and the value tab's walk speed, typed as 7, makes it walk faster.
TEST_F(AssistSettingsRoadTest, TheSecondAssistButtonOpensTheSettingsWhoseRowsActByTaps) {
    auto road = entryRoad(false);
    const auto world = worldRoad();
    // Only the first two world steps are taken. Later ones, such as the walk to the second map,
    // would leave the ground whose START_Y the idle hop is checked against.
    road.push_back(world[0]);
    road.push_back(world[1]);
    // Holds once the slide has reached its target and the opening guard has counted down to zero,
    // so the next step taps a panel at rest.
    const auto settled = [] {
        const SidePanelPtr panel = SidePanel::mainPanel();
        return panel->slideOffset == panel->slideTarget && panel->openGuardTicks == 0;
    };
    // The middle of a row of the list, as it shows now.
    const auto tapRow = [this](int32_t row) {
        const SidePanelPtr panel = SidePanel::mainPanel();
        // Rows count from 0, and the scroll offset turns a place in the list into one on the
        // screen. With rows 24 high and a scroll of 10, row 3 is tapped 3 * 24 + 12 - 10 = 74
        // below contentY.
        tapAt(panel->contentX + 40, panel->contentY + row * panel->rowHeight + 12 - panel->scrollOffset);
    };
    const auto tapTab = [this](int32_t tab) {
        const SidePanelPtr panel = SidePanel::mainPanel();
        // Half a tab's width moves the tap from the tab's left edge to its middle: with tabs 50
        // wide, tab 2 is tapped 125 right of tabBarX.
        tapAt(panel->tabBarX + tab * panel->tabWidth + panel->tabWidth / 2, SidePanel::TAB_TOP + 10);
    };
    road.push_back({"the second assist button opens the settings on their help page",
                    [this] {
                        const ImagePtr& image = GameScreen::imgWorldButton;
                        // The button's centre is worked out from the image's size, so the image
                        // must be there. A failed ASSERT leaves only this lambda, not the test.
                        ASSERT_NE(image, nullptr);
                        tapAt(AssistController::anchorX() - 35 + CanvasGraphics::getImageWidth(image) / 2,
                              AssistController::anchorY() + CanvasGraphics::keyboardOffsetY + 1 +
                                  CanvasGraphics::getImageHeight(image) / 2);
                    },
                    [settled] {
                        const SidePanelPtr panel = SidePanel::mainPanel();
                        // The row counts here and in the next step are exact, so adding or
                        // removing a help line or a feature means changing them too.
                        return panel->isShown && panel->contentType == SidePanel::CONTENT_ASSIST &&
                               panel->tabIndex == AssistSettingsPanel::TAB_HELP && panel->rowCount == 31 && settled();
                    },
                    "s1-assist-settings", 2});
    road.push_back({"a tap on the switches' tab lists the features",
                    [tapTab] { tapTab(AssistSettingsPanel::TAB_FEATURES); },
                    [] {
                        const SidePanelPtr panel = SidePanel::mainPanel();
                        return panel->tabIndex == AssistSettingsPanel::TAB_FEATURES && panel->rowCount == 15;
                    },
                    "s2-features", 2});
    // Declared outside the steps because the action writes it and the condition reads it later,
    // both by reference; it has to live until walk returns.
    size_t reportsBefore = 0;
    road.push_back({"a tap on the idle hop's row: the character hops from where it stands",
                    [&, this] {
                        // Counted before the tap, so that only a frame that reaches the peer
                        // afterwards satisfies the condition: with 4 before, it takes a fifth.
                        reportsBefore = count(-7);
                        tapRow(3);
                    },
                    [&, this] {
                        const CharacterPtr me = Character::myCharacter();
                        // All four must hold at the same moment, so this is met only while the
                        // character is off its anchor height, in the middle of a hop.
                        return AssistFeatures::idleHopOn && AssistFeatures::idleAnchorY == DemoScript::START_Y &&
                               count(-7) > reportsBefore && me->y != AssistFeatures::idleAnchorY;
                    },
                    "s3-idle-hop", 2, 0});
    road.push_back({"a second tap stops it", [tapRow] { tapRow(3); }, [] { return !AssistFeatures::idleHopOn; },
                    "s4-idle-hop-off", 2});
    road.push_back({"the value tab's first row opens the walk speed's input",
                    [&, this] {
                        tapTab(AssistSettingsPanel::TAB_VALUES);
                        // The row tap must wait for the tab to change, as row 0 lies at the same
                        // place on each tab and would otherwise hit the features' list.
                        runUntil([] { return SidePanel::mainPanel()->tabIndex == AssistSettingsPanel::TAB_VALUES; }, 5);
                        tapRow(0);
                    },
                    [] {
                        const SidePanelPtr panel = SidePanel::mainPanel();
                        return panel->chatBox && panel->chatBox->isOpen &&
                               panel->chatBox->title == AssistSettingsTexts::INPUT_TITLES[0];
                    },
                    "s5-walk-speed-input", 2});
    road.push_back({"7 typed and sent: the character walks at 7",
                    [this] {
                        client->host().injectTypedKey(Key::Num7, "7");
                        client->host().injectKey(Key::Num7, false);
                        // A tick between the digit and Return lets the client take in the 7 before
                        // the box is sent.
                        client->tick();
                        client->tapKey(Key::Return);
                    },
                    [] {
                        const SidePanelPtr panel = SidePanel::mainPanel();
                        // Checks the stored setting and the character's own speed separately,
                        // since the first could change without reaching the second.
                        return AssistController::moveSpeed == 7 && Character::myCharacter()->speed == 7 &&
                               !panel->chatBox->isOpen;
                    },
                    "s6-walk-speed-7"});
    // An empty string means that the walk met each step; otherwise the text goes into the failure
    // message.
    EXPECT_EQ(walk(road), "");
    EXPECT_TRUE(peer->errors().empty()) << describe();
    // The value row shows the new speed.
    EXPECT_EQ(AssistInfoList::rows()[0].text, "Walk speed = 7");
}

}  // namespace
}  // namespace rpg
