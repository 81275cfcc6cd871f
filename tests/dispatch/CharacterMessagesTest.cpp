#include <gtest/gtest.h>

#include <memory>

#include "app/LocalStore.h"
#include "app/WrappedTextEntry.h"
#include "dispatch/MessageTable.h"
#include "model/BossCharacter.h"
#include "model/Character.h"
#include "model/CharacterClassTemplate.h"
#include "model/Item.h"
#include "model/ItemTemplate.h"
#include "model/MapItem.h"
#include "model/Monster.h"
#include "model/TaskProgressEntry.h"
#include "model/CompanionSprite.h"
#include "fx/Effect.h"
#include "fx/EffectList.h"
#include "app/GameCanvas.h"
#include "screens/TimedEffectIcon.h"
#include "model/TeamIcon.h"
#include "net/TemplateTableById.h"
#include "screens/GameScreen.h"
#include "DispatchTestSupport.h"

namespace rpg {
namespace {

using test::Body;

class CharacterMessagesTest : public test::DispatchTest {
protected:
    void SetUp() override {
        DispatchTest::SetUp();
        GameScreen::classTemplates = {std::make_shared<CharacterClassTemplate>(0, "a"),
                                      std::make_shared<CharacterClassTemplate>(1, "b")};
        own = Character::myCharacter();
        own->charId = 7;
        own->x = 100;
        own->y = 200;
    }
    void send(int command, const Body& body) { handle(test::received(command, body)); }

