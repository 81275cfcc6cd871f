#pragma once

#include <string>

namespace rpg {

// Receives what a chat input box was opened for: the entered text with the title the box
// was opened with, or word that the box was closed without sending.
class ChatListener {
public:
    virtual ~ChatListener() = default;
    virtual void onChatInput(const std::string& text, const std::string& title) = 0;
    virtual void onChatCancel() = 0;
};

}  // namespace rpg
