#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/TestFixture.h"
#include "ui/Command.h"
#include "app/GameCanvas.h"
#include "data/TileMap.h"
#include "dispatch/MessageHandler.h"
#include "fx/Effect.h"
#include "fx/EffectList.h"
#include "ui/WrappedTextEntry.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "screens/MapBackground.h"
#include "model/Character.h"
#include "model/Item.h"
#include "model/MapItem.h"
#include "model/Monster.h"
#include "model/ItemTemplate.h"
#include "model/Npc.h"
#include "model/NpcTemplate.h"
#include "fx/SmallImageStore.h"
#include "model/Skill.h"
#include "model/SkillPaint.h"
#include "model/SkillTemplate.h"
#include "net/Message.h"
#include "net/MessageReader.h"
#include "net/MessageWriter.h"
#include "requests/RequestService.h"
#include "platform/RecordingRenderer.h"
#include "screens/CreateCharacterScreen.h"
#include "screens/LoginScreen.h"
#include "screens/GameScreen.h"
#include "screens/NpcDialog.h"
#include "fx/MapEffect.h"
#include "fx/TransportCapsule.h"
#include "panel/PanelPaintRecords.h"
#include "screens/WorldMarks.h"

namespace rpg {
namespace {

using test::mark;

struct MarkEffect : Effect {
    MarkEffect(int32_t mark, int32_t layer) : Effect(900 + mark, 0, 0, layer, -1, 1), markId(mark) {}
    int32_t markId;
    void paint(CanvasGraphics& g) override { mark(g, markId, x, y); }
};
struct MarkNpc : Npc {
    MarkNpc() : Npc(-1, Character::STATE_STAND, 0, 0, 0, 0) {}
    void paint(CanvasGraphics& g) override { mark(g, 4, x, y); }
};

// An NPC of a template with that id.
NpcPtr npcOf(int32_t templateId) {
    auto npc = std::make_shared<Npc>(-1, Character::STATE_STAND, 0, 0, 0, 0);
    npc->npcTemplate = std::make_shared<NpcTemplate>(templateId, std::nullopt, 0, 0, 0);
    return npc;
}
struct MarkMonster : Monster {
    void paint(CanvasGraphics& g) override { mark(g, 6, x, y); }
};
struct MarkCharacter : Character {
    void paint(CanvasGraphics& g) override { mark(g, 7, x, y); }
};
// A map item whose icon is a 9 x 1 small image: its bar marks it like the others.
MapItemPtr markItem(int32_t x, int32_t y) {
    SmallImageStore::setImage(555, Image::createImage(9, 1));
    auto item = std::make_shared<MapItem>(0, 1, 0, x, y, 0);
    item->itemTemplate = std::make_shared<ItemTemplate>();
    item->itemTemplate->iconId = 555;
    return item;
}

class GameWorldTest : public test::RecordingTest {
protected:
    void SetUp() override {
        RecordingTest::SetUp();
        test::useWorldMap();
        GameScreen::screenWidth = GameCanvas::screenWidth;
        GameScreen::screenHeight = GameCanvas::screenHeight;
        RequestService::setSink([this](const Message& message) {
            sent.push_back({message.command, message.getData().value_or(ByteArray{})});
        });
        screen = GameScreen::getInstance();
    }

    std::vector<std::string> marks() const { return test::marksOf(renderer); }

    void paintFrame() {
        renderer.clear();
        // The canvas starts every frame with the clip over the whole screen.
        g->setClip(0, 0, GameCanvas::screenWidth, GameCanvas::screenHeight);
        screen->paint(*g);
    }

