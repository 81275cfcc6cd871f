#pragma once

#include <pthread.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Main.h"
#include "ui/NativeKeyboard.h"
#include "platform/Input.h"

namespace rpg::test {

// A phone's on-screen keyboard: the test reads what the client set and plays the user.
class FakeKeyboard final : public platform::ScreenKeyboard {
public:
    explicit FakeKeyboard(platform::ScreenKeyboardSettings s) : settings(std::move(s)), typed(settings.text) {}
    std::string text() const override { return typed; }
    void setText(const std::string& t) override { typed = t; }
    platform::ScreenKeyboardStatus status() const override { return state; }
    void setActive(bool on) override { active = on; }

    platform::ScreenKeyboardSettings settings;
    std::string typed;
    platform::ScreenKeyboardStatus state = platform::ScreenKeyboardStatus::Visible;
    bool active = true;
};

// Makes this build a phone for the keyboards: every keyboard opened is kept in `opened`,
// and the calling thread counts as the client's main thread.
class FakePhone {
public:
    FakePhone() {
        char name[32] = {0};
        pthread_getname_np(pthread_self(), name, sizeof name);
        Main::mainThreadName = std::string(name);
        NativeKeyboard::provider = [this](const platform::ScreenKeyboardSettings& s) {
            auto keyboard = std::make_shared<FakeKeyboard>(s);
            opened.push_back(keyboard);
            return keyboard;
        };
    }
    std::shared_ptr<FakeKeyboard> last() const { return opened.empty() ? nullptr : opened.back(); }
    std::vector<std::shared_ptr<FakeKeyboard>> opened;
};

}  // namespace rpg::test
