#pragma once

namespace rpg {

// Wires the drawing, text and toolkit folders to the game: installs every hook of
// GfxHooks, TextHooks and UiHooks. Called from installEngineHooks only, the one place where
// the engine half is wired to the game.
void installUiHooks();

}  // namespace rpg
