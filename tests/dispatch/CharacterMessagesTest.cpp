/*
 * Feeds hand-built message bodies through the dispatch code and checks the game state they leave
 * behind and the requests they cause. Each body is written field by field in reading order, so the
 * chains of byte, i16, i32 and utf calls double as a record of the wire layout. State lives
 * largely in static members of the screen, character, effect and dialog classes, which is why
 * tests empty lists or reset flags between cases. Within a test the messages build on one another:
 * a character has to enter before a later message can name its id. Answers to the server are read
 * back with sentWith, by command number.
 */
#include <gtest/gtest.h>

#include <memory>

#include "store/LocalStore.h"
#include "app/ImageSource.h"
#include "ui/TextField.h"
#include "model/Npc.h"
#include "model/NpcTemplate.h"
#include "model/Skill.h"
#include "model/SkillTemplate.h"
#include "net/Log.h"
#include "screens/CatchGameScreen.h"
#include "screens/InputFormDialog.h"
#include "screens/StartMenuScreen.h"
#include "screens/TravelScreen.h"
#include "ui/WrappedTextEntry.h"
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
#include "fx/MapEffect.h"
#include "fx/EffectList.h"
#include "fx/SoundManager.h"
#include "panel/SidePanel.h"
#include "text/UiText.h"
#include "fx/TransportCapsule.h"
#include "dispatch/MessageHandler.h"
#include "app/GameCanvas.h"
#include "screens/TimedEffectIcon.h"
#include "model/TeamIcon.h"
#include "model/SkillTable.h"
#include "dispatch/CharacterUpdateHandler.h"
#include "model/TemplateTableById.h"
#include "data/TileMap.h"
#include "screens/GameScreen.h"
#include "DispatchTestSupport.h"

namespace rpg {
namespace {

using test::Body;

// Shared ground for the message tests: a known own character plus builders for bodies, monsters,
// NPCs and skills. Many bodies name the own character by the literal id 7, so changing the id in
// SetUp breaks them.
class CharacterMessagesTest : public test::DispatchTest {
protected:
    void SetUp() override {
        // The base set-up runs first; everything below writes into state that the tests then share
        // through static members.
        DispatchTest::SetUp();
        // Two class templates exist, at positions 0 and 1, so class indexes carried by the bodies
        // have to stay within that range to find one.
        GameScreen::classTemplates = {std::make_shared<CharacterClassTemplate>(0, "a"),
                                      std::make_shared<CharacterClassTemplate>(1, "b")};
        own = Character::myCharacter();
        own->charId = 7;
        // The position 100, 200 is the origin for the distance checks on drops and for the drop
        // line of the catch game.
        own->x = 100;
        own->y = 200;
    }
    // Turns a command number and body into a received message and hands it to the dispatcher at
    // once, so the effects can be checked on the next line.
    void send(int command, const Body& body) { handle(test::received(command, body)); }

