/*
 * Checks how NPCs are built, how they change over time and what they draw, and for the harvest
 * plant also which requests it sends and what its popup says. Time has two sources that the tests
 * move separately: clock().advance drives countdowns in seconds, while calls to update drive
 * frames and delays. Painted NPCs read back as label and box lines in drawing order. The plant
 * tests extend the same fixture: setState supplies a plant's condition, update works on it, and
 * the results appear in sent, in the popup's lines or in the painted output.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/EntityTestSupport.h"
#include "ui/Command.h"
#include "core/Fault.h"
#include "app/GameCanvas.h"
#include "data/TileMap.h"
#include "fx/ImageEffectTemplate.h"
#include "gfx/GameFont.h"
#include "screens/MapPopup.h"
#include "model/BodyPart.h"
#include "model/BodyPartImage.h"
#include "model/CharacterStateTable.h"
#include "model/HarvestNpc.h"
#include "model/Monster.h"
#include "model/Npc.h"
#include "model/NpcTemplate.h"
#include "platform/Clock.h"
#include "store/FormatUtil.h"
#include "text/UiText.h"

namespace rpg {
namespace {

// Indexes into GameScreen::bodyParts, which SetUp must fill in the same order: head, legs, body.
// The NpcTemplate constructor takes head, body, legs instead.
constexpr int32_t HEAD = 0, LEGS = 1, BODY = 2;

class NpcTest : public test::EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        TileMap::mapId = 3;
        TileMap::tileSize = 24;
        TileMap::mapWidth = 40;
        TileMap::mapHeight = 10;
        // The sizes belong together: 40 x 24 = 960 and 10 x 24 = 240 pixels, with 40 x 10 = 400
        // entries in both tile arrays.
        TileMap::pixelWidth = 960;
        TileMap::pixelHeight = 240;
        TileMap::tiles.assign(400, 0);
        TileMap::tileTypes.assign(400, 0);
        for (int32_t id = 0; id < 60; ++id)
            Npc::npcTemplates.push_back(std::make_shared<NpcTemplate>(id, "N" + std::to_string(id), HEAD, BODY, LEGS));
        Npc::npcTemplates[7]->name.reset();
        GameScreen::bodyParts = {part(BodyPart::KIND_HEAD, 100, "H"), part(BodyPart::KIND_LEGS, 200, "L"),
                                 part(BodyPart::KIND_BODY, 300, "B")};
        TileMap::shadowImage = picture(14, 4, "shadow");
        Monster::arrowImage = picture(9, 30, "arrow");
        small(Npc::SIGN_IMAGE, 20, 30, "sign");
        small(900, 16, 24, "count0");
        small(901, 16, 24, "count1");
        // Between the two NPCs of the facing test, which stand at 400 and 200.
        Character::myCharacter()->x = 300;
    }

    // A part whose picture i is small image base + i, (10 + i) x 10, offset (i, -i).
    BodyPartPtr part(int32_t kind, int32_t base, const std::string& label) {
        auto p = std::make_shared<BodyPart>(kind);
        for (size_t i = 0; i < p->images.size(); ++i) {
            const int32_t id = base + int32_t(i);
            // The index is unsigned and must become int32_t before the minus sign, or the negation
            // would wrap. Picture 3 of the head is image 103, 13 x 10, shifted by (3, -3).
            p->images[i] = std::make_shared<BodyPartImage>(int16_t(id), int8_t(i), int8_t(-int32_t(i)));
            small(id, 10 + int32_t(i), 10, label + std::to_string(i));
        }
        return p;
    }

    std::shared_ptr<Npc> npc(int32_t templateId, int32_t x = 100, int32_t y = 150) {
        auto n = std::make_shared<Npc>(0, Character::STATE_STAND, x, y, templateId, 12);
        GameScreen::npcs.addElement(n);
        return n;
    }

    std::vector<std::string> paint(const std::shared_ptr<Npc>& n) {
        renderer.clear();
        n->paint(*g);
        return drawn();
    }
};

TEST_F(NpcTest, TheConstructorTakesTheTemplateAndItsKindsOwnSettings) {
    const auto plain = npc(12);
    EXPECT_EQ(plain->name, "N12");
    EXPECT_EQ(plain->npcIndex, 0);
    EXPECT_EQ(plain->portraitId, 12);
    EXPECT_EQ(plain->groundX, 100);
    EXPECT_EQ(plain->groundY, 150);
    EXPECT_TRUE(plain->trackGround);
    EXPECT_EQ(npc(23)->height, 45);
    EXPECT_EQ(npc(42)->height, 45);
    EXPECT_EQ(npc(7)->name, "") << "an absent name becomes the empty text";
    // For a countdown the second argument, elsewhere the action state, ends up as the frame to
    // show.
    const auto countdown = std::make_shared<Npc>(0, 3, 100, 150, Npc::TEMPLATE_COUNTDOWN, 0);
    EXPECT_FALSE(countdown->trackGround);
    EXPECT_EQ(countdown->countdownFrame, 3);
    // The table ends at id 59, so 99 is missing. Index -1 skips the lookup and leaves the template
    // null; index 0 performs it and throws.
    EXPECT_EQ(std::make_shared<Npc>(-1, 1, 0, 0, 99, 0)->npcTemplate, nullptr) << "index -1 takes no template";
    EXPECT_THROW(std::make_shared<Npc>(0, 1, 0, 0, 99, 0), Fault) << "a template the table lacks";
}

TEST_F(NpcTest, TheCountdownStepsOncePerSecondAndStopsAtZero) {
    const auto n = npc(Npc::TEMPLATE_COUNTDOWN);
    n->startCountdown(0, 2);
    n->update();
    EXPECT_EQ(n->countdownSeconds, 2) << "a frozen clock keeps the value";
    clock().advance(999);
    n->update();
    EXPECT_EQ(n->countdownSeconds, 2);
    clock().advance(1);
    n->update();
    EXPECT_EQ(n->countdownSeconds, 1);
    // The first of these three seconds brings the value from 1 to 0; the other two must not take
    // it below.
    for (int i = 0; i < 3; ++i) {
        clock().advance(1000);
        n->update();
    }
    EXPECT_EQ(n->countdownSeconds, 0);
}

TEST_F(NpcTest, OnMap51AnEvenTemplateAlternatesFramesAndFacesTheOwnCharacter) {
    TileMap::mapId = Npc::FACING_MAP;
    const auto even = npc(12, 400);
    const auto odd = npc(13, 200);
    // In a state the character update leaves the frame alone in (a standing state sets its
    // own frame before the toggle).
    even->actionState = odd->actionState = 0;
    std::vector<int32_t> frames;
    for (int i = 0; i < 4; ++i) {
        even->update();
        odd->update();
        frames.push_back(even->frameIndex);
        EXPECT_EQ(odd->frameIndex, 0);
    }
    EXPECT_EQ(frames, (std::vector<int32_t>{1, 0, 1, 0}));
    EXPECT_EQ(even->direction, -1) << "the own character stands to its left";
    EXPECT_EQ(odd->direction, 1);
}

TEST_F(NpcTest, APlainNpcIsDrawnFromItsTemplatesPartsWithTheFocusArrow) {
    const auto n = npc(12);
    const CharacterStateTable::Frame& f = CharacterStateTable::frame(0);
    // The expected box adds up two offsets: the pose's dx and dy, with dy counted upward from the
    // feet at 150, and the picture's own (i, -i).
    auto place = [&](const std::string& label, const CharacterStateTable::PartPlace& p) {
        const int32_t i = p.image;
        return label + std::to_string(i) + " " + box(100 + p.dx + i, 150 - i - p.dy, 10 + i, 10);
    };
    const std::vector<std::string> parts = {place("H", f.head), place("L", f.legs), place("B", f.body)};
    std::vector<std::string> expected = {"shadow " + box(93, 148, 14, 4)};
    expected.insert(expected.end(), parts.begin(), parts.end());
    EXPECT_EQ(paint(n), expected);

    Character::myCharacter()->focusNpc = n;
    // The arrow is drawn last, over the body. It is a slice of 6 px with its top at 150 - 32 - 7 -
    // 6 = 105.
    expected.push_back("arrow " + box(96, 150 - 32 - 7 - 6, 9, 6));
    EXPECT_EQ(paint(n), expected);
    Character::myCharacter()->focusNpc.reset();

    // Hidden states draw nothing.
    n->actionState = Character::STATE_HIDDEN;
    EXPECT_TRUE(paint(n).empty());
}

TEST_F(NpcTest, SignsAndCountdownsHaveTheirOwnLook) {
    const auto sign = npc(Npc::TEMPLATE_SIGN);
    // The sign replaces the body parts but keeps the shadow. It stands bottom-centred on (100,
    // 150): 100 - 10 = 90 and 150 - 30 = 120.
    EXPECT_EQ(paint(sign), (std::vector<std::string>{"shadow " + box(93, 148, 14, 4), "sign " + box(90, 120, 20, 30)}));
    EXPECT_TRUE(paint(npc(Npc::TEMPLATE_NONE)).empty());

    const auto countdown = npc(Npc::TEMPLATE_COUNTDOWN);
    EXPECT_TRUE(paint(countdown).empty()) << "no frames yet";
    countdown->countdownFrames = std::vector<int32_t>{900, 901};
    countdown->startCountdown(1, 75);
    const std::vector<std::string> lines = paint(countdown);
    ASSERT_EQ(lines.size(), 1u);
    // Frame 1 picks image 901. Centred it starts at 100 - 8 = 92; one pixel to the left is
    // accepted as well.
    EXPECT_TRUE(lines[0] == "count1 " + box(91, 126, 16, 24) || lines[0] == "count1 " + box(92, 126, 16, 24))
        << lines[0];
}

TEST_F(NpcTest, TheTalkIconTurnsOverTheNpcOnEvenTicks) {
    const auto n = npc(12);
    auto icon = std::make_shared<ImageEffectTemplate>();
    icon->frames = {{0, 0, 910}, {2, -1, 911}};
    small(910, 8, 8, "talk0");
    small(911, 8, 8, "talk1");
    n->talkIcon = icon;
    n->talkIconFrame = 0;
    GameCanvas::tickCount = 2;
    // A paint draws the current frame first and then, on an even count, moves to the next. The
    // icon is centred 65 px above the feet, so its corner is (96, 81); the second frame's own
    // offset (2, -1) makes that (98, 80).
    EXPECT_EQ(paint(n).back(), "talk0 " + box(96, 150 - 65 - 4, 8, 8));
    GameCanvas::tickCount = 3;
    EXPECT_EQ(paint(n).back(), "talk1 " + box(98, 150 - 1 - 65 - 4, 8, 8));
    EXPECT_EQ(paint(n).back(), "talk1 " + box(98, 150 - 1 - 65 - 4, 8, 8)) << "odd ticks hold the frame";
    GameCanvas::tickCount = 4;
    paint(n);
    EXPECT_EQ(n->talkIconFrame, 0) << "back to the first after the last";
    Npc::clearTalkIcons();
    EXPECT_EQ(n->talkIcon, nullptr);
    EXPECT_EQ(n->talkIconFrame, -1);
}

// ---------------------------------------------------------------- the harvest plant

class HarvestNpcTest : public NpcTest {
protected:
    void SetUp() override {
        NpcTest::SetUp();
        small(PLANT, 30, 40, "plant");
        HarvestNpc::pieceImage = picture(6, 6, "piece");
    }

    // Made through create, after which harvestPopup already points to a popup. That pointer is
    // weak, so tests lock it before use.
    std::shared_ptr<HarvestNpc> plant() {
        auto h = HarvestNpc::create(0, Character::STATE_STAND, 100, 150, Npc::TEMPLATE_NONE, 0);
        GameScreen::npcs.addElement(h);
        return h;
    }

    static constexpr int32_t PLANT = 950;
};

TEST_F(HarvestNpcTest, TheStateIsAskedFor20TicksAfterTheCountdownRunsOut) {
    const auto h = plant();
    // The numbers are 2 pieces out of 5 and 1 second to go; then come the x and y offsets of the
    // pieces and the regrowing flag.
    h->setState(PLANT, "Berry", 2, 5, 1, {0, 10, 20, 30, 40}, {0, 5, 10, 15, 20}, false);
    // The countdown runs out one second later; the request follows on the 20th tick after.
    h->update();
    clock().advance(1000);
    int ticks = 0;
    // The clock stands still in this loop, so the delay is counted in updates and not in time.
    while (sent.empty() && ticks < 100) {
        h->update();
        ++ticks;
    }
    EXPECT_EQ(ticks, 20);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, -34);
    EXPECT_EQ(sent[0].body, (ByteArray{HarvestNpc::REQUEST_STATE}));
    EXPECT_FALSE(h->refreshPending);
    EXPECT_EQ(h->refreshDelay, 0);

    // A regrowing plant asks once when its countdown ends, and stops regrowing.
    sent.clear();
    h->setState(PLANT, "Berry", 5, 5, 0, {}, {}, true);
    for (int i = 0; i < 20; ++i) h->update();
    EXPECT_FALSE(h->regrowing);
    EXPECT_EQ(sent.size(), 1u);
    for (int i = 0; i < 40; ++i) h->update();
    EXPECT_EQ(sent.size(), 1u) << "a full plant waits";
}

TEST_F(HarvestNpcTest, APopupTapAsksForTheHarvest) {
    const auto h = plant();
    const std::shared_ptr<MapPopup> popup = h->harvestPopup.lock();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(MapPopup::popups.elementAt(0), popup);
    // Performing the command directly stands for the tap.
    popup->command->performAction();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, (ByteArray{HarvestNpc::REQUEST_HARVEST}));
}

TEST_F(HarvestNpcTest, HarvestedPiecesFallOneATickAndStopAtTheTarget) {
    struct Case {
        int32_t count;
        int32_t target;
        size_t offsets;
        int32_t left;
        int ticks;
    };
    // From 5 to 2 takes three ticks, one piece each. A target of 5 above a count of 3 leaves 3: a
    // harvest does not add pieces.
    const std::vector<Case> cases = {
        {5, 2, 5, 2, 3},
        {3, 3, 5, 3, 1},  // a target that is not below the count ends the harvest at once
        {3, 5, 5, 3, 1},
        {4, 0, 2, 0, 4},  // offsets shorter than the count: the pieces still fall, none is read
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " to " << c.target);
        const auto h = plant();
        // Round brackets make a vector of c.offsets equal values; braces would make a list of two
        // numbers.
        h->setState(PLANT, "Berry", c.count, 5, 30, std::vector<int32_t>(c.offsets, 4),
                    std::vector<int32_t>(c.offsets, 8), false);
        h->setHarvestResult(c.target, 30);
        int ticks = 0;
        while (h->harvesting && ticks < 10) {
            h->update();
            ++ticks;
        }
        EXPECT_EQ(ticks, c.ticks);
        EXPECT_EQ(h->pieceCount, c.left);
        // The popup must be visible again once the harvest is over, also when it ended at once.
        EXPECT_TRUE(h->harvestPopup.lock()->visible);
    }
}

TEST_F(HarvestNpcTest, ThePopupShowsTheCountAndCountdownOrTheFullPlant) {
    const auto h = plant();
    h->setState(PLANT, "Berry", 2, 5, 65, {}, {}, false);
    // The lines are checked after an update, which rewrites them in the same popup object. The
    // clock does not move, so the full 65 seconds are shown; a full plant has the ready text in
    // front and no time.
    h->update();
    const std::shared_ptr<MapPopup> popup = h->harvestPopup.lock();
    EXPECT_EQ(popup->lines, (std::vector<std::string>{"2 / 5", FormatUtil::formatMinutesSeconds(65)}));
    h->setState(PLANT, "Berry", 5, 5, 0, {}, {}, false);
    h->update();
    EXPECT_EQ(popup->lines, (std::vector<std::string>{UiText::harvestReadyText, "5 / 5"}));
    h->setState(PLANT, "Berry", 0, 5, 30, {}, {}, true);
    h->update();
    EXPECT_EQ(popup->lines.front(), UiText::harvestRegrowingText);
}

TEST_F(HarvestNpcTest, ThePlantDrawsItsPiecesUpToTheLastOffset) {
    const auto h = plant();
    EXPECT_TRUE(paint(h).empty()) << "no plant image yet";
    h->setState(PLANT, "", 3, 5, 30, {0, 10}, {2, 4}, false);
    // The pieces hang from the plant's top-left: x - 15, y - 40; the third has no offset.
    EXPECT_EQ(paint(h), (std::vector<std::string>{"plant " + box(85, 110, 30, 40), "piece " + box(85, 112, 6, 6),
                                                  "piece " + box(95, 114, 6, 6)}));
    Character::myCharacter()->focusNpc = h;
    // The arrow comes right after the plant and before the pieces, unlike a plain NPC's, which is
    // last. It ends 1 px above the 40 px picture: 150 - 40 - 1 - 6 = 103.
    EXPECT_EQ(paint(h)[1], "arrow " + box(96, 150 - 40 - 1 - 6, 9, 6));
}

}  // namespace
}  // namespace rpg