    struct Sent {
        int8_t command;
        ByteArray body;
    };
    std::vector<Sent> sent;
    std::shared_ptr<GameScreen> screen;
};

TEST_F(GameWorldTest, WorldLayersPaintInTheirFixedOrderUnderTheCamera) {
    GameScreen::cameraX = 100;
    GameScreen::cameraY = 40;
    MapBackground::groundOffsetY = 8;
    EffectList::add(std::make_shared<MarkEffect>(5, 2));
    EffectList::add(std::make_shared<MarkEffect>(10, 3));
    EffectList::add(std::make_shared<MarkEffect>(1, 1));
    auto npc = std::make_shared<MarkNpc>();
    npc->x = 150;
    npc->y = 100;
    GameScreen::npcs.addElement(npc);
    auto monster = std::make_shared<MarkMonster>();
    monster->x = 200;
    monster->y = 100;
    GameScreen::monsters.addElement(monster);
    auto other = std::make_shared<MarkCharacter>();
    other->x = 250;
    other->y = 100;
    GameScreen::characters.addElement(other);
    GameScreen::mapItems.addElement(markItem(300, 100));

    paintFrame();
    // Layer 1 and the NPC at the tile map's level; then, 8 pixels lower, layer 2, the monsters,
    // the characters and then the items over them (the icon stands on its bottom centre, 3
    // below the point); then layer 3 back at the tile map's level. The NPCs' shadows leave the
    // clip on the camera view widened by the ground offset, whose top is 8 px above the screen:
    // the NPC's bar is recorded from there; the characters' shadows clip from the screen's top
    // again.
    const std::vector<std::string> expected = {"1@-100,-40", "4@50,68",  "5@-100,-32", "6@100,68",
                                               "7@150,68",  "9@196,70", "10@-100,-40"};
    EXPECT_EQ(marks(), expected);
}

TEST_F(GameWorldTest, BubblesOfFiguresStandingCloseDoNotCoverEachOthersText) {
    // Engine fonts, whose texts the recording keeps whole (in pixels of zoom 2).
    CanvasGraphics::zoom = 2;
    GameFont::createFonts();
    GameScreen::cameraX = 0;
    GameScreen::cameraY = 0;
    const CharacterPtr own = Character::myCharacter();
    own->x = 200;
    own->y = 200;
    own->say("Shall we walk to the quarry?");
    // Another figure on the same ground, saying its words.
    const auto standing = [&own](int32_t id, int32_t x, const std::string& words) {
        auto other = std::make_shared<Character>();
        other->charId = id;
        other->x = x;
        other->y = own->y;
        other->height = own->height;
        GameScreen::characters.addElement(other);
        other->say(words);
        return other;
    };
    standing(7, 230, "Not before the slimes are gone");
    const CharacterPtr far = standing(8, 400, "Over here");
    paintFrame();
    struct Line {
        float left, top, right, bottom;
        std::string text;
    };
    std::vector<Line> lines;
    const GameFontPtr font = NpcDialog::bubbleFont(-1);
    for (const platform::RecordedCall& c : renderer.calls()) {
        if (c.op != platform::RecordedCall::Op::DrawText) continue;
        const std::string& t = c.text;
        const bool said = std::string("Shall we walk to the quarry? Not before the slimes are gone Over here").find(t) !=
                          std::string::npos;
        if (t.size() < 2 || !said) continue;
        const float w = float(font->stringWidth(t)), h = float(font->getHeight());
        lines.push_back({c.rect.x / 2, c.rect.y / 2, c.rect.x / 2 + w, c.rect.y / 2 + h, t});
    }
    ASSERT_GE(lines.size(), 3u) << "each bubble draws its lines";
    const auto owner = [&](const std::string& t) {
        return std::string("Shall we walk to the quarry?").find(t) != std::string::npos ? 0
               : std::string("Not before the slimes are gone").find(t) != std::string::npos ? 1 : 2;
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        for (size_t j = i + 1; j < lines.size(); ++j) {
            if (owner(lines[i].text) == owner(lines[j].text)) continue;
            const Line &a = lines[i], &b = lines[j];
            const bool meet = a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
            EXPECT_FALSE(meet) << "\"" << a.text << "\" over \"" << b.text << "\"";
        }
    }
    // The one standing apart keeps its place over its head.
    for (const Line& l : lines) {
        if (l.text == "Over here") {
            EXPECT_GT(l.top, float(far->y - far->height - 40)) << "not lifted";
        }
    }
}

TEST_F(GameWorldTest, ShadowsLieUnderLivingNpcsAndFlaggedCharactersThenTheOwnOne) {
    GameScreen::cameraX = GameScreen::cameraY = 0;
    MapBackground::groundOffsetY = 8;
    TileMap::shadowImage = Image::createImage(4, 2);
    const auto standing = [](const CharacterPtr& c, int32_t x, int64_t hp) {
        c->x = c->groundX = x;
        c->y = 100;
        c->groundY = 100;
        c->hp = hp;
        return c;
    };
    GameScreen::npcs.addElement(std::static_pointer_cast<Npc>(standing(npcOf(1), 60, 5)));
    GameScreen::npcs.addElement(std::static_pointer_cast<Npc>(standing(npcOf(1), 70, 0)));
    GameScreen::characters.addElement(standing(std::make_shared<Character>(), 80, 5));
    const CharacterPtr unflagged = standing(std::make_shared<Character>(), 90, 5);
    unflagged->hasShadow = false;
    GameScreen::characters.addElement(unflagged);
    standing(Character::myCharacter(), 110, 5);
    paintFrame();
    std::vector<std::string> shadows;
    for (const platform::RecordedCall& call : renderer.calls()) {
        if (call.op != platform::RecordedCall::Op::DrawTexture || call.texture != TileMap::shadowImage->texture()) continue;
        shadows.push_back(std::to_string(int(call.rect.x)) + "," + std::to_string(int(call.rect.y)));
    }
    // Centred on the ground points: the ground shadow of the NPC with hit points, then each
    // NPC's picture with the shadow it draws itself; the characters' 8 px lower, with the rest
    // of their layer, the unflagged one left out.
    EXPECT_EQ(shadows, (std::vector<std::string>{"58,99", "58,99", "68,99", "78,107", "108,107"}));
}

TEST_F(GameWorldTest, ShakeOffsetsTheWorldForItsFramesAndStops) {
    GameScreen::cameraX = 100;
    GameScreen::cameraY = 40;
    EffectList::add(std::make_shared<MarkEffect>(1, 1));
    GameScreen::shakeTicks = 5;
    std::vector<std::string> seen;
    for (int i = 0; i < 6; ++i) {
        paintFrame();
        ASSERT_EQ(marks().size(), 1u);
        seen.push_back(marks()[0]);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"1@-101,-41", "1@-99,-39", "1@-101,-39", "1@-99,-41", "1@-101,-41",
                                              "1@-100,-40"}));
    EXPECT_EQ(GameScreen::shakeTicks, 0);
}

