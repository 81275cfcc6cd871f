/*
 * Opens the on-screen keyboard through the provider if one is set, or else through the host, and
 * tells whether the build has such a keyboard at all.
 */
#include "ui/NativeKeyboard.h"

#include "core/StaticReset.h"
#include "platform/Host.h"
#include "core/Hook.h"
#include "ui/UiHooks.h"

namespace rpg {

bool NativeKeyboard::shown = false;
std::function<platform::ScreenKeyboardPtr(const platform::ScreenKeyboardSettings&)> NativeKeyboard::provider;

namespace {
StaticReset nativeKeyboardReset(StartupRank::Application, &NativeKeyboard::resetStatics);
}

void NativeKeyboard::resetStatics() {
    shown = false;
    provider = nullptr;
}

// A set provider settles the answer without asking the hook, and false is the fallback handed to
// the hook call.
bool NativeKeyboard::onPhone() { return provider != nullptr || callHook(UiHooks::isMobile, false); }

platform::ScreenKeyboardPtr NativeKeyboard::open(const std::string& text, int32_t type, bool autocorrect,
                                                 bool multiline, bool secure, bool alert,
                                                 const std::string& placeholder) {
    if (!onPhone()) return nullptr;
    const platform::ScreenKeyboardSettings settings{text, type, autocorrect, multiline, secure, alert, placeholder};
    if (provider) return provider(settings);
    // Null is the fallback when the hook yields no host, and the caller then gets a null keyboard.
    platform::Host* host = callHook(UiHooks::host, static_cast<platform::Host*>(nullptr));
    return host != nullptr ? host->openScreenKeyboard(settings) : nullptr;
}

}  // namespace rpg
