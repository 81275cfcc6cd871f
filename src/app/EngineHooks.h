#pragma once

namespace rpg {

// Wires the engine half to the game. Every hook through which an engine piece reaches the
// game at run time is installed here and nowhere else: the shell calls this as it starts
// (Main::create), the test fixtures after their reset, and the statics' reset installs
// the hooks again once every engine static (the hooks included) has been put back.
void installEngineHooks();

}  // namespace rpg
