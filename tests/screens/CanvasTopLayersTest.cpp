#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppAssets.h"
#include "app/GameCanvas.h"
#include "store/LocalStore.h"
#include "store/SystemUtil.h"
#include "dispatch/MessageHandler.h"
#include "requests/RequestService.h"
#include "app/Midlet.h"
#include "dispatch/DispatchTestSupport.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "screens/MapBackground.h"
#include "model/Character.h"
#include "screens/CreateCharacterScreen.h"
#include "screens/ExtraFeatureWindow.h"
#include "screens/GameScreen.h"
#include "panel/SidePanel.h"
#include "screens/NoticeBox.h"
#include "screens/LoginScreen.h"
#include "support/CanvasRecording.h"
#include "support/Screenshots.h"
#include "support/WorldFixture.h"
#include "text/UiText.h"

namespace rpg {
namespace {

using platform::RecordedCall;
using Op = RecordedCall::Op;
using test::drawsOf;
using test::textsOf;

// A world that paints nothing of its own, so that only the canvas's layers are drawn.
class EmptyWorld final : public GameScreen {
public:
    void paint(CanvasGraphics&) override {}
};

// The whole client at 1024 x 600 (zoom 2, a 512 x 300 logical screen); one paint of the
// canvas can be recorded as the engine calls it makes.
class CanvasTopLayersTest : public test::DispatchTest {
protected:
    static constexpr int ZOOM = 2;

    void SetUp() override {
        test::DispatchTest::SetUp();
        canvas = Midlet::canvas;
        ASSERT_TRUE(canvas);
        ASSERT_EQ(CanvasGraphics::zoom, ZOOM);
        LoginScreen::reloginCountdown = 0;
    }

    std::vector<RecordedCall> recordPaint() { return test::recordCanvasPaint(*canvas); }

    static bool coversTheScreen(const std::vector<RecordedCall>& calls) { return test::fillsRect(calls, {0, 0, 1024, 600}); }