    // The looks and state of a character as -5 and -30 sub-code 7 send them.
    static Body& parts(Body& b, int x, int y) {
        // Only x and y vary between callers; the other values are fixed. The body is extended in
        // place and the same reference is returned, so the fields land after whatever the caller
        // has already written.
        b.byte(5).boolean(false).byte(0).byte(1).byte(0).i16(11).utf("Ann");
        b.i32(50).i32(80).i16(-1).i16(70).byte(0).byte(0);
        b.i16(x).i16(y).i16(1).i16(2).byte(0);
        return b;
    }
    // Builds a -5 body: id, clan, parts, then a tail. With whole set to false the body ends right
    // after the parts, which is how the tests imitate a message cut short. In the tail the first
    // byte is the arrival kind, 0 here, and the 3 is the group byte that is looked up in the look
    // table.
    static Body enters(int id, int clan, int x, int y, bool whole = true) {
        Body b;
        b.i32(id).i32(clan);
        parts(b, x, y);
        if (whole) b.byte(0).byte(0).i16(-1).byte(3).i16(9).byte(-2).i16(8);
        return b;
    }
    // Messages name a monster by its position in the list, so the first one added to an empty list
    // is index 0. The caller and the list share the same object, which lets a test change it
    // between messages.
    MonsterPtr addMonster(int x, int y) {
        auto m = std::make_shared<Monster>(1, false, false, false, false, false, int8_t(0), int8_t(0), 100, int8_t(0),
                                           100, int16_t(x), int16_t(y), int8_t(Monster::MOVE), int8_t(0));
        // Home is set to the starting point; a test that moves x away can then tell whether a
        // message sent the monster back.
        m->homeX = x;
        m->homeY = y;
        GameScreen::monsters.addElement(m);
        return m;
    }
    // Makes an NPC known by its template id alone. It is not put in the NPC list; a caller that
    // wants messages to find it has to add it.
    static NpcPtr npcOf(int32_t templateId) {
        auto npc = std::make_shared<Npc>(-1, Character::STATE_STAND, 0, 0, 0, 0);
        npc->npcTemplate = std::make_shared<NpcTemplate>(templateId, std::nullopt, 0, 0, 0);
        return npc;
    }
    // Makes a skill with just a template id, which is what the skill bar bytes refer to. Nothing
    // is registered here, neither in the skill table nor with the own character.
    static SkillPtr skillOf(int8_t templateId) {
        auto t = std::make_shared<SkillTemplate>();
        t->id = templateId;
        auto s = std::make_shared<Skill>();
        s->skillTemplate = t;
        return s;
    }
    // A second shared reference to the own character, next to the one the game keeps. A test that
    // checks whether the character is freed has to reset this one first.
    CharacterPtr own;
};

TEST_F(CharacterMessagesTest, OwnRecordFieldByField) {
    // The templates go into the table before the record is sent, because the record names worn
    // items by template id alone. The look parts 91 and 92 reach the character from here, not from
    // the message.
    TemplateTableById::add(std::make_shared<ItemTemplate>(3, 0, 0, "coat", "", 1, 0, 0, 91, false));
    TemplateTableById::add(std::make_shared<ItemTemplate>(4, 1, 0, "boots", "", 1, 0, 0, 92, false));
    Body b;
    // Sub-code 0 is the full own record. The id 42 replaces the fixture's 7, and 17 is the head
    // part.
    b.byte(0).i32(42).byte(2).byte(0).i16(17).utf("Me").byte(1).byte(0).i64(0).i16(3).i16(4).byte(1);
    b.byte(0);                          // no skills
    b.i64(1500000).i32(77).i32(66);     // money, C, B
    b.byte(2);                          // worn
    // The two worn items differ in their last part. A 0 here leaves the options absent altogether,
    // while the next item announces one option whose id is -1, which gives a list of one null
    // entry.
    b.i16(3).i32(1).utf("t1").utf("t2").byte(0);
    b.i16(4).i32(1).utf("").utf("").byte(1).i32(-1).i32(5);
    b.byte(1).i16(-1);                  // bag: one empty slot
    b.byte(0);                          // box
    b.i16(1).i16(5).i16(6);             // one head icon pair
    b.i16(0).i16(0).i16(0).byte(1).i32(10).byte(6);  // ..., the server's mode byte
    // The body is kept in a variable because it is sent again below, first unchanged and then with
    // a longer tail.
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
    // The unusable option keeps its place as a null pointer, so code that walks the options has to
    // expect null entries.
    EXPECT_EQ((*own->equipment[1]->options)[0], nullptr);
    EXPECT_EQ(own->bag.size(), 1u);
    EXPECT_TRUE(own->statusFlag);
    EXPECT_EQ(own->idleImageId, -1);  // no optional tail
    // Receiving the record makes the client send one -41 request of its own.
    EXPECT_EQ(sentWith(-41).size(), 1u);
    // No stored option for the name: the flag stays clear; the mode byte is kept.
    EXPECT_FALSE(GameScreen::savedOptionFlag);
    EXPECT_EQ(GameScreen::serverModeByte, 6);
    // The key is the character's name followed by "_option". The same record is sent again because
    // the stored value is picked up while the record is handled.
    LocalStore::writeInt("Me_option", 1);
    send(-30, b);
    EXPECT_TRUE(GameScreen::savedOptionFlag);

    Body tail = b;
    // The optional tail adds three image ids: 12 for idle, 3 for foot and 14 for overlay. Without
    // it the idle image stays at -1, as checked above.
    tail.i16(12).byte(3).i16(14);
    send(-30, tail);
    EXPECT_EQ(own->idleImageId, 12);
    EXPECT_EQ(own->footImageId, 3);
    EXPECT_EQ(own->overlayImageId, 14);
}

TEST_F(CharacterMessagesTest, EnteringCharacters) {
    // The clan field also selects the kind of character: -100 makes a boss object, while -2 in the
    // next message sets a special mark.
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
    // One byte short is enough to have the character refused, even though its id and clan could be
    // read.
    cut.pop_back();
    handle(test::received(-5, cut));
    EXPECT_EQ(GameScreen::findCharacter(23), nullptr);
    // Only ids 20 and 21 made it into the list; the two shortened messages left no half-filled
    // entry.
    EXPECT_EQ(GameScreen::characters.size(), 2);
    // Already listed: one entry, updated only by a whole body, keeping its type.
    send(-5, enters(20, 0, 55, 40, false));
    // The short body carried x 55, yet the listed character stays at 30, so values are not applied
    // one by one as they are read.
    EXPECT_EQ(GameScreen::findCharacter(20)->x, 30);
    // The clan is now 0, which would not make a boss for a new entry. The existing object is
    // updated instead of replaced, so pointers held elsewhere stay valid.
    send(-5, enters(20, 0, 55, 40));
    EXPECT_EQ(GameScreen::characters.size(), 2);
    EXPECT_EQ(GameScreen::findCharacter(20)->x, 55);
    EXPECT_NE(std::dynamic_pointer_cast<BossCharacter>(GameScreen::findCharacter(20)), nullptr);
}

TEST_F(CharacterMessagesTest, AnArrivalFromTheTopOfTheMapComesByVehicle) {
    // The arrival kind is the byte after the parts: 1 is the class's own vehicle.
    auto arriving = [](int id, int y, int kind) {
        // Same layout as the shared builder, but with the arrival kind left open and x fixed at
        // 30.
        Body b;
        b.i32(id).i32(0);
        parts(b, 30, y);
        b.byte(kind).byte(0).i16(-1).byte(3).i16(9).byte(-2).i16(8);
        return b;
    };
    // The two calls sit on either side of the limit: at y 11 no vehicle is made, at y 10 one is.
    send(-5, arriving(30, 11, 1));
    EXPECT_TRUE(TransportCapsule::capsules.empty());
    send(-5, arriving(31, 10, 1));
    ASSERT_EQ(TransportCapsule::capsules.size(), 1u);
    // Copies the shared pointer instead of keeping a reference into the vector, since later
    // messages add elements and may move its storage.
    const auto small = TransportCapsule::capsules[0];
    EXPECT_EQ(small->riderId, 31);
    EXPECT_EQ(small->vehicleKind, GameScreen::findCharacter(31)->classIndex);
    EXPECT_EQ(small->mode, TransportCapsule::MODE_ARRIVAL);
    EXPECT_TRUE(GameScreen::findCharacter(31)->inTransport);
    // Kind 3 gives the capsule itself, where kind 1 gave a vehicle numbered by the rider's class
    // index.
    send(-5, arriving(32, 4, 3));
    ASSERT_EQ(TransportCapsule::capsules.size(), 2u);
    EXPECT_TRUE(TransportCapsule::capsules[1]->isCapsule());

    // The capsule message: the own ride away holds the messages, with a safety timeout.
    send(-65, Body().i32(7).byte(3));
    // The id 7 in the message is the own character, hence the own mark and the departure mode. The
    // vector still holds the two arrivals, so the new ride is at index 2.
    ASSERT_EQ(TransportCapsule::capsules.size(), 3u);
    EXPECT_TRUE(TransportCapsule::capsules[2]->isOwn);
    EXPECT_EQ(TransportCapsule::capsules[2]->mode, TransportCapsule::MODE_DEPARTURE);
    EXPECT_TRUE(MessageHandler::messagesHeld);
    EXPECT_EQ(GameScreen::holdReleaseTicks, TransportCapsule::HOLD_TIMEOUT_TICKS);
    // The hold is lifted by hand, as nothing in this test advances the ride or its timeout.
    MessageHandler::messagesHeld = false;
    // The same message about another character adds a ride for that rider at index 3.
    send(-65, Body().i32(31).byte(1));
    ASSERT_EQ(TransportCapsule::capsules.size(), 4u);
    EXPECT_EQ(TransportCapsule::capsules[3]->riderId, 31);
    // They go with the map's lists.
    GameScreen::clearMapLists();
    EXPECT_TRUE(TransportCapsule::capsules.empty());
}

TEST_F(CharacterMessagesTest, LeavingKeepsCapsuleRiders) {
    send(-5, enters(20, 0, 1, 1));
    send(-5, enters(21, 0, 1, 1));
    // The mark is set directly on character 20, so the two leave messages that follow differ in
    // nothing but this flag.
    GameScreen::findCharacter(20)->inCapsule = true;
    send(-6, Body().i32(20));
    send(-6, Body().i32(21));
    EXPECT_NE(GameScreen::findCharacter(20), nullptr);
    EXPECT_EQ(GameScreen::findCharacter(21), nullptr);
}

TEST_F(CharacterMessagesTest, DropsNearTheOwnCharacterEndItsFocus) {
    // dx and dy are offsets from the own character; cleared says whether the focus should be gone
    // afterwards.
    struct Case { int command; int dx; int dy; bool cleared; };
    // The reach is 23 on each axis by itself: 23 and 23 together still clear the focus, while 24
    // on either axis with 0 on the other does not.
    for (const Case c : {Case{74, 23, 23, true}, Case{74, 24, 0, false}, Case{74, 0, 24, false},
                         Case{-12, 23, -23, true}, Case{-12, 24, 0, false}}) {
        // Both lists are emptied for every case so that the new monster is index 0 and the new
        // drop is the only map item.
        GameScreen::monsters.removeAllElements();
        GameScreen::mapItems.removeAllElements();
        // The drop's height is taken from the monster, not from the message. The message sends 0
        // as its last coordinate, which is 200 away from the own character, and the focus is still
        // cleared when the monster stands 23 away.
        addMonster(0, own->y + c.dy);
        // The focus is set anew each time, because an earlier case may have cleared it.
        own->focusCharacter = std::make_shared<Character>();
        Body b;
        b.byte(0);
        // The kill message has more fields between the monster index and the drop, ending in the
        // number of drops, here 1. It also carries a value after the drop, written below.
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
    // The hit points are replaced by the value sent, 60, not reduced by the damage. A travel value
    // of -1 marks a free floating text slot, so no text was started.
    EXPECT_EQ(m->hp, 60);
    EXPECT_EQ(GameScreen::floatTextTravel[0], -1);
    // Damage 0 without the critical flag: home first, then the miss text.
    m->x = 99;
    send(-9, Body().byte(0).i32(55).i32(0).boolean(false).byte(-1));
    // The monster stood at 99 and is back at its home x of 10.
    EXPECT_EQ(m->x, 10);
    EXPECT_EQ(GameScreen::floatTextStrings[0], UiText::missFloatText);
    // Killed with no drops.
    send(-12, Body().byte(0).i32(9).boolean(true).byte(0));
    // A drop count of 0 still marks the monster as killed; the item list simply stays empty.
    EXPECT_TRUE(m->killed);
    EXPECT_EQ(GameScreen::mapItems.size(), 0);
    // Respawn: home, alive, full hit points; an index past the list reads nothing.
    m->x = 3;
    send(-13, Body().byte(0).byte(2).byte(-1).i32(500));
    EXPECT_EQ(m->monsterState, Monster::MOVE);
    EXPECT_FALSE(m->killed);
    EXPECT_EQ(m->maxHp, 500);
    EXPECT_EQ(m->x, 10);
    // The list holds one monster, so index 1 is out of range. The body ends after the index,
    // leaving nothing for the handler to read.
    send(-13, Body().byte(1));
    // A hit on the own character waits for the monster's blow unless it is already live.
    own->hp = 100;
    // With the pending flag already up the damage is taken at once: 100 - 30 = 70.
    m->hitPending = true;
    send(-11, Body().byte(0).i32(30).i32(0));
    EXPECT_EQ(own->hp, 70);
}

TEST_F(CharacterMessagesTest, DeathRevivalMoneyAndExperience) {
    // Set beforehand because revival refills the hit points from this maximum.
    own->maxHp = 90;
    send(-17, Body().byte(1).i16(5).i16(6).i64(0));
    EXPECT_TRUE(own->deadMark);
    // The death point is moved to 300, 310 so that the place of revival cannot be confused with
    // the 5 and 6 in the death message.
    own->setDeathPoint(300, 310);
    // The revival message is empty; the position and the hit points come from what the character
    // already holds.
    send(-16, Body());
    EXPECT_EQ(own->x, 300);
    EXPECT_EQ(own->y, 310);
    EXPECT_FALSE(own->deadMark);
    EXPECT_EQ(own->hp, 90);

    // Pairs one message with the text it should float. Zero is formatted differently by command:
    // 95 and -2 show "0", while -1 shows "+0".
    struct Case { int command; Body body; const char* text; };
    const Case cases[] = {
        {95, Body().i32(5), "+5"},
        {95, Body().i32(0), "0"},
        {-2, Body().i32(0), "0"},
        {-1, Body().i32(0), "+0"},
        {-3, Body().byte(3).i32(4), "+4"},
    };
    for (const Case& c : cases) {
        // Freeing all slots makes the next text land in slot 0, where it is checked.
        for (auto& t : GameScreen::floatTextTravel) t = -1;
        send(c.command, c.body);
        EXPECT_EQ(GameScreen::floatTextStrings[0], c.text) << c.command;
    }
    // Of the money messages above only the first carries an amount other than 0, so the total is
    // 5.
    EXPECT_EQ(own->gold, 5);
    // In fight mode 3 the gain is still counted but starts no floating text.
    own->fightMode = 3;
    for (auto& t : GameScreen::floatTextTravel) t = -1;
    send(-3, Body().byte(0).i32(4));
    EXPECT_EQ(GameScreen::floatTextTravel[0], -1);
    // The total is 4 and not 8: the earlier -3, whose leading byte was 3, floated its "+4" without
    // adding to this field.
    EXPECT_EQ(own->experience, 4);
}

TEST_F(CharacterMessagesTest, TaskRecordOfMessages40To43) {
    Body b;
    // Order of the task record: id, step index, title, text, number of steps, then a group for
    // each step. After the groups come the progress total, 0 here, and one target per step, 5
    // here.
    b.i16(3).byte(0).utf("Title").utf("Text").byte(1).utf("step").byte(4).i16(12).utf("").i16(0).i16(5);
    send(40, b);
    // Keeps hold of the record made by message 40. Message 43 changes that same object, which is
    // why the count is checked through this pointer.
    const auto task = own->taskRecord;
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->taskId, 3);
    EXPECT_EQ(task->stepTexts.size(), 1u);
    EXPECT_EQ(task->stepTargets[0], 5);
    EXPECT_EQ(GameScreen::taskStepMapIds[0], 12);
    // The first value is the new progress; the other two are hints, and the last of them ends up
    // in the B field.
    send(43, Body().i16(2).i16(8).i16(9));
    EXPECT_EQ(task->progressCount, 2);
    EXPECT_EQ(own->taskHintB, 9);
    // An empty message moves on by one step, from 0 to 1, and starts the progress again from 0.
    send(41, Body());
    EXPECT_EQ(own->taskRecord->stepIndex, 1);
    EXPECT_EQ(own->taskRecord->progressCount, 0);
    // No steps still reads the total.
    send(40, Body().i16(4).byte(0).utf("").utf("").byte(0).i16(1));
    EXPECT_EQ(own->taskRecord->taskId, 4);
    EXPECT_TRUE(own->taskRecord->stepTexts.empty());
}

TEST_F(CharacterMessagesTest, TaskProgressEntries) {
    // The order is id, current count, required count, title, text, target kind and one more byte;
    // the checks below follow it.
    send(96, Body().byte(2).i16(1).i16(10).utf("t").utf("x").byte(3).byte(4));
    ASSERT_EQ(own->taskEntries.size(), 1);
    const auto first = own->taskEntries.elementAt(0);
    EXPECT_EQ(first->entryId, 2);
    EXPECT_EQ(first->currentCount, 1);
    EXPECT_EQ(first->requiredCount, 10);
    EXPECT_EQ(first->title, "t");
    EXPECT_EQ(first->text, "x");
    EXPECT_EQ(first->targetKind, 3);
    EXPECT_EQ(first->extraByte, 4);
    // A second entry of the same id: the count goes to the first one only.
    send(96, Body().byte(2).i16(0).i16(5).utf("u").utf("y").byte(0).byte(0));
    // Two entries now share id 2. The counts 7 and 0 below show that the search ends at the first
    // match.
    send(97, Body().byte(2).i16(7));
    EXPECT_EQ(own->taskEntries.elementAt(0)->currentCount, 7);
    EXPECT_EQ(own->taskEntries.elementAt(1)->currentCount, 0);
    // A count of 0xFFFF is the signed -1, in both messages.
    send(97, Body().byte(2).i16(0xFFFF));
    EXPECT_EQ(own->taskEntries.elementAt(0)->currentCount, -1);
    send(96, Body().byte(5).i16(0xFFFF).i16(0xFFFF).utf("").utf("").byte(-1).byte(-1));
    EXPECT_EQ(own->taskEntries.elementAt(2)->currentCount, -1);
    EXPECT_EQ(own->taskEntries.elementAt(2)->requiredCount, -1);
    // An id no entry has reads no count and changes nothing.
    send(97, Body().byte(9));
    // Three entries exist, with ids 2, 2 and 5. The message for id 9 ends after the id, so reading
    // a count from it would run past the body.
    ASSERT_EQ(own->taskEntries.size(), 3);
    EXPECT_EQ(own->taskEntries.elementAt(0)->currentCount, -1);
}

TEST_F(CharacterMessagesTest, StoredBlocksStayInTheirNamespace) {
    // The client's own record uses the plain key "7", the same number as the server block stored
    // next; both have to survive side by side.
    LocalStore::writeString("7", "kept");
    send(-110, Body().byte(0).i32(7).i16(2).raw({1, 2}));
    EXPECT_EQ(LocalStore::readString("7"), OptText("kept"));
    // The leading byte picks the direction: 0 stored the block above, 1 asks for it back. Block 8
    // was never stored.
    send(-110, Body().byte(1).i32(7));
    send(-110, Body().byte(1).i32(8));
    const auto replies = sentWith(-110);
    ASSERT_EQ(replies.size(), 2u);
    // The reply repeats the 1, then gives the id as four bytes, the length 2 as two bytes, and the
    // data.
    EXPECT_EQ(replies[0].body, (ByteArray{1, 0, 0, 0, 7, 0, 2, 1, 2}));
    // For an unknown block the id is replaced by -1, four bytes of -1, and neither length nor data
    // follows.
    EXPECT_EQ(replies[1].body, (ByteArray{1, -1, -1, -1, -1}));
    // Over the cap: not stored.
    Body big;
    // All 9000 announced bytes are really added, so it is the size that gets the block refused,
    // not a short body.
    big.byte(0).i32(9).i16(9000);
    for (int i = 0; i < 9000; ++i) big.byte(0);
    send(-110, big);
    EXPECT_FALSE(LocalStore::readBytes("serverBlock_9").has_value());
}

TEST_F(CharacterMessagesTest, PreStageCommandsOneCaseEach) {
    // The cases below refer to these by id: 20 is an ordinary character, 30 a boss, 5 the NPC's
    // template and 9 the skill's template.
    send(-5, enters(20, 0, 1, 1));
    const CharacterPtr other = GameScreen::findCharacter(20);
    send(-5, enters(30, -100, 100, 100));
    const BossCharacterPtr boss = std::dynamic_pointer_cast<BossCharacter>(GameScreen::findCharacter(30));
    ASSERT_NE(boss, nullptr);
    const NpcPtr npc = npcOf(5);
    GameScreen::npcs.addElement(npc);
    const SkillPtr skill = skillOf(9);
    own->learnedSkills.addElement(skill);
    // The skill is entered in both lists, as a learned skill and as a usable one, before the skill
    // bar message names its template.
    own->usableSkills.addElement(skill);
    // The two probes are set back by different amounts, 40 and 30, so swapped round trips would
    // show.
    RequestService::probeSentAt = SystemUtil::currentTimeMillis() - 40;
    RequestService::probe2SentAt = SystemUtil::currentTimeMillis() - 30;
    // The capture has to exist before message 124 is sent, since that case is judged by its log
    // line.
    Log::Capture log;
    // Each check is a function because it must run after its message was sent. The lambdas capture
    // by reference and look at live state.
    struct Case { int command; Body body; std::function<bool()> holds; };
    // The cases share one state and run in this order. In the -113 case the ten bytes are template
    // ids with -1 for an empty slot, so 9 in the first and last place fills slots 0 and 9 of the
    // second bar. In the 51 case one victim follows the count, character 20 with damage 99.
    const Case cases[] = {
        {31, Body().i32(20).byte(1).i16(44).byte(0), [&] { return other->companionSprite && other->companionSprite->spriteImageId == 44; }},
        {113, Body().byte(1).byte(2).byte(3).i16(4).i16(5), [] { return EffectList::effects.size() == 1 && EffectList::effects.elementAt(0)->pauseTicks == -1; }},
        {114, Body().utf("").byte(3).byte(4), [] { return SystemUtil::infoByte2 == 4; }},
        {121, Body().utf("a").utf("b"), [] { return SystemUtil::infoText2 == OptText("b"); }},
        {-89, Body().byte(1), [] { return GameCanvas::showCornerBadge; }},
        {-119, Body().i32(12), [&] { return own->serverValue == 12; }},
        {-123, Body().i32(20).byte(6), [&] { return other->storedByte == 6; }},
        {-106, Body().i16(3).i16(10), [] { return Character::timedIcons.size() == 1; }},
        {-103, Body().byte(2).byte(5).i16(77), [] { return GameScreen::teamIcons.size() == 1; }},
        {-128, Body().byte(0).i32(20).i16(8).byte(1).byte(1).i16(1).byte(1), [&] { return other->findAttachedEffect(8) != nullptr; }},
        {-124, Body().byte(1).byte(0).byte(32).i32(20).i32(7), [&] { return other->heldInPlace == 32 && own->caught; }},
        {-126, Body().byte(0).utf("over"), [] { return GameScreen::getInstance()->bannerText == "over"; }},
        {-122, Body().i16(5).byte(2).i16(1).i16(2).byte(3).i32(4),
         [&] { return npc->serverValues == std::vector<int16_t>{1, 2} && npc->updateKind == 3 && npc->updateValue == 4; }},
        {-121, Body(), [&] { return RequestService::probe2RoundTrip == 30 && sentWith(-121).size() == 1; }},
        {-120, Body(), [&] { return RequestService::probeRoundTrip == 40 && sentWith(-120).size() == 1; }},
        {-117, Body().byte(101), [] { return GameScreen::getInstance()->serverState == 101 && Npc::serverMark; }},
        {-116, Body().byte(1), [] { return GameScreen::getInstance()->autoFightOn; }},
        {-115, Body().utf("note").i16(1).i16(2).i16(3), [&] { return own->serverNote == "note" && own->serverNoteC == 3; }},
        {-113, Body().raw({9, -1, -1, -1, -1, -1, -1, -1, -1, 9}),
         [&] { return GameScreen::skillBar2[0] == skill && GameScreen::skillBar2[9] == skill && GameScreen::skillBar1[0] == skill &&
                      !GameScreen::skillBar1[1]; }},
        {-111, Body().i16(1).utf("set").byte(3),
         [] { return ImageSource::serverList.size() == 1 && LocalStore::readBytes(ImageSource::STORE_KEY).has_value(); }},
        {51, Body().i32(30).byte(0).i16(50).i16(60).byte(1).i32(20).i32(99),
         [&] { return boss->bossMode == 0 && boss->actionX == 50 && boss->victims == std::vector<CharacterPtr>{other} &&
                      boss->victimDamages == std::vector<int32_t>{99}; }},
        {52, Body().byte(2).i32(30).i32(20), [&] { return boss->capturedCharacter == other && boss->captureEffect; }},
        {93, Body().utf("text"), [] { return GameScreen::getInstance()->serverText == "text"; }},
        {123, Body().i32(20).i16(5).i16(6).byte(1), [&] { return other->markEffectId == Character::MARK_EFFECT_ON && other->markX == 5; }},
        {124, Body().i16(5).utf("hello"), [&] { return log.contains("says hello"); }},
        {125, Body().byte(4).i32(20), [&] { return other->serverActionKind == 4; }},
        // Cases that change the current screen come last.
        {-127, Body().byte(0).byte(2).i16(11).i16(12).byte(1).i32(50).i16(9),
         [] { const auto c = CatchGameScreen::instance; return c && c->targets.size() == 2 && c->hookPrice == 50 &&
                                                               GameCanvas::currentScreen == c; }},
        {-125, Body().utf("Form").byte(2).utf("a").byte(0).utf("b").byte(3),
         [] { const auto f = InputFormDialog::instance;
              // The kind byte after each label selects the input mode: 0 gives number entry and 3
              // gives plain text.
              return f && f->fields.size() == 2 && f->fields[0]->hint == "a" && f->fields[0]->inputMode == TextField::MODE_NUMBER &&
                     f->fields[1]->inputMode == TextField::MODE_TEXT; }},
        {-105, Body().i16(30).byte(1),
         [] { const auto t = TravelScreen::instance; return t && t->totalSeconds == 30 && t->kind == 1 && GameCanvas::currentScreen == t; }},
        {48, Body().byte(2), [] { return StartMenuScreen::chosenServerIndex == 2 && StartMenuScreen::switchPending; }},
    };
    for (const Case& c : cases) {
        send(c.command, c.body);
        // Checked straight after its own message, before a later case can change the same state.
        // The command number in the output names the failing row.
        EXPECT_TRUE(c.holds()) << c.command;
    }
}

TEST_F(CharacterMessagesTest, BossOrdersHoldAndReleaseCharacters) {
    send(-5, enters(20, 0, 1, 1));
    const CharacterPtr other = GameScreen::findCharacter(20);
    // The first byte selects the order: 1 holds the character at the given point, 0 lets it go and
    // 3 stores a setting.
    send(52, Body().byte(1).i32(20).i16(70).i16(80));
    EXPECT_TRUE(other->suspended);
    EXPECT_EQ(other->x, 70);
    EXPECT_EQ(other->y, 80);
    send(52, Body().byte(0).i32(20));
    EXPECT_FALSE(other->suspended);
    send(52, Body().byte(3).byte(6));
    EXPECT_EQ(GameScreen::getInstance()->serverSetting, 6);
    // An ordinary character named as the boss takes no boss orders.
    send(52, Body().byte(2).i32(20).i32(7));
    // Character 20 is ordinary, so the action point 1, 1 is not applied and x remains 70 from the
    // hold.
    send(51, Body().i32(20).byte(1).i16(1).i16(1).byte(0));
    EXPECT_EQ(other->x, 70);
}

TEST_F(CharacterMessagesTest, NumberRollStopsAtTheFirstNonDigit) {
    // For "12a3" the digits 1 and 2 become targets; the letter ends the reading, so the 3 after it
    // is dropped.
    send(-126, Body().byte(1).byte(0).utf("12a3").utf("won"));
    const auto screen = GameScreen::getInstance();
    EXPECT_EQ(screen->numberDrawTargets, (std::vector<int32_t>{1, 2}));
    // The digits on display are checked for their range alone, whereas the targets above are
    // exact.
    for (int32_t d : screen->numberDrawDigits) {
        EXPECT_GE(d, 0);
        EXPECT_LE(d, 9);
    }
    EXPECT_EQ(screen->numberDrawMessage, "won");
    // Another sub-code reads nothing more.
    send(-126, Body().byte(5));
    EXPECT_EQ(screen->numberDrawMessage, "won");
}

// Learned skills of templates first..last (type 1, each usable from bar 1), in the skill
// table under the template's id.
std::vector<SkillPtr> learnSkills(int first, int last) {
    // The result is in template order: element i belongs to template first + i. Both ends are
    // included, and the ids are narrowed to int8_t, so they should not go above 127.
    std::vector<SkillPtr> out;
    const CharacterPtr own = Character::myCharacter();
    for (int id = first; id <= last; ++id) {
        auto t = std::make_shared<SkillTemplate>();
        t->id = int8_t(id);
        t->type = 1;
        auto skill = std::make_shared<Skill>();
        // Skill id and template id are made equal here. A test that has to tell them apart needs a
        // skill with an id of its own.
        skill->id = int16_t(id);
        skill->skillTemplate = t;
        SkillTable::add(skill);
        own->learnedSkills.addElement(skill);
        own->usableSkills.addElement(skill);
        out.push_back(skill);
    }
    return out;
}

// Layout of a stored record: sub-code 61, the key, a 32-bit length, then the bytes. A -1 in the
// list travels as a single signed byte and means an empty slot.
Body storedRecord(const std::string& key, const std::vector<int>& bytes) {
    Body b;
    b.byte(61).utf(key).i32(int32_t(bytes.size()));
    for (int v : bytes) b.byte(v);
    return b;
}

// Sub-code 61: the server's stored records of the two bars and the selected skill.
TEST_F(CharacterMessagesTest, StoredRecordsFillTheBarsAndSelectTheSkill) {
    // Element i has template i + 1, an offset that the index arithmetic in the checks depends on.
    const std::vector<SkillPtr> skills = learnSkills(1, 10);
    send(-30, storedRecord(CharacterUpdateHandler::SKILL_BAR1_KEY, {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
    ASSERT_EQ(GameScreen::skillBar1.size(), 10u);
    // Slot i received the byte 10 - i, and that template is at index 9 - i. Slot 0, for example,
    // got 10 and holds skills[9].
    for (size_t i = 0; i < 10; ++i) EXPECT_EQ(GameScreen::skillBar1[i], skills[9 - i]) << i;
    // A bar that was filled from a stored record is not sent back to the server.
    EXPECT_TRUE(sentWith(-113).empty());

    // An empty block is no record: the bar fills from the learned skills and is sent once.
    send(-30, storedRecord(CharacterUpdateHandler::SKILL_BAR1_KEY, {}));
    EXPECT_EQ(GameScreen::skillBar1[0], skills[0]);
    ASSERT_EQ(sentWith(-113).size(), 1u);
    // The bar built from the learned skills lists the templates in the order learned, one byte per
    // slot.
    EXPECT_EQ(sentWith(-113)[0].body, (ByteArray{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));

    send(-30, storedRecord(CharacterUpdateHandler::SKILL_BAR2_KEY, {3, -1}));
    // A record shorter than the bar is accepted: 3 selects skills[2] and -1 leaves the second slot
    // empty.
    EXPECT_EQ(GameScreen::skillBar2[0], skills[2]);
    EXPECT_EQ(GameScreen::skillBar2[1], nullptr);

    // The third key picks the current skill by its first byte and tells the server.
    send(-30, storedRecord(CharacterUpdateHandler::SELECTED_SKILL_KEY, {4}));
    // The byte 4 is a template id and selects skills[3]. It goes out as two bytes, 0 and 4.
    EXPECT_EQ(own->currentSkill, skills[3]);
    ASSERT_EQ(sentWith(34).size(), 1u);
    EXPECT_EQ(sentWith(34)[0].body, (ByteArray{0, 4}));
    // Any other key changes nothing.
    send(-30, storedRecord("elsewhere", {1}));
    EXPECT_EQ(own->currentSkill, skills[3]);
    EXPECT_EQ(sentWith(34).size(), 1u);
}

// A skill of the selected template arriving again is announced to the server again.
TEST_F(CharacterMessagesTest, ALearnedSkillOfTheSelectedTemplateResendsTheSelection) {
    const std::vector<SkillPtr> skills = learnSkills(5, 6);
    // The selected skill belongs to template 6; skills[0], of template 5, serves as the
    // counterexample.
    own->currentSkill = skills[1];
    auto again = std::make_shared<Skill>();
    // The new skill shares template 6 but has the id 40, so the two numbers can be told apart in
    // the reply.
    again->id = 40;
    again->skillTemplate = skills[1]->skillTemplate;
    // The message carries nothing but the skill id, so the skill must be in the table before it
    // arrives.
    SkillTable::add(again);
    send(-30, Body().byte(23).i16(5));
    EXPECT_TRUE(sentWith(34).empty()) << "another template";
    send(-30, Body().byte(23).i16(40));
    // The selection moves to the new object; the old one is no longer the current skill.
    EXPECT_EQ(own->currentSkill, again);
    ASSERT_EQ(sentWith(34).size(), 1u);
    // The server is told the template id 6, not the skill id 40.
    EXPECT_EQ(sentWith(34)[0].body, (ByteArray{0, 6}));
}

// Sub-code 35: the own fight flag keeps a monster focus the screen may still target.
TEST_F(CharacterMessagesTest, TheOwnFightFlagKeepsATargetableMonsterFocus) {
    const MonsterPtr m = addMonster(10, 20);
    // A monster and an NPC are both in focus at the start. Flag 0 drops the NPC and keeps the
    // monster, and flag 3 then drops the monster too.
    own->focusMonster = m;
    own->focusNpc = npcOf(3);
    send(-30, Body().byte(35).i32(own->charId).byte(0));
    EXPECT_EQ(own->focusMonster, m);
    EXPECT_EQ(own->focusNpc, nullptr);
    // In a fight mode (3 or 4) no monster but a pet of another may be aimed at.
    send(-30, Body().byte(35).i32(own->charId).byte(3));
    EXPECT_EQ(own->focusMonster, nullptr);
}

// Sub-code 35: the 180-second countdown starts on map 130 whatever the flag, and again in the
// duel view (a fight map and a fight flag) when the own flag is set; elsewhere it stays.
TEST_F(CharacterMessagesTest, TheFightFlagStartsTheDuelCountdownOnlyWhereADuelIsShown) {
    const auto screen = GameScreen::getInstance();
    struct Case {
        int map, flag, before, want;
        const char* name;
    };
    // Where nothing should happen the countdown starts at 5, so a value left alone cannot be taken
    // for a fresh start.
    const std::vector<Case> cases = {
        {130, 0, 0, GameScreen::DUEL_SECONDS, "map 130"},
        {51, 3, 5, GameScreen::DUEL_SECONDS, "a fight map with the flag set"},
        {51, 0, 5, 5, "a fight map, flag cleared"},
        {12, 3, 5, 5, "no fight map"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Map and countdown are written before the message goes out, because the result depends on
        // the map at the time of handling.
        TileMap::mapId = c.map;
        screen->duelSeconds = c.before;
        send(-30, Body().byte(35).i32(own->charId).byte(c.flag));
        EXPECT_EQ(screen->duelSeconds, c.want);
    }
}

// -5 and -103: a group byte or a flag type against the look table.
TEST_F(CharacterMessagesTest, GroupAndFlagBytesAskForTheLookTableEntries) {
    // Starts from the short form and adds the tail by hand, so that the group byte 3 is visible in
    // the test.
    Body entering = enters(30, -1, 100, 100, false);
    entering.byte(0).byte(0).i16(-1).byte(3).i16(9).byte(-2).i16(8);
    send(-5, entering);
    ASSERT_TRUE(GameScreen::findCharacter(30));
    // The look table is still empty, so the client asks for the entry: 2 is the kind of request
    // and 3 the group.
    ASSERT_EQ(sentWith(-103).size(), 1u);
    EXPECT_EQ(sentWith(-103)[0].body, (ByteArray{2, 3}));

    // With a table, a known flag type takes its image (the last record of the type wins).
    GameScreen::teamIcons.addElement(std::make_shared<TeamIcon>(int8_t(4), 500));
    // A second record for type 4; a search that stopped at the first match would give 500 instead
    // of 501.
    GameScreen::teamIcons.addElement(std::make_shared<TeamIcon>(int8_t(4), 501));
    send(-103, Body().byte(1).i32(30).byte(4));
    EXPECT_EQ(GameScreen::findCharacter(30)->teamIcon, 501);
    // The type was found in the table, so the number of requests stays at one.
    EXPECT_EQ(sentWith(-103).size(), 1u);
    // Type 6 has no record and leads to a second request, with 6 as its last byte.
    send(-103, Body().byte(1).i32(30).byte(6));
    ASSERT_EQ(sentWith(-103).size(), 2u);
    EXPECT_EQ(sentWith(-103)[1].body, (ByteArray{2, 6}));
}

// The two map-exit flags: -22 sets both, -11 clears only the second, a marked hit on the
// own character sets the second.
TEST_F(CharacterMessagesTest, TheTwoExitFlagsAreKeptApart) {
    // The -11 message names monster index 0, so one has to be on the map even though the test
    // never looks at it.
    const MonsterPtr m = addMonster(10, 20);
    send(-22, Body());
    EXPECT_TRUE(Character::positionReportsStopped);
    EXPECT_TRUE(Character::inputBlocked);
    // Damage 0 is enough to clear the input block; the stop on position reports stays.
    send(-11, Body().byte(0).i32(0).i32(0));
    EXPECT_TRUE(Character::positionReportsStopped);
    EXPECT_FALSE(Character::inputBlocked);
    (void)m;
    // -60's hit tail: a marked hit on the own character sets the second again; one on
    // another character does not.
    send(-5, enters(31, -1, 100, 100));
    // The two -60 bodies are alike except for the character hit, first 31 and then the own one.
    send(-60, Body().i32(own->charId).byte(0).byte(0).i32(31).byte(1).byte(1).i32(5).boolean(true).boolean(false));
    EXPECT_FALSE(Character::inputBlocked);
    send(-60, Body().i32(own->charId).byte(0).byte(0).i32(own->charId).byte(1).byte(1).i32(5).boolean(true).boolean(false));
    EXPECT_TRUE(Character::inputBlocked);
}

// Counts from the server are checked against the bytes that follow before anything is made.
TEST_F(CharacterMessagesTest, CountsBeyondTheBodyChangeNothing) {
    send(-5, enters(30, -100, 100, 100));
    const auto boss = std::dynamic_pointer_cast<BossCharacter>(GameScreen::findCharacter(30));
    ASSERT_NE(boss, nullptr);
    // Remembered so that the end of the test can show that no refused message opened a screen.
    const ScreenPtr before = GameCanvas::currentScreen;
    // Announces 100 targets but supplies one value. The next message tries a negative count, which
    // has to be refused as well.
    send(-127, Body().byte(0).byte(100).i16(1));
    send(-127, Body().byte(1).byte(-3));
    EXPECT_EQ(CatchGameScreen::instance, nullptr);
    send(-125, Body().utf("Form").byte(50).utf("a").byte(0));
    send(-125, Body().utf("Form").byte(-1));
    EXPECT_EQ(InputFormDialog::instance, nullptr);
    send(-111, Body().i16(30000).utf("a").byte(1));
    EXPECT_EQ(ImageSource::serverList.size(), 0);
    send(-122, Body().i16(5).byte(127).i16(1));
    // The mode byte stands before the count of 127 victims, yet the boss stays plain, so the count
    // is checked before the order is applied.
    send(51, Body().i32(30).byte(0).i16(5).i16(5).byte(127).i32(1).i32(1));
    EXPECT_EQ(boss->bossMode, BossCharacter::PLAIN);
    EXPECT_EQ(GameCanvas::currentScreen, before);
}

TEST_F(CharacterMessagesTest, CatchTurnAndItsCatch) {
    TemplateTableById::add(std::make_shared<ItemTemplate>(9, 20, 0, "bait", "", 1, 0, 0, 0, false));
    auto bait = std::make_shared<Item>();
    bait->itemTemplate = TemplateTableById::get(9);
    bait->quantity = 4;
    // The empty slot in front means the search for the bait has to step over a null entry.
    own->bag = {nullptr, bait};
    // An empty turn does nothing.
    send(-127, Body().byte(0).byte(0).byte(0).i32(5).i16(9));
    ASSERT_NE(CatchGameScreen::instance, nullptr);
    const auto game = CatchGameScreen::instance;
    // A turn without targets still creates the game object, but does not bring it to the screen.
    EXPECT_TRUE(game->targets.empty());
    EXPECT_NE(GameCanvas::currentScreen, game);
    // Three icon ids, then the price 5, and at the end the bait's template id 9. The bait count of
    // 4 is the quantity found in the bag under that id.
    send(-127, Body().byte(0).byte(3).i16(1).i16(2).i16(3).byte(1).i32(5).i16(9));
    ASSERT_EQ(game->targets.size(), 3u);
    EXPECT_EQ(game->targets[2].pathIndex, 50);
    EXPECT_EQ(game->targets[1].iconId, 2);
    EXPECT_EQ(game->baitCount, 4);
    // The own character stands at y 200, and the line is placed ten above it.
    EXPECT_EQ(game->dropLineY, 190);
    EXPECT_EQ(own->direction, -1);
    EXPECT_TRUE(GameScreen::hudHidden);
    // Sub-code 1 reports the catch: a count of 2 and the ids 40 and 41, which set the game
    // reeling.
    send(-127, Body().byte(1).byte(2).i16(40).i16(41));
    EXPECT_EQ(game->caughtItemIds, (std::vector<int16_t>{40, 41}));
    EXPECT_EQ(game->state, CatchGameScreen::REELING);
}

TEST_F(CharacterMessagesTest, ServerFormLayoutAndAnswer) {
    // The screen size is fixed before the form arrives, since the box is laid out from it. At 300
    // wide the box is 280, leaving 10 on either side.
    GameCanvas::screenWidth = 300;
    GameCanvas::screenHeight = 240;
    send(-125, Body().utf("T").byte(2).utf("name").byte(1).utf("code").byte(2));
    // This reference keeps the form alive after the static instance is cleared by a successful
    // send, so the object is not destroyed while its own method is running.
    const auto form = InputFormDialog::instance;
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->boxWidth, 280);
    EXPECT_EQ(form->boxX, 10);
    EXPECT_EQ(form->boxHeight, 110);
    EXPECT_EQ(form->boxY, 90);
    EXPECT_EQ(form->fields[1]->inputMode, TextField::MODE_PASSWORD);
    form->fields[0]->setText(std::string("ann"));
    // One field empty: the form stays and nothing is sent.
    form->perform(InputFormDialog::ACTION_SEND, nullptr);
    EXPECT_EQ(InputFormDialog::instance, form);
    EXPECT_TRUE(sentWith(-125).empty());
    EXPECT_EQ(form->fields[0]->getText(), "ann");
    form->fields[1]->setText(std::string("42"));
    // With both fields filled the form sends one answer, clears its instance and returns to the
    // game screen.
    form->perform(InputFormDialog::ACTION_SEND, nullptr);
    ASSERT_EQ(sentWith(-125).size(), 1u);
    EXPECT_EQ(InputFormDialog::instance, nullptr);
    EXPECT_EQ(GameCanvas::currentScreen, GameScreen::getInstance());
}

TEST_F(CharacterMessagesTest, StatusMarksSetAndClearTheCharactersStatusVisuals) {
    send(-5, enters(20, 0, 1, 1));
    const CharacterPtr other = GameScreen::findCharacter(20);
    ASSERT_TRUE(other);
    // Ties a status number to the flag it controls through a member pointer, so one loop can set
    // and clear all four.
    struct Mark {
        int status;
        bool Character::*flag;
    };
    for (const Mark& mark : {Mark{33, &Character::statusMarked}, Mark{39, &Character::statusBurst},
                             Mark{40, &Character::statusImmobileB}, Mark{41, &Character::statusImmobileA}}) {
        // First byte 1 sets and 0 clears; the second byte 0 says the target is a character, named
        // by its id at the end.
        send(-124, Body().byte(1).byte(0).byte(mark.status).i32(20));
        EXPECT_TRUE((*other).*mark.flag) << mark.status;
        send(-124, Body().byte(0).byte(0).byte(mark.status).i32(20));
        EXPECT_FALSE((*other).*mark.flag) << mark.status;
    }
}

// A character that holds itself (or a boss that captures itself) is freed once it leaves
// the map or the own character is dropped.
TEST_F(CharacterMessagesTest, SelfHoldingCharactersAreFreedWhenDropped) {
    // The id 7 is both the one held and the holder, so the character owns a shared reference to
    // itself. Reference counting alone would not free it; the link has to be cut when it is
    // dropped.
    send(-124, Body().byte(1).byte(0).byte(32).i32(7).i32(7));
    ASSERT_EQ(own->caughtByCharacter, own);
    std::weak_ptr<Character> ownRef = own;
    // The fixture's reference must go first, otherwise it would keep the character alive whatever
    // the game does.
    own.reset();
    Character::clearOwnCharacter();
    EXPECT_TRUE(ownRef.expired());

    send(-5, enters(20, 0, 1, 1));
    send(-124, Body().byte(1).byte(0).byte(32).i32(20).i32(20));
    // Taken before the leave message, since the character can no longer be found by id after it.
    std::weak_ptr<Character> leaving = GameScreen::findCharacter(20);
    send(-6, Body().i32(20));
    EXPECT_TRUE(leaving.expired());

    send(-5, enters(30, -100, 1, 1));
    // The boss ends up referring to itself twice, as its captive here and as its victim in the
    // next message. Clearing the map has to undo both.
    send(52, Body().byte(2).i32(30).i32(30));
    send(51, Body().i32(30).byte(0).i16(1).i16(1).byte(1).i32(30).i32(5));
    std::weak_ptr<Character> boss = GameScreen::findCharacter(30);
    GameScreen::clearMapLists();
    EXPECT_TRUE(boss.expired());
}

TEST_F(CharacterMessagesTest, AMonsterHeldByACharacterIsCaughtByIt) {
    auto m = std::make_shared<Monster>();
    // Placed 50 to the right of the own character, which makes the expected facing direction 1.
    m->x = own->x + 50;
    GameScreen::monsters.addElement(m);
    // The second byte 1 says the target is a monster, so a one-byte list index follows instead of
    // an id; the holder's id 7 comes last.
    send(-124, Body().byte(1).byte(1).byte(32).byte(0).i32(7));
    EXPECT_TRUE(own->caught);
    EXPECT_EQ(own->caughtByMonster, m);
    EXPECT_EQ(own->direction, 1) << "the holder faces the monster";
    // An unknown holder holds nothing.
    own->clearLink();
    send(-124, Body().byte(1).byte(1).byte(32).byte(0).i32(99));
    EXPECT_FALSE(own->caught);
}

// The end of a hold (status 32 cleared) ends only the hold: a held character keeps its
// other marks and its hit flash, a holder lets go first; a held monster stands free again.
TEST_F(CharacterMessagesTest, TheEndOfAHoldReleasesOnlyTheHold) {
    send(-5, enters(20, 0, 1, 1));
    const CharacterPtr other = GameScreen::findCharacter(20);
    ASSERT_TRUE(other);
    // One message marks both sides: character 20 is held in place and the own character is its
    // holder.
    send(-124, Body().byte(1).byte(0).byte(32).i32(20).i32(7));
    ASSERT_EQ(other->heldInPlace, 32);
    ASSERT_TRUE(own->caught);
    for (int status : {33, 40, 41}) send(-124, Body().byte(1).byte(0).byte(status).i32(20));
    // Any effect object will do; the test asks only whether it is still there after the release.
    other->hitFlashEffect1 = std::make_shared<Effect>(1, 0, 0, 1, 1, 1);
    send(-124, Body().byte(0).byte(0).byte(32).i32(20));
    EXPECT_EQ(other->heldInPlace, 0);
    EXPECT_TRUE(other->statusMarked);
    EXPECT_TRUE(other->statusImmobileB);
    EXPECT_TRUE(other->statusImmobileA);
    EXPECT_NE(other->hitFlashEffect1, nullptr);
    // The holder's own release ends its hold first, its held-in-place mark stays.
    own->heldInPlace = 32;
    // The own character has two things to lose here, its hold and its own mark. This single
    // release takes the hold and leaves the mark at 32.
    send(-124, Body().byte(0).byte(0).byte(32).i32(7));
    EXPECT_FALSE(own->caught);
    EXPECT_EQ(own->caughtByCharacter, nullptr);
    EXPECT_EQ(own->heldInPlace, 32);

    auto m = std::make_shared<Monster>();
    m->x = own->x + 50;
    GameScreen::monsters.addElement(m);
    send(-124, Body().byte(1).byte(1).byte(32).byte(0).i32(7));
    EXPECT_EQ(m->statusEffectId, 32);
    send(-124, Body().byte(0).byte(1).byte(32).byte(0));
    // The monster's status is back to 0 although the release names no holder.
    EXPECT_EQ(m->statusEffectId, 0);
    // A release for a monster index the map lacks changes nothing.
    send(-124, Body().byte(0).byte(1).byte(32).byte(5));
}

TEST_F(CharacterMessagesTest, EveryFamilyCommandHasAHandler) {
    for (int command : {-30, -5, -6, -7, -8, -16, -17, -3, -2, -1, 18, 19, 44, 95, 96, 97, 74, -75, -73, -13, -12,
                        -11, -10, -9, 45, 66, -109, -107, -97, -94, -69, -68, -61, -42, -41, 6, -90, -83, -65, -64,
                        -60, -29, 40, 41, 43, 46, 58, 62, 63, 64, 84,
                        // pre-stage
                        -128, -127, -126, -125, -124, -123, -122, -121, -120, -119, -117, -116, -115, -113, -111,
                        -110, -106, -105, -103, -102, -101, -89, 31, 42, 48, 51, 52, 93, 100, 113, 114, 121, 122,
                        123, 124, 125}) {
        // A row in any one of the three stages counts, but a row that points to the shared
        // notHandled entry does not.
        bool found = false;
        for (Stage s : {Stage::Pre, Stage::Main, Stage::Post}) {
            // Command numbers are looked up as signed bytes, and every number listed above fits
            // that range.
            const MessageRow* row = MessageTable::find(s, int8_t(command));
            if (row && row->handler != &MessageTable::notHandled) found = true;
        }
        EXPECT_TRUE(found) << command;
    }
}

// The server's word that the own character has a companion (and later that it has none)
// puts the companion row into the options list and takes it out again.
TEST_F(CharacterMessagesTest, TheCompanionMessageAddsAndRemovesTheOptionListsCompanionRow) {
    // The option texts are rebuilt on every call, so the check reflects the present state and not
    // an older list. The size is tested first because row 3 may not exist.
    const auto companionRow = [] {
        SoundManager::getInstance()->buildOptionTexts();
        const auto& rows = SidePanel::optionTexts;
        return rows.size() > 3 && rows[3] == UiText::optionsRowExtra;
    };
    EXPECT_FALSE(companionRow());
    send(-107, Body().byte(1));
    EXPECT_TRUE(companionRow());
    send(-107, Body().byte(0));
    EXPECT_FALSE(companionRow());
}

// An experience gain sparkles on a companion sprite of the gain kind and on the own
// character; any other sprite, or none, shows nothing.
TEST_F(CharacterMessagesTest, AnExperienceGainSparklesOnlyWithTheGainKindsSprite) {
    // Kind 5002 expects 2, one sparkle on the sprite and one on the character.
    const struct Case {
        int16_t spriteKind;  // 0: no sprite
        int sparkles;
    } cases[] = {{5002, 2}, {5001, 0}, {0, 0}};
    for (const Case& c : cases) {
        own->companionSprite.reset();
        if (c.spriteKind != 0) {
            own->companionSprite = std::make_shared<CompanionSprite>();
            own->companionSprite->spriteImageId = c.spriteKind;
        }
        // Effects left from the previous case are removed, so the count belongs to this gain
        // alone.
        MapEffect::mapEffects.removeAllElements();
        send(-3, Body().byte(0).i32(4));
        EXPECT_EQ(MapEffect::mapEffects.size(), c.sparkles) << c.spriteKind;
    }
    own->companionSprite.reset();
}

}  // namespace
}  // namespace rpg

namespace rpg {
namespace {

// -60's reply to another player's hit on the own character: a zone change to -1, once, and
// only while both of the game screen's flags allow it (they are off by default).
TEST_F(CharacterMessagesTest, AHitOnTheOwnCharacterRepliesOnceOnlyWhenAllowed) {
    send(-5, enters(31, -1, 100, 100));
    // The hit comes from character 31 and lands on the own one. The same body is reused, so only
    // the two flags change between the sends.
    const Body hit = Body().i32(31).byte(0).byte(1).i32(own->charId).byte(0);
    send(-60, hit);
    EXPECT_TRUE(sentWith(21).empty()) << "off by default";
    GameScreen::autoReplyOnHit = true;
    send(-60, hit);
    EXPECT_TRUE(sentWith(21).empty()) << "both flags are needed";
    GameScreen::autoReplyZoneChange = true;
    send(-60, hit);
    // The second hit with both flags on brings no further reply, which is why exactly one message
    // is expected.
    send(-60, hit);
    ASSERT_EQ(sentWith(21).size(), 1u);
    EXPECT_EQ(sentWith(21)[0].body, (ByteArray{-1}));
}

}  // namespace
}  // namespace rpg
