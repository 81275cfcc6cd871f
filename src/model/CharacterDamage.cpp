#include "model/CharacterDamage.h"

#include <algorithm>
#include <cstdint>

#include "model/Character.h"

namespace rpg {
namespace {

// value - loss, not below 0; a loss from outside never overflows.
int64_t lessBy(int64_t value, int64_t loss) {
    int64_t out = 0;
    if (__builtin_sub_overflow(value, loss, &out)) return loss > 0 ? 0 : INT64_MAX;
    return std::max<int64_t>(0, out);
}

}  // namespace

void CharacterDamage::takeDamage(Character& c, int64_t hpLoss, int64_t mpLoss, bool /*critical*/,
                                 bool /*forceText*/) {
    c.mp = lessBy(c.mp, mpLoss);
    c.hp = lessBy(c.hp, hpLoss);
    if (hpLoss > 0) c.hurtTicks = 6;
}

}  // namespace rpg