    std::shared_ptr<GameCanvas> canvas;
};

// Each flag that stands for a wait brings the wait screen; without a relogin countdown the
// wait screen also raises the character's wait flag, so the keyboard stays closed.
TEST_F(CanvasTopLayersTest, TheWaitScreenFollowsItsFlagsAndRaisesTheWaitFlagWithoutACountdown) {
    const struct {
        bool waiting, loginPending;
        int16_t countdown;
        bool shown, waitingAfter;
    } cases[] = {
        {false, false, 0, false, false},
        {true, false, 0, true, true},
        {false, true, 0, true, true},
        {false, true, 5, true, false},
    };
    GameCanvas::loginScreen->switchToMe();
    for (const auto& c : cases) {
        Character::waitingForMap = c.waiting;
        LoginScreen::loginPending = c.loginPending;
        LoginScreen::reloginCountdown = c.countdown;
        const std::vector<RecordedCall> calls = recordPaint();
        EXPECT_EQ(coversTheScreen(calls), c.shown) << c.waiting << c.loginPending << c.countdown;
        EXPECT_EQ(drawsOf(calls, GameCanvas::spinnerImage).size(), c.shown ? 1u : 0u);
        EXPECT_EQ(Character::waitingForMap, c.waitingAfter) << c.waiting << c.loginPending << c.countdown;
    }
    LoginScreen::loginPending = false;
    LoginScreen::reloginCountdown = 0;
    Character::waitingForMap = false;
}

TEST_F(CanvasTopLayersTest, TheCornerBadgeStandsAtFiveFiveOnTheEntryScreensAndLowerOnTheCreationScreen) {
    ASSERT_TRUE(GameCanvas::cornerBadgeImage);
    const ScreenPtr creation = CreateCharacterScreen::getInstance();
    const ScreenPtr world = std::make_shared<EmptyWorld>();
    const struct {
        ScreenPtr screen;
        int x, y;  // -1: no badge
    } cases[] = {
        {GameCanvas::loginScreen, 5, 5},
        {GameCanvas::startMenuScreen, 5, 5},
        {GameCanvas::serverListScreen, 5, 5},
        {creation, 5, 20},
        {world, -1, -1},
    };
    for (const auto& c : cases) {
        GameCanvas::currentScreen = c.screen;
        for (bool badge : {false, true}) {
            GameCanvas::showCornerBadge = badge;
            const std::vector<RecordedCall> draws = drawsOf(recordPaint(), GameCanvas::cornerBadgeImage);
            if (!badge || c.x < 0) {
                EXPECT_TRUE(draws.empty());
                continue;
            }
            ASSERT_EQ(draws.size(), 1u);
            EXPECT_EQ(draws[0].rect.x, c.x * ZOOM);
            EXPECT_EQ(draws[0].rect.y, c.y * ZOOM);
        }
    }
    // A paused screen shows no badge.
    GameCanvas::currentScreen = GameCanvas::loginScreen;
    GameCanvas::screenUpdatePaused = true;
    EXPECT_TRUE(drawsOf(recordPaint(), GameCanvas::cornerBadgeImage).empty());
    GameCanvas::screenUpdatePaused = false;
    GameCanvas::showCornerBadge = false;
}

TEST_F(CanvasTopLayersTest, TheScrollingNoticeIsDrawnTwiceInItsClippedBandOverTheWorldOnly) {
    const ScreenPtr world = std::make_shared<EmptyWorld>();
    GameCanvas::currentScreen = world;
    GameCanvas::noticeText = "The gates open at noon";
    GameCanvas::noticeX = 100;

    std::vector<RecordedCall> calls = recordPaint();
    const int32_t bandHeight = GameCanvas::noticeFont()->getHeight() + 2;
    const platform::RectI band{60 * ZOOM, 75 * ZOOM, (512 - 120) * ZOOM, bandHeight * ZOOM};
    std::vector<size_t> at;
    for (size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].op == Op::DrawText && calls[i].text == "The gates open at noon") at.push_back(i);
    }
    ASSERT_EQ(at.size(), 2u);
    for (size_t i : at) {
        ASSERT_GT(i, 0u);
        EXPECT_EQ(calls[i - 1].op, Op::PushClip);
        EXPECT_EQ(calls[i - 1].clip, band);
    }
    // The shadow first, one pixel lower, then the notice itself, both at the notice's x.
    const RecordedCall& shadow = calls[at[0]];
    const RecordedCall& notice = calls[at[1]];
    EXPECT_EQ(shadow.rect.x, notice.rect.x);
    EXPECT_EQ(shadow.rect.y - notice.rect.y, float(ZOOM));
    EXPECT_NE(shadow.style.colour, notice.style.colour);
    // The text follows the notice's x as it scrolls.
    GameCanvas::noticeX = 130;
    const std::vector<RecordedCall> later = textsOf(recordPaint(), "The gates open at noon");
    ASSERT_EQ(later.size(), 2u);
    EXPECT_EQ(later[1].rect.x - notice.rect.x, float(30 * ZOOM));

    // Not over an entry screen, and nothing once the notice is gone.
    GameCanvas::currentScreen = GameCanvas::loginScreen;
    EXPECT_TRUE(textsOf(recordPaint(), "The gates open at noon").empty());
    GameCanvas::currentScreen = world;
    GameCanvas::noticeText.reset();
    calls = recordPaint();
    EXPECT_TRUE(std::none_of(calls.begin(), calls.end(), [](const RecordedCall& c) { return c.op == Op::DrawText; }));
}

// The notice box is the canvas's over every screen: over the world it shows above the
// world's windows and above the side panels too.
TEST_F(CanvasTopLayersTest, TheNoticeBoxShowsOverTheWorldsWindowsAndTheSidePanels) {
    test::layFlatGroundMap();
    GameScreen::getInstance()->switchToMe();
    ASSERT_TRUE(GameScreen::isCurrent());
    ExtraFeatureWindow::closeImage = Image::createImage(20, 20);
    ExtraFeatureWindow::shown = true;
    const SidePanelPtr panel = SidePanel::mainPanel();
    panel->isShown = true;
    NoticeBox::show(std::string("Green Meadow"), std::string("Zone 0"), 100);
    const std::vector<RecordedCall> calls = recordPaint();
    int notice = -1, window = -1, side = -1;
    for (size_t i = 0; i < calls.size(); ++i) {
        const RecordedCall& call = calls[i];
        if (call.op != Op::DrawTexture) continue;
        // The notice frame's body is a fill of 149 x 44; the panel's outer frame fills it whole.
        if (call.rect.w == ZOOM * 149.0f && call.rect.h == ZOOM * 44.0f && notice < 0) notice = int(i);
        if (call.texture == ExtraFeatureWindow::closeImage->texture()) window = int(i);
        if (call.rect.w == float(ZOOM * panel->panelWidth) && call.rect.h == float(ZOOM * panel->panelHeight)) {
            side = int(i);
        }
    }
    ASSERT_GE(window, 0);
    ASSERT_GE(side, 0);
    EXPECT_GT(notice, window);
    EXPECT_GT(notice, side);
    ExtraFeatureWindow::shown = false;
    panel->isShown = false;
    NoticeBox::hide();
}

