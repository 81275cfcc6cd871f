#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "../support/TestFixture.h"
#include "screens/ChatInputBox.h"
#include "ui/Command.h"
#include "store/FormatUtil.h"
#include "app/GameCanvas.h"
#include "store/SystemUtil.h"
#include "assist/AssistController.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "model/Character.h"
#include "model/Clan.h"
#include "model/Monster.h"
#include "model/Skill.h"
#include "model/SkillTemplate.h"
#include "screens/GameScreen.h"
#include "screens/VirtualJoystick.h"
#include "screens/TimedEffectIcon.h"
#include "text/UiText.h"
#include "data/TileMap.h"
#include "model/HarvestNpc.h"
#include "model/Npc.h"
#include "model/NpcTemplate.h"
#include "model/Waypoint.h"
#include "dispatch/MessageHandler.h"
#include "fx/Info.h"
#include "fx/InfoPanel.h"
#include "screens/InfoMessage.h"
#include "net/Message.h"
#include "net/MessageWriter.h"

namespace rpg {
namespace {

using platform::RecordedCall;

class HudPaintTest : public test::RecordingTest {
protected:
    void SetUp() override {
        RecordingTest::SetUp();
        screen = GameScreen::getInstance();
        own = Character::myCharacter();
        GameCanvas::tickCount = 0;
        using G = GameScreen;
        G::hpPanelImage = picture("panel", 150, 30);
        G::imgHpShown = picture("hpShown", 66, 10);
        G::imgHpReal = picture("hpReal", 66, 10);
        G::imgMpShown = picture("mpShown", 59, 6);
        G::imgMpReal = picture("mpReal", 59, 6);
        G::imgExtraBarBack = picture("extraBack", 70, 12);
        G::imgExtraBar = picture("extra", 61, 10);
    }

    ImagePtr picture(const std::string& label, int32_t w, int32_t h) {
        ImagePtr image = Image::createImage(w, h);
        names[image->texture()] = label;
        return image;
    }

    // Each named picture drawn, as "NAME x y w" of the part the clip lets through (a layer
    // clipped to nothing draws nothing).
    std::vector<std::string> pictures() const {
        std::vector<std::string> out;
        for (const RecordedCall& call : renderer.calls()) {
            if (call.op != RecordedCall::Op::DrawTexture) continue;
            const auto named = names.find(call.texture);
            if (named == names.end()) continue;
            out.push_back(named->second + " " + std::to_string(int(call.rect.x)) + " " +
                          std::to_string(int(call.rect.y)) + " " + std::to_string(int(call.rect.w)));
        }
        return out;
    }

    // The plain fills drawn: "x y w h".
    std::vector<std::string> fills() const {
        std::vector<std::string> out;
        for (const RecordedCall& call : renderer.calls()) {
            if (call.op != RecordedCall::Op::DrawTexture || names.count(call.texture)) continue;
            const platform::PixelBuffer p = renderer.readPixels(call.texture);
            if (p.width != 1 || p.height != 1) continue;
            out.push_back(std::to_string(int(call.rect.x)) + " " + std::to_string(int(call.rect.y)) + " " +
                          std::to_string(int(call.rect.w)) + " " + std::to_string(int(call.rect.h)));
        }
        return out;
    }

    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const RecordedCall& call : renderer.calls()) {
            if (call.op == RecordedCall::Op::DrawText) out.push_back(call.text);
        }
        return out;
    }

    std::shared_ptr<GameScreen> screen;
    std::shared_ptr<Character> own;
    std::map<platform::TextureId, std::string> names;
};

TEST_F(HudPaintTest, TheOwnPanelLayersShowTheEasedAndTheRealValues) {
    own->maxHp = 200;
    own->hp = 100;
    screen->shownHp = 150;
    own->maxMp = 100;
    own->mp = 100;
    screen->shownMp = 100;
    screen->paintHpPanel(*g, own);
    EXPECT_EQ(pictures(), (std::vector<std::string>{"panel 0 0 150", "hpShown 83 5 49", "hpReal 83 5 33",
                                                    "mpShown 83 20 59", "mpReal 83 20 59"}));
    // Numbers: four black copies around the white one.
    const std::vector<std::string> t = texts();
    ASSERT_EQ(t.size(), 10u);
    EXPECT_EQ(t[4], "100");
}