TEST_F(GameWorldTest, ArrivalFlickerBlanksFramesThenPaintsOnlyTheArrivalFrame) {
    EffectList::add(std::make_shared<MarkEffect>(1, 1));
    screen->arrivalPending = true;
    screen->arrivalAtPoint = true;
    screen->arrivalX = 500;
    screen->arrivalY = 300;
    std::vector<int> blank;
    for (int tick = 1; tick <= 50; ++tick) {
        GameCanvas::tickCount = tick;
        paintFrame();
        if (marks().empty()) blank.push_back(tick);
    }
    // Every fourth tick while the count is up to 29, every third from 30 to 50.
    std::vector<int> expected;
    for (int t = 1; t <= 50; ++t) {
        if ((t <= 29 && t % 4 == 0) || (t >= 30 && t % 3 == 0)) expected.push_back(t);
    }
    EXPECT_EQ(blank, expected);
    GameCanvas::tickCount = 51;
    paintFrame();
    EXPECT_TRUE(marks().empty());  // only the panel, the own character and the HUD
    EXPECT_FALSE(screen->arrivalPending);
    EXPECT_EQ(screen->arrivalTicks, 0);
    EXPECT_TRUE(screen->catchSpotMode);
    const EffectPtr arrival = EffectList::find(GameScreen::ARRIVAL_EFFECT);
    ASSERT_TRUE(arrival);
    EXPECT_EQ(arrival->x, 500);
    EXPECT_EQ(arrival->y, 223);
    paintFrame();
    EXPECT_EQ(marks().size(), 1u);

    // Without a point the departure effects go.
    screen->altArrivalEffect = true;
    EffectList::add(std::make_shared<Effect>(GameScreen::ARRIVAL_EFFECT_ALT, 0, 0, 2, -1, 1));
    screen->clearArrivalEffects();
    EXPECT_FALSE(EffectList::find(GameScreen::ARRIVAL_EFFECT));
    EXPECT_FALSE(EffectList::find(GameScreen::ARRIVAL_EFFECT_ALT));
    EXPECT_FALSE(screen->catchSpotMode);
    EXPECT_FALSE(screen->altArrivalEffect);
}

// The mask of a catch spot or an urgent notice lies once over the whole screen, stretched,
// unless the no-mask setting holds or the map's background mode is 3.
TEST_F(GameWorldTest, TheWorldMaskIsStretchedOnceOverTheScreen) {
    GameScreen::imgWorldMask = Image::createImage(8, 8);
    const struct {
        bool catchSpot, urgent, noMask;
        int32_t mode;
        bool drawn;
    } cases[] = {
        {true, false, false, 0, true}, {false, true, false, 2, true},  {false, false, false, 0, false},
        {true, false, true, 0, false}, {false, true, false, 3, false},
    };
    for (const auto& c : cases) {
        screen->catchSpotMode = c.catchSpot;
        screen->urgentNotice = c.urgent;
        GameScreen::noWorldMask = c.noMask;
        TileMap::backgroundVariant = c.mode;
        paintFrame();
        std::vector<platform::RecordedCall> masks;
        for (const auto& call : renderer.draws()) {
            if (call.texture == GameScreen::imgWorldMask->texture()) masks.push_back(call);
        }
        ASSERT_EQ(masks.size(), c.drawn ? 1u : 0u) << c.catchSpot << c.urgent << c.noMask << c.mode;
        if (!c.drawn) continue;
        EXPECT_EQ(masks[0].rect, (platform::RectF{0, 0, 400, 300}));
        EXPECT_EQ(masks[0].source, (platform::RectI{0, 0, 8, 8}));
    }
}