    // The looks and state of a character as -5 and -30 sub-code 7 send them.
    static Body& parts(Body& b, int x, int y) {
        b.byte(5).boolean(false).byte(0).byte(1).byte(0).i16(11).utf("Ann");
        b.i32(50).i32(80).i16(-1).i16(70).byte(0).byte(0);
        b.i16(x).i16(y).i16(1).i16(2).byte(0);
        return b;
    }
    static Body enters(int id, int clan, int x, int y, bool whole = true) {
        Body b;
        b.i32(id).i32(clan);
        parts(b, x, y);
        if (whole) b.byte(0).byte(0).i16(-1).byte(3).i16(9).byte(-2).i16(8);
        return b;
    }
    MonsterPtr addMonster(int x, int y) {
        auto m = std::make_shared<Monster>(1, false, false, false, false, false, int8_t(0), int8_t(0), 100, int8_t(0),
                                           100, int16_t(x), int16_t(y), int8_t(Monster::MOVE), int8_t(0));
        m->homeX = x;
        m->homeY = y;
        GameScreen::monsters.addElement(m);
        return m;
    }
    CharacterPtr own;
};

TEST_F(CharacterMessagesTest, OwnRecordFieldByField) {
    TemplateTableById::add(std::make_shared<ItemTemplate>(3, 0, 0, "coat", "", 1, 0, 0, 91, false));
    TemplateTableById::add(std::make_shared<ItemTemplate>(4, 1, 0, "boots", "", 1, 0, 0, 92, false));
    Body b;
    b.byte(0).i32(42).byte(2).byte(0).i16(17).utf("Me").byte(1).byte(0).i64(0).i16(3).i16(4).byte(1);
    b.byte(0);                          // no skills
    b.i64(1500000).i32(77).i32(66);     // money, C, B
    b.byte(2);                          // worn
    b.i16(3).i32(1).utf("t1").utf("t2").byte(0);
    b.i16(4).i32(1).utf("").utf("").byte(1).i32(-1).i32(5);
    b.byte(1).i16(-1);                  // bag: one empty slot
    b.byte(0);                          // box
    b.i16(1).i16(5).i16(6);             // one head icon pair
    b.i16(0).i16(0).i16(0).byte(1).i32(10).byte(0);
    send(-30, b);
    EXPECT_EQ(own->charId, 42);
    EXPECT_EQ(own->name, "Me");
    EXPECT_EQ(own->headPart, 17);
    EXPECT_EQ(own->thirdCurrency, 77);
    EXPECT_EQ(own->secondCurrency, 66);
    EXPECT_EQ(own->bodyPart, 91);
    EXPECT_EQ(own->legPart, 92);
    ASSERT_EQ(own->equipment.size(), 2u);
    EXPECT_EQ(own->equipment[0]->infoText, "t1");
    EXPECT_FALSE(own->equipment[0]->options.has_value());
    ASSERT_TRUE(own->equipment[1]->options.has_value());
    EXPECT_EQ((*own->equipment[1]->options)[0], nullptr);
    EXPECT_EQ(own->bag.size(), 1u);
    EXPECT_TRUE(own->statusFlag);
    EXPECT_EQ(own->idleImageId, -1);  // no optional tail
    EXPECT_EQ(sentWith(-41).size(), 1u);

    Body tail = b;
    tail.i16(12).byte(3).i16(14);
    send(-30, tail);
    EXPECT_EQ(own->idleImageId, 12);
    EXPECT_EQ(own->footImageId, 3);
    EXPECT_EQ(own->overlayImageId, 14);
}

TEST_F(CharacterMessagesTest, EnteringCharacters) {
    send(-5, enters(20, -100, 30, 40));
    ASSERT_EQ(GameScreen::characters.size(), 1);
    EXPECT_NE(std::dynamic_pointer_cast<BossCharacter>(GameScreen::characters.elementAt(0)), nullptr);
    send(-5, enters(21, -2, 30, 40));
    EXPECT_TRUE(GameScreen::findCharacter(21)->specialMark);
    // Parts cut short: never listed.
    send(-5, enters(22, 0, 30, 40, false));
    EXPECT_EQ(GameScreen::findCharacter(22), nullptr);
    // Cut inside a wider value of the parts.
    ByteArray cut = enters(23, 0, 30, 40, false).bytes();
    cut.pop_back();
    handle(test::received(-5, cut));
    EXPECT_EQ(GameScreen::findCharacter(23), nullptr);
    EXPECT_EQ(GameScreen::characters.size(), 2);
    // Already listed: one entry, updated only by a whole body, keeping its type.
    send(-5, enters(20, 0, 55, 40, false));
    EXPECT_EQ(GameScreen::findCharacter(20)->x, 30);
    send(-5, enters(20, 0, 55, 40));
    EXPECT_EQ(GameScreen::characters.size(), 2);
    EXPECT_EQ(GameScreen::findCharacter(20)->x, 55);
    EXPECT_NE(std::dynamic_pointer_cast<BossCharacter>(GameScreen::findCharacter(20)), nullptr);
}

TEST_F(CharacterMessagesTest, LeavingKeepsCapsuleRiders) {
    send(-5, enters(20, 0, 1, 1));
    send(-5, enters(21, 0, 1, 1));
    GameScreen::findCharacter(20)->inCapsule = true;
    send(-6, Body().i32(20));
    send(-6, Body().i32(21));
    EXPECT_NE(GameScreen::findCharacter(20), nullptr);
    EXPECT_EQ(GameScreen::findCharacter(21), nullptr);
}

TEST_F(CharacterMessagesTest, DropsNearTheOwnCharacterEndItsFocus) {
    struct Case { int command; int dx; int dy; bool cleared; };
    for (const Case c : {Case{74, 23, 23, true}, Case{74, 24, 0, false}, Case{74, 0, 24, false},
                         Case{-12, 23, -23, true}, Case{-12, 24, 0, false}}) {
        GameScreen::monsters.removeAllElements();
        GameScreen::mapItems.removeAllElements();
        addMonster(0, own->y + c.dy);
        own->focusCharacter = std::make_shared<Character>();
        Body b;
        b.byte(0);
        if (c.command == -12) b.i32(9).boolean(false).byte(1);
        b.i16(1).i16(2).i16(own->x + c.dx).i16(0);
        if (c.command == -12) b.i32(5);
        send(c.command, b);
        ASSERT_EQ(GameScreen::mapItems.size(), 1) << c.command;
        EXPECT_EQ(own->focusCharacter == nullptr, c.cleared) << c.command << " " << c.dx << " " << c.dy;
    }
}

TEST_F(CharacterMessagesTest, MonsterHitsKillsAndRespawns) {
    const MonsterPtr m = addMonster(10, 20);
    // Damage 1 stops after the hit points.
    send(-9, Body().byte(0).i32(60).i32(1));
    EXPECT_EQ(m->hp, 60);
    EXPECT_EQ(GameScreen::floatTextTravel[0], -1);
    // Damage 0 without the critical flag: home first, then the miss text.
    m->x = 99;
    send(-9, Body().byte(0).i32(55).i32(0).boolean(false).byte(-1));
    EXPECT_EQ(m->x, 10);
    EXPECT_EQ(GameScreen::floatTextStrings[0], UiText::missFloatText);
    // Killed with no drops.
    send(-12, Body().byte(0).i32(9).boolean(true).byte(0));
    EXPECT_TRUE(m->killed);
    EXPECT_EQ(GameScreen::mapItems.size(), 0);
    // Respawn: home, alive, full hit points; an index past the list reads nothing.
    m->x = 3;
    send(-13, Body().byte(0).byte(2).byte(-1).i32(500));
    EXPECT_EQ(m->monsterState, Monster::MOVE);
    EXPECT_FALSE(m->killed);
    EXPECT_EQ(m->maxHp, 500);
    EXPECT_EQ(m->x, 10);
    send(-13, Body().byte(1));
    // A hit on the own character waits for the monster's blow unless it is already live.
    own->hp = 100;
    m->hitPending = true;
    send(-11, Body().byte(0).i32(30).i32(0));
    EXPECT_EQ(own->hp, 70);
}

TEST_F(CharacterMessagesTest, DeathRevivalMoneyAndExperience) {
    own->maxHp = 90;
    send(-17, Body().byte(1).i16(5).i16(6).i64(0));
    EXPECT_TRUE(own->deadMark);
    own->setDeathPoint(300, 310);
    send(-16, Body());
    EXPECT_EQ(own->x, 300);
    EXPECT_EQ(own->y, 310);
    EXPECT_FALSE(own->deadMark);
    EXPECT_EQ(own->hp, 90);

    struct Case { int command; Body body; const char* text; };
    const Case cases[] = {
        {95, Body().i32(5), "+5"},
        {95, Body().i32(0), "0"},
        {-2, Body().i32(0), "0"},
        {-1, Body().i32(0), "+0"},
        {-3, Body().byte(3).i32(4), "+4"},
    };
    for (const Case& c : cases) {
        for (auto& t : GameScreen::floatTextTravel) t = -1;
        send(c.command, c.body);
        EXPECT_EQ(GameScreen::floatTextStrings[0], c.text) << c.command;
    }
    EXPECT_EQ(own->gold, 5);
    own->fightMode = 3;
    for (auto& t : GameScreen::floatTextTravel) t = -1;
    send(-3, Body().byte(0).i32(4));
    EXPECT_EQ(GameScreen::floatTextTravel[0], -1);
    EXPECT_EQ(own->experience, 4);
}

TEST_F(CharacterMessagesTest, TaskRecordOfMessages40To43) {
    Body b;
    b.i16(3).byte(0).utf("Title").utf("Text").byte(1).utf("step").byte(4).i16(12).utf("").i16(0).i16(5);
    send(40, b);
    const auto task = own->taskRecord;
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->taskId, 3);
    EXPECT_EQ(task->stepTexts.size(), 1u);
    EXPECT_EQ(task->stepTargets[0], 5);
    EXPECT_EQ(GameScreen::taskStepMapIds[0], 12);
    send(43, Body().i16(2).i16(8).i16(9));
    EXPECT_EQ(task->progressCount, 2);
    EXPECT_EQ(own->taskHintB, 9);
    send(41, Body());
    EXPECT_EQ(own->taskRecord->stepIndex, 1);
    EXPECT_EQ(own->taskRecord->progressCount, 0);
    // No steps still reads the total.
    send(40, Body().i16(4).byte(0).utf("").utf("").byte(0).i16(1));
    EXPECT_EQ(own->taskRecord->taskId, 4);
    EXPECT_TRUE(own->taskRecord->stepTexts.empty());
}

TEST_F(CharacterMessagesTest, TaskProgressEntries) {
    send(96, Body().byte(2).i16(1).i16(10).utf("t").utf("x").byte(3).byte(4));
    send(97, Body().byte(2).i16(7));
    send(97, Body().byte(9));
    ASSERT_EQ(own->taskEntries.size(), 1);
    EXPECT_EQ(own->taskEntries.elementAt(0)->progress, 7);
}

TEST_F(CharacterMessagesTest, StoredBlocksStayInTheirNamespace) {
    LocalStore::writeString("7", "kept");
    send(-110, Body().byte(0).i32(7).i16(2).raw({1, 2}));
    EXPECT_EQ(LocalStore::readString("7"), OptText("kept"));
    send(-110, Body().byte(1).i32(7));
    send(-110, Body().byte(1).i32(8));
    const auto replies = sentWith(-110);
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[0].body, (ByteArray{1, 0, 0, 0, 7, 0, 2, 1, 2}));
    EXPECT_EQ(replies[1].body, (ByteArray{1, -1, -1, -1, -1}));
    // Over the cap: not stored.
    Body big;
    big.byte(0).i32(9).i16(9000);
    for (int i = 0; i < 9000; ++i) big.byte(0);
    send(-110, big);
    EXPECT_FALSE(LocalStore::readBytes("serverBlock_9").has_value());
}

