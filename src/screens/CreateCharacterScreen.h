#pragma once

#include <memory>

#include "app/Screen.h"

namespace rpg {

// Where a player without a character on this server makes one.
// TODO(login-select): the screen itself (name field, classes, looks, preview, paint, keys and
// the createCharacter request).
class CreateCharacterScreen : public Screen {
public:
    static std::shared_ptr<CreateCharacterScreen> instance;
    // The server sent the player here (rather than the player choosing to come).
    static bool justCreated;

    static std::shared_ptr<CreateCharacterScreen> getInstance();
    void switchToMe() override;

    static void resetStatics();
};

}  // namespace rpg
