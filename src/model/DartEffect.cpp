#include "model/DartEffect.h"

#include "model/Character.h"

namespace rpg {

DartEffect::DartEffect(int32_t x, int32_t y, bool strong, int64_t hpLoss, int64_t mpLoss, const CharacterPtr& target,
                       int32_t templateIndex)
    : startX(x), startY(y), target(target), hpLoss(hpLoss), mpLoss(mpLoss), strong(strong),
      templateIndex(templateIndex) {}

void DartEffect::launchDartEffect(int32_t x, int32_t y, bool strong, int64_t hpLoss, int64_t mpLoss,
                                  const CharacterPtr& target, int32_t templateIndex) {
    mapEffects.addElement(std::make_shared<DartEffect>(x, y, strong, hpLoss, mpLoss, target, templateIndex));
}

}  // namespace rpg
