/*
 * Moves the focus between form fields and handles Escape, using the shared key state in
 * DesktopKeys and InputState.
 */
#include "ui/FieldFocus.h"

#include "ui/KeyCodeMap.h"
#include "ui/Command.h"
#include "core/Hook.h"
#include "ui/InputState.h"
#include "ui/UiHooks.h"

namespace rpg {

bool FieldFocus::isTab(int32_t code) { return code == -26; }

int32_t FieldFocus::next(int32_t current, int32_t count) {
    if (count <= 0) return -1;
    const bool back = DesktopKeys::shiftHeld;
    // A current index outside the form counts as no focus.
    if (current < 0 || current >= count) return back ? count - 1 : 0;
    // Adding count keeps the step back from going negative: from 0 of 3 it gives 2.
    return back ? (current + count - 1) % count : (current + 1) % count;
}

bool FieldFocus::focusOnOpen() { return !callHook(UiHooks::isMobile, false); }

bool FieldFocus::takeEscape() {
    bool& pressed = InputState::keysPressed[size_t(DesktopKeys::ESCAPE_KEY)];
    const bool was = pressed;
    pressed = false;
    return was;
}

void FieldFocus::escapeTo(const std::shared_ptr<Command>& back) {
    // takeEscape comes first, so the press is used up even when there is no way back.
    if (!takeEscape() || !back) return;
    // Held: the command may replace the screen that owns it.
    const std::shared_ptr<Command> held = back;
    held->performAction();
}

}  // namespace rpg
