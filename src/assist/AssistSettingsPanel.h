#pragma once

#include <cstdint>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/Object.h"
#include "gfx/Fwd.h"
#include "ui/ActionListener.h"

namespace rpg {

class CanvasGraphics;
class SidePanel;

// The assist settings page of the main side panel (content 26): a help page, the buff items
// the automatic item use keeps up, the on/off features, the editable values and the boss
// list. The panel owns the frame, tabs, scrolling and selection; this page gives the row
// counts, paints the rows and acts on a chosen row. Its one instance listens to the small
// menus its rows open.
class AssistSettingsPanel : public Object, public ActionListener {
public:
    static constexpr int32_t TAB_HELP = 0, TAB_BUFFS = 1, TAB_FEATURES = 2, TAB_VALUES = 3, TAB_BOSSES = 4;
    static constexpr int32_t TAB_COUNT = 5;
    static constexpr int32_t ROW_HEIGHT = 24;
    static constexpr int32_t HELP_LINE_PITCH = 15;
    // The menu actions of perform.
    static constexpr int32_t ACTION_CLEAR_REMOVALS = 7, ACTION_PICK_PICTURE = 8, ACTION_SWITCH_PICTURE = 9,
                             ACTION_PICK_MUSIC = 11, ACTION_SHOW_REMOVALS = 12, ACTION_SWITCH_MUSIC = 13;
    // The feature rows that open menus instead of switching.
    static constexpr int32_t ROW_BACKGROUND = 13, ROW_MUSIC = 14;

    static std::shared_ptr<AssistSettingsPanel> instance();
    // The page's five tab captions, two lines each, in the side panel's caption form.
    static const std::vector<std::array<OptText, 2>>& tabCaptions();

    // 0 when the page was opened as the settings page; only then it paints and counts rows.
    static int32_t mode;

    // The main panel shows the page (content 26) in this mode.
    static void openSettings(int32_t openMode);
    // The option list rebuilt, the panel laid out on the left; in mode 0 the page's tabs
    // installed and the current tab counted.
    static void showSettings();
    // The row count and scroll bounds of the panel's current tab.
    static void recount(SidePanel& panel);
    static void paintTab(SidePanel& panel, CanvasGraphics& g);
    static void rowChosen(SidePanel& panel);
    void perform(int32_t actionId, const ObjectPtr& param) override;

    // The quantity of the first bag item with this icon; 0 for none.
    static int32_t buffCount(int32_t icon);
    // The automatic item use keeps the buff of this icon up.
    static bool buffKept(int32_t icon);
    // The fonts of the page.
    static GameFontPtr listFont();
    static GameFontPtr accentFont();
    static GameFontPtr plainFont();
    static GameFontPtr highlightFont();
    static GameFontPtr captionFont();
    static GameFontPtr smallCaptionFont();

    static void resetStatics();

private:
    static void chooseBuff(int32_t row);
    static void chooseFeature(int32_t row);
    static void chooseValue(int32_t row);
    static std::shared_ptr<AssistSettingsPanel> instance_;
};

}  // namespace rpg
