#include "assist/BossNotice.h"

#include "core/StaticReset.h"

namespace rpg {

ObjectVector<std::shared_ptr<BossNotice>> BossNotice::notices;
bool BossNotice::showList = false;
bool BossNotice::autoFocus = false;
bool BossNotice::drawLines = false;

namespace {
StaticReset bossNoticeReset(StartupRank::Assist, &BossNotice::resetStatics);
}

void BossNotice::resetStatics() {
    notices.removeAllElements();
    showList = autoFocus = drawLines = false;
}

void BossNotice::showMenu() {}

void BossNotice::autoFocusTick() {}

void BossNotice::paintNotices(CanvasGraphics&) {}

}  // namespace rpg
