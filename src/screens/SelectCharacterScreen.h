#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/ActionListener.h"
#include "ui/Screen.h"
#include "screens/CharacterSlot.h"

namespace rpg {

// The list of the account's characters, one slot each with its figure, name and value,
// after a login. A touch picks a slot; select sends the slot's character id.
class SelectCharacterScreen : public Screen, public ActionListener {
public:
    static constexpr int32_t ACTION_SELECT = 1;
    static constexpr int32_t ACTION_BACK = 2;
    static constexpr int32_t SLOT_STEP = 70;
    static inline const std::string SELECT_CAPTION = "Select";
    static inline const std::string BACK_CAPTION = "Back";
    static inline const std::string VALUE_SEPARATOR = ": ";

    // The list last received; an entry the message did not get to fill stays null.
    static std::vector<CharacterSlotPtr> slots;
    static std::shared_ptr<SelectCharacterScreen> instance;

    SelectCharacterScreen();

    std::vector<int32_t> slotX;
    std::vector<int32_t> slotY;
    // x, y, width, height, from the screen size when the screen is made.
    std::array<int32_t, 4> panel{};
    int32_t selectedSlot = 0;
    int32_t animationFrame = 0;
    std::shared_ptr<Command> selectCommand;
    std::shared_ptr<Command> backCommand;

    static std::shared_ptr<SelectCharacterScreen> getInstance();
    void switchToMe() override;
    // Lays the screen out for n slots and makes its two commands.
    void setupSlots(int32_t count);
    void update() override;
    void paint(CanvasGraphics& g) override;
    void perform(int32_t actionId, const ObjectPtr& param) override;

    static void resetStatics();

private:
    void paintSlots(CanvasGraphics& g);
    void updateKeys();
};

}  // namespace rpg
