/*
 * Feeds a canvas key presses and releases made from the text of input events. route keeps the
 * printable characters of an event, and for a key-down records in typedBy what it pressed, so that
 * the key-up can release exactly the same characters. The table is static: one record serves
 * whatever canvas is passed in.
 */
#include "ui/TextInputRouter.h"

#include "ui/KeyCodeMap.h"
#include "core/StaticReset.h"
#include "core/Utf8.h"

namespace rpg {

std::array<std::u32string, TextInputRouter::KEY_COUNT> TextInputRouter::typedBy;

namespace {
StaticReset textInputRouterReset(StartupRank::Application, &TextInputRouter::resetStatics);

// Control characters are typed as keys (backspace, return), never as text.
std::u32string printable(const std::string& utf8) {
    std::u32string out;
    for (char32_t c : Utf8::decode(utf8)) {
        if (c >= 32 && c != 0x7F) out += c;
    }
    return out;
}
}  // namespace

void TextInputRouter::resetStatics() {
    for (auto& typed : typedBy) typed.clear();
}

void TextInputRouter::release(KeyCodeSink& canvas, platform::Key key) {
    std::u32string typed;
    // The swap empties the slot before the canvas is called, so a second key-up finds nothing left
    // to release.
    typed.swap(typedBy[size_t(key)]);
    for (char32_t c : typed) canvas.keyReleased(int32_t(c));
}

bool TextInputRouter::route(KeyCodeSink& canvas, const platform::GuiEvent& event) {
    using Type = platform::GuiEvent::Type;
    const size_t index = size_t(event.key);
    if (index >= KEY_COUNT) return false;
    switch (event.type) {
        case Type::TextInput:
            for (char32_t c : printable(event.text)) {
                canvas.keyPressed(int32_t(c));
                canvas.keyReleased(int32_t(c));
            }
            return true;
        case Type::KeyDown: {
            const std::u32string typed = printable(event.text);
            if (typed.empty()) return false;
            const int32_t own = KeyCodeMap::map(event.key);
            // A key mapped to 97 that types "a" is left to the caller; typing "A" (65) differs and
            // is handled here.
            if (typed.size() == 1 && int32_t(typed[0]) == own) return false;
            // A repeated key-down first releases the characters of the previous one, which keeps
            // presses and releases paired.
            release(canvas, event.key);
            for (char32_t c : typed) canvas.keyPressed(int32_t(c));
            typedBy[index] = typed;
            return true;
        }
        case Type::KeyUp:
            if (typedBy[index].empty()) return false;
            release(canvas, event.key);
            return true;
        default: return false;
    }
}

}  // namespace rpg
