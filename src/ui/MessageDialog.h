#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/Dialog.h"

namespace rpg {

// A dialog of wrapped text above the soft keys, optionally with the wait spinner and a
// time after which it closes itself. The canvas keeps one and reuses it for every message,
// so each opening sets all of its content again.
class MessageDialog : public Dialog {
public:
    static constexpr int32_t MIN_BOX_HEIGHT = 80;
    static constexpr int64_t WAIT_CLOSE_MS = 5000;

    MessageDialog();

    std::vector<std::string> lines;
    int32_t boxHeight = MIN_BOX_HEIGHT;
    int32_t margin = 35;
    bool withSpinner = false;
    int64_t closeTime = -1;

    void setMessage(const std::string& text, const std::shared_ptr<Command>& left,
                    const std::shared_ptr<Command>& centre, const std::shared_ptr<Command>& right);
    void setText(const std::string& text);
    void show() override;
    // The wait text with no commands; it closes itself after five seconds.
    void showWaitMessage();

    void paint(CanvasGraphics& g) override;
    void update() override;
};

using MessageDialogPtr = std::shared_ptr<MessageDialog>;

}  // namespace rpg
