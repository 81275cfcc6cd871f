/*
 * Covers the nearby players: how the list is built from the characters on the map, how a call or a
 * touch jumps to one of them, and what gets painted. The list is a static derived from
 * GameScreen::characters, so after changing the characters a test calls rebuildNearbyPlayers()
 * before it looks. The jump tests count the sent -7 messages, and the paint tests record the draw
 * calls and pick out lines by colour and rows by rectangle.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "assist/AssistFeatures.h"
#include "assist/BossNotice.h"
#include "gfx/CanvasGraphics.h"
#include "model/MoveStep.h"
#include "platform/RecordingRenderer.h"
#include "assist/AssistTestSupport.h"

namespace rpg {
namespace {

class NearbyPlayersTest : public test::AssistTest {
protected:
    std::vector<std::string> listed() const {
        std::vector<std::string> names;
        for (int32_t i = 0; i < AssistFeatures::nearbyPlayers.size(); ++i) {
            names.push_back(AssistFeatures::nearbyPlayers.elementAt(i)->name);
        }
        return names;
    }
    // Replaces the whole crowd. Ids run from 1 and x from 110 in steps of 10, following the order
    // of the names, so a changed order in listed() is the work of the rebuild.
    void onMap(const std::vector<std::string>& names) {
        GameScreen::characters.removeAllElements();
        int32_t id = 1;
        for (const std::string& name : names) {
            GameScreen::characters.addElement(player(id, name, 100 + id * 10));
            ++id;
        }
        AssistFeatures::rebuildNearbyPlayers();
    }
};

TEST_F(NearbyPlayersTest, TheListGroupsByNameTagFromThreeEntriesOn) {
    onMap({"[A]one", "two", "[A]three"});
    EXPECT_EQ(listed(), (std::vector<std::string>{"[A]one", "[A]three", "two"}));
    onMap({"[A]one", "two"});
    EXPECT_EQ(listed(), (std::vector<std::string>{"[A]one", "two"})) << "two entries stay as they are";
    // Groups stand in the order of their first members, and members keep their own order. x opens
    // the untagged group and draws z to it, then [B] gathers y and v, then [A] follows; sorted
    // tags would put [A] before [B].
    onMap({"x", "[B]y", "z", "[A]w", "[B]v"});
    EXPECT_EQ(listed(), (std::vector<std::string>{"x", "z", "[B]y", "[B]v", "[A]w"}));
}

TEST_F(NearbyPlayersTest, MarkedExcludedAndNamelessPlayersAreLeftOut) {
    onMap({"Bo", "", "$hidden", "#hidden", AssistFeatures::EXCLUDED_NAME_A, AssistFeatures::EXCLUDED_NAME_B, "Kit"});
    // Index 6 is Kit, left out for the mark and not for the name. The mark is set after onMap()
    // has built the list, hence the second rebuild.
    GameScreen::characters.elementAt(6)->nameMarkA = true;
    AssistFeatures::rebuildNearbyPlayers();
    EXPECT_EQ(listed(), (std::vector<std::string>{"Bo"}));
    EXPECT_TRUE(AssistFeatures::hasProperName(*player(1, "Bo", 0)));
    EXPECT_FALSE(AssistFeatures::hasProperName(*player(1, "bo", 0)));
    EXPECT_FALSE(AssistFeatures::hasProperName(*player(1, "", 0)));
    EXPECT_EQ(AssistFeatures::teamFlagLabel(2), " (Red)");
    EXPECT_EQ(AssistFeatures::teamFlagLabel(0), "");
    // Flags without a label give an empty text, and the colour lookup answers an unknown flag with
    // -1, so callers can pass a raw flag value.
    EXPECT_EQ(AssistFeatures::teamFlagLabel(-1), "");
    EXPECT_EQ(AssistFeatures::teamFlagColour(9), -1);
}

TEST_F(NearbyPlayersTest, AJumpSendsTwoPositionsAndFocusesThePlayer) {
    const CharacterPtr bo = player(5, "Bo", 300);
    // A pending walk step is planted so that the test can see the jump drop it; left in place it
    // could lead the character away from the player just reached.
    me->moveStep = std::make_shared<MoveStep>(10, 10);
    AssistFeatures::jumpToPlayer(bo);
    const auto sent = sentWith(-7);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(me->x, 300);
    EXPECT_EQ(me->y, 121);
    EXPECT_EQ(me->focusCharacter, bo);
    EXPECT_EQ(me->moveStep, nullptr);
}

TEST_F(NearbyPlayersTest, ATouchOnARowJumpsUnlessTheBossListWantsATap) {
    GameCanvas::isTouch = true;
    onMap({"Bo", "Kit"});
    const int32_t rowX = GameCanvas::screenWidth - AssistFeatures::nearbyRowWidth;
    GameCanvas::pointerX = rowX + 5;
    // The list starts at y 35 and rows lie height + 1 apart, so this point is 2 pixels into row
    // index 1, which is Kit.
    GameCanvas::pointerY = 35 + AssistFeatures::nearbyRowHeight + 1 + 2;  // the second row
    // The pointer is down and not released: a touch, but not yet a tap.
    GameCanvas::pointerDown = true;
    BossNotice::showList = true;
    AssistFeatures::updateNearbyTaps();
    EXPECT_TRUE(sentWith(-7).empty()) << "with the boss list a mere touch does not jump";
    BossNotice::showList = false;
    AssistFeatures::updateNearbyTaps();
    EXPECT_EQ(sentWith(-7).size(), 2u);
    EXPECT_EQ(me->focusCharacter->name, "Kit");
}

// The list's line to a player runs from the own character's feet point (one pixel lower) to
// the player's, both in world pixels less the camera, on the recording renderer.
class NearbyListPaintTest : public NearbyPlayersTest {
protected:
    void SetUp() override {
        NearbyPlayersTest::SetUp();
        CanvasGraphics::setRenderer(&renderer);
        GameCanvas::screenWidth = 400;
        GameCanvas::screenHeight = 300;
        g = std::make_unique<CanvasGraphics>();
        // A camera away from the origin makes its offset visible in the results: a player at x 300
        // has to be drawn at (300 - 40) * zoom.
        GameScreen::cameraX = 40;
        GameScreen::cameraY = 20;
    }
    // The fills drawn in one colour (a fill is a colour texture, its bytes as the context
    // makes them from the 0xRRGGBB colour).
    std::vector<platform::RecordedCall> fillsIn(int32_t rgb) const {
        // The wanted colour goes through the same conversion as a real fill, so the comparison can
        // be exact. One pixel is enough, since a fill's texture has a single colour.
        const uint32_t made = platform::packRgba(CanvasGraphics::rgbToColor(rgb));
        std::vector<platform::RecordedCall> out;
        for (const platform::RecordedCall& c : renderer.calls()) {
            if (c.op == platform::RecordedCall::Op::DrawTexture && renderer.readPixels(c.texture).at(0, 0) == made)
                out.push_back(c);
        }
        return out;
    }
    // Declared before g, so it is destroyed after g and outlives the context that draws on it.
    platform::RecordingRenderer renderer;
    std::unique_ptr<CanvasGraphics> g;
};

TEST_F(NearbyListPaintTest, TheLineRunsFromTheOwnFeetToThePlayerLessTheCamera) {
    // One pixel below the own character, so the line lies flat: one fill for the whole line.
    const CharacterPtr bo = player(5, "Bo", 300);
    bo->y = me->y + 1;
    GameScreen::characters.removeAllElements();
    GameScreen::characters.addElement(bo);
    AssistFeatures::rebuildNearbyPlayers();
    ASSERT_EQ(listed(), std::vector<std::string>{"Bo"});
    struct Case {
        bool focused;
        int32_t colour;
    };
    for (const Case& c : {Case{false, 0xF9FF4A}, Case{true, 0xD80000}}) {
        me->focusCharacter = c.focused ? bo : nullptr;
        // Drops the calls of the previous pass, so the count of one line belongs to this focus
        // state alone: yellow when not focused, red when focused.
        renderer.clear();
        AssistFeatures::paintNearbyList(*g);
        const std::vector<platform::RecordedCall> lines = fillsIn(c.colour);
        ASSERT_EQ(lines.size(), 1u) << c.focused;
        const platform::RecordedCall& line = lines[0];
        const float zoom = float(CanvasGraphics::zoom);
        EXPECT_FLOAT_EQ(line.rect.x, float(me->x - 40) * zoom) << c.focused;
        EXPECT_FLOAT_EQ(line.rect.x + line.rect.w, float(bo->x - 40) * zoom) << c.focused;
        EXPECT_FLOAT_EQ(line.rect.y, float(me->y - 20 + 1) * zoom) << c.focused;
    }
}

// A crowd lists more players than the screen has rows for: the rows below the screen draw
// nothing of themselves, but every player's line is drawn, where it lies in the world.
TEST_F(NearbyListPaintTest, RowsBelowTheScreenDrawOnlyTheirLines) {
    GameScreen::characters.removeAllElements();
    constexpr int32_t PLAYERS = 60;
    for (int32_t i = 0; i < PLAYERS; ++i) {
        const CharacterPtr c = player(10 + i, "Bo" + std::to_string(i), 100 + i);
        c->y = me->y + 1;  // a flat line: one fill each
        GameScreen::characters.addElement(c);
    }
    AssistFeatures::rebuildNearbyPlayers();
    ASSERT_EQ(AssistFeatures::nearbyPlayers.size(), PLAYERS);
    renderer.clear();
    AssistFeatures::paintNearbyList(*g);
    EXPECT_EQ(fillsIn(0xF9FF4A).size(), size_t(PLAYERS));
    const float zoom = float(CanvasGraphics::zoom);
    const float bottom = float(GameCanvas::screenHeight) * zoom;
    const int32_t W = GameCanvas::screenWidth, width = AssistFeatures::nearbyRowWidth;
    int32_t rowFills = 0;
    for (const platform::RecordedCall& c : renderer.calls()) {
        EXPECT_LT(c.rect.y, bottom) << c.str();
        // A row's background is known by its rectangle: its left edge is at W - width and it is 2
        // pixels narrower than the row. The player lines do not match this and stay out of the
        // count.
        if (c.rect.x == float(W - width) * zoom && c.rect.w == float(width - 2) * zoom) ++rowFills;
    }
    // Every row that reaches the screen is drawn.
    int32_t reaching = 0;
    for (int32_t i = 0; i < PLAYERS; ++i) {
        // Row i has its top at the list top plus i * (height + 1), less 2 pixels. A row that
        // starts above the bottom edge counts even if the edge cuts it off.
        if (AssistFeatures::nearbyListTop() + i * (AssistFeatures::nearbyRowHeight + 1) - 2 < GameCanvas::screenHeight) ++reaching;
    }
    EXPECT_EQ(rowFills, reaching);
    // Makes sure that the crowd really runs past the bottom edge; if all 60 rows fitted, the
    // checks above would prove nothing about hidden rows.
    EXPECT_LT(reaching, PLAYERS);
}

}  // namespace
}  // namespace rpg