// At zoom 1 the bitmap fonts have no engine face: the numbers still take the number font
// of that zoom, so they show on the bars.
TEST_F(HudPaintTest, TheBarNumbersShowAtZoomOneInTheNumberFont) {
    CanvasGraphics::zoom = 1;
    GameFont::createFonts();
    own->maxHp = own->hp = 300;
    own->maxMp = own->mp = 120;
    screen->paintHpPanel(*g, own);
    std::vector<std::string> fonts;
    for (const RecordedCall& c : renderer.calls()) {
        if (c.op == RecordedCall::Op::DrawText) fonts.push_back(renderer.fontName(c.style.font));
    }
    ASSERT_EQ(fonts.size(), 10u);
    for (const std::string& name : fonts) EXPECT_EQ(name, "res/font/z1/numbers.json");
}

TEST_F(HudPaintTest, AMaximumOfZeroDrawsEmptyBarsWithoutDividing) {
    struct Case {
        bool exactBars;
        int32_t width;
    };
    // Without the exact switch an empty bar still shows one pixel.
    for (const Case c : {Case{false, 1}, Case{true, 0}}) {
        renderer.clear();
        AssistController::intLongFields = c.exactBars;
        own->maxHp = own->maxMp = 0;
        own->hp = own->mp = 0;
        own->timedLabelSeconds = 3;
        own->timedLabelMax = 0;
        own->timedLabelValue = 5;
        GameCanvas::tickCount = 0;
        screen->paintHpPanel(*g, own);
        std::vector<std::string> expected{"extraBack 58 29 70", "panel 0 0 150"};
        if (c.width > 0) {
            for (const char* layer : {"hpShown 83 5 1", "hpReal 83 5 1", "mpShown 83 20 1", "mpReal 83 20 1"}) {
                expected.push_back(layer);
            }
        }
        // The third bar's fill is clipped to nothing; its frame still shows.
        EXPECT_EQ(pictures(), expected) << c.exactBars;
    }
    // Another character with a maximum of 0: both HP layers 0 wide.
    renderer.clear();
    auto other = std::make_shared<Character>();
    other->mpPercent = 50;
    own->timedLabelSeconds = 0;
    own->mp = 1;
    screen->paintHpPanel(*g, other);
    // Only the frame's right 95 pixels, no HP layer, and MP from the percent.
    EXPECT_EQ(pictures(), (std::vector<std::string>{"panel 55 0 95", "mpShown 83 20 29", "mpReal 83 20 29"}));
}

TEST_F(HudPaintTest, TheEmptyMpBarBlinksATwoPixelMark) {
    own->maxMp = 100;
    own->mp = 0;
    own->maxHp = own->hp = 10;
    for (const int32_t tick : {5, 6}) {
        renderer.clear();
        GameCanvas::tickCount = tick;
        screen->paintHpPanel(*g, own);
        const std::vector<std::string> p = pictures();
        EXPECT_EQ(p.back() == "mpShown 83 20 2", tick == 6) << tick;
    }
}

