#include "e2e/MainRoadFixture.h"

#include "store/FormatUtil.h"
#include "store/SystemUtil.h"
#include "gfx/GameFont.h"
#include "text/UiText.h"

namespace rpg {
namespace {

// The HUD of the world with a skill bar of two skills: the touch layout hides a bar of one
// skill, so a second slot holds the demo's skill too, as a player with two skills sees it.
class HudSkillBarRoadTest : public MainRoadTest {
protected:
    struct Box {
        int32_t x, y, w, h;
        bool meets(const Box& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
    };
    // The clock's line as it is drawn now.
    static Box clockBox() {
        const std::string time = FormatUtil::formatClockTime(SystemUtil::currentTimeMillis() + GameScreen::clockOffset);
        return {GameScreen::clockX(), GameCanvas::screenHeight - 65, GameFont::font03->stringWidth(time),
                GameFont::font03->getHeight()};
    }
    // The first slot of the computer's bar that the clock's line covers, or -1.
    static int coveredSlot() {
        const Box clock = clockBox();
        for (size_t i = 0; i < GameScreen::skillSlotOffsetsX.size() && i < size_t(GameScreen::SKILL_BAR_LENGTH); ++i) {
            const Box slot{GameScreen::skillBarX + GameScreen::skillSlotOffsetsX[i] - 1, GameScreen::skillSlotOffsetsY[i] - 1,
                           GameScreen::skillSlotSize - 10, GameScreen::skillSlotSize - 10};
            if (clock.meets(slot)) return int(i);
        }
        return -1;
    }
};

TEST_F(HudSkillBarRoadTest, TheClockKeepsClearOfTheBarsSecondRow) {
    ASSERT_EQ(walkIntoTheMeadow(), "");
    ASSERT_EQ(UiText::clockSetting, GameScreen::CLOCK_SHOWN);
    ASSERT_TRUE(GameFont::font03);
    // One skill: the bar stands off the screen, and the clock at its place by the left edge.
    EXPECT_LT(GameScreen::skillBarX, 0);
    EXPECT_EQ(GameScreen::clockX(), GameScreen::CLOCK_X);
    ASSERT_GE(GameScreen::skillBar1.size(), 2u);
    ASSERT_TRUE(GameScreen::skillBar1[0]);
    GameScreen::skillBar1[1] = GameScreen::skillBar1[0];
    ASSERT_TRUE(runUntil([] { return GameScreen::skillBarX >= 0; }));
    for (int i = 0; i < 5; ++i) client->tick();
    shoot("h01-skill-bar");
    EXPECT_EQ(coveredSlot(), -1) << "the clock at x " << clockBox().x;
    // Right of the bar, and above the menu button in the middle of the bottom.
    EXPECT_GE(clockBox().x, GameScreen::skillBarX + 5 * GameScreen::skillSlotSize);
    const std::shared_ptr<Command> menu = GameScreen::getInstance()->centreCommand;
    ASSERT_TRUE(menu);
    EXPECT_FALSE(clockBox().meets({menu->x, menu->y, menu->width, menu->height}));
}

}  // namespace
}  // namespace rpg
