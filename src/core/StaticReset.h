#pragma once

namespace rpg {

// Start-up ranks: statics are put back in the reverse of this order.
enum class StartupRank : int {
    // The game's hooks into the engine: installed again after everything else was put
    // back, so the engine is wired to the game after every reset as after start-up.
    EngineHooks = -100,
    Platform = 0,
    Utilities = 100,
    Graphics = 200,
    Network = 300,
    // The game's sessions: shut after everything above that could still send, and before
    // the network joins the session threads.
    Sessions = 310,
    Dispatch = 400,
    Model = 500,
    Data = 600,
    Screens = 700,
    Panel = 800,
    Effects = 900,
    Texts = 1000,
    Assist = 1100,
    Application = 1200,
};

using ResetFunction = void (*)();

// Registers the function that puts one class's statics back to their start values. One
// registrar at namespace scope in the class's source; it only records the pointer.
class StaticReset {
public:
    StaticReset(StartupRank rank, ResetFunction reset);
};

// Puts every class's statics back, in reverse start-up order. Test fixtures run it before
// and after each test, and shutdown runs it before the engine quits, so no texture, font
// or clip outlives the engine.
void resetAll();

}  // namespace rpg