TEST_F(HudPaintTest, PaintersPutBackTheClipTheyFound) {
    g->setClip(10, 20, 30, 40);
    const CanvasGraphics::ClipState before = g->saveClip();
    own->maxHp = own->hp = 10;
    screen->paintHpPanel(*g, own);
    screen->paintOpponentBars(*g, own);
    const ImagePtr l = picture("left", 15, 13), m = picture("middle", 15, 13), r = picture("right", 15, 13);
    renderer.clear();
    GameScreen::paintSlicedBar(l, m, r, 5, 6, 44, 30, *g);
    // Width 44: no repeated middles; the pieces cover x to x + 44.
    // Width 44 with a clip of 30: the right cap shows its first pixel.
    EXPECT_EQ(pictures(), (std::vector<std::string>{"left 5 6 15", "middle 19 6 15", "right 34 6 1"}));
    const CanvasGraphics::ClipState after = g->saveClip();
    EXPECT_EQ(after.on, before.on);
    EXPECT_EQ(after.x, before.x);
    EXPECT_EQ(after.y, before.y);
    EXPECT_EQ(after.width, before.width);
    EXPECT_EQ(after.height, before.height);
    renderer.clear();
    GameScreen::paintSlicedBar(l, m, r, 0, 0, 100, 100, *g);
    EXPECT_EQ(pictures().size(), 4u + 3u);  // middles at k = 1 to 4
    EXPECT_EQ(renderer.clipDepth(), 0);
}

TEST_F(HudPaintTest, ThePotionCooldownShrinksOverTenSeconds) {
    struct Case {
        int64_t sinceUse;
        std::string whiteBox;
    };
    // The medium or large form on a computer: the grey box (9, 4, 22, 20) from the button's
    // corner, the white part growing from its bottom.
    GameScreen::potionButtonX = 100;
    GameScreen::potionButtonY = 200;
    GameScreen::skillBarShown = false;
    for (const Case& c : {Case{5000, "109 214 22 10"}, Case{10000, "109 204 22 20"}, Case{9999, "109 205 22 19"}}) {
        renderer.clear();
        clock().advance(20000);
        screen->lastPotionTime = SystemUtil::currentTimeMillis() - c.sinceUse;
        screen->paintPotionButtons(*g);
        const std::vector<std::string> f = fills();
        ASSERT_EQ(f.size(), 2u) << c.sinceUse;
        EXPECT_EQ(f[0], "109 204 22 20");
        EXPECT_EQ(f[1], c.whiteBox) << c.sinceUse;
    }
}

TEST_F(HudPaintTest, OffscreenClanMatesFillAColumnUpToTheScreensHeight) {
    // Engine fonts, so every name is one recorded text.
    CanvasGraphics::zoom = 2;
    GameFont::createFonts();
    useScreen(400, 280);
    own->clan = std::make_shared<Clan>();
    own->clan->id = 7;
    own->x = 1000;
    GameScreen::cameraX = 800;
    for (int i = 0; i < 15; ++i) {
        auto mate = std::make_shared<Character>();
        mate->clanId = 7;
        mate->x = 100;  // left of the view and of the own character
        mate->name = "mate" + std::to_string(i);
        GameScreen::characters.addElement(mate);
    }
    auto stranger = std::make_shared<Character>();
    stranger->clanId = 8;
    stranger->name = "stranger";
    GameScreen::characters.addElement(stranger);
    screen->paintOffscreenClanMembers(*g);
    std::vector<std::string> listed;
    for (const std::string& t : texts()) listed.push_back(t);
    // (280 - 160) / 12 = 10: rows 0 to 10.
    ASSERT_EQ(listed.size(), 11u);
    EXPECT_EQ(listed.front(), "mate0");
    EXPECT_EQ(listed.back(), "mate10");
}

TEST_F(HudPaintTest, TimedIconsAndLinesSitUnderTheCentreCommand) {
    CanvasGraphics::zoom = 2;
    GameFont::createFonts();
    screen->centreCommand->x = 100;
    GameScreen::timedTexts.addElement(std::make_shared<TimedEffectIcon>());
    GameScreen::timedTexts.lastElement()->setTextLine(1, "Event", 65);
    auto bar = std::make_shared<TimedEffectIcon>();
    bar->setTextLine(14, "bar", 10);
    bar->percentLeft = 50;
    GameScreen::timedTexts.addElement(bar);
    screen->paintTimedIcons(*g);
    // The bar line is a fill near the bottom, in screen pixels at zoom 2.
    EXPECT_EQ(fills(), (std::vector<std::string>{"320 440 160 4", "320 440 80 4"}));
    bool lineSeen = false;
    for (const std::string& t : texts()) lineSeen = lineSeen || t == "Event 1m";
    EXPECT_TRUE(lineSeen);
}

