#pragma once

#include <functional>
#include <utility>

namespace rpg {

// A way for an engine piece to reach the game at run time: the shell installs the function
// at start-up, the engine calls it. An engine folder's unit tests run without the shell, so
// a hook nobody installed must do nothing and answer with the fallback.
template <typename R, typename... Params, typename... Args>
R callHook(const std::function<R(Params...)>& hook, R fallback, Args&&... args) {
    return hook ? hook(std::forward<Args>(args)...) : std::move(fallback);
}

template <typename... Params, typename... Args>
void callHook(const std::function<void(Params...)>& hook, Args&&... args) {
    if (hook) hook(std::forward<Args>(args)...);
}

}  // namespace rpg
