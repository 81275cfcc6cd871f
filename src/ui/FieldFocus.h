#pragma once

#include <cstdint>
#include <memory>

namespace rpg {

class Command;

// Tab and Shift+Tab through the fields of a form, as desktop players expect. The move is
// made when the key is typed, not at the next tick, so the letters typed after Tab in the
// same frame already go to the next field: a password typed at once after the name never
// lands in the name field, not even for a moment.
class FieldFocus {
public:
    // The Tab key's code, as the key events deliver it.
    static bool isTab(int32_t code);
    // The index after `current` (before it with Shift held), round the `count` fields; from
    // none (-1) Tab goes to the first field and Shift+Tab to the last.
    static int32_t next(int32_t current, int32_t count);
    // Whether a form opened now should focus its first field: on a desktop, where no
    // on-screen keyboard would cover the screen.
    static bool focusOnOpen();
    // Whether Escape, the desktop's way back, was pressed in this tick; the press is used up.
    static bool takeEscape();
    // Escape runs this screen's way back, when it has one.
    static void escapeTo(const std::shared_ptr<Command>& back);
};

}  // namespace rpg
