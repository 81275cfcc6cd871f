#include "screens/SelectCharacterScreen.h"

#include "app/StaticReset.h"
#include "screens/LoginScreen.h"

namespace rpg {

std::vector<CharacterSlotPtr> SelectCharacterScreen::slots;
std::shared_ptr<SelectCharacterScreen> SelectCharacterScreen::instance;

namespace {
StaticReset selectCharacterReset(StartupRank::Screens, &SelectCharacterScreen::resetStatics);
}  // namespace

void SelectCharacterScreen::resetStatics() {
    slots.clear();
    instance.reset();
}

std::shared_ptr<SelectCharacterScreen> SelectCharacterScreen::getInstance() {
    if (!instance) instance = std::make_shared<SelectCharacterScreen>();
    return instance;
}

void SelectCharacterScreen::switchToMe() {
    LoginScreen::loginPending = false;
    Screen::switchToMe();
}

void SelectCharacterScreen::setupSlots(int32_t count) {
    const size_t n = count > 0 ? size_t(count) : 0;
    // TODO(login-select): the foot point of each slot's figure.
    slotX.assign(n, 0);
    slotY.assign(n, 0);
    selectedSlot = 0;
}

}  // namespace rpg
