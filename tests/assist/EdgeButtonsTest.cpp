/*
 * Checks the edge buttons from three sides: when they are shown, what a tap on one does, and what
 * gets painted. The state they depend on is static (own character, TileMap, GameCanvas,
 * AssistFeatures), so both fixtures set the character's task and the map name again before each
 * test. Taps go in as pointer state and come out as a pressed button and sent commands, while
 * painting is read back from a recording renderer.
 */
#include <gtest/gtest.h>

#include <vector>

#include "assist/AssistFeatures.h"
#include "assist/EdgeWaypointMover.h"
#include "assist/ItemAutomationSupport.h"
#include "assist/ItemAutomationTexts.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "platform/RecordingRenderer.h"
#include "ui/WrappedTextEntry.h"

namespace rpg {
namespace {

using T = ItemAutomationTexts;
using E = EdgeWaypointMover;
using platform::RecordedCall;

// The own character past its second task, on a plain map.
void pastTheSecondTask() {
    // Both the record and the level count: the table below expects hidden buttons when the record
    // is missing, and also when the level is 1 instead of 2.
    const CharacterPtr me = Character::myCharacter();
    me->taskRecord = std::make_shared<WrappedTextEntry>(2, 0, "Task", "text", std::vector<std::string>{}, std::vector<int16_t>{}, 0, std::vector<std::string>{});
    me->taskProgressLevel = 2;
    TileMap::mapName = "Meadow";
}

class EdgeButtonsTest : public test::ItemAutomationTest {
protected:
    void SetUp() override {
        ItemAutomationTest::SetUp();
        GameFont::createFonts();
        pastTheSecondTask();
    }
    // Sets a released pointer at the point and runs one button update, so the caller can check the
    // result straight away.
    void tapAt(int32_t x, int32_t y) {
        GameCanvas::pointerX = x;
        GameCanvas::pointerY = y;
        GameCanvas::pointerUp = GameCanvas::pointerReleased = true;
        E::updateEdgeButtons();
    }
};

TEST_F(EdgeButtonsTest, WhenTheButtonsAreShown) {
    struct Case {
        bool on;
        const char* mapName;
        int32_t mapId, taskLevel;
        bool hasTask, shown;
    } cases[] = {
        {true, "Meadow", 1, 2, true, true},        {false, "Meadow", 1, 2, true, false},
        {true, T::EXCLUDED_MAP_2, 1, 2, true, false}, {true, "Meadow", 46, 2, true, false},
        {true, "Meadow", 1, 1, true, false},       {true, "Meadow", 1, 2, false, false},
    };
    // The first row shows the buttons and each later row changes one input of it, so a failing row
    // points at one condition. The switch and the map id are set by each row; the task and map
    // name are put back after it.
    for (const Case& c : cases) {
        AssistFeatures::showEdgeButtons = c.on;
        TileMap::mapName = c.mapName;
        TileMap::mapId = c.mapId;
        me->taskProgressLevel = c.taskLevel;
        if (!c.hasTask) me->taskRecord.reset();
        EXPECT_EQ(E::edgeButtonsShown(), c.shown) << c.on << c.mapName << c.mapId << c.taskLevel << c.hasTask;
        pastTheSecondTask();
    }
}

TEST_F(EdgeButtonsTest, ATapOnAnExitButtonMovesThroughTheExit) {
    const int32_t h = GameCanvas::screenHeight;
    // The buttons' top edge is h - 100, as the paint test checks, so h - 95 lies 5 px inside.
    tapAt(72, h - 95);
    EXPECT_EQ(screen->pressedButton, E::RIGHT_BUTTON);
    EXPECT_EQ(requests.commands().back(), -23);
    EXPECT_FALSE(GameCanvas::pointerReleased) << "the tap is used up";

    requests.sent.clear();
    me->taskProgressLevel = 1;
    tapAt(12, h - 95);
    EXPECT_TRUE(requests.sent.empty()) << "not tappable before the second task";
}

class EdgeButtonPaintTest : public test::RecordingTest {
protected:
    void SetUp() override {
        RecordingTest::SetUp();
        CanvasGraphics::zoom = 2;
        GameFont::createFonts();
        pastTheSecondTask();
        AssistFeatures::edgeButtonImage = Image::createImage(32, 32);
        AssistFeatures::edgeButtonPressedImage = Image::createImage(32, 32);
    }
};

TEST_F(EdgeButtonPaintTest, TheButtonsAndTheirLabels) {
    const int32_t h = GameCanvas::screenHeight;
    GameScreen::getInstance()->pressedButton = E::MIDDLE_BUTTON;
    E::paintEdgeButtons(*g);
    std::vector<RecordedCall> exits;
    std::vector<std::string> texts;
    for (const RecordedCall& c : renderer.calls()) {
        if (c.op == RecordedCall::Op::DrawTexture && c.rect.w == 32) exits.push_back(c);
        if (c.op == RecordedCall::Op::DrawText) texts.push_back(c.text);
    }
    // Three exits plus the menu and zone buttons. The test must stop here on a shorter list,
    // because the lines below index into it.
    ASSERT_EQ(exits.size(), 5u);
    EXPECT_EQ(exits[0].rect.x, 20) << "x 10 at zoom 2";
    EXPECT_EQ(exits[0].rect.y, 2.0f * float(h - 100));
    EXPECT_EQ(exits[1].rect.x, 80);
    EXPECT_EQ(exits[1].texture, AssistFeatures::edgeButtonPressedImage->texture()) << "the pressed one";
    EXPECT_EQ(exits[2].texture, AssistFeatures::edgeButtonImage->texture());
    EXPECT_EQ(texts, (std::vector<std::string>{T::EXIT_LEFT_LABEL, T::EXIT_MIDDLE_LABEL, T::EXIT_RIGHT_LABEL,
                                               T::MENU_LABEL, T::ZONE_LABEL}));
}

}  // namespace
}  // namespace rpg