// The wait spinner: a client of type 7 (a type the server's client-type message stores for
// the next start) that has stored no data pack yet waits with the plain one.
TEST_F(CanvasTopLayersTest, AClientOfTypeSevenWithoutADataPackWaitsWithThePlainSpinner) {
    const auto pixelsOf = [](const ImagePtr& image) {
        return image ? CanvasGraphics::renderer()->readPixels(image->texture()).pixels : std::vector<uint32_t>{};
    };
    const auto plain = pixelsOf(Image::loadImage(AppAssets::SPINNER_PLAIN));
    const auto usual = pixelsOf(Image::loadImage(AppAssets::SPINNER));
    ASSERT_FALSE(plain.empty());
    ASSERT_NE(plain, usual);
    struct Case {
        int32_t storedType;
        std::optional<std::string> dataVersion;
        bool plainSpinner;
    };
    for (const Case& c : {Case{7, std::nullopt, true}, Case{7, std::string(), true}, Case{7, std::string("12"), false},
                          Case{4, std::nullopt, false}, Case{9, std::nullopt, false}}) {
        SCOPED_TRACE(testing::Message() << c.storedType << " " << c.dataVersion.value_or("(none)"));
        SystemUtil::clientType = 4;
        LocalStore::writeInt(RequestService::CLIENT_TYPE_KEY, c.storedType);
        if (c.dataVersion) {
            LocalStore::writeString(MessageHandler::DATA_VERSION_KEY, *c.dataVersion);
        } else {
            LocalStore::deleteKey(MessageHandler::DATA_VERSION_KEY);
        }
        // As at a start: a new canvas reads the store.
        const std::shared_ptr<GameCanvas> started = GameCanvas::create();
        EXPECT_EQ(pixelsOf(GameCanvas::spinnerImage) == plain, c.plainSpinner);
    }
    GameCanvas::instance = canvas;
}

TEST_F(CanvasTopLayersTest, ScreenshotOfANoticeScrollingOverTheWorld) {
    test::layFlatGroundMap();
    MapBackground::loadMapBackground(0);
    const CharacterPtr me = Character::myCharacter();
    me->x = me->sentX = 200;
    me->y = me->sentY = 120;
    me->actionState = Character::STATE_STAND;
    GameScreen::getInstance()->switchToMe();
    client->tick(5);
    canvas->showScrollingNotice("A boss has appeared on the eastern plains");
    client->tick(40);
    EXPECT_EQ(GameCanvas::noticeX, 512 - 60 - 80);
    client->frameWithoutTick();
    const auto shot = dataDir() / "scrolling-notice.png";
    ASSERT_TRUE(client->writeScreenshot(shot.string()));
    // The notice's yellow stands in the band, and the band's right end cuts the text.
    const platform::PixelBuffer pixels = client->screen();
    auto yellow = [&](int x, int y) {
        const uint32_t p = pixels.pixels[size_t(y) * size_t(pixels.width) + size_t(x)] >> 8;
        return (p >> 16 & 0xFF) > 200 && (p >> 8 & 0xFF) > 200 && (p & 0xFF) < 90;
    };
    bool inBand = false, rightOfBand = false;
    for (int y = 150; y < 150 + 2 * (GameCanvas::noticeFont()->getHeight() + 2); ++y) {
        for (int x = 0; x < 1024; ++x) {
            if (!yellow(x, y)) continue;
            if (x >= 120 && x < 904) inBand = true;
            if (x >= 904) rightOfBand = true;
        }
    }
    EXPECT_TRUE(inBand);
    EXPECT_FALSE(rightOfBand);
    test::keepScreenshot(shot);
}

}  // namespace
}  // namespace rpg
