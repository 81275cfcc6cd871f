#include "ui/ChatKeyboard.h"

#include <exception>

#include "ui/Command.h"
#include "ui/NativeKeyboard.h"
#include "core/StaticReset.h"
#include "net/Log.h"

namespace rpg {

platform::ScreenKeyboardPtr ChatKeyboard::keyboard;
int32_t ChatKeyboard::keyboardType = 0;
std::shared_ptr<Command> ChatKeyboard::target;

namespace {
StaticReset chatKeyboardReset(StartupRank::Application, &ChatKeyboard::resetStatics);
}

void ChatKeyboard::resetStatics() {
    keyboard.reset();
    keyboardType = 0;
    target.reset();
}

void ChatKeyboard::open(const std::string& placeholder, int32_t type, const std::string& text,
                        const std::shared_ptr<Command>& command) {
    target = command;
    const int32_t kind = (type & ~2) != 0 ? NativeKeyboard::TYPE_NUMBERS : NativeKeyboard::TYPE_LETTERS;
    keyboard = NativeKeyboard::open(text, kind, false, false, type == 2, false, placeholder);
}

void ChatKeyboard::poll() {
    try {
        // A cancelled keyboard, or one that lost focus, stays until it reports done.
        if (!keyboard || keyboard->status() != platform::ScreenKeyboardStatus::Done) return;
        // Forgotten before the text is handed on, so a receiver that fails is not handed
        // the same text again on every tick.
        platform::ScreenKeyboardPtr done = std::move(keyboard);
        keyboard.reset();
        const std::string text = done->text();
        done->setText("");
        std::shared_ptr<Command> receiver = target;
        if (receiver) receiver->performText(text);
    } catch (const std::exception& e) {
        Log::warning(std::string("chat keyboard: ") + e.what());
    } catch (...) {
        Log::warning("chat keyboard failed");
    }
}

}  // namespace rpg
