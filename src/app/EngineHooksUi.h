#pragma once

namespace rpg {

// Wires the drawing, text and toolkit folders to the game: installs every hook of
// GfxHooks, TextHooks and UiHooks. The shell calls it first thing at start-up (Main::onStart),
// and resetAll runs it last, after the engine's own resets have cleared the hooks, so the
// test fixtures' reset leaves the game wired as at start-up.
void installUiHooks();

}  // namespace rpg