TEST_F(GameWorldTest, DisabledPaintDrawsNothing) {
    EffectList::add(std::make_shared<MarkEffect>(1, 1));
    GameScreen::paintEnabled = false;
    paintFrame();
    EXPECT_TRUE(renderer.calls().empty());
}

TEST_F(GameWorldTest, CameraEasesAQuarterOfTheGapWithSubPixelCarry) {
    GameScreen::cameraX = 100;
    GameScreen::cameraTargetX = 200;
    GameScreen::cameraY = GameScreen::cameraTargetY = 0;
    GameScreen::updateCamera();
    EXPECT_EQ(GameScreen::cameraX, 125);
    GameScreen::updateCamera();
    EXPECT_EQ(GameScreen::cameraX, 143);
    EXPECT_EQ(GameScreen::cameraFraction[0], 12);

    // Never below x 24, never past the far edges.
    GameScreen::cameraX = 30;
    GameScreen::cameraTargetX = 0;
    GameScreen::cameraFraction = {0, 0};
    GameScreen::updateCamera();
    EXPECT_EQ(GameScreen::cameraX, 24);
    GameScreen::cameraY = 0;
    GameScreen::cameraTargetY = 100000;
    GameScreen::updateCamera();
    GameScreen::updateCamera();
    EXPECT_LE(GameScreen::cameraY, GameScreen::cameraMaxY);

    // Frozen, it stands still.
    GameScreen::cameraFrozen = true;
    const int32_t x = GameScreen::cameraX;
    GameScreen::cameraTargetX = 2000;
    GameScreen::updateCamera();
    EXPECT_EQ(GameScreen::cameraX, x);
}

TEST_F(GameWorldTest, TileWindowFollowsTheCamera) {
    GameScreen::tilesAcross = 20;
    GameScreen::tilesDown = 14;
    GameScreen::cameraX = GameScreen::cameraTargetX = 240;
    GameScreen::cameraY = GameScreen::cameraTargetY = 1000;
    GameScreen::updateCamera();
    EXPECT_EQ(GameScreen::firstTileColumn, 9);
    EXPECT_EQ(GameScreen::lastTileColumn, 29);
    EXPECT_EQ(GameScreen::firstTileRow, 41);
    EXPECT_EQ(GameScreen::lastTileRow, 49);  // at most the last row
}

TEST_F(GameWorldTest, MovementReportEveryHundredthPositionRequest) {
    // Three cycles of 100 position requests, each 2.5 seconds long, then one shorter than a
    // second: one report per cycle, carrying its whole seconds.
    for (int cycle = 0; cycle < 4; ++cycle) {
        for (int n = 1; n <= 100; ++n) {
            GameScreen::moveReportCount = n;
            screen->updateMovementReport();
            clock().advance(cycle < 3 ? 25 : 5);
        }
        EXPECT_EQ(GameScreen::moveReportCount, 0);
    }
    ASSERT_EQ(sent.size(), 4u);
    const std::vector<int32_t> seconds = {2, 2, 2, 0};
    for (size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].command, -78);
        MessageReader reader(sent[i].body);
        EXPECT_EQ(reader.readInt(), seconds[i]) << i;
    }
}

// The touch layout alone decides, on a phone as on a computer.
TEST_F(GameWorldTest, SkillBarGoesOffScreenWithOneSlotOnTheTouchLayout) {
    for (const int32_t phone : {1, 0}) {
        SCOPED_TRACE(phone);
        GameCanvas::isTouch = true;
        GameScreen::mobileFlag = phone;
        GameScreen::skillBar1[1].reset();
        GameScreen::skillBar1[0] = std::make_shared<Skill>();
        screen->updateSkillBarCount();
        EXPECT_EQ(screen->skillBarCount, 1);
        EXPECT_EQ(GameScreen::skillBarX, -200);
        GameScreen::skillBar1[1] = std::make_shared<Skill>();
        screen->updateSkillBarCount();
        EXPECT_EQ(screen->skillBarCount, 2);
        EXPECT_EQ(GameScreen::skillBarX, 17);
    }
    // Without the touch layout a bar of one skill stays in view.
    GameCanvas::isTouch = false;
    GameScreen::skillBar1[1].reset();
    screen->updateSkillBarCount();
    EXPECT_EQ(screen->skillBarCount, 1);
    EXPECT_EQ(GameScreen::skillBarX, 17);
}

