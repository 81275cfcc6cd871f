// What the chat box opened from the world reports back: a private reply, an assist
// quantity or a chat line.

#include <string>

#include "assist/AssistFeatures.h"
#include "assist/FeatureDialog.h"
#include "screens/ChatInputBox.h"
#include "ui/TextField.h"
#include "fx/InfoPanel.h"
#include "model/Character.h"
#include "net/Log.h"
#include "requests/RequestService.h"
#include "screens/GameScreen.h"
#include "text/UiText.h"

namespace rpg {

void GameScreen::onChatInput(const std::string& text, const std::string& title) {
    Log::info(CHAT_LOG_TEXT);
    const std::shared_ptr<ChatInputBox> box = ChatInputBox::instance;
    if (box) box->isOpen = false;
    if (title == UiText::privateMessageTitle) {
        // The reply goes to whoever the second info panel showed a line of last; an answer
        // to oneself, or with nobody shown, sends nothing.
        const InfoMessagePtr last = InfoPanel::getSecond()->info->current;
        const CharacterPtr sender = last ? last->sender : nullptr;
        if (sender && sender->charId != Character::myCharacter()->charId) {
            RequestService::getInstance().sendPrivateChat(text, sender->charId);
        }
        return;
    }
    // The assist's stat-raise value; the box's title, hint and mode go back to the chat's.
    if (title == AssistFeatures::STAT_RAISE_TITLE) {
        if (!text.empty()) AssistFeatures::startStatRaise(text);
        if (box) box->setInputMode(TextField::MODE_TEXT);
        FeatureDialog::reset();
        return;
    }
    if (!text.empty()) RequestService::getInstance().chat(text);
}

void GameScreen::onChatCancel() {}

}  // namespace rpg
