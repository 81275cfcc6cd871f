#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/ActionListener.h"
#include "ui/Screen.h"

namespace rpg {

class TextField;

// A form the server asks for: a title and a few text fields over the running world. The
// player fills every field and sends them, or cancels; either way the game screen returns.
class InputFormDialog : public Screen, public ActionListener {
public:
    static constexpr int32_t ACTION_CANCEL = 1;
    static constexpr int32_t ACTION_SEND = 2;
    static constexpr int32_t MAX_BOX_WIDTH = 320;
    static constexpr int32_t FIELD_STEP = 35;
    static constexpr int32_t LINE_STEP = 20;

    static std::shared_ptr<InputFormDialog> instance;
    static std::shared_ptr<InputFormDialog> getInstance();
    // Forgets the form.
    static void close();

    std::vector<std::shared_ptr<TextField>> fields;
    int32_t fieldCount = 0;
    std::vector<std::string> titleLines;
    int32_t boxX = 0, boxY = 0, boxWidth = 0, boxHeight = 0;
    int32_t selected = 0;

    // Lays out count empty fields under the title and switches to the form.
    void show(int32_t count, const std::string& title);
    void switchToMe() override;
    void perform(int32_t actionId, const ObjectPtr& param) override;
    // Up and down move the selection round the fields, a tap selects the field under it.
    void updateKey() override;
    void keyPress(int32_t keyCode) override;
    void update() override;
    void paint(CanvasGraphics& g) override;

    static void resetStatics();

private:
    // Focuses the selected field only.
    void focusSelected();
    // On the desktop, Control and V append the clipboard's text to the selected field.
    bool pasteFromClipboard();
};

}  // namespace rpg