// An own character that notes, at its update, where the first capsule stands.
struct CapsuleWatcher : Character {
    std::vector<int32_t> capsuleYs;
    void update() override {
        if (!TransportCapsule::capsules.empty()) capsuleYs.push_back(TransportCapsule::capsules[0]->y);
    }
};

// Capsules move before the own character in a tick, so a rider follows its capsule at once.
TEST_F(GameWorldTest, TheCapsulesMoveBeforeTheOwnCharacter) {
    auto watcher = std::make_shared<CapsuleWatcher>();
    watcher->isMe = true;
    Character::ownCharacter = watcher;
    auto capsule = std::make_shared<TransportCapsule>(100, 0, 0, 1, 0, false, 1);
    capsule->groundY = 400;
    TransportCapsule::capsules.push_back(capsule);
    screen->update();
    ASSERT_EQ(watcher->capsuleYs.size(), 1u);
    EXPECT_GT(capsule->y, 0) << "the capsule moved this tick";
    EXPECT_EQ(watcher->capsuleYs[0], capsule->y);
}

TEST_F(GameWorldTest, LookupsFindTheFirstMatchOrNone) {
    auto a = std::make_shared<Character>();
    a->charId = 7;
    auto b = std::make_shared<Character>();
    b->charId = 7;
    GameScreen::characters.addElement(a);
    GameScreen::characters.addElement(b);
    EXPECT_EQ(GameScreen::findCharacter(7), a);
    EXPECT_EQ(GameScreen::findCharacter(8), nullptr);
    auto m = std::make_shared<Monster>();
    m->monsterId = 3;
    GameScreen::monsters.addElement(m);
    EXPECT_EQ(GameScreen::findMonster(3), m);
    EXPECT_EQ(GameScreen::findMonster(4), nullptr);
    const NpcPtr npc = npcOf(5);
    GameScreen::npcs.addElement(npc);
    EXPECT_EQ(GameScreen::findNpc(5), npc);
    EXPECT_EQ(GameScreen::findNpc(65536 + 5), npc);  // compared as a short
}

TEST_F(GameWorldTest, TaskStepOutsideItsTableGivesNoMap) {
    EXPECT_EQ(GameScreen::taskStepMapId(), -1);  // no task
    EXPECT_EQ(GameScreen::taskStepNpcId(), -1);
    GameFont::createFonts();
    const auto task = std::make_shared<WrappedTextEntry>(1, 1, "t", "x", std::vector<std::string>{},
                                                         std::vector<int16_t>{}, 0, std::vector<std::string>{});
    Character::myCharacter()->taskRecord = task;
    GameScreen::taskStepMapIds = {10, 20};
    GameScreen::taskStepNpcIds = {4, 6};
    EXPECT_EQ(GameScreen::taskStepMapId(), 20);
    EXPECT_EQ(GameScreen::taskStepNpcId(), 6);
    for (int32_t step : {2, -1, 1000}) {
        task->stepIndex = step;
        EXPECT_EQ(GameScreen::taskStepMapId(), -1) << step;
        EXPECT_EQ(GameScreen::taskStepNpcId(), 0) << step;
    }
}

// The world paint plays the skill animations: each painted frame moves the own character's
// and every other character's animation one step on, until the steps run out, even when a
// part missing from the data keeps the frame from being drawn. Without it an animation
// never ends and the own character's input stays held back.
TEST_F(GameWorldTest, EachPaintedFrameAdvancesTheSkillAnimations) {
    auto paintOf = [](size_t steps) {
        auto paint = std::make_shared<SkillPaint>(7);
        paint->standingSteps.resize(steps);
        paint->flyingSteps.resize(1);
        return paint;
    };
    const CharacterPtr own = Character::myCharacter();
    own->x = 200;
    own->y = 150;
    own->skillPaint = own->skillPaintPlaying = paintOf(2);
    auto other = std::make_shared<Character>();
    other->x = 250;
    other->y = 150;
    other->skillPaint = other->skillPaintPlaying = paintOf(3);
    GameScreen::characters.addElement(other);

    for (int32_t frame = 1; frame <= 4; ++frame) {
        paintFrame();
        EXPECT_EQ(own->skillStep, std::min(frame, 2)) << "frame " << frame;
        EXPECT_EQ(other->skillStep, std::min(frame, 3)) << "frame " << frame;
    }
    // The animation's tick sees it ended.
    own->updateSkillAnimation();
    EXPECT_EQ(own->skillPaint, nullptr);

    // Flying, the flying steps count.
    own->skillPaint = own->skillPaintPlaying = paintOf(4);
    own->skillInAir = true;
    own->skillStep = 0;
    paintFrame();
    paintFrame();
    EXPECT_EQ(own->skillStep, 1);
}

