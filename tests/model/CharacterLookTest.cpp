#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/Screenshots.h"
#include "gfx/BackgroundTestSupport.h"
#include "pixel/PixelTestSupport.h"
#include "core/Fault.h"
#include "app/GameCanvas.h"
#include "data/TileMap.h"
#include "fx/ImageEffectTemplate.h"
#include "fx/SmallImageStore.h"
#include "gfx/Image.h"
#include "model/AnimatedImageSet.h"
#include "model/BodyPart.h"
#include "model/BodyPartImage.h"
#include "model/Character.h"
#include "model/CharacterStateTable.h"
#include "model/MapItem.h"
#include "model/Monster.h"
#include "model/SkillPaint.h"
#include "model/ModelAssets.h"
#include "gfx/GameFont.h"
#include "net/Log.h"
#include "net/Message.h"
#include "requests/RequestService.h"
#include "screens/GameScreen.h"
#include "support/WorldFixture.h"

namespace rpg {
namespace {

// Part ids of the fixture: a head, legs and a body, each picture a small image of its own
// size so the draw list tells them apart.
constexpr int32_t HEAD = 0, LEGS = 1, BODY = 2;
constexpr int32_t HEAD_IDS = 100, LEG_IDS = 200, BODY_IDS = 300;

// The character paint on the recording renderer, at zoom 1, the camera at the origin of a
// 400 x 300 view. Every small image drawn is named: H<n>, L<n>, B<n> for the parts'
// pictures, S<id> for the others.
class CharacterLookTest : public test::BackgroundDrawTest {
protected:
    void SetUp() override {
        BackgroundDrawTest::SetUp();
        CanvasGraphics::zoom = 1;
        GameScreen::cameraX = 0;
        GameScreen::cameraY = 0;
        GameScreen::screenWidth = 400;
        GameScreen::screenHeight = 300;
        GameCanvas::tickCount = 1;
        RequestService::setObserver([this](const Message& message, bool) {
            sent.push_back({message.command, message.getData().value_or(ByteArray{})});
        });
        GameScreen::bodyParts = {part(BodyPart::KIND_HEAD, HEAD_IDS, "H"), part(BodyPart::KIND_LEGS, LEG_IDS, "L"),
                                     part(BodyPart::KIND_BODY, BODY_IDS, "B")};
        for (int32_t id : {79, 834, 1195, 1196}) small(id, 8, 8, "S" + std::to_string(id));
    }

    // A part whose picture i is small image base + i, (10 + i) x 10, offset (i, -i).
    BodyPartPtr part(int32_t kind, int32_t base, const std::string& label) {
        auto p = std::make_shared<BodyPart>(kind);
        for (size_t i = 0; i < p->images.size(); ++i) {
            const int32_t id = base + int32_t(i);
            p->images[i] = std::make_shared<BodyPartImage>(int16_t(id), int8_t(i), int8_t(-int32_t(i)));
            small(id, 10 + int32_t(i), 10, label + std::to_string(i));
        }
        return p;
    }

    void small(int32_t id, int32_t w, int32_t h, const std::string& label) {
        ImagePtr image = Image::createImage(w, h);
        SmallImageStore::setImage(id, image);
        name(image, label);
    }

    CharacterPtr character(int32_t x, int32_t y, int32_t direction) {
        auto c = std::make_shared<Character>();
        c->x = x;
        c->y = y;
        c->direction = direction;
        c->headPart = HEAD;
        c->legPart = LEGS;
        c->bodyPart = BODY;
        c->backSetId = -1;
        c->actionState = Character::STATE_STAND;
        return c;
    }

    std::vector<std::string> paint(const CharacterPtr& c) {
        renderer.clear();
        c->paint(g);
        return drawn();
    }

    // Where a part picture lands: facing right its top-left corner at x plus the summed
    // offsets, facing left its top-right corner at x minus them. A mirrored draw is recorded
    // from its right edge with a negative width.
    static std::string at(const std::string& label, int32_t w, int32_t h, int32_t x, int32_t y, int32_t s) {
        return label + " " + box(x, y, s * w, h);
    }

