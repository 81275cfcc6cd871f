#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/ActionListener.h"
#include "core/ObjectVector.h"
#include "ui/Screen.h"
#include "ui/SmoothScroller.h"

namespace rpg {

class Command;

// The screen on which the player picks the game server. On a first start it asks for the
// interface language (a drop-down and OK); afterwards a panel shows a title, one or two
// group tabs with a description, a badge filter, the language drop-down and a scrolling
// grid of the servers of the shown language and group, highlighted servers first. With
// client type 1 a compact layout (two language tabs and a centred grid) replaces the panel.
// Picking a server stores it, applies it (which connects) and returns to the start menu.
class ServerListScreen : public Screen, public ActionListener {
public:
    static constexpr const char* LANGUAGE_CHOICE_KEY = "serverListLanguage";
    static constexpr int32_t BUTTON_WIDTH = 76;
    // Room a server's caption leaves free on its button, in all; how far the highlight badge
    // stands above the button's top; what the badge filter's caption needs below the checkbox.
    static constexpr int32_t CAPTION_ROOM = 8;
    static constexpr int32_t WIDENED_CAPTION_ROOM = 20;
    static constexpr int32_t BADGE_LIFT = 5;
    static constexpr int32_t BADGE_FROM_RIGHT = 16;
    static constexpr int32_t FILTER_CAPTION_ROOM = 4;
    static constexpr const char* ELLIPSIS = "...";
    // A name as it fits on a button of the given width: whole, or losing letters at its end.
    static std::string fittedCaption(const std::string& name, int32_t width = BUTTON_WIDTH);
    // The width of a grid's buttons: the standard width, or wider where a name needs it to
    // show whole (two names that differ only at their end must not look the same), but no
    // wider than `room`.
    static int32_t gridButtonWidth(const std::vector<std::string>& names, int32_t room);
    static constexpr int32_t BUTTON_GAP = 5;
    static constexpr int32_t CELL_WIDTH = BUTTON_WIDTH + BUTTON_GAP;
    static constexpr int32_t ACTION_LANGUAGE_1 = 97;
    static constexpr int32_t ACTION_LANGUAGE_0 = 98;
    static constexpr int32_t ACTION_CONFIRM_LANGUAGE = 999;
    static constexpr int32_t ACTION_SERVER_BASE = 100;

    ObjectVector<std::shared_ptr<Command>> buttons;
    int32_t selectedIndex = 0;
    int32_t columns = 1;
    int32_t rows = 1;
    bool languageChooserMode = false;
    // The panel layout is in use (never cleared once set); while it shows, the canvas
    // leaves a connected event for a later tick.
    bool panelMode = false;
    std::optional<SmoothScroller> scroller;
    int8_t viewLanguage = 0;
    int8_t choiceSecondByte = 0;
    int8_t groupTab = 0;
    int32_t groupTabCount = 1;
    bool dropDownOpen = false;

    // Geometry of the panel layout (logical pixels).
    int32_t panelX = 0, panelY = 0, panelWidth = 0, panelHeight = 0;
    int32_t titleX = 0, titleY = 0;
    int32_t gridX = 0, gridY = 0, gridWidth = 0, gridHeight = 0;
    int32_t tabX = 0, tabY = 0, tabWidth = 0;
    int32_t descriptionX = 0, descriptionY = 0, descriptionWidth = 0, descriptionHeight = 0;
    int32_t checkboxX = 0, checkboxY = 0, checkboxSize = 10;
    int32_t dropDownX = 0, dropDownY = 0;
    int32_t originX = 0, originY = 0;
    // The width of the grid's buttons as last laid out, and of one cell with its gap.
    int32_t buttonWidth = BUTTON_WIDTH;
    int32_t cellWidth() const { return buttonWidth + BUTTON_GAP; }

    std::array<std::string, 2> languageNames{"English", "Others"};
    std::array<std::string, 2> groupCaptions{"Servers", "New servers"};
    std::array<std::string, 2> groupDescriptions{
        "The servers of the language. Highlighted servers are shown first.",
        "Servers opened lately. Pick one to start afresh."};
    std::string badgeFilterCaption = "With badge";

    // Only servers with a badge are shown.
    static bool badgeFilter;

    static std::shared_ptr<ServerListScreen> create();
    // The canvas's server list screen, made when it has none.
    static std::shared_ptr<ServerListScreen> canvasServerList();

    void switchToMe() override;
    void update() override;
    void updateKey() override;
    void paint(CanvasGraphics& g) override;
    void perform(int32_t actionId, const ObjectPtr& param) override;

    void layoutPanel(int32_t language, int32_t group);
    void fillServerGrid(int32_t language, int32_t group);
    void layoutCompactGrid();
    // The button under a logical point of the grid at scroll offset o; -1 for none (right
    // of the last column, left of the first, above the grid's first row or past the last
    // button).
    int32_t buttonIndexAt(int32_t x, int32_t y, int32_t o) const;
    // Button height plus the gap.
    static int32_t rowPitch();

    static void resetStatics();

private:
    ServerListScreen();
    std::shared_ptr<Command> serverButton(int32_t index);
    void sortHighlightedFirst();
    void layoutPanelGrid();
    // Gives every button of the grid one width that shows the captions whole within `room`,
    // and shortens those that still do not fit.
    void fitButtons(int32_t room);
    void updatePanelTouch();
    void updateLanguageDropDown();
    void paintLanguageDropDown(CanvasGraphics& g, int32_t x, int32_t y);
    void paintPanel(CanvasGraphics& g);
    void storeLanguageChoice();
};

}  // namespace rpg
