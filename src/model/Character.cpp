#include "model/Character.h"

#include "app/StaticReset.h"
#include "app/WrappedTextEntry.h"

namespace rpg {

std::shared_ptr<Character> Character::own;
bool Character::mapLoading = false;

namespace {
StaticReset characterReset(StartupRank::Model, &Character::resetStatics);
}

std::shared_ptr<Character> Character::myCharacter() {
    if (!own) own = std::make_shared<Character>();
    return own;
}

void Character::resetStatics() {
    own.reset();
    mapLoading = false;
}

}  // namespace rpg
