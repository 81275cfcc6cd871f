#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Main.h"
#include "app/GameCanvas.h"
#include "dispatch/DispatchTestSupport.h"
#include "dispatch/MessageHandler.h"
#include "fx/InfoPanel.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "platform/RecordingRenderer.h"
#include "fx/Info.h"
#include "screens/InfoMessage.h"
#include "model/Character.h"
#include "screens/ChatInputBox.h"
#include "net/Log.h"
#include "net/Message.h"
#include "screens/ExtraFeatureWindow.h"
#include "screens/GameScreen.h"
#include "support/TestFixture.h"
#include "support/WorldFixture.h"
#include "text/UiText.h"

namespace rpg {
namespace {

using test::Body;
using W = ExtraFeatureWindow;

struct Column {
    int level;
    int item = 3;
    bool taken = false;
    bool secondTaken = false;
};

struct Goal {
    int kind;
    int goal;
    int progress;
    bool claimed = false;
};

Body levels(int level, bool activated, const std::vector<Column>& columns) {
    Body b;
    b.byte(0).i16(level).i32(40).boolean(activated).i16(int(columns.size()));
    for (const Column& c : columns) b.i16(c.level).i16(c.item).i32(2).boolean(c.taken).i16(c.item).i32(1).boolean(c.secondTaken);
    return b;
}

Body goals(const std::vector<Goal>& rows) {
    Body b;
    b.byte(int(rows.size()));
    for (const Goal& g : rows) b.byte(g.kind).utf("goal").i32(g.goal).i32(5).i32(g.progress).boolean(g.claimed);
    return b;
}

std::vector<Column> columns(int n) {
    std::vector<Column> c;
    for (int i = 0; i < n; ++i) c.push_back({i + 1});
    return c;
}

// The window on a 600 x 300 canvas (its corner at 75, 40), with every request recorded.
class ExtraFeatureWindowTest : public test::RpgTest {
protected:
    static constexpr int X = 75, Y = 40;

    void SetUp() override {
        RpgTest::SetUp();
        UiText::setLanguage(0);
        GameCanvas::screenWidth = 600;
        GameCanvas::screenHeight = 300;
        requests.record();
    }

    void receive(int command, const Body& body) {
        MessageHandler::getInstance()->onMessage(std::make_shared<Message>(command, body.bytes()));
    }
    void openWithData(const Body& levelBody, const Body& goalBody) {
        W::openExtraFeatureWindow();
        receive(109, levelBody);
        receive(110, goalBody);
        requests.sent.clear();
    }

    static void tick() { W::tickFeatureWindow(); }
    // The pointer as the canvas's pointer events leave it.
    static void press(int x, int y) {
        GameCanvas::pointerUsed = GameCanvas::pointerDown = true;
        GameCanvas::pointerUp = GameCanvas::pointerReleased = false;
        GameCanvas::pressX = GameCanvas::pointerX = x;
        GameCanvas::pressY = GameCanvas::pointerY = y;
        tick();
    }
    static void dragTo(int x, int y) {
        GameCanvas::pointerX = x;
        GameCanvas::pointerY = y;
        tick();
    }
    static void release(int x, int y) {
        GameCanvas::pointerDown = false;
        GameCanvas::pointerUp = GameCanvas::pointerReleased = true;
        GameCanvas::pointerX = x;
        GameCanvas::pointerY = y;
        tick();
    }
    static void tap(int x, int y) {
        press(x, y);
        release(x, y);
    }

    std::vector<test::WireRequest> sentWith(int command) const {
        std::vector<test::WireRequest> out;
        for (const auto& r : requests.sent) {
            if (r.command == int8_t(command)) out.push_back(r);
        }
        return out;
    }
    static std::string lastInfo() {
        const auto& lines = InfoPanel::getInstance()->info->messages;
        return lines.size() > 0 ? lines.lastElement()->text : std::string();
    }

