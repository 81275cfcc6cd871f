#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "ui/ActionListener.h"
#include "core/Fwd.h"
#include "ui/Fwd.h"
#include "ui/Screen.h"

namespace rpg {

class Command;
class TextField;

// The nine-field form the server asks for with its register-form message. One instance a
// run, made by the first such message; it keeps what was typed between messages.
class RegisterScreen : public Screen, public ActionListener {
public:
    static constexpr int32_t FIELD_COUNT = 9;
    static constexpr int32_t ACTION_SUBMIT = 2008;
    static constexpr int32_t ACTION_BACK = 1003;
    static constexpr const char* BACK_CAPTION = "Back";
    static constexpr const char* FILL_IN_TEXT = "Please fill in every field.";
    static constexpr const char* SHOW_LOG = "register form shown";

    // The instance, made with the preset flag of the first message; later flags do nothing.
    static std::shared_ptr<RegisterScreen> getInstance(int8_t preset);
    static std::shared_ptr<RegisterScreen> current() { return instance; }

    explicit RegisterScreen(int8_t preset);

    // In request order: fields[0] is form field 1.
    std::array<TextFieldPtr, FIELD_COUNT> fields;
    // 0 to 8 in the focus order (field 9 first), -1 none.
    int32_t focusIndex = 0;
    std::shared_ptr<Command> submitCommand;
    std::shared_ptr<Command> backCommand;

    void show();
    void update() override;
    void updateKey() override;
    void keyPress(int32_t code) override;
    void paint(CanvasGraphics& g) override;
    void perform(int32_t actionId, const ObjectPtr& param) override;

    // The field of a focus index (0 is form field 9).
    TextFieldPtr fieldAtFocus(int32_t index) const;

    static void resetStatics();

private:
    void makeCommands();
    void focusOnly(int32_t index);
    static std::shared_ptr<RegisterScreen> instance;
};

}  // namespace rpg
