#include "screens/CatchGameScreen.h"

#include "core/StaticReset.h"
#include "app/SystemUtil.h"
#include "model/Character.h"
#include "model/Item.h"
#include "model/ItemTemplate.h"
#include "net/GameMath.h"
#include "screens/GameScreen.h"

namespace rpg {

namespace {
StaticReset catchGameScreenReset(StartupRank::Screens, &CatchGameScreen::resetStatics);
}  // namespace

std::shared_ptr<CatchGameScreen> CatchGameScreen::instance;

void CatchGameScreen::resetStatics() { instance.reset(); }

std::shared_ptr<CatchGameScreen> CatchGameScreen::getInstance() {
    if (!instance) instance = std::make_shared<CatchGameScreen>();
    return instance;
}

void CatchGameScreen::startTurn(const std::vector<int16_t>& iconIds, int8_t kind, int32_t price, int16_t baitId) {
    if (iconIds.empty()) return;
    const CharacterPtr me = Character::myCharacter();
    // Taken before the character is moved to the spot.
    dropLineY = me->y - 10;
    // TODO(world-core): layoutPath (the flight circle and its points).
    targets.clear();
    for (size_t i = 0; i < iconIds.size(); ++i) {
        CatchGameTarget target;
        target.pathIndex = PATH_STEP * int32_t(i);
        target.iconId = iconIds[i];
        target.driftSpeed = GameMath::randomRange(2, 5);
        target.driftDirection = GameMath::randomRange(-1, 2);
        targets.push_back(target);
    }
    showPullAnimation = false;
    pullSent = false;
    state = WAITING;
    activeAt = SystemUtil::currentTimeMillis() + GameMath::randomRange(1000, 2000);
    currencyKind = kind;
    pressedButton = -1;
    hookPrice = price;
    extraCost = 0;
    baitItemId = baitId;
    rodFrame = resultBoxSpeed = pullStep = rodStep = 0;
    resultBoxY = -40;
    baitCount = 0;
    countBait();
    me->addMoveStep(SPOT_X, SPOT_Y, 1);
    me->direction = -1;
    me->actionState = Character::STATE_STAND;
    switchToMe();
    // TODO(world-core): the turn's ticks, keys and paint; TODO(catch-game-harvest): its start sound.
}

void CatchGameScreen::showCatch(const std::vector<int16_t>& itemIds) {
    caughtItemIds = itemIds;
    state = REELING;
}

void CatchGameScreen::countBait() {
    for (const ItemPtr& item : Character::myCharacter()->bag) {
        if (item && item->itemTemplate && item->itemTemplate->templateId == baitItemId) {
            baitCount = item->quantity;
            return;
        }
    }
    baitCount = 0;
}

void CatchGameScreen::switchToMe() {
    GameScreen::hudHidden = true;
    GameScreen::getInstance()->catchSpotMode = true;
    Screen::switchToMe();
}

}  // namespace rpg
