/*
 * Checks when a monster throws effect-only darts at charging characters. One update of the monster
 * scans the characters and adds darts to MapEffect::mapEffects, where the tests count them; the
 * tick count, the monster's id and the detail setting decide whether it throws.
 */
#include <gtest/gtest.h>

#include <memory>

#include "fx/DartTemplate.h"
#include "fx/MapEffect.h"
#include "model/Character.h"
#include "model/DartEffect.h"
#include "model/EntityTestSupport.h"
#include "model/Monster.h"
#include "model/MonsterTestSupport.h"
#include "screens/GameScreen.h"

namespace rpg {
namespace {

using MonsterVolleyTest = test::EntityTest;

// The list holds effects of several types behind one base pointer, so the cast picks out the
// darts.
std::vector<std::shared_ptr<DartEffect>> darts() {
    std::vector<std::shared_ptr<DartEffect>> out;
    for (const auto& e : MapEffect::mapEffects) {
        if (auto d = std::dynamic_pointer_cast<DartEffect>(e)) out.push_back(d);
    }
    return out;
}

TEST_F(MonsterVolleyTest, AMonsterThrowsHarmlessDartsAtCharactersInTheirRisingCharge) {
    test::makeTemplates(5);
    for (int i = 0; i < 30; ++i) GameScreen::dartTemplates.push_back(std::make_shared<DartTemplate>());
    auto m = std::make_shared<Monster>(1, false, false, false, false, false, int8_t(1), int8_t(0), 100, int8_t(1), 100,
                                       int16_t(100), int16_t(200), int8_t(Monster::STAND), int8_t(0));
    GameScreen::monsters.addElement(m);
    auto charging = std::make_shared<Character>();
    charging->x = 300;
    charging->y = 200;
    charging->chargingRise = true;
    charging->frameIndex = 32;
    // A copy that differs in classIndex alone, so nothing else can explain why it is spared.
    auto other = std::make_shared<Character>(*charging);
    other->classIndex = 1;
    GameScreen::characters.addElement(charging);
    GameScreen::characters.addElement(other);
    GameCanvas::tickCount = 16;  // not a multiple of 2 x 1 + 15
    m->update();
    EXPECT_TRUE(darts().empty());
    GameCanvas::tickCount = 17;
    m->update();
    const auto thrown = darts();
    ASSERT_EQ(thrown.size(), 1u) << "only the class-0 character in its charge";
    EXPECT_EQ(thrown[0]->hpLoss, DartEffect::MP_LOSS_EFFECT_ONLY);
    EXPECT_EQ(thrown[0]->target->y, 200 - charging->height);
    GameCanvas::lowGraphics = true;
    // 34 is 2 x 17 and would be due again. The first dart is still listed, so the count stays at 1
    // when no new one is thrown.
    GameCanvas::tickCount = 34;
    m->update();
    EXPECT_EQ(darts().size(), 1u) << "no volley in low detail";
}

}  // namespace
}  // namespace rpg
