#pragma once

namespace rpg {

// A phone's touch layout: there a list opens with no row chosen and lets a chosen row go
// once its action ran, since no key moves on from it. A desktop, which uses the touch layout
// too, opens a list on its first row and keeps a chosen row: the player sees the row that
// Return takes, and Down goes to the next one.
bool dropsSelectionAfterUse();

}  // namespace rpg
