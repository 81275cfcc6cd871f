#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/Screen.h"
#include "screens/CharacterSlot.h"

namespace rpg {

// The list of the account's characters, one slot each, after a login.
// TODO(login-select): the screen itself (figures, layout, paint, taps, the select and back
// commands and the selectCharacter request).
class SelectCharacterScreen : public Screen {
public:
    // The list last received; an entry the message did not get to fill stays null.
    static std::vector<CharacterSlotPtr> slots;
    static std::shared_ptr<SelectCharacterScreen> instance;

    std::vector<int32_t> slotX;
    std::vector<int32_t> slotY;
    int32_t selectedSlot = 0;

    static std::shared_ptr<SelectCharacterScreen> getInstance();
    void switchToMe() override;
    // Lays the screen out for n slots.
    void setupSlots(int32_t count);

    static void resetStatics();
};

}  // namespace rpg