TEST_F(GameWorldTest, CurrentSkillPicksTheFirstUsableOfTheTemplate) {
    const CharacterPtr own = Character::myCharacter();
    screen->setCurrentSkill({});
    EXPECT_TRUE(sent.empty());  // nothing usable, nothing sent
    auto skillOf = [](int8_t id) {
        auto t = std::make_shared<SkillTemplate>();
        t->id = id;
        auto s = std::make_shared<Skill>();
        s->skillTemplate = t;
        return s;
    };
    const SkillPtr first = skillOf(3), second = skillOf(9);
    own->usableSkills.addElement(first);
    own->usableSkills.addElement(second);
    screen->setCurrentSkill({9, 3});
    EXPECT_EQ(own->currentSkill, second);
    screen->setCurrentSkill({42});
    EXPECT_EQ(own->currentSkill, second);  // no match keeps it
    screen->setCurrentSkill({});
    EXPECT_EQ(own->currentSkill, first);
    ASSERT_EQ(sent.size(), 3u);
    for (const Sent& s : sent) EXPECT_EQ(s.command, 34);
    EXPECT_EQ(MessageReader(sent[2].body).readShort(), 3);
}

TEST_F(GameWorldTest, ZoneListKeepsTheRowsReadBeforeAFault) {
    MessageWriter w;
    w.writeByte(3);
    for (int8_t v : {1, 2, 3, 4}) w.writeByte(v);
    w.writeByte(1);
    w.writeUTF("east");
    w.writeInt(11);
    w.writeUTF("west");
    w.writeInt(12);
    for (int8_t v : {5, 6}) w.writeByte(v);  // the second row breaks off
    Message m(29, *w.toByteArray());
    screen->readZoneList(m);
    ASSERT_EQ(screen->zoneNumbers.size(), 3u);
    EXPECT_EQ(screen->zoneNumbers[0], 1);
    EXPECT_EQ(screen->zoneCapacities[0], 4);
    EXPECT_EQ(screen->zoneDetailA[0], "east");
    EXPECT_EQ(screen->zoneDetailBNumber[0], 12);
    EXPECT_EQ(screen->zoneNumbers[1], 5);
    EXPECT_EQ(screen->zoneDetailA[2], std::nullopt);

    MessageWriter empty;
    empty.writeByte(0);
    Message none(29, *empty.toByteArray());
    screen->readZoneList(none);
    EXPECT_TRUE(screen->zoneNumbers.empty());
}

TEST_F(GameWorldTest, LeaveMapEffectAndItsCameraPull) {
    Character::myCharacter()->x = 300;
    Character::myCharacter()->y = 200;
    screen->startLeaveMapEffect(true);
    EXPECT_TRUE(screen->isLeavingMap());
    const EffectPtr e = EffectList::find(GameScreen::LEAVE_MAP_EFFECT);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->y, 123);
    EXPECT_EQ(e->repeats, 8);
    screen->clearLeaveMapEffect();
    EXPECT_FALSE(screen->isLeavingMap());
    EXPECT_TRUE(screen->arrivalPending);
}

TEST_F(GameWorldTest, BagIsFullWithoutAnEmptySlot) {
    const CharacterPtr own = Character::myCharacter();
    own->bag.clear();
    EXPECT_TRUE(GameScreen::isBagFull());
    own->bag = {std::make_shared<Item>(), nullptr};
    EXPECT_FALSE(GameScreen::isBagFull());
    own->bag[1] = std::make_shared<Item>();
    EXPECT_TRUE(GameScreen::isBagFull());
}

TEST_F(GameWorldTest, OptionBoxOnA208HighCanvasNeverAbove10) {
    useScreen(176, 208);
    GameScreen::halfWidth = 88;
    GameScreen::halfHeight = 104;
    GameScreen::layoutOptionBox(140, 160);
    EXPECT_EQ(GameScreen::optionBoxWidth, 126);
    EXPECT_GE(GameScreen::optionBoxY, 10);
}

