// The game screen's way into the special skill effects: it builds them and files them into
// the four special-effect layers.
#include "fx/SpecialSkillEffect.h"
#include "model/Character.h"
#include "screens/GameScreen.h"

namespace rpg {

void GameScreen::createSpecialEffect(int32_t kind, int32_t variant, int32_t level, const CharacterPtr& source,
                                     const std::shared_ptr<EffectParticle>& targetPoint, int32_t layer,
                                     int32_t duration, int32_t spread) {
    addSpecialEffect(
        std::make_shared<SpecialSkillEffect>(kind, variant, level, source, targetPoint, layer, duration, spread));
}

void GameScreen::createSpecialEffectAt(int32_t kind, int32_t variant, int32_t level, int32_t x, int32_t y,
                                       int32_t layer, int32_t direction, int32_t duration,
                                       const std::vector<std::shared_ptr<EffectParticle>>& targets) {
    addSpecialEffect(
        std::make_shared<SpecialSkillEffect>(kind, variant, level, x, y, layer, direction, duration, targets));
}

void GameScreen::addSpecialEffect(const std::shared_ptr<SpecialSkillEffect>& effect) { SpecialEffectLayer::add(effect); }

}  // namespace rpg
