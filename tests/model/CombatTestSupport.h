/*
 * Prepares a small combat world and offers helpers that build skills, monsters and characters for
 * it. SetUp() starts the request recording, fills the static tables of GameScreen and gives the
 * own character fixed values; a test then calls giveSkill() and places its opponents. The monsters
 * and characters are only returned, so a test that needs them in the lists of GameScreen adds them
 * itself.
 */
#pragma once

#include <memory>
#include <vector>

#include "store/SystemUtil.h"
#include "fx/DartTemplate.h"
#include "fx/ImageEffectTemplate.h"
#include "model/Character.h"
#include "model/Monster.h"
#include "model/Skill.h"
#include "model/SkillPaint.h"
#include "model/SkillTemplate.h"
#include "net/Message.h"
#include "requests/RequestService.h"
#include "screens/GameScreen.h"
#include "support/TestFixture.h"
#include "support/WorldFixture.h"

namespace rpg::test {

// The own character with a skill of one template, a table of one-step paints and one
// hit-effect template, and every request recorded as it is sent.
class CombatTest : public RpgTest {
protected:
    void SetUp() override {
        RpgTest::SetUp();
        requests.record();
        auto effect = std::make_shared<ImageEffectTemplate>();
        effect->frames = {{0, 0, 501}, {0, 0, 502}, {0, 0, 503}};
        GameScreen::imageEffectTemplates = {effect};
        GameScreen::skillPaints.clear();
        // The table was cleared first, so each paint's index equals its id, from 0 to 139.
        for (int32_t id = 0; id < 140; ++id) {
            auto paint = std::make_shared<SkillPaint>(id);
            paint->hitEffect = 1;
            // One default step for standing and one for flying, so neither list is empty when a
            // skill looks up its paint.
            paint->standingSteps.resize(1);
            paint->flyingSteps.resize(1);
            GameScreen::skillPaints.push_back(paint);
        }
        // Other code reaches this same object through Character::myCharacter(), so changes made
        // through `me` are visible there.
        me = Character::myCharacter();
        me->charId = 1;
        me->hp = me->maxHp = 1000;
        me->mp = me->maxMp = 100;
    }

    // A learned current skill: the template's id, type and mana kind; a level with its
    // mana use and cooldown, never used.
    SkillPtr giveSkill(int8_t templateId, int8_t type = 1, int64_t manaUse = 10, int32_t cooldownMs = 1000,
                       int8_t manaKind = 0) {
        auto t = std::make_shared<SkillTemplate>();
        t->id = templateId;
        t->type = type;
        t->manaUseKind = manaKind;
        auto skill = std::make_shared<Skill>();
        skill->skillTemplate = t;
        skill->id = 50;
        skill->point = 1;
        skill->manaUse = manaUse;
        skill->cooldownMs = cooldownMs;
        // Puts the last use exactly one cooldown back: at time 10000 with a cooldown of 1000 it is
        // 9000, so the wait has just run out.
        skill->lastUseMs = SystemUtil::currentTimeMillis() - cooldownMs;
        me->currentSkill = skill;
        // Calling this again replaces the current skill, but the earlier ones stay in the learned
        // list, all with id 50.
        me->learnedSkills.addElement(skill);
        templates.push_back(t);
        return skill;
    }

    MonsterPtr monsterAt(int32_t id, int32_t x, int32_t y) {
        auto m = std::make_shared<Monster>();
        m->monsterId = id;
        m->x = x;
        m->y = y;
        m->width = 20;
        m->height = 20;
        m->hp = m->maxHp = 100;
        m->monsterState = Monster::STAND;
        return m;
    }

    // Pass an id other than 1, which SetUp() gives to the own character, since partners are
    // matched by id.
    CharacterPtr characterAt(int32_t id, int32_t x, int32_t y) {
        auto c = std::make_shared<Character>();
        c->charId = id;
        c->x = x;
        c->y = y;
        c->hp = c->maxHp = 100;
        c->actionState = Character::STATE_STAND;
        return c;
    }

    std::vector<int8_t> commands() const { return requests.commands(); }

    SentRequests requests;
    // A reference, not a copy, so it shows each request as soon as it is recorded. It is bound to
    // the member declared just above.
    std::vector<WireRequest>& sent = requests.sent;
    CharacterPtr me;
    std::vector<SkillTemplatePtr> templates;
};

}  // namespace rpg::test
