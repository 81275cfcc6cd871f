#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/ActionListener.h"
#include "core/Object.h"
#include "gfx/Fwd.h"
#include "screens/Fwd.h"

namespace rpg {

class ChatListener;
class Command;
class TextField;

// The text-entry bar at the bottom of the game screen (the side panel has one of its own):
// one text field, a send and a close command, sends at most once a second, and hands the
// text to its listener with the title the box was opened with. While it is open its send
// and close commands take the left and right soft keys.
class ChatInputBox : public Object, public ActionListener, public std::enable_shared_from_this<ChatInputBox> {
public:
    static constexpr int32_t SEND_ACTION = 8000;
    static constexpr int32_t CLOSE_ACTION = 8001;
    static constexpr int32_t MAX_LENGTH = 80;
    static constexpr int64_t SEND_INTERVAL_MS = 1000;
    static constexpr int32_t DESKTOP_FIELD_WIDTH = 250;
    static constexpr int32_t DESKTOP_BOX_WIDTH = 320;
    static constexpr const char* PROMPT = "Chat: ";
    static constexpr const char* HINT = "Type here";

    // The shared instance, made on first use; null until then.
    static std::shared_ptr<ChatInputBox> instance;
    static std::shared_ptr<ChatInputBox> getInstance();
    // A box of its own, for an owner other than the game screen.
    static std::shared_ptr<ChatInputBox> create();
    // The shared box exists and is open.
    static bool isShown();

    std::shared_ptr<TextField> textField;
    bool isOpen = false;
    // Not owning: the owner that sets itself here also owns the box.
    std::weak_ptr<ChatListener> listener;
    int64_t lastSendTime = 0;
    std::shared_ptr<Command> sendCommand;
    std::shared_ptr<Command> closeCommand;
    std::shared_ptr<Command> keyboardCommand;
    std::shared_ptr<Command> keyboardSendCommand;
    int32_t boxX = 0;
    int32_t boxY = 0;
    int32_t boxWidth = 0;
    int32_t boxHeight = 0;
    std::string title;
    std::string prompt = PROMPT;

    const std::shared_ptr<Command>& leftCommand() const { return sendCommand; }
    const std::shared_ptr<Command>& rightCommand() const { return closeCommand; }

    // Commands and box geometry, once the owner has placed the field.
    void layout();
    // The listener already set stays: owners set it when they lay the box out.
    void open(const std::shared_ptr<ChatListener>& listener, const std::string& title);
    void openWithKey(int32_t firstKey, const std::shared_ptr<ChatListener>& listener, const std::string& title);
    void openForKeyboard(const std::shared_ptr<ChatListener>& listener, const std::string& title);
    // Empties the field and closes without telling the listener.
    void close();
    void update();
    void keyPress(int32_t code);
    void paint(CanvasGraphics& g);
    void setInputMode(int32_t mode);
    // The field as the chat line types: free text of at most MAX_LENGTH with the chat's hint,
    // whatever number input used the box last (a cancelled one leaves its form behind).
    void restoreChatForm();
    void perform(int32_t actionId, const ObjectPtr& param) override;
    void onKeyboardText(const std::string& text);
    void onKeyboardTextAndClose(const std::string& text);

    static void resetStatics();

private:
    ChatInputBox() = default;
    void init();
    void buildCommands();
    void send();
    void closeOrDelete();
    void showCloseCaption();
    bool fieldEmpty() const;
};

}  // namespace rpg