TEST_F(CharacterMessagesTest, PreStageCommandsOneCaseEach) {
    send(-5, enters(20, 0, 1, 1));
    const CharacterPtr other = GameScreen::findCharacter(20);
    struct Case { int command; Body body; std::function<bool()> holds; };
    const Case cases[] = {
        {31, Body().i32(20).byte(1).i16(44).byte(0), [&] { return other->companionSprite && other->companionSprite->spriteImageId == 44; }},
        {113, Body().byte(1).byte(2).byte(3).i16(4).i16(5), [] { return EffectList::effects.size() == 1 && EffectList::effects.elementAt(0)->mode == -1; }},
        {114, Body().utf("").byte(3).byte(4), [] { return SystemUtil::infoByte2 == 4; }},
        {121, Body().utf("a").utf("b"), [] { return SystemUtil::infoText2 == OptText("b"); }},
        {-89, Body().byte(1), [] { return GameCanvas::showCornerBadge; }},
        {-119, Body().i32(12), [&] { return own->serverValue == 12; }},
        {-123, Body().i32(20).byte(6), [&] { return other->storedByte == 6; }},
        {-106, Body().i16(3).i16(10), [] { return Character::timedIcons.size() == 1; }},
        {-103, Body().byte(2).byte(5).i16(77), [] { return GameScreen::teamIcons.size() == 1; }},
        {-128, Body().byte(0).i32(20).i16(8).byte(1).byte(1).i16(1).byte(1), [&] { return other->findAttachedEffect(8) != nullptr; }},
        {-124, Body().byte(1).byte(0).byte(32).i32(20).i32(7), [&] { return other->heldInPlace == 32 && own->caught; }},
    };
    for (const Case& c : cases) {
        send(c.command, c.body);
        EXPECT_TRUE(c.holds()) << c.command;
    }
}

TEST_F(CharacterMessagesTest, EveryFamilyCommandHasAHandler) {
    for (int command : {-30, -5, -6, -7, -8, -16, -17, -3, -2, -1, 18, 19, 44, 95, 96, 97, 74, -75, -73, -13, -12,
                        -11, -10, -9, 45, 66, -109, -107, -97, -94, -69, -68, -61, -42, -41, 6, -90, -83, -65, -64,
                        -60, -29, 40, 41, 43, 46, 58, 62, 63, 64, 84}) {
        bool found = false;
        for (Stage s : {Stage::Main, Stage::Post}) {
            const MessageRow* row = MessageTable::find(s, int8_t(command));
            if (row && row->handler != &MessageTable::notHandled) found = true;
        }
        EXPECT_TRUE(found) << command;
    }
}

}  // namespace
}  // namespace rpg