    struct Sent {
        int8_t command;
        ByteArray body;
    };
    std::vector<Sent> sent;
    CanvasGraphics g;
};

TEST_F(CharacterLookTest, FacingRightAndMirroredFacingLeft) {
    // Frame 0: head picture 0 at (-13, 34), legs 1 at (-8, 10), body 1 at (-9, 16).
    for (int32_t s : {1, -1}) {
        SCOPED_TRACE(s);
        const CharacterPtr c = character(100, 200, s);
        const std::vector<std::string> expected = {
            at("H0", 10, 10, 100 + s * (-13 + 0), 200 + 0 - 34, s),
            at("L1", 11, 10, 100 + s * (-8 + 1), 200 - 1 - 10, s),
            at("B1", 11, 10, 100 + s * (-9 + 1), 200 - 1 - 16, s),
        };
        EXPECT_EQ(paint(c), expected);
        // The height comes from frame 0's head: 34 + 0 + 10; the head top from this frame.
        EXPECT_EQ(c->height, 44);
        EXPECT_EQ(c->headTop, 200 + 0 - 34);
    }
}

// Near the bottom of a map left downward the character is on its way out: nothing shows.
TEST_F(CharacterLookTest, NothingShowsNearTheBottomOfABottomExitMap) {
    TileMap::mapHeight = 10;
    TileMap::pixelHeight = 240;
    const struct {
        int32_t mapId, y;
        bool shows;
    } cases[] = {
        {45, 192, false}, {46, 230, false}, {48, 192, false}, {45, 191, true}, {44, 192, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mapId) + " / " + std::to_string(c.y));
        TileMap::mapId = c.mapId;
        EXPECT_EQ(paint(character(100, c.y, 1)).empty(), !c.shows);
    }
}

TEST_F(CharacterLookTest, EveryFrameDrawsItsRowOfTheTable) {
    for (int32_t e = 0; e < CharacterStateTable::FRAME_COUNT; ++e) {
        SCOPED_TRACE(e);
        const CharacterPtr c = character(150, 150, -1);
        c->frameIndex = e;
        const CharacterStateTable::Frame& f = CharacterStateTable::frame(e);
        auto place = [&](const std::string& label, const CharacterStateTable::PartPlace& p) {
            const int32_t i = p.image;
            return at(label + std::to_string(i), 10 + i, 10, 150 - (p.dx + i), 150 - i - p.dy, -1);
        };
        EXPECT_EQ(paint(c), (std::vector<std::string>{place("H", f.head), place("L", f.legs), place("B", f.body)}));
    }
    EXPECT_THROW(CharacterStateTable::frame(33), Fault);
}

TEST_F(CharacterLookTest, TheDeadPoseShowsMarkersAndTheHeadButNoBody) {
    const ImagePtr glow = Image::createImage(6, 6);
    name(glow, "glow");
    MapItem::glowImage = glow;
    const CharacterPtr c = character(100, 200, 1);
    c->actionState = Character::STATE_DEAD;
    // Frame 0's body picture 1 has dy -1: the body line is 200 - 1 - 16.
    const int32_t bodyY = 200 - 1 - 16;
    const std::vector<std::string> expected = {
        "glow " + box(97, 200 - 32 - 11 - 3, 6, 6),
        "S834 " + box(100 - 4, 0 - 2 + bodyY, 8, 8),
        "S79 " + box(100 - 4, 200 - 32 - 8 - 8, 8, 8),
        at("H0", 10, 10, 100 - 13, 200 - 34, 1),
        at("H0", 10, 10, 100 - 13, 200 - 34, 1),
    };
    EXPECT_EQ(paint(c), expected);
    // On a tick that is a multiple of 4 the glow is left out; a low head lowers the body.
    GameCanvas::tickCount = 4;
    c->headPart = 89;
    GameScreen::bodyParts.resize(90);
    GameScreen::bodyParts[89] = GameScreen::bodyParts[HEAD];
    const std::vector<std::string> lowered = paint(c);
    ASSERT_EQ(lowered.size(), 4u);
    EXPECT_EQ(lowered[0], "S834 " + box(96, 15 - 2 + bodyY, 8, 8));
}

TEST_F(CharacterLookTest, AMissingBackSetIsAskedForOnceHoweverOftenItIsPainted) {
    const CharacterPtr c = character(100, 200, 1);
    c->backSetId = 5;
    for (int i = 0; i < 5; ++i) paint(c);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, -63);
    EXPECT_EQ(sent[0].body, (ByteArray{5}));
    ASSERT_NE(AnimatedImageSet::setCache.get("5"), nullptr);
    EXPECT_EQ(AnimatedImageSet::setCache.get("5")->images, nullptr);