TEST_F(GameWorldTest, TappedLetterReplacesTheFirstTypedLetter) {
    GameCanvas::widthAtLeast240 = true;
    GameScreen::letterCellWidth = 40;
    screen->challengeLetters = "abc";
    screen->typedLetters = "XYZ";
    screen->letterHighlight.assign(3, -1);
    // The row is 120 wide, centred on 200, at y 260: the second cell is 180..220.
    GameCanvas::pointerX = 190;
    GameCanvas::pointerY = 270;
    GameCanvas::pointerReleased = true;
    screen->updateLetterChallenge();
    EXPECT_EQ(screen->typedLetters, "YZB");
    EXPECT_EQ(screen->letterHighlight, (std::vector<int32_t>{-1, 1, -1}));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, -85);
}

TEST_F(GameWorldTest, BossBarOfMap120FillsByItsPercent) {
    TileMap::mapId = 120;
    TileMap::pixelWidth = 600;
    GameScreen::imgHpShown = Image::createRGBImage(std::vector<int32_t>(80 * 10, 0x404040), 80, 10, false);
    GameScreen::imgHpReal = Image::createRGBImage(std::vector<int32_t>(80 * 10, 0xC02020), 80, 10, false);
    // The clip cuts the source of the full bar: its draw shows how much of it is filled.
    auto bars = [&] {
        std::vector<std::string> out;
        for (const std::string& line : renderer.lines()) {
            if (line.rfind("drawTexture", 0) == 0 && line.find(" 220 ") != std::string::npos) out.push_back(line);
        }
        return out;
    };
    screen->bossBarPercent = 100;
    paintFrame();
    EXPECT_TRUE(bars().empty());
    screen->bossBarPercent = 0;
    paintFrame();
    ASSERT_EQ(bars().size(), 1u);
    EXPECT_NE(bars()[0].find("src 0 0 80 10 dst 260 220 80 10"), std::string::npos) << bars()[0];
    screen->bossBarPercent = 50;
    paintFrame();
    ASSERT_EQ(bars().size(), 2u);
    EXPECT_NE(bars()[1].find("src 0 0 40 10 dst 260 220 40 10"), std::string::npos) << bars()[1];
}

TEST_F(GameWorldTest, NpcArrowPointsAtTheGuideNpcOffScreen) {
    GameScreen::imgArrow = Image::createRGBImage(std::vector<int32_t>(13 * 16, 0xFFFFFF), 13, 16, false);
    GameScreen::guideNpcKind = 5;
    GameScreen::cameraX = 100;
    GameScreen::cameraY = 0;
    Character::myCharacter()->x = 300;
    Character::myCharacter()->y = 100;
    const NpcPtr npc = npcOf(5);
    npc->y = 100;
    GameScreen::npcs.addElement(npc);
    GameCanvas::tickCount = 7;
    auto arrows = [&] {
        int n = 0;
        for (const std::string& line : renderer.lines()) n += line.find("src 0 0 13 16") != std::string::npos;
        return n;
    };
    struct Case {
        int32_t npcX, tick;
        int expected;
    };
    // Exactly on the left edge counts as off screen; inside, none; it blinks by ticks.
    for (const Case& c : {Case{100, 7, 1}, Case{101, 7, 0}, Case{40, 7, 1}, Case{40, 3, 0}}) {
        npc->x = c.npcX;
        GameCanvas::tickCount = c.tick;
        paintFrame();
        EXPECT_EQ(arrows(), c.expected) << c.npcX << " " << c.tick;
    }
    // Left of the character: turned half round (transform 3), centred on (10, H/2 + 10); the
    // drawing layer writes the turn as a rectangle run backwards from its far corner.
    npc->x = 40;
    GameCanvas::tickCount = 7;
    paintFrame();
    bool left = false;
    for (const std::string& line : renderer.lines()) left |= line.find("src 0 0 13 16 dst 17 168 -13 -16") != std::string::npos;
    EXPECT_TRUE(left);
}

