/*
 * Paints the assist overlay and its parts into a recording renderer and checks the recorded calls:
 * which texts and shapes were drawn, in which order, colour and place. Each test sets static game
 * state such as the focus, the notices, the map and the switches, clears the recording, paints and
 * then filters the calls. Recorded positions are in scaled pixels, so tests at zoom 2 halve them
 * before comparing them with logical sizes. Much of the state outlives a test, so several tests
 * put back at the end what they changed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "assist/AssistController.h"
#include "assist/AssistFeatures.h"
#include "assist/AssistTexts.h"
#include "assist/BossNotice.h"
#include "assist/BossNoticeTexts.h"
#include "data/TileMap.h"
#include "fx/AnimatedLogo.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "model/Character.h"
#include "model/HarvestNpc.h"
#include "model/Monster.h"
#include "model/MonsterTemplate.h"
#include "model/Npc.h"
#include "model/NpcTemplate.h"
#include "platform/RecordingRenderer.h"
#include "screens/GameScreen.h"
#include "screens/LoginScreen.h"
#include "support/TestFixture.h"

namespace rpg {
namespace {

using platform::RecordedCall;

// Starts each test at zoom 1 with fonts made for it. Tests that compare drawn texts switch to the
// engine fonts first.
class AssistOverlayTest : public test::RecordingTest {
protected:
    void SetUp() override {
        RecordingTest::SetUp();
        // The zoom is set before the fonts are created, here and in useEngineFonts, because the
        // choice of fonts depends on it.
        CanvasGraphics::zoom = 1;
        GameFont::createFonts();
    }
    // Engine fonts, whose texts the recording keeps whole.
    void useEngineFonts() {
        // From here on a recorded coordinate is twice the logical one.
        CanvasGraphics::zoom = 2;
        GameFont::createFonts();
    }
    // Keeps the drawing order, which the bar tests rely on: the rim is element 0, the dark
    // background 1 and the fill, if there is one, 2.
    std::vector<RecordedCall> roundRects() const {
        std::vector<RecordedCall> out;
        for (const RecordedCall& c : renderer.calls()) {
            if (c.op == RecordedCall::Op::FillRoundRect) out.push_back(c);
        }
        return out;
    }
    // Turns a 0xRRGGBB number into the colour type the recording stores, so that the two can be
    // compared.
    static platform::Rgba rgb(int32_t colour) { return CanvasGraphics::rgbToColor(colour); }
    // The texts drawn, in order.
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const RecordedCall& c : renderer.calls()) {
            if (c.op == RecordedCall::Op::DrawText) out.push_back(c.text);
        }
        return out;
    }
};

TEST_F(AssistOverlayTest, TheHpBarFillsByItsShareInThreeColours) {
    // The width is the exact share before it is cut to whole pixels. 0 means that no fill
    // rectangle is drawn at all, and the colour is then not looked at.
    struct Case {
        int64_t value, maximum;
        int32_t colour;
        float width;  // 0: no fill
    };
    // The bar is 150 wide. 51 of 100 is still green and 50 is yellow, so green needs more than
    // half. A maximum of 0 and a negative value give no fill, without a division going wrong, and
    // 500 of 100 stops at the full 150.
    const std::vector<Case> cases = {
        {80, 100, 0x00FF00, 120}, {51, 100, 0x00FF00, 76.5f}, {50, 100, 0xFFFF00, 75},
        {26, 100, 0xFFFF00, 38},  // 0.26f x 150 is just below 39  {25, 100, 0xFF0000, 37.5f}, {1, 1000, 0xFF0000, 0},
        {7, 0, 0, 0},             {-5, 100, 0, 0},            {500, 100, 0x00FF00, 150},
    };
    for (const Case& c : cases) {
        // Without this the rectangles of the case before would still come first in the list.
        renderer.clear();
        AssistController::paintHpBar(*g, 100, 70, 150, 12, c.value, c.maximum, "Bo");
        const std::vector<RecordedCall> rects = roundRects();
        // Fatal, because the elements are indexed right below.
        ASSERT_GE(rects.size(), 2u);
        // The rim reaches 3 pixels past the bar on both sides: 100 - 3 = 97 and 150 + 2 * 3 = 156.
        EXPECT_EQ(rects[0].rect.x, 97);
        EXPECT_EQ(rects[0].rect.w, 156);
        EXPECT_EQ(rects[0].colour, rgb(0x808080));
        EXPECT_EQ(rects[1].colour, rgb(0x2B2B2B));
        if (c.width == 0) {
            EXPECT_EQ(rects.size(), 2u) << c.value << "/" << c.maximum << ": an empty bar";
            continue;
        }
        ASSERT_EQ(rects.size(), 3u) << c.value << "/" << c.maximum;
        EXPECT_EQ(rects[2].colour, rgb(c.colour)) << c.value << "/" << c.maximum;
        // The fill is cut to whole pixels, not rounded: 51 of 100 gives 76.5, drawn as 76.
        EXPECT_EQ(rects[2].rect.w, float(int(c.width))) << c.value << "/" << c.maximum;
    }
}

TEST_F(AssistOverlayTest, TheHpBarsNameIsDrawnOverTheBarItsFootReaches) {
    useEngineFonts();
    AssistController::paintHpBar(*g, 100, 70, 150, 12, 80, 100, "Bo");
    std::vector<RecordedCall::Op> order;
    // Records the order only up to the first drawing of the name. A rectangle painted after it
    // would be missing from the list, which would then be shorter than four.
    for (const RecordedCall& c : renderer.calls()) {
        if (c.op == RecordedCall::Op::FillRoundRect) order.push_back(c.op);
        if (c.op == RecordedCall::Op::DrawText && c.text == "Bo") {
            order.push_back(c.op);
            break;
        }
    }
    // The three parts of the bar first, then the name (its outline copies come first).
    ASSERT_EQ(order.size(), 4u);
    EXPECT_EQ(order.back(), RecordedCall::Op::DrawText);
    EXPECT_EQ(texts().back(), "80 / 100") << "the value last, over the bar and the name";
}

TEST_F(AssistOverlayTest, TheTypingLineGrowsOneCodePointPer20TicksAndStartsAgain) {
    useEngineFonts();
    AssistController::showMarquee = true;
    // The clock changes with time and isn't wanted among the texts here.
    AssistController::showClock = false;
    // The é takes two bytes, so the text has four bytes but three code points. Counting bytes
    // would show half a character at the second step.
    AssistController::marqueeText = "h\xC3\xA9y";  // three code points
    std::vector<int32_t> shown;
    std::vector<std::string> drawn;
    for (int32_t tick = 1; tick <= 100; ++tick) {
        GameCanvas::tickCount = tick;
        for (int frame = 0; frame < 2; ++frame) {  // a tick painted twice steps once
            renderer.clear();
            AssistController::paintAssistOverlay(*g);
        }
        // Samples at ticks 20, 40, 60, 80 and 100, just after each step.
        if (tick % 20 == 0) {
            shown.push_back(AssistController::marqueeShown);
            // At 0 nothing of the line is drawn, so the first recorded text would not be the
            // typing line.
            if (AssistController::marqueeShown > 0) drawn.push_back(texts().front());
        }
    }
    // After the whole text has been shown comes one step with nothing, then the first character
    // again. That is why drawn has one entry fewer than shown.
    EXPECT_EQ(shown, (std::vector<int32_t>{1, 2, 3, 0, 1}));
    EXPECT_EQ(drawn, (std::vector<std::string>{"h", "h\xC3\xA9", "h\xC3\xA9y", "h"}));

    AssistController::marqueeText.clear();
    AssistController::marqueeShown = 0;
    // 120 is a multiple of 20 and later than the last tick painted, so a step is due; the empty
    // text must not advance on it.
    GameCanvas::tickCount = 120;
    AssistController::paintAssistOverlay(*g);
    EXPECT_EQ(AssistController::marqueeShown, 0) << "an empty text stays at 0";
}

TEST_F(AssistOverlayTest, TheTrainingLineBlinksOnlyAtATimeScaleOfOneOrMore) {
    // Both fonts are fetched once and compared by pointer, so the test sees which font is chosen
    // and not how it looks.
    const GameFontPtr first = AssistController::statusFont(), second = AssistController::blinkFont();
    std::vector<bool> atOne, atHalf, atTwo;
    for (int32_t t = 0; t < 20; t += 2) {
        atOne.push_back(AssistController::trainingLineFont(t, 1.0f) == first);
        atHalf.push_back(AssistController::trainingLineFont(t, 0.5f) == first);
        // Twice the time at twice the scale must land on the same phase of the blink.
        atTwo.push_back(AssistController::trainingLineFont(t * 2, 2.0f) == first);
    }
    // One entry for each of the times 0, 2, up to 18. The first font holds at 0, 2 and 4 and the
    // second at 6 and 8, then it repeats from 10: a period of 10 at scale 1, and of 20 at scale 2.
    EXPECT_EQ(atOne, (std::vector<bool>{true, true, true, false, false, true, true, true, false, false}));
    EXPECT_EQ(atHalf, std::vector<bool>(10, true)) << "below 1 the scale truncates to 0: no blink";
    EXPECT_EQ(atTwo, atOne);
    // If both were the same font, the comparisons above would be true at any time and show no
    // blink.
    EXPECT_NE(first, second);
}

// A focused harvest NPC (template 4) shows its counts under its name; another NPC its name
// alone.
TEST_F(AssistOverlayTest, AFocusedHarvestNpcShowsItsCountsUnderItsName) {
    useEngineFonts();
    // The template id is the index into this table, so it needs six places for the ids 4 and 5.
    Npc::npcTemplates.assign(6, nullptr);
    Npc::npcTemplates[4] = std::make_shared<NpcTemplate>(4, "Berry bush", 0, 0, 0);
    Npc::npcTemplates[5] = std::make_shared<NpcTemplate>(5, "Smith", 0, 0, 0);
    auto bush = std::make_shared<HarvestNpc>(0, Character::STATE_STAND, 120, 200, 4, 0);
    bush->pieceCount = 3;
    bush->pieceMax = 8;
    // The counts are read from this harvest NPC, not from the focused one, which is a plain Npc
    // without counts. It stays set for both cases, so the second shows that its mere presence adds
    // no line to another NPC.
    GameScreen::harvestNpc = bush;
    const CharacterPtr me = Character::myCharacter();
    const struct Case {
        int32_t templateId;
        std::vector<std::string> lines;
    } cases[] = {{4, {"Berry bush", "3" + std::string(AssistTexts::PROGRESS_SEPARATOR) + "8"}}, {5, {"Smith"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templateId);
        me->focusNpc = std::make_shared<Npc>(0, Character::STATE_STAND, 120, 200, c.templateId, 0);
        renderer.clear();
        AssistController::paintTargetInfo(*g);
        // The whole list is compared, so an extra line under the smith would fail.
        EXPECT_EQ(texts(), c.lines);
        std::vector<float> ys;
        for (const RecordedCall& call : renderer.calls()) {
            if (call.op == RecordedCall::Op::DrawText) ys.push_back(call.rect.y);
        }
        // Only the harvest case has a second line. The step of 10 logical pixels is recorded as 20
        // at zoom 2.
        if (ys.size() == 2) {
            EXPECT_FLOAT_EQ(ys[1] - ys[0], 10.0f * CanvasGraphics::zoom) << "at y 70, then 80";
        }
    }
    // Focus and harvest NPC are shared state and would otherwise show up in whatever is painted
    // next.
    me->focusNpc.reset();
    GameScreen::harvestNpc.reset();
}

// With the logo centred and no logo picture, the overlay draws the animation 10 px above
// where the other screens would.
TEST_F(AssistOverlayTest, TheCentredAnimatedLogoIsDrawnTenPixelsHigher) {
    AssistController::centreLogo = true;
    AssistController::showClock = false;
    // The picture takes precedence over the animation, so it has to be absent for the frames to be
    // drawn.
    LoginScreen::logoImage.reset();
    const ImagePtr frame = Image::createImage(20, 10);
    // The same picture goes into every frame, so the result doesn't depend on which frame the
    // animation has reached.
    AnimatedLogo::frames.fill(frame);
    renderer.clear();
    AssistController::paintAssistOverlay(*g);
    std::vector<float> tops;
    for (const RecordedCall& c : renderer.calls()) {
        // The logo is recognised by its size of 20 by 10, as other textures may be recorded in the
        // same paint.
        if (c.op == RecordedCall::Op::DrawTexture && c.rect.w == 20 && c.rect.h == 10) tops.push_back(c.rect.y);
    }
    // Centred on (W / 2, 15): its top at 10.
    EXPECT_EQ(tops, std::vector<float>{10.0f});
    // The frames and the switch are static, so both are put back for the tests that follow.
    AnimatedLogo::frames.fill(nullptr);
    AssistController::centreLogo = false;
}

// The companion block shows whenever it is switched on, with or without a companion.
TEST_F(AssistOverlayTest, TheCompanionBlockShowsWhenSwitchedOnWithoutACompanion) {
    useEngineFonts();
    AssistController::showClock = false;
    // Stays false in both passes, so the title can depend only on the switch.
    Character::myCharacter()->hasCompanion = false;
    for (const bool on : {false, true}) {
        AssistController::showCompanionStats = on;
        renderer.clear();
        AssistController::paintAssistOverlay(*g);
        const std::vector<std::string> drawn = texts();
        // Looks for the title anywhere among the texts, since the overlay draws other lines as
        // well.
        const bool titled =
            std::find(drawn.begin(), drawn.end(), AssistTexts::COMPANION_STATS_TITLE) != drawn.end();
        EXPECT_EQ(titled, on);
    }
    AssistController::showCompanionStats = false;
}

// The focused monster's line names its HP, and 0 once it has fallen, though the record may
// already hold the HP it comes back with (the status panel says 0 as well).
TEST_F(AssistOverlayTest, AFallenFocusedMonsterShowsNoHpLeft) {
    useEngineFonts();
    auto slime = std::make_shared<MonsterTemplate>();
    slime->id = 0;
    slime->name = "Slime";
    // The table holds this one template, at index 0 and with id 0. The monster below isn't given a
    // template id and takes its name from here.
    Monster::monsterTemplates = {slime};
    auto m = std::make_shared<Monster>();
    m->hp = 120;
    m->maxHp = 150;
    m->monsterState = Monster::STAND;
    const CharacterPtr me = Character::myCharacter();
    me->focusMonster = m;
    // The dead case is the telling one: the record holds 150 and the line must still say 0, so the
    // state decides and not the stored HP.
    const struct Case {
        int32_t state;
        int64_t hp;
        std::string line;
    } cases[] = {{Monster::STAND, 120, "Slime 120/150"}, {Monster::DYING, 0, "Slime 0/150"},
                 {Monster::DEAD, 150, "Slime 0/150"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        m->monsterState = c.state;
        m->hp = c.hp;
        renderer.clear();
        AssistController::paintTargetInfo(*g);
        // Requires the monster's line to be the only text drawn.
        EXPECT_EQ(texts(), std::vector<std::string>{c.line});
    }
    // The focus goes before the templates are cleared, so no focused monster is left whose
    // template is gone.
    me->focusMonster.reset();
    Monster::monsterTemplates.clear();
}

// The map line, the clock and the status lines down the left edge: with the engine's font,
// taller than the 10-pixel step, each line starts below the one above it.
TEST_F(AssistOverlayTest, TheMapLineTheClockAndTheStatusLinesDoNotTouch) {
    useEngineFonts();
    AssistController::showClock = true;
    AssistFeatures::autoReviveOn = true;
    renderer.clear();
    AssistController::paintAssistOverlay(*g);
    // -1 stands for not drawn. The checks for 0 or more below catch a missing line before the
    // distances are compared.
    float mapTop = -1, clockTop = -1, reviveTop = -1;
    for (const RecordedCall& c : renderer.calls()) {
        if (c.op != RecordedCall::Op::DrawText) continue;
        // rfind with position 0 tests for a prefix. The map and clock lines go on with changing
        // text, so only their beginning can be compared, while the revive line is matched whole.
        if (c.text.rfind(TileMap::mapName + AssistTexts::MAP_SEPARATOR, 0) == 0) mapTop = c.rect.y;
        if (c.text.rfind(AssistTexts::CLOCK_LABEL, 0) == 0) clockTop = c.rect.y;
        if (c.text == AssistTexts::REVIVE_LINE) reviveTop = c.rect.y;
    }
    // The font height is in logical pixels and the recorded tops are scaled, so the height is
    // multiplied by the zoom.
    const float line = float(AssistController::statusFont()->getHeight() * CanvasGraphics::zoom);
    ASSERT_GE(mapTop, 0);
    ASSERT_GE(clockTop, 0);
    ASSERT_GE(reviveTop, 0);
    EXPECT_GE(clockTop - mapTop, line) << "the clock under the map line";
    EXPECT_GE(reviveTop - clockTop, line) << "the status lines under the clock";
    AssistController::showClock = false;
    AssistFeatures::autoReviveOn = false;
}

TEST_F(AssistOverlayTest, AFocusedCharactersBarKeepsBelowTheMapLineAndTheBossRows) {
    useEngineFonts();
    // The right edge of the boss rows is worked out below from this logical width.
    GameCanvas::screenWidth = 512;
    GameCanvas::screenHeight = 300;
    // A map line long enough in any font to reach under the bar's place.
    TileMap::mapName = "The Green Meadow beyond the Northern Hills";
    const CharacterPtr me = Character::myCharacter();
    me->x = 282;
    me->y = 288;
    auto bo = std::make_shared<Character>();
    bo->name = "Bo";
    bo->hp = bo->maxHp = 200;
    me->focusCharacter = bo;
    struct Box {
        float left, top, right, bottom;
    };
    // The comparisons are strict, so boxes that only share an edge don't meet: a bar starting at
    // 80 under a line ending at 80 is fine.
    const auto meets = [](const Box& a, const Box& b) {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    };
    // Without rows only the map line can be in the bar's way; with five the rows at the right come
    // on top of it.
    for (const int rows : {0, 5}) {
        SCOPED_TRACE(std::to_string(rows) + " boss rows");
        BossNotice::notices.removeAllElements();
        for (int i = 0; i < rows; ++i) {
            // The notice is put together as a whole sentence, from which the row is made. The
            // row's text begins with the boss name, and that is how it is found below.
            BossNotice::offer(std::string(BossNoticeTexts::PREFIX_2) + "Stone Golem" + BossNoticeTexts::SIGHT_PHRASE_1 +
                              "Old Quarry");
        }
        renderer.clear();
        AssistController::paintAssistOverlay(*g);
        const std::vector<RecordedCall> rims = roundRects();
        ASSERT_FALSE(rims.empty());
        // The bar's rim with the name over it, in logical pixels.
        const GameFontPtr name = AssistController::highlightFont();
        // Halving brings the scaled rim back to logical pixels. The name stands above the rim but
        // reaches 3 pixels into it, so the box starts at the rim's top less the font height plus
        // 3.
        const Box bar{rims[0].rect.x / 2, rims[0].rect.y / 2 - float(name->getHeight()) + 3,
                      (rims[0].rect.x + rims[0].rect.w) / 2, (rims[0].rect.y + rims[0].rect.h) / 2};
        const GameFontPtr status = AssistController::statusFont();
        int found = 0;
        for (const RecordedCall& c : renderer.calls()) {
            if (c.op != RecordedCall::Op::DrawText) continue;
            const bool mapLine = c.text.rfind(TileMap::mapName + AssistTexts::MAP_SEPARATOR, 0) == 0;
            const bool bossRow = c.text.rfind("Stone Golem", 0) == 0;
            if (!mapLine && !bossRow) continue;
            ++found;
            // The notices are all alike, so the font of the first one measures each of the rows.
            const GameFontPtr font = mapLine ? status : BossNotice::notices.elementAt(0)->rowFont();
            const float w = float(font->stringWidth(c.text));
            // The map line starts 5 pixels from the left edge, while the boss rows are
            // right-aligned and end at 510, 2 pixels inside the screen. Only the vertical place is
            // taken from the recording; the width comes from the font.
            const float left = mapLine ? 5 : 510 - w;
            const Box line{left, c.rect.y / 2, left + w, c.rect.y / 2 + float(font->getHeight())};
            EXPECT_FALSE(meets(bar, line)) << "the bar " << bar.left << "," << bar.top << "-" << bar.right << ","
                                           << bar.bottom << " over \"" << c.text << "\" at " << line.left << ","
                                           << line.top;
        }
        // Without this count the test would also pass if no line had been recognised, as nothing
        // would then have been compared.
        EXPECT_GE(found, 1 + rows);
        if (rows == 0) {
            EXPECT_GE(bar.top, 80) << "below the map line, not over it";
        }
    }
    // Notices are shared state; left in place, they would push down what the next test paints.
    BossNotice::notices.removeAllElements();
    me->focusCharacter.reset();
}

// The focused monster's line keeps clear of the boss rows at the top right, which the race's
// bar pushes down onto its place, and of the map line at the left.
TEST_F(AssistOverlayTest, AFocusedMonstersLineKeepsBelowTheBossRows) {
    useEngineFonts();
    GameCanvas::screenWidth = 512;
    GameCanvas::screenHeight = 300;
    // On the boss's own map its rows take the wider font; an old sighting the longest text.
    TileMap::mapNames = {"", "Green Meadow", "Old Quarry"};
    TileMap::mapId = 2;
    TileMap::mapName = "Old Quarry";
    auto slime = std::make_shared<MonsterTemplate>();
    slime->id = 0;
    slime->name = "Slime";
    Monster::monsterTemplates = {slime};
    auto m = std::make_shared<Monster>();
    m->hp = 120;
    m->maxHp = 150;
    m->monsterState = Monster::STAND;
    const CharacterPtr me = Character::myCharacter();
    me->focusMonster = m;
    struct Box {
        float left, top, right, bottom;
    };
    const auto meets = [](const Box& a, const Box& b) {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    };
    // The number of rows moves the line, so several are tried: none for its normal place, then up
    // to five.
    for (const int rows : {0, 1, 3, 5}) {
        SCOPED_TRACE(std::to_string(rows) + " boss rows");
        BossNotice::notices.removeAllElements();
        for (int i = 0; i < rows; ++i) {
            BossNotice::offer(std::string(BossNoticeTexts::PREFIX_2) + "Stone Golem" + BossNoticeTexts::SIGHT_PHRASE_1 +
                              "Old Quarry");
        }
        // Comes after the offers, so the sightings have grown old by the time they are painted.
        // Moved ahead of them, it would leave them fresh and their texts shorter.
        clock().advance(70'000);
        renderer.clear();
        AssistController::paintAssistOverlay(*g);
        const GameFontPtr font = AssistController::highlightFont();
        std::vector<Box> target, others;
        for (const RecordedCall& c : renderer.calls()) {
            if (c.op != RecordedCall::Op::DrawText) continue;
            if (c.text.rfind("Slime ", 0) == 0) {
                const float w = float(font->stringWidth(c.text));
                // The monster's line is centred on 256, half the screen width, so its box reaches
                // half the text width to each side.
                target.push_back({256 - w / 2, c.rect.y / 2, 256 + w / 2, c.rect.y / 2 + float(font->getHeight())});
            } else if (c.text.rfind("Stone Golem", 0) == 0) {
                const GameFontPtr row = BossNotice::notices.elementAt(0)->rowFont();
                const float w = float(row->stringWidth(c.text));
                // The rows end at 510 and grow to the left, so a wider font or a longer text
                // brings them closer to the centred line.
                others.push_back({510 - w, c.rect.y / 2, 510, c.rect.y / 2 + float(row->getHeight())});
            }
        }
        // Exactly one is needed: with none, target[0] below would not exist.
        ASSERT_EQ(target.size(), 1u);
        // Makes sure that all the offered rows were recognised, so that none escapes the
        // comparison.
        EXPECT_GE(others.size(), size_t(rows));
        for (const Box& row : others) {
            EXPECT_FALSE(meets(target[0], row)) << "the monster's line at " << target[0].top << " over a boss row at "
                                                << row.top;
        }
        if (rows == 0) {
            // Moving down is only for making room: without rows the line must stay at logical y
            // 62.
            EXPECT_FLOAT_EQ(target[0].top, 62) << "its own place when nothing is there";
        }
    }
    // Notices, focus, templates and map names are all static and are emptied here, the focus again
    // before the templates it needs.
    BossNotice::notices.removeAllElements();
    me->focusMonster.reset();
    Monster::monsterTemplates.clear();
    TileMap::mapNames.clear();
}

}  // namespace
}  // namespace rpg
