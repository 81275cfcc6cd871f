#pragma once

namespace rpg {

// Fills the interface text table for language code 2.
class UiTextLanguage2 {
public:
    static void loadTexts();
};

}  // namespace rpg
