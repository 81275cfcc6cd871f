/*
 * Steps the HUD's animations by hand and checks the numbers they leave behind, with nothing
 * painted. Two separate time sources drive them: the fixture's clock in milliseconds and
 * GameCanvas::tickCount, and a test moves whichever one its animation needs. Much of the state
 * sits in static members of GameScreen and Character, so what one call puts in a list or slot
 * affects the next call. The expected values therefore depend on the order of the calls as well as
 * on their arguments.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../support/TestFixture.h"
#include "app/GameCanvas.h"
#include "core/StaticReset.h"
#include "gfx/GameFont.h"
#include "model/Character.h"
#include "core/GameMath.h"
#include "screens/GameScreen.h"
#include "screens/TimedEffectIcon.h"

namespace rpg {
namespace {

class HudAnimationsTest : public test::RecordingTest {
protected:
    void SetUp() override {
        RecordingTest::SetUp();
        screen = GameScreen::getInstance();
        GameCanvas::tickCount = 0;
    }

    // One tick of the game clock and the icons' steps, as the update walks the lists.
    void tickIcons() {
        // 20 ms a tick makes 50 ticks a second, which the tests below rely on when they count
        // seconds.
        clock().advance(20);
        // The size is read again on each pass because a step can take its own icon out of the
        // list.
        for (int32_t i = 0; i < Character::timedIcons.size(); ++i) Character::timedIcons.elementAt(i)->step();
        for (int32_t i = 0; i < GameScreen::timedTexts.size(); ++i) GameScreen::timedTexts.elementAt(i)->step();
    }

    std::shared_ptr<GameScreen> screen;
};

// --- the eased HP and MP values ---------------------------------------------------------

TEST_F(HudAnimationsTest, ShownHpFallsByHalvesThenOnesAndRisesAtOnce) {
    const auto own = Character::myCharacter();
    screen->shownHp = 100;
    own->hp = 40;
    std::vector<int64_t> shown{screen->shownHp};
    for (int t = 0; t < 8; ++t) {
        screen->updateHpMpEasing();
        shown.push_back(screen->shownHp);
    }
    // Each fall is half the gap, rounded down, but at least 1: from 100 the gap of 60 gives 70, 30
    // gives 55, and 15 gives 48. At 41 half the gap would be 0, so the minimum brings it to 40,
    // where it rests.
    EXPECT_EQ(shown, (std::vector<int64_t>{100, 70, 55, 48, 44, 42, 41, 40, 40}));
    // A rise is not eased: one update takes the shown value from 40 straight to 90.
    own->hp = 90;
    screen->updateHpMpEasing();
    EXPECT_EQ(screen->shownHp, 90);
}

TEST_F(HudAnimationsTest, AFlashHoldsTheShownValueForTwentyTicks) {
    const auto own = Character::myCharacter();
    screen->shownHp = 100;
    screen->shownMp = 50;
    own->hp = 40;
    own->mp = 10;
    screen->hpFlash = true;
    screen->hpFlashTicks = 0;
    for (int t = 0; t < 20; ++t) {
        // The check comes before the update, so the twentieth update is the one that ends the
        // flash. It still leaves 100 on show; the halving to 70 starts with the call after it.
        EXPECT_EQ(screen->shownHp, 100) << t;
        screen->updateHpMpEasing();
    }
    // The MP bar has its own pause, not running here.
    EXPECT_EQ(screen->shownMp, 10);
    EXPECT_FALSE(screen->hpFlash);
    EXPECT_EQ(screen->hpFlashTicks, 0);
    EXPECT_EQ(screen->shownHp, 100);
    screen->updateHpMpEasing();
    EXPECT_EQ(screen->shownHp, 70);
}

// --- timed icons and lines --------------------------------------------------------------

TEST_F(HudAnimationsTest, AnIconCountsDownAndLeavesAtItsLastSecond) {
    struct Case {
        int32_t seconds;
        int32_t leavesAtSecond;
    };
    // A label in minutes changes one second after the start. So 120 shows "2m" for 1 second, "1m"
    // for 60, then counts 60 down to 1, leaving at 1 + 60 + 60 = 121. 61 spends 1 second on "1m"
    // and 60 on the countdown.
    for (const Case c : {Case{5, 5}, Case{120, 121}, Case{61, 61}}) {
        Character::timedIcons.removeAllElements();
        auto icon = std::make_shared<TimedEffectIcon>(7, c.seconds);
        Character::timedIcons.addElement(icon);
        // texts[n] is the label after n seconds, with the starting label at 0.
        std::vector<std::string> texts{icon->iconTimeText()};
        int32_t second = 0;
        // The bound of 200 lies above the longest case, 121, and ends the loop if an icon never
        // leaves.
        while (Character::timedIcons.size() > 0 && second < 200) {
            for (int t = 0; t < 50; ++t) tickIcons();
            second += 1;
            // No label is taken once the icon is gone, so the 5-second case gives five labels and
            // no "0s".
            if (Character::timedIcons.size() > 0) texts.push_back(icon->iconTimeText());
        }
        EXPECT_EQ(second, c.leavesAtSecond) << c.seconds;
        if (c.seconds == 5) {
            EXPECT_EQ(texts, (std::vector<std::string>{"5s", "4s", "3s", "2s", "1s"}));
        }
        if (c.seconds == 120) {
            EXPECT_EQ(texts[0], "2m");
            EXPECT_EQ(texts[1], "1m");  // 60 seconds of the first minute
            EXPECT_EQ(texts[61], "60s");  // the last minute counted as 60 seconds
            EXPECT_EQ(texts[62], "59s");
        }
        if (c.seconds == 61) {
            EXPECT_EQ(texts[0], "1m");
            EXPECT_EQ(texts[1], "60s");
        }
    }
}

TEST_F(HudAnimationsTest, ASecondIsCountedAtMostOncePerTick) {
    auto icon = std::make_shared<TimedEffectIcon>(7, 10);
    Character::timedIcons.addElement(icon);
    // Five seconds pass between two steps, yet the step takes off one. The other four are not made
    // up later: the second call at the same clock time changes nothing.
    clock().advance(5000);
    icon->step();
    EXPECT_EQ(icon->secondsLeft, 9);
    icon->step();
    EXPECT_EQ(icon->secondsLeft, 9);  // the mark moved to now
}

TEST_F(HudAnimationsTest, TextLinesEndlessProgressAndRestart) {
    auto endless = std::make_shared<TimedEffectIcon>();
    // A time of -1 means no end: the line has an empty time text and is still listed after 500
    // ticks, which is 10 seconds.
    endless->setTextLine(3, "Event", -1);
    GameScreen::timedTexts.addElement(endless);
    EXPECT_EQ(endless->lineTimeText(), "");
    for (int t = 0; t < 500; ++t) tickIcons();
    EXPECT_EQ(GameScreen::timedTexts.size(), 1);
    EXPECT_TRUE(TimedEffectIcon::hasTextLine(3));

    // Only the low byte of a line's id counts; 14 is the progress bar.
    auto bar = std::make_shared<TimedEffectIcon>();
    // 256 + 14 is 270, whose low byte is 14.
    bar->setTextLine(256 + 14, "x", 10);
    EXPECT_TRUE(bar->isProgressBar);
    EXPECT_EQ(bar->iconId, 14);

    // A zero total keeps the percent at 100; a restart keeps the total.
    auto zero = std::make_shared<TimedEffectIcon>(1, 0);
    clock().advance(1000);
    zero->step();
    EXPECT_EQ(zero->percentLeft, 100);
    auto icon = std::make_shared<TimedEffectIcon>(2, 10);
    // The percent is measured against the total from construction, so it can pass 100: after one
    // second 19 of 10 seconds are left, which is 190.
    icon->restart(20);
    EXPECT_EQ(icon->totalSeconds, 10);
    clock().advance(1000);
    icon->step();
    EXPECT_EQ(icon->percentLeft, 190);

    // An id that is not listed gives null, so a caller has to test the result.
    EXPECT_EQ(TimedEffectIcon::findIcon(9), nullptr);
    EXPECT_EQ(TimedEffectIcon::findTextLine(9), nullptr);
}

// --- floating texts ---------------------------------------------------------------------

TEST_F(HudAnimationsTest, FloatingTextSlotsAndTheirLimits) {
    // The texts stand 100 apart, too far to affect each other, so each gets the basic limit of 10.
    // With all five slots busy, the sixth is dropped and overwrites none of them.
    for (int i = 0; i < 5; ++i) GameScreen::addFloatingText("t" + std::to_string(i), 100 * i, 50, 0, -2, 1);
    GameScreen::addFloatingText("sixth", 0, 50, 0, -2, 1);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(GameScreen::floatTextStrings[size_t(i)], "t" + std::to_string(i));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(GameScreen::floatTextLimit[size_t(i)], 10);

    struct Case {
        int32_t dx;        // x of the new text less the x of the busy ones
        int32_t direction;
        int32_t limit;
    };
    // Beside two busy texts with limits 10 and 20, in that slot order, a rising text ends at 30.
    for (const Case c : {Case{20, -2, 30}, Case{-20, -1, 30}, Case{21, -2, 10}, Case{0, 20, 10}}) {
        // Each case fills three slots and checks slots 1 and 2 by index, so it must start with all
        // of them free.
        resetAll();
        GameScreen::addFloatingText("a", 100, 50, 0, -2, 1);
        GameScreen::addFloatingText("b", 100, 50, 0, -2, 1);
        // The second text stands at the same place as the first, whose limit is 10, and so has to
        // rise 10 further.
        EXPECT_EQ(GameScreen::floatTextLimit[1], 20);
        GameScreen::addFloatingText("c", 100 + c.dx, 50, 0, c.direction, 1);
        EXPECT_EQ(GameScreen::floatTextLimit[2], c.limit) << c.dx << " " << c.direction;
        // Only the sign of the direction counts: -2 and -1 both give 5 up a tick, and 20 gives 5
        // down.
        EXPECT_EQ(GameScreen::floatTextDy[2], c.direction < 0 ? -5 : 5);
    }
}

TEST_F(HudAnimationsTest, AFloatingTextMovesThreeTimesThenStaysTwentyFiveTicks) {
    GameScreen::addFloatingText("hit", 10, 100, 2, -2, 3);
    std::vector<int32_t> ys;
    int32_t ticks = 0;
    // A travel of -1 marks a free slot.
    while (GameScreen::floatTextTravel[0] != -1 && ticks < 100) {
        GameScreen::updateFloatingTexts();
        ys.push_back(GameScreen::floatTextY[0]);
        ticks += 1;
    }
    EXPECT_EQ(ticks, 3 + 25);
    // A text still moves on the tick when its travel equals the limit. With 5 a tick and a limit
    // of 10 it moves at travel 0, 5 and 10, so three times and 15 in all.
    EXPECT_EQ(std::vector<int32_t>(ys.begin(), ys.begin() + 4), (std::vector<int32_t>{95, 90, 85, 85}));
    EXPECT_EQ(GameScreen::floatTextX[0], 0);  // cleared with the slot
    // A limit of 20 adds two moves.
    GameScreen::addFloatingText("a", 10, 100, 0, -2, 3);
    GameScreen::addFloatingText("b", 10, 100, 0, -2, 3);
    int32_t moves = 0;
    // Ten ticks cover the five moves, at travel 0 to 20, and end long before the slot is freed
    // after the 25 ticks of rest.
    for (int t = 0; t < 10; ++t) {
        const int32_t before = GameScreen::floatTextY[1];
        GameScreen::updateFloatingTexts();
        if (GameScreen::floatTextY[1] != before) moves += 1;
    }
    EXPECT_EQ(moves, 5);
}

// --- hit sparks -------------------------------------------------------------------------

TEST_F(HudAnimationsTest, HitSparksUseTwoSlotsAndLiveSixSteps) {
    GameScreen::loadSparkImages();
    EXPECT_TRUE(GameScreen::addHitSpark(10, 20, -1));
    EXPECT_TRUE(GameScreen::addHitSpark(30, 40, 1));
    // With both slots busy a new spark is refused, and the result tells the caller so.
    EXPECT_FALSE(GameScreen::addHitSpark(50, 60, 1));
    EXPECT_EQ(GameScreen::sparkX[1], 30);
    std::vector<int32_t> frames;
    for (int t = 0; t < 5; ++t) {
        GameScreen::updateHitSparks();
        frames.push_back(GameScreen::sparkFrame[0]);
    }
    // The frame is half the age, rounded down: ages 1 to 5 give 0, 1, 1, 2, 2. The sixth step sets
    // the age to -1, which marks the slot free.
    EXPECT_EQ(frames, (std::vector<int32_t>{0, 1, 1, 2, 2}));
    // Five steps carry the spark 20 sideways, to the left for direction -1, and 5 up.
    EXPECT_EQ(GameScreen::sparkX[0], 10 - 20);
    EXPECT_EQ(GameScreen::sparkY[0], 15);
    GameScreen::updateHitSparks();
    EXPECT_EQ(GameScreen::sparkAge[0], -1);
    EXPECT_EQ(GameScreen::sparkAge[1], -1);
    // Slot 0 free, slot 1 busy: slot 0; slot 0 busy, slot 1 free: slot 1.
    GameScreen::sparkAge[1] = 3;
    EXPECT_TRUE(GameScreen::addHitSpark(1, 1, 1));
    EXPECT_EQ(GameScreen::sparkAge[0], 0);
    GameScreen::sparkAge[1] = -1;
    EXPECT_TRUE(GameScreen::addHitSpark(2, 2, 1));
    EXPECT_EQ(GameScreen::sparkX[1], 2);
}

// --- number draw ------------------------------------------------------------------------

TEST_F(HudAnimationsTest, TheNumberDrawShowsOnlyDigits) {
    for (uint64_t seed = 0; seed < 40; ++seed) {
        GameMath::random.setSeed(seed);
        screen->startNumberDraw("90909", "done");
        // 400 ticks of 20 ms are 8 seconds, so the twenty-second cut-off tested further down plays
        // no part here.
        for (int t = 0; t < 400 && screen->numberDrawTicks != 0; ++t) {
            for (int32_t d : screen->numberDrawDigits) ASSERT_TRUE(d >= 0 && d <= 9) << seed;
            screen->updateNumberDraw();
            GameCanvas::tickCount += 1;
            clock().advance(20);
        }
    }
}

TEST_F(HudAnimationsTest, TheFirstPositionSlowsOverSeventyTicksAndStopsOnItsTarget) {
    GameMath::random.setSeed(3);
    screen->startNumberDraw("305", "You won");
    EXPECT_EQ(screen->numberDrawTargets, (std::vector<int32_t>{3, 0, 5}));
    EXPECT_EQ(screen->numberDrawDelay, (std::vector<int32_t>{1, 1, 1}));
    // Starting at 1, the updates see ticks 1 to 70, which hold 14 multiples of five. That is what
    // raises the delay from 1 to 15.
    GameCanvas::tickCount = 1;
    int32_t ticks = 0;
    // The clock stands still in this test, so the draw can end only by its ticks and not by
    // running out of time.
    while (screen->numberDrawDelay[0] != 15) {
        screen->updateNumberDraw();
        GameCanvas::tickCount += 1;
        ticks += 1;
    }
    EXPECT_EQ(ticks, 70);  // 14 raises, one each 5 ticks
    while (screen->numberDrawIndex == 0) {
        screen->updateNumberDraw();
        GameCanvas::tickCount += 1;
    }
    EXPECT_EQ(screen->numberDrawDigits[0], 3);
    // A delay of -1 marks a position that has stopped.
    EXPECT_EQ(screen->numberDrawDelay[0], -1);
    // The position aiming at 0 never gets the extra slowing.
    while (screen->numberDrawIndex == 1) {
        EXPECT_EQ(screen->numberDrawExtraDelay[1], 0);
        screen->updateNumberDraw();
        GameCanvas::tickCount += 1;
    }
    EXPECT_EQ(screen->numberDrawDigits[1], 0);
}

TEST_F(HudAnimationsTest, ADrawThatRunsOverTwentySecondsSnapsAndEndsAHundredTicksLater) {
    // Reading stops at the first character that is not a digit, so the 4 after the letter is lost
    // too, though the draw still has four positions.
    screen->startNumberDraw("12a4", "message");
    // Positions after a letter keep 0 everywhere.
    EXPECT_EQ(screen->numberDrawTargets, (std::vector<int32_t>{1, 2, 0, 0}));
    EXPECT_EQ(screen->numberDrawDelay, (std::vector<int32_t>{1, 1, 0, 0}));
    screen->setBannerText("Draw!");
    for (int s = 0; s < 21; ++s) {
        // Slightly more than a second, so each update counts exactly one. The tick count stays
        // put, which leaves the time limit as the only thing that can finish the draw.
        clock().advance(1001);
        screen->updateNumberDraw();
    }
    EXPECT_EQ(GameScreen::numberDrawSeconds, 21);
    EXPECT_EQ(screen->numberDrawDigits, screen->numberDrawTargets);
    // The update that snaps the digits already takes the first tick off the closing 100.
    EXPECT_EQ(screen->numberDrawTicks, 99);
    // 98 more updates leave 1, and the banner must last until that final tick is used.
    for (int t = 0; t < 98; ++t) screen->updateNumberDraw();
    EXPECT_EQ(screen->bannerText, "Draw!");
    screen->updateNumberDraw();
    EXPECT_EQ(screen->numberDrawTicks, 0);
    EXPECT_EQ(screen->bannerText, "");
    EXPECT_EQ(GameScreen::numberDrawSeconds, 0);
}

// --- notice ticker ----------------------------------------------------------------------

TEST_F(HudAnimationsTest, TheTickerScrollsAndMeasuresInItsOwnFont) {
    GameFont::createFonts();
    ASSERT_TRUE(GameScreen::noticeFont());
    GameCanvas::screenWidth = 400;
    // The leading "!" marks the notice as urgent and is taken off before the text is measured.
    screen->addWorldNotice("!First notice");
    screen->addWorldNotice("A much longer second notice");
    EXPECT_TRUE(screen->urgentNotice);
    const int32_t firstWidth = GameScreen::noticeFont()->stringWidth("First notice");
    EXPECT_EQ(screen->noticeWidth, firstWidth);
    EXPECT_EQ(screen->noticeScrollX, 400);
    screen->updateNoticeTicker();
    EXPECT_EQ(screen->noticeScrollX, 398);
    int32_t ticks = 1;
    while (GameScreen::worldNotices.size() == 2) {
        screen->updateNoticeTicker();
        ticks += 1;
    }
    // Gone once its right end has passed the left edge.
    EXPECT_EQ(ticks, (400 + firstWidth) / 2 + 1);
    // The same update that drops a notice puts the next one at the right edge with its own width,
    // so no tick is spent on an old measure.
    EXPECT_EQ(screen->noticeScrollX, 400);
    EXPECT_EQ(screen->noticeWidth, GameScreen::noticeFont()->stringWidth("A much longer second notice"));
    while (GameScreen::worldNotices.size() == 1) screen->updateNoticeTicker();
    EXPECT_FALSE(screen->urgentNotice);
    EXPECT_FALSE(screen->noticeWidthKnown);
    // With no notices left, an update leaves the position at the right edge, ready for the next
    // one.
    screen->updateNoticeTicker();
    EXPECT_EQ(screen->noticeScrollX, 400);
}

}  // namespace
}  // namespace rpg
