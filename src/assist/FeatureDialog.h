#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/ChatListener.h"

namespace rpg {

// The number dialogs of the assist features: the one chat box, titled and hinted by the
// feature that opens it, and given back to the game screen after an answer.
struct FeatureDialog {
    // A dialog's fixed title and hint; the feature recognises its answer by the title.
    struct Texts {
        const char* title;
        const char* hint;
    };
    static void open(const std::shared_ptr<ChatListener>& listener, const Texts& dialog);
    // The chat box's own title, hint and listener again, closed.
    static void reset();
    // The box's title while it is open; empty when there is no box.
    static std::string boxTitle();
    // The box's text or the answer is empty.
    static bool emptyAnswer(const std::string& text);
    // A typed decimal integer: an optional sign, white space around it allowed.
    static std::optional<int32_t> number(const std::string& text);
};

}  // namespace rpg
