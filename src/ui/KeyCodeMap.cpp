/*
 * Translates engine keys into the game's key codes and holds two pieces of shared key state, the
 * shift flag and the table of key indexes. Each piece has a reset that puts it back to its
 * starting value.
 */
#include "ui/KeyCodeMap.h"

#include "core/StaticReset.h"

namespace rpg {

using platform::Key;

// The two range tests need the letters and the digits of Key to be numbered consecutively: C is A
// + 2, so it gives 97 + 2 = 99, the code of a lower-case c.
int32_t KeyCodeMap::map(Key key) {
    const int k = int(key);
    if (k >= int(Key::A) && k <= int(Key::Z)) return 97 + (k - int(Key::A));
    if (k >= int(Key::Num0) && k <= int(Key::Num9)) return 48 + (k - int(Key::Num0));
    switch (key) {
        case Key::Space: return 32;
        case Key::Minus: return 45;
        case Key::Period: return 46;
        case Key::At: return 64;
        case Key::Up: return -1;
        case Key::Down: return -2;
        case Key::Left: return -3;
        case Key::Right: return -4;
        case Key::Return: return -5;
        case Key::Backspace: return -8;
        case Key::F1: return -21;
        case Key::F2: return -22;
        case Key::F3: return -23;
        case Key::Equals: return -25;
        case Key::Tab: return -26;
        case Key::Escape: return -27;
        default: return 0;
    }
}

namespace {
std::array<int32_t, 21> identityEntries() {
    std::array<int32_t, 21> e{};
    for (int i = 0; i < 21; ++i) e[size_t(i)] = i;
    return e;
}
StaticReset keyIndexReset(StartupRank::Application, &KeyIndex::resetStatics);
StaticReset desktopKeysReset(StartupRank::Application, &DesktopKeys::resetStatics);
}  // namespace

bool DesktopKeys::shiftHeld = false;

void DesktopKeys::resetStatics() { shiftHeld = false; }

std::array<int32_t, 21> KeyIndex::entries = identityEntries();

// Writes constants, so a second call changes nothing; resetStatics undoes it. Entries 12 and 15
// then read 15 and 18.
void KeyIndex::remapForPC() {
    entries[12] = 15;
    entries[13] = 16;
    entries[14] = 17;
    entries[15] = 18;
}

void KeyIndex::resetStatics() { entries = identityEntries(); }

}  // namespace rpg
