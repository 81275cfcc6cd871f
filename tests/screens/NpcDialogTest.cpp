/*
 * Checks the NPC bubble and the dialogues built on it: size and place, lifetime, paging, queueing,
 * line markup, countdown, links, stars, scrolling and commands. The state is largely static and
 * shared: Character::npcDialog is the current dialogue, MapEffect::mapEffects holds the registered
 * bubbles, and openSpeech and openLongText point to the open texts. Time passes in two ways:
 * update() counts ticks and places the bubble, while the countdown follows the test clock. Since
 * that state is shared, several tests close or reset what they opened.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "app/Main.h"
#include "fx/InfoPanel.h"
#include "fx/MapEffect.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "model/Character.h"
#include "model/Npc.h"
#include "net/Log.h"
#include "screens/NpcDialog.h"
#include "support/TestFixture.h"
#include "text/UiText.h"
#include "ui/Command.h"
#include "screens/Menu.h"
#include "ui/Screen.h"
#include "ui/TouchScrollList.h"

namespace rpg {
namespace {

using Dialog = NpcDialog;
using StarKind = NpcDialog::StarKind;

// Fixes the canvas at 480 x 320, the size behind the expected positions, and catches links instead
// of opening them.
class NpcDialogTest : public test::RecordingTest {
protected:
    void SetUp() override {
        RecordingTest::SetUp();
        useScreen(480, 320);
        UiText::setLanguage(0);
        GameFont::createFonts();
        // The hook is static and captures this fixture, so it may be called only while the fixture
        // lives. Each test's set-up puts in its own.
        NpcDialog::openLink = [this](const std::string& url) { opened.push_back(url); };
    }
    // What counts in these tests is that the speaker is not null: a bubble with a speaker leaves
    // once it is no longer current, one without stays until its ticks run out.
    static NpcPtr speaker() { return std::make_shared<Npc>(-1, 0, 0, 0, -1, 77); }
    // Lets n ticks pass for this one bubble; the rest of the world does not move.
    static void updates(const std::shared_ptr<NpcDialog>& bubble, int n) {
        for (int i = 0; i < n; ++i) bubble->update();
    }
    // Being registered and being the current dialogue are separate: a bubble can be in this list
    // while Character::npcDialog points elsewhere.
    static bool registered(const std::shared_ptr<NpcDialog>& bubble) {
        return MapEffect::mapEffects.indexOf(bubble) >= 0;
    }

    // The addresses passed on to be opened. A refused link leaves no trace here.
    std::vector<std::string> opened;
};

// Texts of up to nine characters get a narrow box of 64 px. Longer ones take the canvas less 30,
// less another 60 while the menu shows, and at most 320: 480 - 30 = 450 is cut to 320, while 300 -
// 30 = 270 stays.
TEST_F(NpcDialogTest, BubbleWidthFollowsTheCanvasTheMenuAndShortTexts) {
    const std::string longText = "A rather long sentence that needs more than one line of the bubble.";
    const struct {
        int w, h;
        bool menuShown;
        std::string text;
        int width;
    } rows[] = {
        {480, 320, false, "123456789", 64},      // 9 characters
        {480, 320, false, "ÄÖÜäöüßéè", 64},      // counted in code points, not bytes
        {480, 320, false, "1234567890", 320},    // capped at 320
        {300, 320, false, longText, 270},        // canvas less 30
        {300, 320, true, longText, 210},         // and less the menu while it shows
        {128, 160, false, "123", 128},           // the 128 px canvas takes the whole width
        {128, 160, false, longText, 128},
    };
    for (const auto& r : rows) {
        useScreen(r.w, r.h);
        // The bubble reads the open menu while it is being created, so the menu must be set before
        // createBubble().
        GameCanvas::menu = Menu::create();
        GameCanvas::menu->isOpen = r.menuShown;
        const auto bubble = Dialog::createBubble(r.text, 100, speaker());
        EXPECT_EQ(bubble->width, r.width) << r.text << " on " << r.w;
        // The text wraps 10 px narrower than the box, and each line adds 12 px to a fixed 25 px.
        EXPECT_EQ(bubble->lines, GameFont::font17->wrapToArray(r.text, r.width - 10)) << r.text;
        EXPECT_EQ(bubble->height, int(bubble->lines.size()) * 12 + 25) << r.text;
    }
}

// The limits fit a cap of the canvas height less 80: 150 gives 70. For 90 and 60 that would be 10
// and -20, so the empty box of 25 takes over.
TEST_F(NpcDialogTest, BubbleHeightIsCappedByTheCanvasButNeverBelowTheEmptyBox) {
    std::string text;
    // Sixty words make the natural height larger than the caps of the low canvases; on 320 the
    // text still fits, marked by -1 in the table.
    for (int i = 0; i < 60; ++i) text += "word ";
    const struct {
        int h, height;
    } rows[] = {{320, -1}, {150, 70}, {90, 25}, {60, 25}};
    for (const auto& r : rows) {
        useScreen(480, r.h);
        const auto bubble = Dialog::createBubble(text, 100, speaker());
        const int natural = int(bubble->lines.size()) * 12 + 25;
        EXPECT_EQ(bubble->height, r.height < 0 ? natural : r.height) << "canvas height " << r.h;
    }
}

// Covers the ways a bubble ends: replaced by a newer one, out of ticks without a speaker, and out
// of ticks while current.
TEST_F(NpcDialogTest, AnewBubbleIsCurrentAndRegisteredAndTheOldSpeakerBubbleLeaves) {
    const auto first = Dialog::createBubble("first", 100, speaker());
    EXPECT_EQ(Character::npcDialog, first);
    EXPECT_TRUE(registered(first));
    const auto second = Dialog::createBubble("second", 100, speaker());
    // The replaced bubble is still registered until its own next update, where it notices that it
    // is not the current one.
    first->update();
    EXPECT_FALSE(registered(first)) << "a speaker's bubble that is no longer current removes itself";
    EXPECT_TRUE(registered(second));
    // A bubble without a speaker stays until its ticks run out.
    const auto lone = Dialog::createBubble("lone", 3, nullptr);
    // Takes away its place as current dialogue, to show that a bubble without a speaker does not
    // leave for that reason. With 3 ticks it survives two updates and goes on the third.
    Character::npcDialog.reset();
    updates(lone, 2);
    EXPECT_TRUE(registered(lone));
    lone->update();
    EXPECT_FALSE(registered(lone));
    // A current bubble whose ticks run out is no longer the open dialogue.
    const auto timed = Dialog::createBubble("timed", 1, speaker());
    // The single tick is used up here, and the bubble has to clear Character::npcDialog as well as
    // leave the list.
    timed->update();
    EXPECT_FALSE(registered(timed));
    EXPECT_FALSE(Character::npcDialog);
}

// A menu that opens, or an NPC's entry that is chosen, empties the effect lists; the
// bubble that was the open dialogue goes with them, so the HUD and the world's input come
// back (left set, nothing would ever count the bubble down again).
TEST_F(NpcDialogTest, EmptyingTheEffectListsEndsTheDialogueOfABubbleInThem) {
    // A registered bubble is also the current dialogue, so emptying the lists must reset both.
    const auto bubble = Dialog::createBubble("hello", 100, speaker());
    Dialog::clearMapEffects();
    EXPECT_FALSE(registered(bubble));
    EXPECT_FALSE(Character::npcDialog);
    // A dialogue that is not one of the lists' bubbles stays open.
    const auto kept = std::make_shared<Dialog>();
    // Made directly and not through createBubble(), so it is current without being registered.
    Character::npcDialog = kept;
    Dialog::clearMapEffects();
    EXPECT_EQ(Character::npcDialog, kept);
    // The pointer is static; left set, the next test would begin with a dialogue open.
    Character::npcDialog.reset();
}

// The guard keeps a key press meant for one page from skipping the next, so its count has to start
// again on each page.
TEST_F(NpcDialogTest, TheNextCommandIsGuardedForTenUpdatesOnEveryPage) {
    Dialog::showSpeech("one<page>two<page>three", Dialog::LONG_TICKS, speaker());
    EXPECT_TRUE(Character::inputBlocked);
    auto page = Dialog::openSpeech;
    ASSERT_TRUE(page && page->nextCommand);
    // Fetched once and used for the whole speech: the pages must share this command and not get
    // new ones.
    const auto next = page->nextCommand;
    for (int expected = 0; expected < 3; ++expected) {
        page = Dialog::openSpeech;
        ASSERT_TRUE(page);
        EXPECT_EQ(page->pageIndex, expected);
        const std::string texts[] = {"one", "two", "three"};
        EXPECT_EQ(page->lines, std::vector<std::string>{texts[expected]});
        EXPECT_EQ(page->nextCommand, next) << "one command pages through";
        EXPECT_EQ(next->caption, UiText::nextCaption) << "the several-pages caption, also on the last page";
        // Nine updates are one too few, so the action must leave the page open. The tenth update
        // below lifts the guard, and the same action then moves on or, on the third page, closes
        // the speech.
        updates(page, 9);
        next->performAction();
        EXPECT_EQ(Dialog::openSpeech, page) << "fired within ten updates of the page: ignored";
        page->update();
        next->performAction();
    }
    // Closing the last page must release everything together; a blocked input left behind would
    // freeze the player.
    EXPECT_FALSE(Dialog::openSpeech);
    EXPECT_FALSE(Character::npcDialog);
    EXPECT_FALSE(Character::inputBlocked);
    // A speech of one page has the other caption.
    Dialog::showSpeech("only", Dialog::LONG_TICKS, speaker());
    EXPECT_EQ(Dialog::openSpeech->nextCommand->caption, UiText::okCaption);
}

// There is room for just one waiting speech: third overwrites second, which is never shown.
TEST_F(NpcDialogTest, QueueKeepsOnlyTheLastSpeechAndOpensItWhenTheOpenOneCloses) {
    Dialog::queueSpeech("first", speaker());
    ASSERT_TRUE(Dialog::openSpeech) << "nothing open: the speech opens at once";
    const auto open = Dialog::openSpeech;
    Dialog::queueSpeech("second", speaker());
    Dialog::queueSpeech("third", speaker());
    EXPECT_EQ(Dialog::openSpeech, open);
    // Gets past the ten-update guard; without it the action would be ignored and the queue not
    // opened.
    updates(open, 10);
    open->nextCommand->performAction();
    ASSERT_TRUE(Dialog::openSpeech);
    EXPECT_EQ(Dialog::openSpeech->lines, std::vector<std::string>{"third"});
    EXPECT_FALSE(Dialog::queuedText);
    // The queued speech opens in the same step that closes the first, so input is blocked again
    // and does not stay free.
    EXPECT_TRUE(Character::inputBlocked);
}

// One line of text is split at its ~ marks into font code, optional alignment and text. The rows
// cover the accepted forms, the refused ones, and what each does to the font carried on to the
// next line.
TEST_F(NpcDialogTest, MarkupLinesTable) {
    const struct {
        std::string line;
        int fontBefore, fontAfter;
        bool drawn, rule, countdown;
        int alignment;
        std::string text;
    } rows[] = {
        {"plain words", -1, -1, true, false, false, 0, "plain words"},
        {"<hr>", 3, 3, true, true, false, 0, ""},
        {"<hr> trailing text", 3, 3, true, true, false, 0, ""},
        {"~3~1~Right", -1, 3, true, false, false, 1, "Right"},
        {"~4~2~Centre", -1, 4, true, false, false, 2, "Centre"},
        {"~5~Three fields", -1, 5, true, false, false, 2, "Three fields"},
        {"~1~0~Left is not an alignment", -1, 1, false, false, false, 0, "Left is not an alignment"},
        {"~1~x~Bad alignment", -1, 1, false, false, false, -1, "Bad alignment"},
        {"~zz~2~Unknown code", 4, -1, true, false, false, 2, "Unknown code"},
        {"~7", 4, 4, false, false, false, 0, ""},             // missing fields: nothing, font kept
        {"~1~2~a~b", 4, 4, false, false, false, 0, ""},       // too many fields
        {"%d %s ~2~x", -1, -1, true, false, false, 0, "%d %s ~2~x"},  // markers only at the start
        {"<time>30|left", -1, -1, true, false, true, 2, "30|left"},
    };
    for (const auto& r : rows) {
        int font = r.fontBefore;
        // The font is passed by reference and updated. A refused alignment still changes it (-1
        // becomes 1), a wrong number of fields keeps it (4 stays 4), and a code that is not a
        // number sets it to -1.
        const NpcDialog::StyledLine s = NpcDialog::styleOf(r.line, font);
        EXPECT_EQ(font, r.fontAfter) << r.line;
        EXPECT_EQ(s.drawn, r.drawn) << r.line;
        EXPECT_EQ(s.rule, r.rule) << r.line;
        EXPECT_EQ(s.countdown, r.countdown) << r.line;
        // Alignment and text are compared just for lines drawn as text; for rules and undrawn
        // lines those two columns of the table are not checked.
        if (s.drawn && !s.rule) {
            EXPECT_EQ(s.alignment, r.alignment) << r.line;
            EXPECT_EQ(s.text, r.text) << r.line;
        }
    }
}

// The same code can mean different fonts in the two places: 0 is slot 6 in a bubble and slot 3 in
// the mission list.
TEST_F(NpcDialogTest, FontCodesOfTheBubbleAndOfTheMissionList) {
    const struct {
        int code, slot;
    } bubble[] = {{0, 6}, {1, 8}, {2, 2}, {3, 17}, {4, 19}, {5, 18}, {7, 1}, {8, 4}, {-1, 11}, {6, 11}, {9, 11}, {-7, 11}};
    for (const auto& r : bubble) EXPECT_EQ(NpcDialog::bubbleFont(r.code), GameFont::slot(r.slot)) << r.code;
    // Stands for the font of the line before. Codes the mission list does not know, here 3 and 8,
    // must hand it back, while -1 has a font of its own.
    const GameFontPtr previous = GameFont::slot(30);
    const struct {
        int code, slot;
    } mission[] = {{0, 3}, {1, 8}, {2, 1}, {-1, 20}, {3, 30}, {8, 30}};
    for (const auto& r : mission) EXPECT_EQ(NpcDialog::richTextFont(r.code, previous), GameFont::slot(r.slot)) << r.code;
    // The seconds are the part before the bar. A number too large for 32 bits counts as not parsed
    // and gives 0, not a wrapped value.
    EXPECT_EQ(NpcDialog::countdownSecondsOf("45|left"), 45);
    EXPECT_EQ(NpcDialog::countdownSecondsOf("abc|left"), 0) << "a countdown that does not parse shows 0";
    EXPECT_EQ(NpcDialog::countdownSecondsOf("99999999999|x"), 0);
}

// The seconds come from the clock at each paint, not from the number of paints or updates: at 999
// ms it still shows 30, at 1000 ms 29, at 2000 ms 28.
TEST_F(NpcDialogTest, ACountdownOfThirtyShowsTwentyNineOneSecondLater) {
    const auto bubble = Dialog::createBubble("Hurry!\n<time>30|left to go", 100, speaker());
    bubble->update();
    bubble->paint(*g);
    EXPECT_EQ(bubble->countdownSeconds, 30);
    clock().advance(999);
    bubble->paint(*g);
    EXPECT_EQ(bubble->countdownSeconds, 30);
    clock().advance(1);
    bubble->paint(*g);
    EXPECT_EQ(bubble->countdownSeconds, 29);
    // A bubble's box is painted with the countdown's text in it: the fonts draw it.
    clock().advance(1000);
    bubble->paint(*g);
    EXPECT_EQ(bubble->countdownSeconds, 28);
}

// Two independent rules: the link decides whether it is opened, the platform whether the text
// stays. On the desktop the text closes even when the link is refused; on the phone it stays even
// then.
TEST_F(NpcDialogTest, TheLinkOpensOnlyHttpAndLeavesThePhoneLongTextOpen) {
    const struct {
        bool desktop;
        std::string link;
        bool opens, stays;
    } rows[] = {
        {false, "https://example.org/news", true, true},
        {true, "https://example.org/news", true, false},
        {true, "http://example.org", true, false},
        {false, "file:///etc/passwd", false, true},
        {true, "javascript:alert(1)", false, false},
        {true, "https://a b", false, false},
    };
    for (const auto& r : rows) {
        opened.clear();
        Main::isPC = r.desktop;
        Dialog::showLongText("Read the news", Dialog::LONG_TICKS, speaker());
        const auto text = Dialog::openLongText;
        ASSERT_TRUE(text);
        // Calls the action as the link command would, with the address as a boxed text.
        text->perform(Dialog::ACTION_LINK, std::make_shared<BoxedText>(r.link));
        EXPECT_EQ(opened.size(), r.opens ? 1u : 0u) << r.link;
        EXPECT_EQ(Dialog::openLongText != nullptr, r.stays) << r.link << (r.desktop ? " desktop" : " phone");
        // Input must be blocked exactly as long as the text is open.
        EXPECT_EQ(Character::inputBlocked, r.stays) << r.link;
        // The phone rows leave the text open, so it is closed here and the next row starts with
        // none.
        if (Dialog::openLongText) Dialog::openLongText->perform(Dialog::ACTION_CLOSE, nullptr);
        EXPECT_FALSE(Dialog::openLongText);
        EXPECT_FALSE(Dialog::longTextScroll);
    }
}

// The panel and the long text must not show together, so opening switches the panel off and
// closing has to switch it on again.
TEST_F(NpcDialogTest, TheLongTextHidesTheInfoPanelUntilItCloses) {
    const auto panel = InfoPanel::getInstance();
    Dialog::showLongText("Line\nLine\nLine", Dialog::LONG_TICKS, speaker());
    EXPECT_FALSE(panel->enabled);
    Dialog::openLongText->update();
    EXPECT_FALSE(panel->enabled);
    ASSERT_TRUE(Dialog::longTextScroll);
    // The scroll list works in lines: three lines of 12 px each.
    EXPECT_EQ(Dialog::longTextScroll->itemSize, 12);
    EXPECT_EQ(Dialog::longTextScroll->itemCount, 3);
    Dialog::openLongText->perform(Dialog::ACTION_CLOSE, nullptr);
    EXPECT_TRUE(panel->enabled);
}

// Three cases in order of precedence: an open menu, then soft key buttons, then the plain bottom
// edge. The position is worked out in update(), so each change needs one before it shows.
TEST_F(NpcDialogTest, PlacementOverTheMenuAndTheSoftKeys) {
    const auto bubble = Dialog::createBubble("Hello there, traveller", 100, speaker());
    bubble->update();
    EXPECT_EQ(bubble->x, 480 / 2 - bubble->width / 2 - 1);
    EXPECT_EQ(bubble->y, 320 - bubble->height - 5) << "no buttons: 5 above the bottom";
    EXPECT_EQ(bubble->buttonLift, 0);
    bubble->secondCommand = std::make_shared<Command>("Close", bubble, Dialog::ACTION_CLOSE, nullptr);
    bubble->update();
    // With a command present the gap below grows from 5 to 20 px, to make room for the buttons.
    EXPECT_EQ(bubble->y, 320 - bubble->height - 20);
    EXPECT_EQ(bubble->buttonLift, 5);
    GameCanvas::menu = Menu::create();
    GameCanvas::menu->isOpen = true;
    // Set by hand, so the expected place does not depend on the menu's own layout. The second
    // command is still there, yet the menu wins and the lift returns to 0.
    GameCanvas::menu->menuY = 200;
    bubble->update();
    EXPECT_EQ(bubble->y, 200 - bubble->height) << "above the open menu";
    EXPECT_EQ(bubble->buttonLift, 0);
}

// Stars stand 20 px apart and each row is centred by itself, so its first star lies 10 * (n - 1)
// left of the centre: 20 for three stars, 40 for five, 30 for four.
TEST_F(NpcDialogTest, StarRowsAndTheirImages) {
    const auto bubble = Dialog::createBubble("An item", 100, nullptr);
    bubble->update();
    const int centre = bubble->x + (bubble->width + 2) / 2;
    bubble->starCount = 3;
    bubble->filledStars = 2;
    auto slots = bubble->starSlots();
    ASSERT_EQ(slots.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(slots[size_t(i)].x, centre - 20 + 20 * i);
        EXPECT_EQ(slots[size_t(i)].y, bubble->y + bubble->height - 13);
    }
    EXPECT_EQ(slots[0].kind, StarKind::Filled);
    EXPECT_EQ(slots[2].kind, StarKind::Empty);
    // Nine stars: five on top, four below; filled from slot 7 on take the second image;
    // marked slots past the filled ones take the marked image.
    bubble->starCount = 9;
    // Eight filled stars are slots 0 to 6 in the first image and slot 7 in the second. Slot 8 is
    // not filled, so its mark decides.
    bubble->filledStars = 8;
    bubble->markedStars[8] = true;
    slots = bubble->starSlots();
    ASSERT_EQ(slots.size(), 9u);
    EXPECT_EQ(slots[0].y, bubble->y + bubble->height - 17);
    EXPECT_EQ(slots[4].y, bubble->y + bubble->height - 17);
    EXPECT_EQ(slots[5].y, bubble->y + bubble->height - 8);
    EXPECT_EQ(slots[0].x, centre - 40);
    EXPECT_EQ(slots[5].x, centre - 30);
    const StarKind kinds[] = {StarKind::Filled, StarKind::Filled, StarKind::Filled, StarKind::Filled, StarKind::Filled,
                              StarKind::Filled, StarKind::Filled, StarKind::SecondFilled, StarKind::Marked};
    for (size_t i = 0; i < 9; ++i) EXPECT_EQ(slots[i].kind, kinds[i]) << i;
}

// Keys scroll by lines of 12 px, a drag by pixels, and both change the same static offset.
TEST_F(NpcDialogTest, KeyScrollStaysInItsRangeAndTheDragIsMeasuredFromTheBubbleTop) {
    const auto bubble = Dialog::createBubble("Item text that scrolls", 100, nullptr);
    bubble->keyScroll = true;
    // The range is set by hand to a value that is not a multiple of 12, so the upper stop shows:
    // 24 + 60 is cut to 30, and 30 - 108 to 0.
    bubble->maxKeyScroll = 30;
    bubble->update();
    bubble->scrollLines(2);
    EXPECT_EQ(Dialog::keyScrollOffset, 24);
    bubble->scrollLines(5);
    EXPECT_EQ(Dialog::keyScrollOffset, 30);
    bubble->scrollLines(-9);
    EXPECT_EQ(Dialog::keyScrollOffset, 0);
    // A drag above the bubble's top (inside 0 .. height of the screen) does not scroll.
    GameCanvas::pointerDown = true;
    GameCanvas::pointerX = bubble->x + 5;
    // The x lies inside the bubble but the y far above it, since the bubble sits at the bottom.
    // Moving from 5 to 1 would scroll by 4 if the height were measured from the top of the screen.
    GameCanvas::pointerY = 5;
    bubble->handleInput();
    GameCanvas::pointerY = 1;
    bubble->handleInput();
    EXPECT_EQ(Dialog::keyScrollOffset, 0);
    GameCanvas::pointerY = bubble->y + bubble->height - 2;
    // The first step inside the bubble sets the point to measure from; the next one, 10 px higher,
    // scrolls by 10.
    bubble->handleInput();
    GameCanvas::pointerY -= 10;
    bubble->handleInput();
    EXPECT_EQ(Dialog::keyScrollOffset, 10);
}

// Fire takes the first command present, here the second one, because the long text has no earlier
// one to fire. The right and left soft keys go to the third and second, which gives 1, 2, 1.
TEST_F(NpcDialogTest, TheFireKeyFiresTheFirstPresentCommandAndTheSoftKeysTheirOwn) {
    Dialog::showLongText("Choose", Dialog::LONG_TICKS, speaker());
    const auto text = Dialog::openLongText;
    // Notes the action id of every command fired at it, in order, so the ids 1 and 2 tell the two
    // commands apart.
    struct Recorder final : ActionListener {
        std::vector<int> calls;
        void perform(int32_t id, const ObjectPtr&) override { calls.push_back(id); }
    };
    const auto recorder = std::make_shared<Recorder>();
    text->secondCommand = std::make_shared<Command>("Left", recorder, 1, nullptr, 10, 290);
    text->thirdCommand = std::make_shared<Command>("Right", recorder, 2, nullptr, 300, 290);
    text->update();
    GameCanvas::keysPressed[size_t(Screen::fireKey())] = true;
    text->handleInput();
    GameCanvas::keysPressed[Screen::RIGHT_SOFT_KEY] = true;
    text->handleInput();
    GameCanvas::keysPressed[Screen::LEFT_SOFT_KEY] = true;
    text->handleInput();
    EXPECT_EQ(recorder->calls, (std::vector<int>{1, 2, 1}));
    EXPECT_FALSE(GameCanvas::keysPressed[Screen::LEFT_SOFT_KEY]) << "a firing clears the key it used";
}

// The paint shifts the origin for its own drawing and must put it back, or whatever is painted
// next would be out of place.
TEST_F(NpcDialogTest, RichTextPaintRestoresTheTranslation) {
    const auto bubble = Dialog::createBubble("~0~Title\n<hr>\nbody text", 100, nullptr);
    // An origin other than 0, 0, so that a paint that resets the translation instead of restoring
    // it is caught.
    g->translate(7, 9);
    renderer.clear();
    bubble->paintRichText(*g, 30);
    EXPECT_EQ(g->getTranslateX(), 7);
    EXPECT_EQ(g->getTranslateY(), 9);
    // Fills are drawn as a stretched pixel: the rule is one 300 - 20 px line 10 px in.
    bool whiteRule = false;
    for (const auto& call : renderer.draws()) {
        const float z = float(CanvasGraphics::zoom);
        // The recorded rectangles are in device pixels, so each expected value is multiplied by
        // the zoom. The x adds the outer shift of 7, the bubble's own x and the 10 px inset.
        if (call.rect.h == z && call.rect.w == z * float(bubble->width - 20) && call.rect.x == z * float(7 + bubble->x + 10)) {
            whiteRule = true;
        }
    }
    std::string seen;
    for (const auto& line : renderer.lines()) seen += line + "\n";
    EXPECT_TRUE(whiteRule) << "the mission list's rule is width - 20 wide; drawn:\n" << seen;
}

}  // namespace
}  // namespace rpg
