#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/Dialog.h"

namespace rpg {

class TextField;

// A dialog asking for one line of text: a prompt in a text box, the field under it, a
// cancel command on the left and the caller's command in the centre; the right soft key
// deletes a character.
class InputDialog : public Dialog {
public:
    static constexpr int32_t CANCEL_ACTION = 8882;

    // Builds the dialog with its field (the field's delete command needs a live owner).
    static std::shared_ptr<InputDialog> create();

    std::shared_ptr<TextField> textField;
    std::vector<std::string> promptLines;
    int32_t margin = 40;

    void open(const std::string& prompt, const std::shared_ptr<Command>& command, int32_t inputMode);
    void show() override;
    void paint(CanvasGraphics& g) override;
    void keyPress(int32_t keyCode) override;
    void update() override;

private:
    InputDialog() = default;
};

using InputDialogPtr = std::shared_ptr<InputDialog>;

}  // namespace rpg