TEST_F(HudPaintTest, TheSkillBarAndTheNoticeBarInTheHudOrder) {
    GameScreen::loadImages();
    GameScreen::layoutSkillButtons();
    GameScreen::skillBarShown = true;
    names[GameScreen::imgSlot->texture()] = "slot";
    GameScreen::worldNoticeBarShown = true;
    screen->addWorldNotice("news");
    const auto slotsDrawn = [&] {
        int32_t n = 0;
        for (const std::string& p : pictures()) n += p.rfind("slot ", 0) == 0 ? 1 : 0;
        return n;
    };
    screen->paintHud(*g);
    // A computer shows all ten slots of its bar; the notice bar is a dark band at the bottom.
    EXPECT_EQ(slotsDrawn(), 10);
    const std::vector<std::string> f = fills();
    ASSERT_FALSE(f.empty());
    EXPECT_EQ(f.back(), "0 0 400 15");  // relative to the band's clip
    bool bandClip = false;
    for (const RecordedCall& call : renderer.calls()) {
        bandClip = bandClip || (call.op == RecordedCall::Op::PushClip && call.clip.x == 0 && call.clip.y == 287 &&
                                call.clip.w == 400 && call.clip.h == 15);
    }
    EXPECT_TRUE(bandClip);
    // Nothing of the layer while the chat box is open.
    renderer.clear();
    ChatInputBox::getInstance()->isOpen = true;
    screen->paintHud(*g);
    EXPECT_EQ(slotsDrawn(), 0);
    EXPECT_EQ(renderer.clipDepth(), 0);
}

TEST_F(HudPaintTest, TheTouchControlsFollowTheSkillBarOnATouchLayout) {
    GameScreen::loadImages();
    GameScreen::layoutSkillButtons();
    GameScreen::imgActionButton = picture("action", 40, 40);
    GameScreen::imgAttackButton = picture("attack", 40, 40);
    VirtualJoystick::baseImage = picture("stick", 30, 30);
    GameScreen::joystickMode = 1;
    GameScreen::joystick = std::make_shared<VirtualJoystick>();
    const auto drawn = [&](const std::string& label) {
        int32_t n = 0;
        for (const std::string& p : pictures()) n += p.rfind(label + " ", 0) == 0 ? 1 : 0;
        return n;
    };
    GameScreen::mobileFlag = 1;
    GameScreen::skillBarShown = false;
    screen->paintHud(*g);
    EXPECT_EQ(drawn("action"), 0);
    EXPECT_EQ(drawn("stick"), 0);
    renderer.clear();
    GameScreen::skillBarShown = true;
    screen->paintHud(*g);
    EXPECT_EQ(drawn("action"), 1);
    EXPECT_EQ(drawn("attack"), 1);
    EXPECT_EQ(drawn("stick"), 1);
    // Each button has a pressed picture of its own.
    GameScreen::imgAttackButtonPressed = picture("attack down", 40, 40);
    GameScreen::imgActionButtonPressed = picture("action down", 40, 40);
    for (const auto& [code, label] : {std::pair{5, "attack down"}, std::pair{13, "action down"}}) {
        renderer.clear();
        screen->pressedButton = code;
        screen->paintHud(*g);
        EXPECT_EQ(drawn(label), 1) << code;
    }
    screen->pressedButton = -1;
    // Off a touch layout there are none.
    renderer.clear();
    GameScreen::mobileFlag = 0;
    screen->paintHud(*g);
    EXPECT_EQ(drawn("stick"), 0);
}

