#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DispatchTestSupport.h"
#include "dispatch/MessageHandler.h"
#include "model/Character.h"
#include "model/EntityTestSupport.h"
#include "model/Monster.h"
#include "model/MonsterTestSupport.h"
#include "model/SkillHitEffect.h"
#include "model/SkillPaint.h"
#include "screens/GameScreen.h"

namespace rpg {
namespace {

using test::Body;
using test::received;

constexpr int32_t OWN_ID = 1;

// Objects of the world that point at each other (targets, focus, pets, catchers, hit
// lists) must all go once the map drops them; LeakSanitizer reports any left behind.
class ReferenceCycleTest : public test::EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        test::makeTemplates(50);
        for (int i = 0; i < 50; ++i) GameScreen::skillPaints.push_back(std::make_shared<SkillPaint>(i));
        own = Character::myCharacter();
        own->charId = OWN_ID;
        own->isMe = true;
        own->x = 200;
        own->y = 100;
    }

    static void handle(int command, const Body& body) { MessageHandler::getInstance()->onMessage(received(command, body)); }

    static CharacterPtr other(int id) {
        auto c = std::make_shared<Character>();
        c->charId = id;
        c->x = 100;
        c->y = 100;
        GameScreen::characters.addElement(c);
        return c;
    }

    static MonsterPtr monster(int id) {
        auto m = std::make_shared<Monster>(id, false, false, false, false, false, int8_t(1), int8_t(0), 100, int8_t(1),
                                           100, int16_t(150), int16_t(100), int8_t(Monster::STAND), int8_t(0));
        GameScreen::monsters.addElement(m);
        return m;
    }

    static MonsterPtr petOf(int ownerId) { return GameScreen::findMonster(ownerId); }

    CharacterPtr own;
};

using Watched = std::vector<std::weak_ptr<Object>>;

struct Cycle {
    const char* name;
    // Builds the objects on the map from the server's messages where they lead there, and
    // returns the objects that must go with the map.
    std::function<Watched()> build;
};

TEST_F(ReferenceCycleTest, EveryCycleOfTheWorldIsFreedWithTheMap) {
    const std::vector<Cycle> cycles = {
        {"another character's pet that attacks itself and its owner",
         [] {
             const CharacterPtr owner = other(70);
             handle(-95, Body().byte(0).i32(70).i16(5).i32(300));
             const MonsterPtr pet = petOf(70);
             handle(-95, Body().byte(1).i32(70).byte(70));
             EXPECT_EQ(pet->targetMonster, pet);
             pet->attackCharacter(owner);
             pet->lastHitter = owner;
             return Watched{owner, pet};
         }},
        {"two monsters that fight each other",
         [] {
             const MonsterPtr a = monster(3), b = monster(4);
             a->attackMonster(b);
             b->attackMonster(a);
             return Watched{a, b};
         }},
        {"a character in focus of the monster it hits",
         [] {
             const CharacterPtr c = other(50);
             const MonsterPtr m = monster(3);
             handle(-95, Body().byte(5).i32(50).byte(2).i32(3).i32(20).i32(80));
             EXPECT_EQ(c->focusMonster, m);
             m->attackCharacter(c);
             m->lastHitter = c;
             c->caughtByMonster = m;
             return Watched{c, m};
         }},
        {"a character whose skill names itself",
         [] {
             const CharacterPtr c = other(50);
             const MonsterPtr m = monster(3);
             handle(-4, Body().i32(50).byte(3).byte(1).byte(0).i32(50));
             EXPECT_EQ(c->focusCharacter, c);
             EXPECT_EQ(c->targetCharacters.size(), 1u);
             m->attackCharacter(c);
             return Watched{c, m};
         }},
        {"two characters that hold each other",
         [] {
             const CharacterPtr a = other(50), b = other(51);
             a->focusCharacter = b;
             b->focusCharacter = a;
             b->catchCharacter(a);
             a->focusCandidates.addElement(b);
             return Watched{a, b};
         }},
        {"a hit animation that the caster plays on itself",
         [] {
             const CharacterPtr c = other(50);
             const MonsterPtr m = monster(3);
             auto onSelf = std::make_shared<SkillHitEffect>();
             onSelf->targetCharacter = c;
             auto onMonster = std::make_shared<SkillHitEffect>();
             onMonster->targetMonster = m;
             c->hitEffects = {onSelf, onMonster};
             c->focusMonster = m;
             m->attackCharacter(c);
             return Watched{c, m, onSelf, onMonster};
         }},
    };
    for (const Cycle& cycle : cycles) {
        SCOPED_TRACE(cycle.name);
        const Watched watched = cycle.build();
        GameScreen::clearMapLists();
        for (size_t i = 0; i < watched.size(); ++i) EXPECT_TRUE(watched[i].expired()) << "object " << i;
    }
}

// The own record of a new world empties the map's characters before it reads a field, so
// even a record cut short drops them; one that holds itself must go too.
TEST_F(ReferenceCycleTest, ACharacterHoldingItselfGoesWithTheListTheOwnRecordEmpties) {
    std::weak_ptr<Object> watched;
    {
        const CharacterPtr c = other(50);
        handle(-4, Body().i32(50).byte(3).byte(1).byte(0).i32(50));
        ASSERT_EQ(c->focusCharacter, c);
        watched = c;
    }
    handle(-30, Body().byte(0));
    EXPECT_EQ(GameScreen::characters.size(), 0);
    EXPECT_TRUE(watched.expired());
}

// The own pet comes with its owner to the next map; it goes when it is called back, also
// after it has attacked itself and its owner.
TEST_F(ReferenceCycleTest, OwnPetThatTargetsItselfGoesWhenCalledBackOrWithItsOwner) {
    for (const bool calledBack : {true, false}) {
        SCOPED_TRACE(calledBack ? "called back" : "owner dropped");
        own = Character::myCharacter();
        own->charId = OWN_ID;
        own->isMe = true;
        handle(-95, Body().byte(0).i32(OWN_ID).i16(5).i32(300));
        std::weak_ptr<Monster> pet = own->petMonster;
        ASSERT_FALSE(pet.expired());
        handle(83, Body().i32(OWN_ID).byte(0));
        EXPECT_EQ(pet.lock()->targetMonster, pet.lock());
        pet.lock()->attackCharacter(own);
        pet.lock()->lastHitter = own;

        GameScreen::clearMapLists();
        EXPECT_FALSE(pet.expired());
        if (calledBack) {
            handle(-95, Body().byte(7).i32(OWN_ID));
        } else {
            std::weak_ptr<Character> owner = own;
            own.reset();
            Character::clearOwnCharacter();
            EXPECT_TRUE(owner.expired());
        }
        EXPECT_TRUE(pet.expired());
    }
}

// A reference whose object is gone reads as none and reaching through it is a fault, not
// a read of freed memory.
TEST_F(ReferenceCycleTest, ATargetThatLeftReadsAsNone) {
    const MonsterPtr m = monster(3);
    {
        const CharacterPtr c = other(50);
        m->attackCharacter(c);
        GameScreen::characters.removeAllElements();
    }
    EXPECT_FALSE(m->targetCharacter);
    EXPECT_EQ(m->targetCharacter, nullptr);
    EXPECT_THROW((void)m->targetCharacter->x, Fault);
    m->update();
}

}  // namespace
}  // namespace rpg
