#pragma once

namespace rpg {

// Fills the interface text table for language code 1.
class UiTextLanguage1 {
public:
    static void loadTexts();
};

}  // namespace rpg
