#pragma once

#include "platform/Input.h"

namespace rpg::platform {

class Host;

// What the host drives: the client's entry component implements it.
class App {
public:
    virtual ~App() = default;
    virtual void onStart(Host& host) = 0;
    virtual void onFixedTick() = 0;
    virtual void onFrame() = 0;
    virtual void onGuiEvent(const GuiEvent& event) = 0;
    virtual void onPause(bool paused) = 0;
    virtual void onQuit() = 0;
    // Input the app has been given but handles on later ticks (typed keys it takes one a
    // tick). Below the normal time scale the host brings those ticks forward.
    virtual bool inputWaiting() const { return false; }
};

}  // namespace rpg::platform