TEST_F(HudPaintTest, ABarOfThreePiecesIsClippedToItsLengthAndPutsTheClipBack) {
    const ImagePtr bar = picture("bar", 45, 13);
    g->setClip(5, 6, 300, 200);
    const auto before = g->saveClip();
    // 100 wide: the left piece, middle pieces from x + 15 while short of the end, then the
    // middle and right pieces at the end; 40 px long, so only the first 40 show.
    GameScreen::paintBar(*g, bar, 20, 50, 100, 40);
    EXPECT_EQ(pictures(), (std::vector<std::string>{"bar 20 50 15", "bar 35 50 15", "bar 50 50 10"}));
    const auto after = g->saveClip();
    EXPECT_EQ(std::tie(after.on, after.x, after.y, after.width, after.height),
              std::tie(before.on, before.x, before.y, before.width, before.height));
    // A narrow bar has no middle run: its end pieces alone.
    renderer.clear();
    GameScreen::paintBar(*g, bar, 20, 50, 44, 44);
    EXPECT_EQ(pictures(), (std::vector<std::string>{"bar 20 50 15", "bar 34 50 15", "bar 49 50 15"}));
}

}  // namespace
}  // namespace rpg

namespace rpg {
namespace {

// The clock line follows the interface texts' setting and the server's offset.
TEST_F(HudPaintTest, TheClockShowsTheServerTimeWhileTheTextsAskForIt) {
    CanvasGraphics::zoom = 2;  // engine text
    GameFont::font03 = std::make_shared<GameFont>(int8_t(3));
    GameFont::font05 = std::make_shared<GameFont>(int8_t(4));
    GameScreen::clockOffset = 3600 * 1000;
    for (const char* setting : {"1", "0"}) {
        renderer.clear();
        UiText::clockSetting = setting;
        screen->paintClock(*g);
        const std::string time = FormatUtil::formatClockTime(SystemUtil::currentTimeMillis() + 3600 * 1000);
        const std::vector<std::string> t = texts();
        EXPECT_EQ(std::count(t.begin(), t.end(), time) > 0, std::string(setting) == "1") << setting;
    }
}

}  // namespace
}  // namespace rpg