TEST_F(GameWorldTest, TickStepsTheMapAndItsTimers) {
    GameCanvas::tickCount = 200;
    TileMap::mapId = GameScreen::SHAKING_MAP;
    MessageHandler::messagesHeld = true;
    GameScreen::holdReleaseTicks = 2;
    screen->talkCooldown = 1;
    screen->leavingMap = true;
    screen->arrivalY = 300;
    GameScreen::cameraY = GameScreen::cameraTargetY = 400;
    struct CountingMonster : Monster {
        int ticks = 0;
        void update() override { ++ticks; }
    };
    auto m = std::make_shared<CountingMonster>();
    GameScreen::monsters.addElement(m);
    struct CountingEffect : Effect {
        CountingEffect() : Effect(1, 0, 0, 1, -1, 1) {}
        int ticks = 0;
        void update() override { ++ticks; }
    };
    auto e = std::make_shared<CountingEffect>();
    EffectList::add(e);
    LoginScreen::loginPending = true;

    screen->update();
    EXPECT_FALSE(LoginScreen::loginPending);
    EXPECT_EQ(GameScreen::shakeTicks, 30);  // map 137 shakes at every 100th tick
    EXPECT_TRUE(MessageHandler::messagesHeld);
    EXPECT_EQ(screen->talkCooldown, 0);
    EXPECT_EQ(GameScreen::cameraY, 200);  // pulled up while leaving the map
    EXPECT_EQ(m->ticks, 1);
    EXPECT_EQ(e->ticks, 1);

    GameCanvas::tickCount = 201;
    GameScreen::shakeTicks = 0;
    screen->update();
    EXPECT_EQ(GameScreen::shakeTicks, 0);
    EXPECT_FALSE(MessageHandler::messagesHeld);  // the hold runs out
    EXPECT_EQ(GameScreen::holdReleaseTicks, 0);
    EXPECT_EQ(screen->talkCooldown, 0);
}

TEST_F(GameWorldTest, EnteringTheScreenTellsTheServerUnlessBackFromAnOverlay) {
    screen->switchToMe();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, -39);
    EXPECT_TRUE(GameScreen::enteredOnce);
    GameScreen::overlayScreenShown = true;
    screen->switchToMe();
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_FALSE(GameScreen::overlayScreenShown);
    EXPECT_TRUE(GameScreen::isCurrent());
}

TEST_F(GameWorldTest, EnteringTheScreenResetsTheInputAndAFreshCharacterOnTheFirstMapsLosesTheRightCommand) {
    struct Case {
        int32_t map;
        bool justCreated;
        bool keepsRight;
    } cases[] = {{39, true, false}, {41, true, false}, {42, true, true}, {40, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map);
        TileMap::mapId = c.map;
        CreateCharacterScreen::justCreated = c.justCreated;
        screen->rightCommand = std::make_shared<Command>("right", 1);
        screen->tapBlocked = true;
        LoginScreen::loginPending = true;
        screen->switchToMe();
        EXPECT_FALSE(LoginScreen::loginPending);
        EXPECT_EQ(screen->rightCommand != nullptr, c.keepsRight);
        EXPECT_EQ(CreateCharacterScreen::justCreated, c.justCreated && c.keepsRight);
        EXPECT_FALSE(screen->tapBlocked);
    }
}

// The NPC dialogues are map effects (they are updated with them) but the canvas draws them
// over the interface in screen pixels: an open one leaves the world under the camera.
TEST_F(GameWorldTest, AnOpenSpeechLeavesTheWorldUnderTheCamera) {
    GameScreen::cameraX = 100;
    GameScreen::cameraY = 40;
    MapBackground::groundOffsetY = 8;
    const auto placed = [](auto entity, int32_t x) {
        entity->x = x;
        entity->y = 100;
        return entity;
    };
    const NpcPtr npc = placed(std::make_shared<MarkNpc>(), 150);
    GameScreen::npcs.addElement(npc);
    GameScreen::monsters.addElement(placed(std::make_shared<MarkMonster>(), 200));
    // The bars in screen pixels: a draw under a clip is recorded from the clip's origin,
    // which would hide a translation that moved the clip with the draw.
    const auto screenMarks = [this] {
        paintFrame();
        std::vector<std::string> out;
        test::withClipOrigin(renderer, [&](const platform::RecordedCall& c, float ox, float oy) {
            if (c.op != platform::RecordedCall::Op::DrawTexture || c.rect.h != 1) return;
            out.push_back(std::to_string(int(c.rect.w)) + "@" + std::to_string(int(c.rect.x + ox)) + "," +
                          std::to_string(int(c.rect.y + oy)));
        });
        return out;
    };
    // The NPC, then the monster at the ground level 8 lower.
    const std::vector<std::string> underCamera = {"4@50,60", "6@100,68"};
    ASSERT_EQ(screenMarks(), underCamera);
    const std::shared_ptr<NpcDialog> speech = NpcDialog::createBubble("Welcome to the meadow.", 100, npc);
    const std::shared_ptr<NpcDialog> shown = NpcDialog::createBubble("A second word.", 100, npc);
    shown->x = 20;
    shown->y = 200;
    ASSERT_GE(MapEffect::mapEffects.size(), 2);
    EXPECT_EQ(screenMarks(), underCamera);
    EXPECT_EQ(g->getTranslateX(), 0);
    EXPECT_EQ(g->getTranslateY(), 0);
}

}  // namespace
}  // namespace rpg
