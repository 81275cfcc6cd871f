#include "assist/BossNotice.h"

#include "core/StaticReset.h"

namespace rpg {

ObjectVector<std::shared_ptr<BossNotice>> BossNotice::notices;

namespace {
StaticReset bossNoticeReset(StartupRank::Assist, &BossNotice::resetStatics);
}

void BossNotice::resetStatics() { notices.removeAllElements(); }

}  // namespace rpg
