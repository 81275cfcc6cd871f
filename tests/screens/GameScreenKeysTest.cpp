/*
 * Plays the part of the input loop for the game screen: a test sets key, pointer or character
 * state, calls one handler, then compares the screen's state and the recorded requests. Requests
 * are checked as a command byte and a raw body, in which numbers wider than a byte stand high byte
 * first and bytes are signed. The own character's id 77 ends the key under which the first skill
 * bar is stored. Time is moved by hand, through the test clock for milliseconds and through
 * GameCanvas::tickCount for ticks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/WorldFixture.h"
#include "support/TestFixture.h"
#include "core/ByteArrays.h"
#include "screens/ChatInputBox.h"
#include "ui/Command.h"
#include "app/GameCanvas.h"
#include "store/LocalStore.h"
#include "ui/TextField.h"
#include "ui/WrappedTextEntry.h"
#include "data/TileMap.h"
#include "gfx/GameFont.h"
#include "model/Character.h"
#include "model/CharacterClassTemplate.h"
#include "model/Item.h"
#include "model/ItemTemplate.h"
#include "model/Monster.h"
#include "model/Skill.h"
#include "model/SkillTemplate.h"
#include "net/Message.h"
#include "requests/RequestService.h"
#include "platform/Clock.h"
#include "screens/CountdownPopup.h"
#include "screens/GameScreen.h"
#include "screens/TravelScreen.h"

namespace rpg {
namespace {

// Position of the left movement key in GameCanvas::keysHeld and keysPressed.
constexpr int LEFT = 23;

// The own character standing on a flat 20 x 10 tile map with the game screen current; every
// request sent is recorded.
class GameScreenKeysTest : public test::RpgTest {
protected:
    void SetUp() override {
        RpgTest::SetUp();
        requests.record();
        test::layFlatGroundMap();
        screen = GameScreen::getInstance();
        GameCanvas::currentScreen = screen;
        me = Character::myCharacter();
        me->charId = 77;
        // The position last sent equals the real one, so there is no move to report and an action
        // sends nothing beside its own request. Tests that want a position request set sentX to
        // another value.
        me->x = me->sentX = 200;
        me->y = me->sentY = 120;
        me->hp = me->maxHp = 100;
        me->mp = me->maxMp = 100;
        me->actionState = Character::STATE_STAND;
        me->direction = 1;
        GameFont::createFonts();
        me->taskRecord = std::make_shared<WrappedTextEntry>(5, 0, "", "", std::vector<std::string>{},
                                                            std::vector<int16_t>{}, 0, std::vector<std::string>{});
        GameCanvas::tickCount = 1;
    }

    // Puts a skill with a range of 100 both ways into the learned and the usable list. The order
    // of the calls matters, as an unstored skill bar is filled in that order.
    SkillPtr learn(int8_t templateId) {
        auto t = std::make_shared<SkillTemplate>();
        t->id = templateId;
        t->type = 1;
        auto s = std::make_shared<Skill>();
        s->skillTemplate = t;
        s->rangeX = s->rangeY = 100;
        s->point = 1;
        me->learnedSkills.addElement(s);
        me->usableSkills.addElement(s);
        return s;
    }

    std::vector<int8_t> commands() const { return requests.commands(); }
    // For tests where other requests may go out in the same call, so that comparing the whole list
    // would be too strict.
    int count(int8_t command) const {
        int n = 0;
        for (const auto& s : sent) n += s.command == command;
        return n;
    }

    test::SentRequests requests;
    // Another name for the list inside requests, so clearing it also empties what commands()
    // returns. It has to be declared after requests, because members are initialised in the order
    // of their declaration.
    std::vector<test::WireRequest>& sent = requests.sent;
    std::shared_ptr<GameScreen> screen;
    CharacterPtr me;
};

// --- world keys ---------------------------------------------------------------------------

TEST_F(GameScreenKeysTest, WithTheChatBoxOpenATypedCharacterGoesIntoItAndTheTickEndsThere) {
    const auto box = ChatInputBox::getInstance();
    box->open(screen, "");
    ASSERT_TRUE(ChatInputBox::isShown());
    // The left key is down together with the typed q, so a tick that went on past the chat box
    // would turn the character or make it run.
    GameCanvas::keysHeld[LEFT] = GameCanvas::keysPressed[LEFT] = true;
    GameCanvas::lastKeyCode = 'q';
    screen->updateKey();
    EXPECT_EQ(box->textField->getText(), "q");
    EXPECT_EQ(GameCanvas::lastKeyCode, 0);
    // No movement key ran: the character neither turned nor ran.
    EXPECT_EQ(me->direction, 1);
    EXPECT_EQ(me->actionState, Character::STATE_STAND);
    // The press is still there because the tick ended before the movement keys were read.
    EXPECT_TRUE(GameCanvas::keysPressed[LEFT]);
}

TEST_F(GameScreenKeysTest, ASecondTapCountsAsADoubleTapOnlyWithinThreeHundredMs) {
    for (int64_t gap : {299, 300, 301}) {
        SCOPED_TRACE(gap);
        // Zero means that no tap is waiting, so each case begins with a true first tap.
        GameScreen::lastTapTime = 0;
        const int64_t start = clock().currentTimeMillis();
        GameCanvas::pointerX = GameCanvas::pointerY = 10;
        GameCanvas::pointerReleased = true;
        screen->handleWorldPointer();
        EXPECT_EQ(GameScreen::lastTapTime, start);
        clock().advance(gap);
        GameCanvas::pointerReleased = true;
        screen->handleWorldPointer();
        // Within 300 ms a double tap, which leaves no tap waiting; at exactly 300 the second
        // tap waits as a new single tap; past 300 the first tap has run as a single tap and
        // takes this release with it.
        if (gap == 300) {
            EXPECT_EQ(GameScreen::lastTapTime, start + gap);
        } else {
            EXPECT_EQ(GameScreen::lastTapTime, 0);
        }
        EXPECT_FALSE(GameCanvas::pointerReleased);
        // Keeps the cases a full second apart, so that a tap still waiting from the 300 ms case is
        // long past when the next begins.
        clock().advance(1000);
    }
}

TEST_F(GameScreenKeysTest, ASixteenPixelDragIsNoTapButFifteenIs) {
    for (int distance : {15, 16}) {
        SCOPED_TRACE(distance);
        screen->dragActive = screen->dragMoved = false;
        GameCanvas::pointerX = 100;
        GameCanvas::pointerY = 100;
        GameCanvas::pointerUsed = true;
        GameCanvas::pointerReleased = false;
        // The first call sees the pointer go down at x 100 and the second sees it let go 15 or 16
        // pixels further on. A release that is still set afterwards can count as a tap; at 16
        // pixels dragCamera has used it up.
        screen->dragCamera();
        GameCanvas::pointerX = 100 + distance;
        GameCanvas::pointerReleased = true;
        screen->dragCamera();
        EXPECT_EQ(GameCanvas::pointerReleased, distance <= 15);
    }
}

TEST_F(GameScreenKeysTest, DuringTheChallengeATypedCharacterIsSentAndOpensNoChat) {
    screen->letterChallengeMonster = std::make_shared<Monster>();
    screen->typedLetters = "AB";
    GameCanvas::lastKeyCode = 'r';
    screen->updateKey();
    EXPECT_EQ(commands(), std::vector<int8_t>{-85});
    // The character goes out as typed, in two bytes. The screen keeps it in upper case and drops
    // the older of its two letters, so AB and r become BR.
    EXPECT_EQ(sent[0].body, (ByteArray{0, 'r'}));
    EXPECT_EQ(screen->typedLetters, "BR");
    EXPECT_FALSE(ChatInputBox::isShown());
}

// --- actions --------------------------------------------------------------------------------

TEST_F(GameScreenKeysTest, Action2000WithoutACharacterAnswersMinusOneAndSendsNoPosition) {
    screen->perform(GameScreen::ACTION_PLAYER_REQUEST_KIND3, std::make_shared<BoxedInt>(5));
    ASSERT_EQ(commands(), std::vector<int8_t>{-59});
    // A boxed number is no character, so the four bytes of the id hold -1.
    EXPECT_EQ(sent[0].body, (ByteArray{1, 3, -1, -1, -1, -1}));

    sent.clear();
    // The sent x now differs from the real 200, so a position request -7 follows the action. In
    // the call above the two were equal and nothing followed.
    me->sentX = 0;
    auto other = std::make_shared<Character>();
    other->charId = 258;
    screen->perform(GameScreen::ACTION_PLAYER_REQUEST_KIND3, other);
    EXPECT_EQ(commands(), (std::vector<int8_t>{-59, -7}));
    // The id 258 is 1 * 256 + 2, which gives the last four bytes 0, 0, 1, 2.
    EXPECT_EQ(sent[0].body, (ByteArray{1, 3, 0, 0, 1, 2}));
}

TEST_F(GameScreenKeysTest, ActionsThatNeedAFocusOrACharacterSendNothingWithout) {
    // The boxed 1 is no character and no focus has been set, so none of these actions has anyone
    // to name in a request.
    for (int32_t action : {11111, 11115, 11113, 110381}) {
        SCOPED_TRACE(action);
        screen->perform(action, std::make_shared<BoxedInt>(1));
    }
    EXPECT_TRUE(sent.empty());
}

TEST_F(GameScreenKeysTest, ACommandWithoutAListenerReachesTheGameScreen) {
    // No listener is given, so performAction has to hand the id on to the game screen, which
    // answers with request -15.
    Command command("", 110382);
    command.performAction();
    EXPECT_EQ(commands(), std::vector<int8_t>{-15});
}

// The prompt's own accept button clears the prompt; the prompt and its command are held
// until the command has finished (the sanitizer sees any use after free).
TEST_F(GameScreenKeysTest, APromptButtonThatClosesThePromptRunsToItsEnd) {
    me->sentX = 0;
    auto other = std::make_shared<Character>();
    other->charId = 9;
    auto yes = std::make_shared<Command>("yes", screen, GameScreen::ACTION_PLAYER_REQUEST_KIND3, other);
    auto no = std::make_shared<Command>("no", screen, GameScreen::ACTION_REFUSE, nullptr);
    screen->showYesNo("Join?", yes, no);
    // From here on the popup holds the commands and the accept command holds the character.
    // Accepting clears yesNoPopup in the middle of the action, so without a reference kept for the
    // length of the call the command and its character would be destroyed while still in use.
    yes.reset();
    no.reset();
    other.reset();
    // The hash key stands for a press on the accept button.
    GameCanvas::keysPressed[GameScreen::KEY_HASH] = true;
    screen->updateKey();
    EXPECT_EQ(screen->yesNoPopup, nullptr);
    EXPECT_EQ(commands(), (std::vector<int8_t>{-59, -7}));
    EXPECT_EQ(sent[0].body, (ByteArray{1, 3, 0, 0, 0, 9}));
}

// --- skill bars -----------------------------------------------------------------------------

TEST_F(GameScreenKeysTest, ThreeLearnedSkillsAndNoStoredBarSendTheirIdsAndSevenEmptySlots) {
    learn(4);
    learn(2);
    learn(9);
    // An absent value means that nothing is stored for this bar. The ids are then taken in the
    // order of learning, 4, 2, 9 and not sorted, and -1 fills the bar up to ten.
    screen->setSkillBar(2, std::nullopt);
    ASSERT_EQ(commands(), std::vector<int8_t>{-113});
    EXPECT_EQ(sent[0].body, (ByteArray{4, 2, 9, -1, -1, -1, -1, -1, -1, -1}));
}

TEST_F(GameScreenKeysTest, ALayoutListBuildsTheBarAndUnknownIdsLeaveEmptySlots) {
    const SkillPtr a = learn(4);
    // Twelve ids meet ten slots. The -1 and the 33, which was not learned, leave slots 0 and 2
    // empty, the first 4 fills slot 1, and the last two ids fall off the end. A bar built from a
    // given list is not sent back.
    screen->setSkillBar(2, ByteArray{-1, 4, 33, -1, -1, -1, -1, -1, -1, -1, 4, 4});
    EXPECT_EQ(GameScreen::skillBar2.size(), 10u);
    EXPECT_EQ(GameScreen::skillBar2[1], a);
    EXPECT_EQ(GameScreen::skillBar2[0], nullptr);
    EXPECT_EQ(GameScreen::skillBar2[2], nullptr);
    EXPECT_TRUE(sent.empty());
}

TEST_F(GameScreenKeysTest, ReassigningASlotClearsItsDuplicateSendsTheBarAndStoresBarOne) {
    const SkillPtr a = learn(4);
    for (int bar : {1, 2}) {
        SCOPED_TRACE(bar);
        sent.clear();
        auto& slots = bar == 1 ? GameScreen::skillBar1 : GameScreen::skillBar2;
        // The skill starts in slot 1 and is moved to slot 4. If slot 1 were not cleared, the body
        // below would hold the id 4 twice.
        slots.assign(10, nullptr);
        slots[1] = a;
        // The argument pairs the skill with its slot written as text. Here the slot and the
        // skill's id are both 4, hence a 4 at position 4 of the body.
        screen->perform(bar == 1 ? GameScreen::ACTION_SLOT_BAR1 : GameScreen::ACTION_SLOT_BAR2,
                        std::make_shared<Boxed<std::pair<SkillPtr, std::string>>>(std::make_pair(a, "4")));
        EXPECT_EQ(slots[1], nullptr);
        EXPECT_EQ(slots[4], a);
        ASSERT_EQ(commands(), std::vector<int8_t>{-113});
        EXPECT_EQ(sent[0].body, (ByteArray{-1, -1, -1, -1, 4, -1, -1, -1, -1, -1}));
    }
    EXPECT_EQ(LocalStore::readBytes("skillBar77"), (ByteArray{-1, -1, -1, -1, 4, -1, -1, -1, -1, -1}));
}

TEST_F(GameScreenKeysTest, AStoredLayoutLongerThanTheBarUsesItsFirstTenIds) {
    auto classTemplate = std::make_shared<CharacterClassTemplate>();
    const SkillPtr a = learn(4);
    // A stored id is looked up through the class's templates, so the class has to list the
    // template even though the skill is learned.
    classTemplate->skillTemplates.push_back(a->skillTemplate);
    me->classTemplate = classTemplate;
    // Two ids more than the bar has slots; writing them all would run past its end.
    LocalStore::writeBytes("skillBar77", ByteArray{4, -1, -1, -1, -1, -1, -1, -1, -1, -1, 4, 4});
    EXPECT_NO_THROW(GameScreen::loadSkillBarLayout());
    EXPECT_EQ(GameScreen::skillBar1[0], a);
}

// --- skill choice, potions, auto-fight ------------------------------------------------------

TEST_F(GameScreenKeysTest, PickingAThenBSelectsBWithoutFiringAndBAgainFiresIt) {
    const SkillPtr a = learn(1);
    const SkillPtr b = learn(2);
    auto m = std::make_shared<Monster>();
    m->x = 220;
    m->y = 120;
    m->monsterState = 2;
    m->templateId = 1;
    GameScreen::monsters.addElement(m);
    me->setFocus(m);
    // Makes a the current skill, so that the pick of b is a real change. What this sends and the
    // mark it may set are cleared before that pick.
    screen->selectSkill(a, 1);
    sent.clear();
    screen->skillActedThisTick = false;

    screen->selectSkill(b, 1);
    EXPECT_EQ(commands(), std::vector<int8_t>{34});
    // The body is the template id of b in two bytes.
    EXPECT_EQ(sent[0].body, (ByteArray{0, 2}));
    EXPECT_FALSE(screen->skillActedThisTick);
    EXPECT_EQ(me->currentSkill, b);

    sent.clear();
    // b is already current, so this pick uses it on the focused monster, which stands 20 pixels
    // away and so within the range of 100. No second selection request 34 goes out.
    screen->selectSkill(b, 1);
    EXPECT_TRUE(screen->skillActedThisTick);
    EXPECT_EQ(count(34), 0);
}

TEST_F(GameScreenKeysTest, AnAimedSkillAsksForItselfAtTheFocusOrNowhere) {
    const SkillPtr aimed = learn(9);
    // Type 4 makes selectSkill send the aim at once instead of selecting the skill, which learn
    // creates with type 1.
    aimed->skillTemplate->type = 4;
    me->direction = -1;
    auto m = std::make_shared<Monster>();
    m->x = 340;
    m->y = 210;
    m->monsterState = 2;
    auto marked = std::make_shared<Character>();
    marked->x = 260;
    marked->y = 100;
    marked->nameMarkA = true;
    auto plain = std::make_shared<Character>();
    plain->x = 150;
    plain->y = 90;
    // -45 sub-code 20: kind, own x and y, direction, then the target x and y.
    const auto aimAt = [](int hi, int lo, int hi2, int lo2) {
        // The own x 200 goes out as 0 and -56, since 200 - 256 is -56. The monster's x 340 is 1 *
        // 256 + 84 and its y 210 gives 0 and -46; the plain character's x 150 gives 0 and -106.
        return ByteArray{20, 9, 0, -56, 0, 120, -1, int8_t(hi), int8_t(lo), int8_t(hi2), int8_t(lo2)};
    };
    struct Case {
        const char* name;
        MonsterPtr monster;
        CharacterPtr character;
        ByteArray body;
    };
    // Without a focus both target numbers are -1. A focused character goes before a focused
    // monster, but one with nameMarkA set is passed over and the monster is aimed at.
    for (const Case& c : {Case{"no focus", nullptr, nullptr, aimAt(-1, -1, -1, -1)},
                          Case{"monster", m, nullptr, aimAt(1, 84, 0, -46)},
                          Case{"marked character", m, marked, aimAt(1, 84, 0, -46)},
                          Case{"character", m, plain, aimAt(0, -106, 0, 90)}}) {
        me->focusMonster = c.monster;
        me->focusCharacter = c.character;
        sent.clear();
        screen->selectSkill(aimed, 1);
        ASSERT_EQ(commands(), std::vector<int8_t>{-45}) << c.name;
        EXPECT_EQ(sent[0].body, c.body) << c.name;
        EXPECT_EQ(screen->chosenBarSlot, -1);
    }
}

TEST_F(GameScreenKeysTest, AutoFightDrinksAtExactlyTwentyPercentAndAsksForPotionsEvery150Ticks) {
    auto m = std::make_shared<Monster>();
    m->x = 300;
    m->y = 120;
    m->monsterState = 2;
    m->hp = 10;
    GameScreen::monsters.addElement(m);
    screen->autoFightOn = true;
    // Moves well past the ten seconds between two potions, so that this wait does not hold back
    // the first drink.
    clock().advance(20000);

    auto potion = std::make_shared<ItemTemplate>(int16_t(260), int8_t(6), int8_t(0), "Potion", "", int8_t(1), 0,
                                                 int16_t(0), int16_t(0), false);
    auto item = std::make_shared<Item>();
    item->itemTemplate = potion;
    item->quantity = 1;
    me->bag = {item};
    // 20 of 100 is the limit itself, so a comparison that left out the equal case would drink
    // nothing.
    me->hp = 20;
    screen->autoFightTick();
    ASSERT_GE(count(-43), 1);
    // The last two bytes give 1 * 256 + 4 = 260, the number the potion's template was made with.
    EXPECT_EQ(sent[0].body, (ByteArray{0, 1, -1, 1, 4}));
    // A second potion within ten seconds does nothing.
    sent.clear();
    screen->autoFightTick();
    EXPECT_EQ(count(-43), 0);

    me->bag.clear();
    me->hp = 100;
    sent.clear();
    // The tick count is moved by the loop itself. 450 ticks make three periods of 150, and with an
    // empty bag each gives one request -114.
    for (GameCanvas::tickCount = 1; GameCanvas::tickCount <= 450; ++GameCanvas::tickCount) screen->autoFightTick();
    EXPECT_EQ(count(-114), 3);
}

// --- prompt and travel screen ---------------------------------------------------------------

TEST_F(GameScreenKeysTest, APromptCountsDownByItsLengthAndClosesAfterTheLastSecond) {
    // The times fit a third of the length with a floor of 15: 44 / 3 is 14 and is raised to 15, 45
    // / 3 is 15, and 90 / 3 is 30.
    for (auto [length, seconds] : {std::pair{44, 15}, std::pair{45, 15}, std::pair{90, 30}}) {
        SCOPED_TRACE(length);
        screen->showYesNo(std::string(size_t(length), 'x'), std::make_shared<Command>("yes", 1), nullptr);
        EXPECT_EQ(screen->yesNoPopup->secondsLeft, seconds);
    }
    GameCanvas::screenWidth = 480;
    screen->showYesNo(std::string(44, 'x'), std::make_shared<Command>("yes", 1), nullptr);
    // Kept so that the test can tell after 14 seconds that the same popup is still the open one.
    const auto popup = screen->yesNoPopup;
    // Each round is one second and one update. 14 of the 15 seconds leave the prompt open, and the
    // next update after that closes it.
    for (int i = 0; i < 14; ++i) {
        clock().advance(1000);
        screen->updatePrompt();
    }
    EXPECT_EQ(popup->x, 305);
    EXPECT_EQ(popup->y, 5);
    EXPECT_EQ(popup->yesCommand->x, 270);
    EXPECT_EQ(screen->yesNoPopup, popup);
    clock().advance(1000);
    screen->updatePrompt();
    EXPECT_EQ(screen->yesNoPopup, nullptr);
}

TEST_F(GameScreenKeysTest, TheTravelScreenSendsItsArrivalOnce) {
    GameCanvas::screenWidth = 320;
    GameCanvas::screenHeight = 240;
    const auto travel = TravelScreen::getInstance();
    travel->open(0, 3);
    // 200 ticks of 50 ms make ten seconds. The updates go on after the arrival, so a request
    // repeated in each tick would be counted.
    for (int tick = 0; tick < 200; ++tick) {
        clock().advance(50);
        travel->update();
    }
    EXPECT_EQ(count(-105), 1);
}

}  // namespace
}  // namespace rpg

namespace rpg {
namespace {

TEST_F(GameScreenKeysTest, ACapsuleRideOrASpecialPoseTakesTheKeys) {
    // The last case has neither state set and shows that the same key does open the chat
    // otherwise, so the other two do not pass merely because the key has no effect.
    struct Case {
        bool inTransport, specialPose, opens;
    };
    for (const Case& c : {Case{true, false, false}, Case{false, true, false}, Case{false, false, true}}) {
        SCOPED_TRACE(std::to_string(c.inTransport) + std::to_string(c.specialPose));
        // An open box would take the typed character itself and report as shown whatever the case
        // sets.
        if (ChatInputBox::isShown()) ChatInputBox::getInstance()->close();
        me->inTransport = c.inTransport;
        me->specialPose = c.specialPose;
        GameCanvas::lastKeyCode = 'r';
        screen->updateKey();
        EXPECT_EQ(ChatInputBox::isShown(), c.opens);
    }
}

}  // namespace
}  // namespace rpg