    test::SentRequests requests;
};

TEST_F(ExtraFeatureWindowTest, OpeningAsksForBothPartsAndKeepsWhatCameBefore) {
    W::openExtraFeatureWindow();
    EXPECT_TRUE(W::shown);
    EXPECT_EQ(W::windowX, X);
    EXPECT_EQ(W::windowY, Y);
    EXPECT_EQ(requests.sent, (std::vector<test::WireRequest>{{109, {1}}, {110, {0}}}));
    receive(109, levels(4, false, columns(3)));
    W::currentTab = 1;
    W::closeFeatureWindow();
    EXPECT_FALSE(W::shown);
    W::openExtraFeatureWindow();
    // Back on tab 0, the data still there until the answers replace it.
    EXPECT_EQ(W::currentTab, 0);
    ASSERT_NE(W::featureData, nullptr);
    EXPECT_EQ(W::featureData->entries.size(), 3u);
}

// The scroll limits follow the counts: columns 55 px apart in a 450 px window with 40 px to
// spare, rows 38 px apart under 75 px of header and footer.
TEST_F(ExtraFeatureWindowTest, ScrollLimitsFollowTheColumnAndRowCounts) {
    struct Case {
        int entries, options, levelMax, optionMax;
    };
    for (const Case& c : {Case{8, 10, 30, 235}, Case{7, 0, 0, 0}, Case{0, 3, 0, 0}, Case{20, 4, 690, 7}}) {
        std::vector<Goal> rows;
        for (int i = 0; i < c.options; ++i) rows.push_back({i, 1, 0});
        receive(109, levels(1, false, columns(c.entries)));
        receive(110, goals(rows));
        EXPECT_EQ(W::levelScrollMax, c.levelMax) << c.entries << " entries";
        EXPECT_EQ(W::optionScrollMax, c.optionMax) << c.options << " options";
    }
}

TEST_F(ExtraFeatureWindowTest, OnlySubCodeZeroCarriesDataAndBadCountsKeepWhatWasRead) {
    receive(109, levels(6, true, columns(2)));
    const auto before = *W::featureData;
    // Sub-code 1 is a request's number; from the server it changes nothing.
    receive(109, Body().byte(1).i16(9).i32(99).boolean(false).i16(0));
    EXPECT_EQ(W::featureData->level, 6);
    EXPECT_EQ(W::featureData->entries.size(), 2u);
    {
        Log::Capture log;
        // A count far beyond the body: the header is read, the columns stay as they were.
        receive(109, Body().byte(0).i16(7).i32(10).boolean(true).i16(30000).i16(1));
        EXPECT_EQ(W::featureData->level, 7);
        EXPECT_EQ(W::featureData->entries.size(), before.entries.size());
        EXPECT_TRUE(log.contains("message 109 dropped: EndOfBody at offset 10"));
    }
    {
        Log::Capture log;
        // The second goal is cut short: the first stays.
        ByteArray body = goals({{1, 5, 5}, {2, 5, 5}}).bytes();
        body.resize(body.size() - 3);
        MessageHandler::getInstance()->onMessage(std::make_shared<Message>(110, body));
        ASSERT_EQ(W::featureData->options.size(), 1u);
        EXPECT_EQ(W::featureData->options[0].kind, 1);
        EXPECT_TRUE(log.contains("message 110 dropped: "));
        // No count beyond what is left is ever believed.
        receive(110, Body().byte(200).byte(1));
        EXPECT_EQ(W::featureData->options.size(), 1u);
    }
}

// Claims go out only when the reward can be taken; every refusal is an info line.
TEST_F(ExtraFeatureWindowTest, TapsClaimOrExplainWhy) {
    // Level 2, not activated: column 0 (level 1) has its first reward taken, column 1
    // (level 2) is open, column 2 (level 3) is out of reach.
    openWithData(levels(2, false, {{1, 3, true}, {2}, {3}}), goals({{4, 10, 10}, {5, 10, 3}, {6, 1, 1, true}}));
    // The upper cell of column i spans x from X + 17 + 55i, y from Y + 60.
    const auto upper = [](int i) { return std::pair{X + 20 + 55 * i, Y + 80}; };
    const auto lower = [](int i) { return std::pair{X + 20 + 55 * i, Y + 140}; };
    struct Case {
        const char* what;
        std::pair<int, int> at;
        std::vector<test::WireRequest> sent;
        std::string info;
    };
    const std::vector<Case> level = {
        {"taken", upper(0), {}, UiText::featureAlreadyTakenInfo},
        {"open", upper(1), {{109, {2, 0, 2, 0}}}, ""},
        {"too high", upper(2), {}, UiText::featureLevelTooLowInfo + "3"},
        {"second, not activated", lower(1), {}, UiText::featureNeedsActivationInfo},
        {"activate", {X + 400, Y + 15}, {{109, {3}}}, ""},
    };
    for (const Case& c : level) {
        InfoPanel::getInstance()->info->messages.removeAllElements();
        requests.sent.clear();
        tap(c.at.first, c.at.second);
        EXPECT_EQ(requests.sent, c.sent) << c.what;
        EXPECT_EQ(lastInfo(), c.info) << c.what;
    }
    // Activated, the second reward of an open column goes out as which = 1.
    receive(109, levels(2, true, {{1, 3, true}, {2}, {3}}));
    requests.sent.clear();
    tap(lower(1).first, lower(1).second);
    EXPECT_EQ(requests.sent, (std::vector<test::WireRequest>{{109, {2, 0, 2, 1}}}));

    tap(X + 100, Y + 205);
    ASSERT_EQ(W::currentTab, 1);
    const std::vector<Case> option = {
        {"done", {X + 100, Y + 50}, {{110, {1, 4}}}, ""},
        {"goal open", {X + 100, Y + 88}, {}, UiText::featureGoalOpenInfo},
        {"claimed", {X + 100, Y + 126}, {}, UiText::featureAlreadyClaimedInfo},
    };
    for (const Case& c : option) {
        InfoPanel::getInstance()->info->messages.removeAllElements();
        requests.sent.clear();
        tap(c.at.first, c.at.second);
        EXPECT_EQ(requests.sent, c.sent) << c.what;
        EXPECT_EQ(lastInfo(), c.info) << c.what;
    }
    tap(X + 430, Y + 10);
    EXPECT_FALSE(W::shown);
}

// Each goal row's status word says what a tap on the row would do: a claimed reward reads
// as taken and holds still, a reached one calls for its claim in a font that alternates.
TEST_F(ExtraFeatureWindowTest, AGoalRowsStatusMatchesWhatATapOnItDoes) {
    CanvasGraphics::zoom = 2;  // engine fonts, so each word is one text label
    GameFont::createFonts();
    struct Row {
        const char* what;
        Goal goal;
        const std::string& status;
        bool blinks;
    };
    const std::vector<Row> rows = {
        {"reached", {4, 10, 10}, UiText::featureClaimText, true},
        {"goal open", {5, 10, 3}, UiText::featureNotDoneText, false},
        {"claimed", {6, 1, 1, true}, UiText::featureTakenText, false},
        {"claimed, goal open", {7, 5, 3, true}, UiText::featureTakenText, false},
    };
    std::vector<Goal> sent;
    for (const Row& r : rows) sent.push_back(r.goal);
    openWithData(levels(1, false, {}), goals(sent));
    W::currentTab = 1;
    // The status words in the order drawn, one per row, on a tick of each font.
    const auto statuses = [](int tick) {
        platform::Renderer* engine = CanvasGraphics::renderer();
        platform::RecordingRenderer recording;
        CanvasGraphics::setRenderer(&recording);
        GameCanvas::tickCount = tick;
        {
            CanvasGraphics g;
            W::paintFeatureWindow(g);
        }
        CanvasGraphics::setRenderer(engine);
        std::vector<platform::RecordedCall> out;
        for (const platform::RecordedCall& call : recording.calls()) {
            if (call.op != platform::RecordedCall::Op::DrawText) continue;
            if (call.text == UiText::featureClaimText || call.text == UiText::featureNotDoneText ||
                call.text == UiText::featureTakenText) {
                out.push_back(call);
            }
        }
        return out;
    };
    const auto first = statuses(3), second = statuses(13);
    ASSERT_EQ(first.size(), rows.size());
    ASSERT_EQ(second.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(first[i].text, rows[i].status) << rows[i].what;
        EXPECT_EQ(second[i].text, rows[i].status) << rows[i].what;
        EXPECT_EQ(!(first[i].style == second[i].style), rows[i].blinks) << rows[i].what;
    }
}

// A goal row scrolled up under the header is out of sight: a tap there claims nothing.
TEST_F(ExtraFeatureWindowTest, AGoalRowTakesTapsOnlyInsideTheContentArea) {
    openWithData(levels(1, false, {}), goals({{4, 1, 1}, {5, 1, 1}, {6, 1, 1}, {7, 1, 1}}));
    W::currentTab = 1;
    W::optionScroll = W::optionScrollTarget = W::optionScrollMax;
    ASSERT_EQ(W::optionScroll, 7);
    // Row 0 now reaches from Y + 33 to Y + 61; the content area begins at Y + 35.
    tap(X + 100, Y + 34);
    EXPECT_TRUE(requests.sent.empty());
    tap(X + 100, Y + 36);
    EXPECT_EQ(requests.sent, (std::vector<test::WireRequest>{{110, {1, 4}}}));
}

TEST_F(ExtraFeatureWindowTest, ADragOfMoreThanFivePixelsIsNoTap) {
    openWithData(levels(5, false, columns(9)), goals({}));
    const int x = X + 20 + 55, y = Y + 80;
    for (int distance : {6, 5}) {
        requests.sent.clear();
        press(x, y);
        dragTo(x + distance, y);
        release(x + distance, y);
        EXPECT_EQ(sentWith(109).size(), distance == 5 ? 1u : 0u) << distance;
    }
    // The release also ends the drag's claim on the next tap.
    EXPECT_FALSE(W::levelDragMoved);
    EXPECT_FALSE(W::levelDragging);
}

TEST_F(ExtraFeatureWindowTest, DigitKeysMoveTheColumnsByTwentyFiveEasedOverTheTicks) {
    openWithData(levels(5, false, columns(12)), goals({}));
    ASSERT_EQ(W::levelScrollMax, 250);
    GameCanvas::keysPressed[6] = true;
    tick();
    EXPECT_EQ(W::levelScrollTarget, 25);
    EXPECT_EQ(W::levelScroll, 6);
    EXPECT_FALSE(GameCanvas::keysPressed[6]);
    for (int i = 0; i < 30; ++i) tick();
    EXPECT_EQ(W::levelScroll, 22);
    GameCanvas::keysPressed[4] = true;
    tick();
    GameCanvas::keysPressed[4] = true;
    tick();
    // Never below 0.
    EXPECT_EQ(W::levelScrollTarget, 0);
}

TEST_F(ExtraFeatureWindowTest, ZOnTheWorldOpensItAndThenItTakesTheWholeTick) {
    test::layFlatGroundMap();
    const auto screen = GameScreen::getInstance();
    GameCanvas::currentScreen = screen;
    const CharacterPtr me = Character::myCharacter();
    me->hp = me->maxHp = 100;
    Main::isPC = true;  // the letter shortcuts are the desktop's
    GameCanvas::lastKeyCode = 'z';
    screen->updateKey();
    ASSERT_TRUE(W::shown);
    EXPECT_EQ(GameCanvas::lastKeyCode, 0);
    // A typed character no longer reaches the world: r would open the chat.
    GameCanvas::lastKeyCode = 'r';
    screen->updateKey();
    EXPECT_FALSE(ChatInputBox::isShown());
    EXPECT_EQ(GameCanvas::lastKeyCode, 0);
}

}  // namespace
}  // namespace rpg
