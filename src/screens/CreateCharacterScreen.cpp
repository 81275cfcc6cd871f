#include "screens/CreateCharacterScreen.h"

#include "app/StaticReset.h"
#include "screens/LoginScreen.h"

namespace rpg {

std::shared_ptr<CreateCharacterScreen> CreateCharacterScreen::instance;
bool CreateCharacterScreen::justCreated = false;

namespace {
StaticReset createCharacterReset(StartupRank::Screens, &CreateCharacterScreen::resetStatics);
}  // namespace

void CreateCharacterScreen::resetStatics() {
    instance.reset();
    justCreated = false;
}

std::shared_ptr<CreateCharacterScreen> CreateCharacterScreen::getInstance() {
    if (!instance) instance = std::make_shared<CreateCharacterScreen>();
    return instance;
}

void CreateCharacterScreen::switchToMe() {
    LoginScreen::loginPending = false;
    Screen::switchToMe();
}

}  // namespace rpg
