#pragma once

namespace rpg {

// Fills the interface text table for language code 0.
class UiTextLanguage0 {
public:
    static void loadTexts();
};

}  // namespace rpg