    // Once the server's frames are in, the set is drawn behind the body: standing, l 17 or
    // 18 and m 8, centred and mirrored like the character.
    small(900, 12, 12, "set0");
    small(901, 12, 12, "set1");
    AnimatedImageSet::setCache.get("5")->images = std::make_shared<std::vector<int16_t>>(std::vector<int16_t>{900, 901});
    c->backSetTicks = 0;
    c->stateTicks = 0;
    const std::vector<std::string> lines = paint(c);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "set0 " + box(100 - 8 - 6, 200 - 17 - 6, 12, 12));
    EXPECT_EQ(sent.size(), 1u);
    // A dead character neither draws nor asks for its set.
    const CharacterPtr dead = character(100, 200, 1);
    dead->backSetId = 6;
    dead->actionState = Character::STATE_DEAD;
    paint(dead);
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(CharacterLookTest, APartIdWithoutABodyPartStopsThatCharactersPaint) {
    Log::Capture capture;
    // Beyond the table: nothing of the body is drawn.
    const CharacterPtr beyond = character(100, 200, 1);
    beyond->legPart = 40;
    EXPECT_EQ(paint(beyond), std::vector<std::string>{});
    // An empty slot of the table: the head is drawn, then the paint stops.
    GameScreen::bodyParts.push_back(nullptr);
    const CharacterPtr empty = character(100, 200, 1);
    empty->legPart = 3;
    EXPECT_EQ(paint(empty), (std::vector<std::string>{at("H0", 10, 10, 87, 166, 1)}));
    EXPECT_TRUE(capture.contains("character paint"));
    // The next character paints whole.
    EXPECT_EQ(paint(character(100, 200, 1)).size(), 3u);
}

TEST_F(CharacterLookTest, TheBlinkShowsEveryThirtyTicksWhileStandingStill) {
    const ImagePtr blink = Image::createImage(7, 3);
    name(blink, "blink");
    CharacterStateTable::blinkImages[0] = blink;
    const CharacterPtr c = character(100, 200, 1);
    c->charId = 7;
    int shown = 0;
    for (int t = 0; t < 60; ++t) {
        GameCanvas::tickCount = t;
        const std::vector<std::string> lines = paint(c);
        const bool blinks = lines.size() == 4;
        EXPECT_EQ(blinks, (7 + t) % 30 == 0) << t;
        if (blinks) {
            ++shown;
            EXPECT_EQ(lines[3], "blink " + box(100 - 2, 200 - 0 - 21, 7, 3));
        }
    }
    EXPECT_EQ(shown, 2);
    GameCanvas::tickCount = 23;
    c->actionState = Character::STATE_IDLE;
    EXPECT_EQ(paint(c).size(), 3u);
}

TEST_F(CharacterLookTest, HpBarByFraction) {
    auto image = [this](const std::string& label, int w) {
        ImagePtr i = Image::createImage(w, 4);
        name(i, label);
        return i;
    };
    GameScreen::imgMonsterHpLow = image("low", 20);
    GameScreen::imgMonsterHpMiddle = image("mid", 20);
    GameScreen::imgMonsterHpHigh = image("high", 20);
    GameScreen::imgMonsterHpFrame = image("frame", 22);
    Monster::arrowImage = image("steps", 9);
    const CharacterPtr me = Character::myCharacter();
    me->maxHp = 0;
    renderer.clear();
    me->paintHpBar(g, 50, 60);
    EXPECT_EQ(drawn(), std::vector<std::string>{});

    me->fightMode = 1;
    struct Case {
        int64_t hp;
        const char* fill;
        int width;
    } cases[] = {{1000, "high", 20}, {600, "high", 12}, {599, "mid", 11}, {300, "mid", 6}, {299, "low", 5}, {0, "low", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp);
        me->maxHp = 1000;
        me->hp = c.hp;
        renderer.clear();
        me->paintHpBar(g, 50, 60);
        std::vector<std::string> expected = {"frame " + box(40, 59, 22, 4)};
        if (c.width > 0) expected.push_back(std::string(c.fill) + " " + box(40, 59, c.width, 4));
        EXPECT_EQ(drawn(), expected);
    }
    // Outside a fight, and in no opposing team, only the ten-step indicator of another
    // character shows.
    const CharacterPtr other = character(100, 200, 1);
    other->maxHp = 100;
    other->hp = 55;
    renderer.clear();
    other->paintHpBar(g, 50, 60);
    EXPECT_EQ(drawn(), (std::vector<std::string>{"steps " + box(46, 57, 9, 6)}));
}