namespace rpg {
namespace {

// At zoom 2 with engine fonts whose lines are 13 logical pixels high (taller than the bars).
class HudBoxesTest : public HudPaintTest {
protected:
    void SetUp() override {
        HudPaintTest::SetUp();
        CanvasGraphics::zoom = 2;
        renderer.setFontMetrics(12, 26);
        GameFont::createFonts();
    }
    // The white copy of each text drawn (the last of its five), with its top in logical pixels.
    std::map<std::string, std::pair<int, std::string>> whiteTexts() const {
        std::map<std::string, std::pair<int, std::string>> out;
        for (const RecordedCall& call : renderer.calls()) {
            if (call.op != RecordedCall::Op::DrawText) continue;
            out[call.text] = {int(call.rect.y) / 2, renderer.fontName(call.style.font)};
        }
        return out;
    }
};

TEST_F(HudBoxesTest, TheBarNumbersTakeTheSmallFontCentredOnTheirBars) {
    own->maxHp = own->hp = 300;
    own->maxMp = own->mp = 110;
    renderer.setFontMetrics(8, 16);  // what the small number font measures: 8 logical pixels
    screen->paintHpPanel(*g, own);
    const auto shown = whiteTexts();
    ASSERT_EQ(shown.count("300"), 1u);
    EXPECT_EQ(shown.at("300").second, "res/font/z2/numbers.json");
    // HP bar 5..15, MP bar 20..26: each number's line box is centred on its bar.
    EXPECT_EQ(shown.at("300").first, 6);
    EXPECT_EQ(shown.at("110").first, 19);
}

TEST_F(HudBoxesTest, BothStatusLinesStayInsideThePanelAndADeadFocusShowsNoHp) {
    auto slime = std::make_shared<Monster>();
    slime->hp = slime->maxHp = 40;
    slime->monsterState = Monster::STAND;
    own->focusMonster = slime;
    const int32_t lineHeight = GameFont::font12->getHeight();
    screen->paintStatusPanel(*g);
    auto shown = whiteTexts();
    ASSERT_EQ(shown.count("40"), 1u);
    EXPECT_LE(shown.at("40").first + lineHeight, 30) << "the second line ends inside the 30-pixel panel";

    // Killed, and already refilled by the server for its return: the panel says 0.
    slime->monsterState = Monster::DEAD;
    renderer.clear();
    screen->paintStatusPanel(*g);
    shown = whiteTexts();
    EXPECT_EQ(shown.count("40"), 0u);
    EXPECT_EQ(shown.count("0"), 1u);
}

// Message -126: sub-code 0 puts the server's text over the world, wrapped to 500 pixels,
// its lines at x 5 from y 85, 18 apart; sub-code 1 rolls digits, and the roll's end clears
// the text and tells the result on the info panel.
TEST_F(HudBoxesTest, TheOverlayTextDrawsItsLinesAndTheRollsEndClearsIt) {
    const auto dispatch = [](const ByteArray& body) {
        MessageHandler::getInstance()->onMessage(std::make_shared<Message>(-126, body));
    };
    const std::string first = std::string(70, 'a'), second = "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb";
    MessageWriter text;
    text.writeByte(0);
    text.writeUTF(first + " " + second);
    dispatch(text.toByteArray().value_or(ByteArray{}));
    ASSERT_EQ(screen->bannerLines, (std::vector<std::string>{first, second}));
    // Where the font puts a text drawn at a point: the last of its copies is the text itself.
    const auto placeOf = [this](const std::string& text) {
        std::pair<float, float> at{-1, -1};
        for (const RecordedCall& call : renderer.calls()) {
            if (call.op == RecordedCall::Op::DrawText && call.text == text) at = {call.rect.x, call.rect.y};
        }
        return at;
    };
    screen->paintOverlayLines(*g);
    const auto firstAt = placeOf(first), secondAt = placeOf(second);
    renderer.clear();
    GameFont::font10->drawStringEffect(*g, first, 5, 85, GameFont::ALIGN_LEFT, GameFont::font05);
    GameFont::font10->drawStringEffect(*g, second, 5, 103, GameFont::ALIGN_LEFT, GameFont::font05);
    EXPECT_EQ(firstAt, placeOf(first));
    EXPECT_EQ(secondAt, placeOf(second));
    renderer.clear();

    MessageWriter roll;
    roll.writeByte(1);
    roll.writeByte(0);
    roll.writeUTF("305");
    roll.writeUTF("You drew 305");
    dispatch(roll.toByteArray().value_or(ByteArray{}));
    ASSERT_EQ(screen->numberDrawTicks, 100);
    for (int i = 0; i < 3000 && screen->numberDrawTicks != 0; ++i) {
        ++GameCanvas::tickCount;
        screen->updateNumberDraw();
    }
    EXPECT_EQ(screen->numberDrawTicks, 0);
    EXPECT_EQ(screen->numberDrawDigits, (std::vector<int32_t>{3, 0, 5}));
    EXPECT_TRUE(screen->bannerText.empty());
    renderer.clear();
    screen->paintOverlayLines(*g);
    EXPECT_TRUE(texts().empty());
    const auto& queue = InfoPanel::getInstance()->info->messages;
    ASSERT_FALSE(queue.isEmpty());
    EXPECT_EQ(queue.lastElement()->text, "You drew 305");
}

// The target line: the exit text while the own character stands in a waypoint, else a
// focused NPC's name, and for the harvest kind its counts.
TEST_F(HudBoxesTest, TheTargetLineNamesTheExitOrTheFocusedNpcWithTheHarvestCounts) {
    UiText::setLanguage(0);
    own->x = 100;
    own->y = 200;
    TileMap::waypoints.addElement(std::make_shared<Waypoint>(90, 150, 110, 210, true, false));
    screen->paintStatusPanel(*g);
    EXPECT_EQ(whiteTexts().count(UiText::waypointHereText), 1u);

    TileMap::waypoints.removeAllElements();
    Npc::npcTemplates.assign(5, nullptr);
    Npc::npcTemplates[4] = std::make_shared<NpcTemplate>(4, "Berry bush", 0, 0, 0);
    own->focusNpc = std::make_shared<Npc>(0, Character::STATE_STAND, 120, 200, 4, 0);
    auto bush = std::make_shared<HarvestNpc>(0, Character::STATE_STAND, 120, 200, 4, 0);
    bush->pieceCount = 3;
    bush->pieceMax = 8;
    GameScreen::harvestNpc = bush;
    renderer.clear();
    screen->paintStatusPanel(*g);
    const auto shown = whiteTexts();
    EXPECT_EQ(shown.count("Berry bush"), 1u);
    EXPECT_EQ(shown.count("3/8"), 1u);
    EXPECT_EQ(shown.count(UiText::waypointHereText), 0u);
}

// The pointer stands over the centre command while the pointer holds the centre soft key.
TEST_F(HudBoxesTest, ThePointerMarksTheHeldCentreCommand) {
    const ImagePtr pointer = picture("pointer", 13, 16);
    GameScreen::imgArrow = pointer;
    screen->centreCommand = std::make_shared<Command>("Menu", 11000, 100, 250);
    GameCanvas::currentScreen = screen;
    std::vector<std::vector<std::string>> pointers;
    for (const int32_t focused : {-1, 1}) {
        renderer.clear();
        Screen::focusedSoftKey = focused;
        screen->paintHud(*g);
        std::vector<std::string> drawn = pictures();
        drawn.erase(std::remove_if(drawn.begin(), drawn.end(),
                                   [](const std::string& p) { return p.rfind("pointer ", 0) != 0; }),
                    drawn.end());
        pointers.push_back(drawn);
    }
    // Centred on (command x + 7, y + 15) = (107, 265), screen (214, 530): the 12 x 16 screen
    // pixels of the picture from (208, 522).
    EXPECT_TRUE(pointers[0].empty());
    EXPECT_EQ(pointers[1], (std::vector<std::string>{"pointer 208 522 12"}));
    Screen::focusedSoftKey = -1;
}

// On phones the current skill's slot carries a marker cut from the monsters' marker strip.
TEST_F(HudPaintTest, OnPhonesTheCurrentSkillsSlotCarriesTheMonsterMarker) {
    Monster::arrowImage = picture("marker", 9, 30);
    GameScreen::imgSlotSelected = picture("selected", 26, 26);
    auto t = std::make_shared<SkillTemplate>();
    t->id = 3;
    auto skill = std::make_shared<Skill>();
    skill->skillTemplate = t;
    own->currentSkill = skill;
    GameScreen::skillBar1.assign(10, nullptr);
    GameScreen::skillBar2.assign(10, nullptr);
    GameScreen::skillBar1[0] = GameScreen::skillBar2[0] = skill;
    screen->visibleSlots = 1;
    GameScreen::skillSlotOffsetsX.assign(10, 0);
    GameScreen::skillSlotOffsetsY.assign(10, 0);
    GameScreen::skillBarX = 50;
    GameScreen::skillSlotOffsetsY[0] = 200;
    for (const int32_t phone : {1, 0}) {
        SCOPED_TRACE(phone);
        renderer.clear();
        GameScreen::mobileFlag = phone;
        screen->paintSkillBar(*g);
        const std::vector<std::string> drawn = pictures();
        const bool marked = std::find(drawn.begin(), drawn.end(), "marker 58 193 9") != drawn.end();
        EXPECT_EQ(marked, phone == 1);
    }
}

// Entering the screen drops the notices of an earlier showing and starts the HUD's input
// over: no zone pending, the first zone and row.
TEST_F(HudPaintTest, EnteringTheScreenEmptiesTheNoticesAndResetsTheZoneChoice) {
    GameScreen::worldNotices.addElement(OptText("old notice"));
    GameScreen::pendingZone = 4;
    GameScreen::chosenZone = 2;
    GameScreen::chosenZoneIndex = 3;
    screen->switchToMe();
    EXPECT_EQ(GameScreen::worldNotices.size(), 0);
    EXPECT_EQ(GameScreen::pendingZone, -1);
    EXPECT_EQ(GameScreen::chosenZone, 0);
    EXPECT_EQ(GameScreen::chosenZoneIndex, 0);
}

}  // namespace
}  // namespace rpg
