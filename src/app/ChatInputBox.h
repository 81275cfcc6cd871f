#pragma once

#include <cstdint>
#include <memory>

#include "app/ActionListener.h"
#include "app/Object.h"

namespace rpg {

class Command;
class TextField;

// The text-entry bar at the bottom of the game screen. While it is open its send and close
// commands take the left and right soft keys.
// TODO(toolkit-input): layout, open and close, sending with its throttle, the listener and
// the platform keyboard, update, keyPress and paint.
class ChatInputBox : public Object, public ActionListener, public std::enable_shared_from_this<ChatInputBox> {
public:
    static constexpr int32_t SEND_ACTION = 8000;
    static constexpr int32_t CLOSE_ACTION = 8001;
    static constexpr int32_t MAX_LENGTH = 80;

    // The shared instance, made on first use; null until then.
    static std::shared_ptr<ChatInputBox> instance;
    static std::shared_ptr<ChatInputBox> getInstance();
    // The shared box exists and is open.
    static bool isShown();

    std::shared_ptr<TextField> textField;
    bool isOpen = false;
    std::shared_ptr<Command> sendCommand;
    std::shared_ptr<Command> closeCommand;

    const std::shared_ptr<Command>& leftCommand() const { return sendCommand; }
    const std::shared_ptr<Command>& rightCommand() const { return closeCommand; }

    void perform(int32_t actionId, const ObjectPtr& param) override;

    static void resetStatics();

private:
    ChatInputBox() = default;
    void init();
};

}  // namespace rpg