TEST_F(CharacterLookTest, TheStepEffectSlotsOfASkillPoseShowTheirFramesAtTheFirstStepsOffsets) {
    auto effect = std::make_shared<ImageEffectTemplate>();
    effect->frames = {{1, 2, 834}, {0, -1, 1195}};
    auto pose = std::make_shared<SkillPaint>(3);
    pose->standingSteps.resize(3);
    pose->standingSteps[0].effect2X = 5;
    pose->standingSteps[0].effect2Y = -7;
    pose->standingSteps[1].effect2X = 50;
    pose->standingSteps[1].effect2Y = 50;
    const CharacterPtr c = character(100, 200, 1);
    c->skillPaintPlaying = pose;
    c->stepEffect2 = effect;

    const auto effectDraws = [&] {
        std::vector<std::string> out;
        for (const std::string& line : drawn()) {
            if (line.rfind("S834", 0) == 0 || line.rfind("S1195", 0) == 0) out.push_back(line);
        }
        return out;
    };
    renderer.clear();
    c->paintSkillPose(g);
    EXPECT_EQ(effectDraws(), std::vector<std::string>{"S834 " + box(100 + 5 + 1 - 4, 200 - 7 + 2 - 4, 8, 8)});
    // The second step's offsets do not move a slot already showing.
    renderer.clear();
    c->paintSkillPose(g);
    EXPECT_EQ(effectDraws(), std::vector<std::string>{"S1195 " + box(100 + 5 - 4, 200 - 7 - 1 - 4, 8, 8)});
    // Past its last frame the slot is empty and its offsets are cleared.
    EXPECT_EQ(c->stepEffect2, nullptr);
    EXPECT_EQ(c->stepEffectDx[1], 0);
    EXPECT_EQ(c->stepEffectFrame[1], 0);
    EXPECT_EQ(c->skillStep, 2);
    renderer.clear();
    c->paintSkillPose(g);
    EXPECT_TRUE(effectDraws().empty());

    // Facing left the slot is drawn mirrored on the other side (recorded from its right edge).
    c->direction = -1;
    c->skillStep = 0;
    c->stepEffect2 = effect;
    renderer.clear();
    c->paintSkillPose(g);
    EXPECT_EQ(effectDraws(), std::vector<std::string>{"S834 " + box(100 - 5 - 1 + 4, 200 - 7 + 2 - 4, -8, 8)});
}

// A few characters in the packaged placeholder parts on the headless renderer, as a player
// sees them: three outfits in several frames, facing both ways, and a fallen one.
class CharacterShotTest : public test::PixelTest {};

TEST_F(CharacterShotTest, AFewCharacters) {
    open(640, 360, 2);
    GameScreen::cameraX = 0;
    GameScreen::cameraY = 0;
    GameScreen::screenWidth = GameCanvas::screenWidth;
    GameScreen::screenHeight = GameCanvas::screenHeight;
    GameCanvas::tickCount = 1;
    GameFont::createFonts();
    CharacterStateTable::loadImages();
    test::usePlaceholderBodyParts();
    struct Pose {
        int32_t set, x, direction, frame, state;
        const char* name;
    } poses[] = {
        {0, 40, 1, 0, Character::STATE_STAND, "Ayla"},      {1, 90, -1, 3, Character::STATE_RUN, "Borin"},
        {2, 140, 1, 12, Character::STATE_RUN, "Cato"},      {0, 190, -1, 9, Character::STATE_JUMP, "Dara"},
        {1, 240, 1, 0, Character::STATE_DEAD, "Edda"},      {2, 290, -1, 25, Character::STATE_STAND, "Fenn"},
    };
    std::vector<CharacterPtr> characters;
    for (const Pose& pose : poses) {
        auto c = std::make_shared<Character>();
        c->x = pose.x;
        c->y = 120;
        c->direction = pose.direction;
        c->frameIndex = pose.frame;
        c->actionState = pose.state;
        c->headPart = 3 * pose.set;
        c->bodyPart = 3 * pose.set + 1;
        c->legPart = 3 * pose.set + 2;
        c->backSetId = -1;
        c->name = pose.name;
        characters.push_back(c);
    }
    // The first paint loads the small images; the second shows them.
    platform::PixelBuffer shot;
    for (int pass = 0; pass < 2; ++pass) {
        g->beginFrame();
        g->setColor(0x7FB3D5);
        g->fillRect(0, 0, GameCanvas::screenWidth, 130);
        g->setColor(0x6B8E3A);
        g->fillRect(0, 120, GameCanvas::screenWidth, GameCanvas::screenHeight - 120);
        for (const CharacterPtr& c : characters) c->paint(*g);
        shot = screen();
    }
    const std::filesystem::path path = dataDir() / "characters.png";
    ASSERT_TRUE(platform::writePngFile(path.string(), shot));
    test::keepScreenshot(path);
    // Each figure put its skin and its outfit on the sky above the ground.
    auto count = [&](uint32_t rgb) {
        int n = 0;
        for (int y = 0; y < shot.height; ++y)
            for (int x = 0; x < shot.width; ++x) n += (shot.at(x, y) >> 8) == rgb;
        return n;
    };
    EXPECT_GT(count(0xF2C9A0), 200);  // faces
    EXPECT_GT(count(0x3C6FD1), 50);   // the first outfit's shirt
    EXPECT_GT(count(0xC8443A), 50);
    EXPECT_GT(count(0x3E9A4E), 50);
}

}  // namespace
}  // namespace rpg
