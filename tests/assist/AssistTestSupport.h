#pragma once

#include <memory>
#include <string>

#include "app/GameCanvas.h"
#include "data/TileMap.h"
#include "fx/Info.h"
#include "fx/InfoPanel.h"
#include "model/Character.h"
#include "model/CharacterClassTemplate.h"
#include "model/Skill.h"
#include "model/SkillTemplate.h"
#include "screens/GameScreen.h"
#include "screens/InfoMessage.h"
#include "support/TestFixture.h"
#include "support/WorldFixture.h"

namespace rpg::test {

// The own character standing on a flat map with the game screen current, every request
// recorded.
class AssistTest : public RpgTest {
protected:
    void SetUp() override {
        RpgTest::SetUp();
        requests.record();
        layFlatGroundMap();
        screen = GameScreen::getInstance();
        GameCanvas::currentScreen = screen;
        me = Character::myCharacter();
        me->charId = 77;
        me->x = 200;
        me->y = 120;
        me->hp = me->maxHp = 100;
        me->actionState = Character::STATE_STAND;
        me->classTemplate = std::make_shared<CharacterClassTemplate>();
    }

    // The newest line of the game screen's first info panel; empty when there is none.
    static std::string lastMessage() {
        const auto& messages = InfoPanel::getInstance()->info->messages;
        const auto last = messages.lastElement();
        return last ? last->text : "";
    }

    // A skill of the class on slot `slot` of the first skill bar, made current.
    SkillPtr barSkill(int8_t templateId, int32_t cooldownMs, int32_t slot) {
        auto t = std::make_shared<SkillTemplate>();
        t->id = templateId;
        me->classTemplate->skillTemplates.push_back(t);
        auto s = std::make_shared<Skill>();
        s->skillTemplate = t;
        s->point = 1;
        s->cooldownMs = cooldownMs;
        s->rangeX = 60;
        s->rangeY = 60;
        me->learnedSkills.addElement(s);
        GameScreen::skillBar1[size_t(slot)] = s;
        me->currentSkill = s;
        return s;
    }

    CharacterPtr player(int32_t id, const std::string& name, int32_t x) {
        auto c = std::make_shared<Character>();
        c->charId = id;
        c->name = name;
        c->x = x;
        c->y = 120;
        c->hp = c->maxHp = 1000;
        c->actionState = Character::STATE_STAND;
        return c;
    }

    std::vector<WireRequest> sentWith(int8_t command) const {
        std::vector<WireRequest> out;
        for (const auto& r : requests.sent) {
            if (r.command == command) out.push_back(r);
        }
        return out;
    }

    SentRequests requests;
    std::shared_ptr<GameScreen> screen;
    CharacterPtr me;
};

}  // namespace rpg::test
