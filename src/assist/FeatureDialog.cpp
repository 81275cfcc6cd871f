/*
 * Lends the one shared chat box to a feature and gives it back: open() sets listener, hint and
 * title, the feature reads the answer through the helpers, and reset() restores the box.
 */
#include "assist/FeatureDialog.h"

#include "core/IntOps.h"
#include "screens/GameScreen.h"
#include "screens/ChatInputBox.h"
#include "ui/TextField.h"

namespace rpg {

void FeatureDialog::open(const std::shared_ptr<ChatListener>& listener, const Texts& dialog) {
    const std::shared_ptr<ChatInputBox> box = ChatInputBox::getInstance();
    box->listener = listener;
    box->textField->hint = dialog.hint;
    box->open(listener, dialog.title);
}

void FeatureDialog::reset() {
    const std::shared_ptr<ChatInputBox> box = ChatInputBox::getInstance();
    // Cleared so that a later answer isn't taken for the feature's, which knows its dialog by this
    // title.
    box->title.clear();
    box->textField->hint = ChatInputBox::HINT;
    if (GameScreen::instance) box->listener = std::static_pointer_cast<ChatListener>(GameScreen::instance);
    box->close();
}

std::string FeatureDialog::boxTitle() {
    return ChatInputBox::instance ? ChatInputBox::instance->title : std::string();
}

bool FeatureDialog::emptyAnswer(const std::string& text) {
    const std::shared_ptr<ChatInputBox> box = ChatInputBox::getInstance();
    return text.empty() || box->textField->getText().empty();
}

std::optional<int32_t> FeatureDialog::number(const std::string& text) {
    // Trimmed before parsing: " 42 " is parsed as "42", and a text of white space alone gives no
    // number.
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return std::nullopt;
    const size_t last = text.find_last_not_of(" \t\r\n");
    return tryParseInt(std::string_view(text).substr(first, last - first + 1));
}

}  // namespace rpg
