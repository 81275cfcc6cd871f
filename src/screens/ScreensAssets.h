#pragma once

#include <array>

// Names of the game screen's packaged images, shared by the client and by the art generator
// that draws them (tools/artgen), so the two can never disagree. All are drawn once at zoom 4
// (Image::loadImage); names carry their own leading separator, as GfxAssets describes.
namespace rpg::ScreensAssets {

inline constexpr const char* VERSUS_STRIP = "/hud/versus_strip";    // frames 6 x 15
inline constexpr const char* VERSUS_CENTRE = "/hud/versus_centre";  // frames 38 x 21
inline constexpr const char* VERSUS_MARK = "/hud/versus_mark";
// A pip of the versus bar: empty in the upper half, filled in the lower, 10 x 20.
inline constexpr const char* VERSUS_PIP = "/hud/versus_pip";
// The letter challenge: the guide mascot (three 40 x 40 frames stacked) and the letter cells.
inline constexpr const char* GUIDE_MASCOT = "/hud/guide_mascot";
inline constexpr const char* LETTER_CELL = "/hud/letter_cell";
inline constexpr const char* LETTER_CELL_PRESSED = "/hud/letter_cell_pressed";
inline constexpr const char* VERSUS_SIDE = "/hud/versus_side";
inline constexpr const char* VERSUS_SIDE2 = "/hud/versus_side2";
inline constexpr const char* VERSUS_EXTRA = "/hud/versus_extra";

// The status panel's frame, the compact box of narrow screens and its two-row bar strip
// (MP above, HP below).
inline constexpr const char* HP_PANEL = "/hud/hp_panel";
inline constexpr const char* COMPACT_FRAME = "/hud/compact_frame";
inline constexpr const char* COMPACT_BARS = "/hud/compact_bars";
// The three frames of a hit spark.
inline constexpr std::array<const char*, 3> SPARK_FRAMES = {"/hud/spark0", "/hud/spark1", "/hud/spark2"};
inline constexpr const char* HP_SHOWN = "/hud/hp_shown";
inline constexpr const char* HP_REAL = "/hud/hp_real";
inline constexpr const char* MP_SHOWN = "/hud/mp_shown";
inline constexpr const char* MP_REAL = "/hud/mp_real";
inline constexpr const char* EXTRA_BAR_BACK = "/hud/extra_bar_back";
inline constexpr const char* EXTRA_BAR = "/hud/extra_bar";
inline constexpr const char* TARGET_HP = "/hud/target_hp";
inline constexpr const char* SLOT = "/hud/slot";
inline constexpr const char* SLOT_SELECTED = "/hud/slot_selected";
inline constexpr const char* FRAME2 = "/hud/frame2";
inline constexpr const char* FRAME2_PRESSED = "/hud/frame2_pressed";
inline constexpr const char* FRAME3 = "/hud/frame3";
inline constexpr const char* FRAME3_PRESSED = "/hud/frame3_pressed";
inline constexpr const char* MENU_BUTTON = "/hud/menu_button";
// One picture for the world button and the touch menu button, pressed or not.
inline constexpr const char* WORLD_BUTTON = "/hud/world_button";
inline constexpr const char* POPUP_BUTTON = "/hud/popup_button";
inline constexpr const char* POPUP_BUTTON_PRESSED = "/hud/popup_button_pressed";
// The wide button (the tasks tab's world-map button), 70 x 22, plain and pressed.
inline constexpr const char* WIDE_BUTTON = "/hud/wide_button";
inline constexpr const char* WIDE_BUTTON_PRESSED = "/hud/wide_button_pressed";
// The small button of the clan notices and the trade rows, 38 x 20, plain and pressed.
inline constexpr const char* SMALL_BUTTON = "/hud/small_button";
inline constexpr const char* SMALL_BUTTON_PRESSED = "/hud/small_button_pressed";
inline constexpr const char* ARROW = "/hud/arrow";  // frames 13 x 16
inline constexpr const char* WORLD_MASK = "/hud/world_mask";
// The touch controls: the stick's base and knob, the attack and action buttons.
inline constexpr const char* JOYSTICK_BASE = "/hud/joystick_base";
inline constexpr const char* JOYSTICK_KNOB = "/hud/joystick_knob";
inline constexpr const char* ATTACK_BUTTON = "/hud/attack_button";
inline constexpr const char* ATTACK_BUTTON_PRESSED = "/hud/attack_button_pressed";
inline constexpr const char* ACTION_BUTTON = "/hud/action_button";
inline constexpr const char* ACTION_BUTTON_PRESSED = "/hud/action_button_pressed";
// The choice buttons of the character-creation screen, plain and chosen.
inline constexpr const char* BUTTON = "/hud/button";
inline constexpr const char* BUTTON_SELECTED = "/hud/button_selected";
// The monster HP bar, in loading order: below 30 %, 30 to 59 %, the frame, 60 % and above.
inline constexpr const char* MONSTER_HP_LOW = "/hud/monster_hp_low";
inline constexpr const char* MONSTER_HP_MIDDLE = "/hud/monster_hp_middle";
inline constexpr const char* MONSTER_HP_FRAME = "/hud/monster_hp_frame";
inline constexpr const char* MONSTER_HP_HIGH = "/hud/monster_hp_high";

// The local versions of the four data blocks, one stored entry each (first byte).
inline constexpr std::array<const char*, 4> DATA_VERSION_KEYS = {"dataVersion1", "dataVersion2", "dataVersion3",
                                                                 "dataVersion4"};

// The catch game: the line (frames 30 x 30) and the rod (frames 68 x 65), both strips of
// four frames stacked; the again and leave icons of its round buttons and the bait icon.
inline constexpr const char* CATCH_LINE_STRIP = "/hud/catch_line";
inline constexpr const char* CATCH_ROD_STRIP = "/hud/catch_rod";
inline constexpr int CATCH_STRIP_FRAMES = 4;
inline constexpr const char* CATCH_AGAIN_ICON = "/hud/catch_again";
inline constexpr const char* CATCH_EXIT_ICON = "/hud/catch_exit";
inline constexpr const char* CATCH_BAIT_ICON = "/hud/catch_bait";
// The small images inside the pull and the auto-play buttons.
inline constexpr int CATCH_PULL_ICON = 540;
inline constexpr int CATCH_AUTO_ICON = 4387;
// Small images of fish (20 x 14) the client packages for a server's catches: a perch, a
// carp, a trout and a pike, in that order from the first id.
inline constexpr int32_t CATCH_FISH_ICON_BASE = 20410;
enum CatchFish : int32_t { FISH_PERCH, FISH_CARP, FISH_TROUT, FISH_PIKE, CATCH_FISH_KINDS };

// The mission list: its panel, the title ribbon with the trough of the overall progress and
// that progress bar, the tab, claim and back buttons, the tab mark (17 x 17, flipped in the
// second tab), the level bar's frame and fill, the description's back, the page arrow
// (pointing right; mirrored for the previous page), and four strips of stacked frames: the
// seven kind badges (14 x 14), the seven kind frames (30 x 30), the slot marks (30 x 30:
// empty, empty and selected, not obtained, the bouncing marker, three unused, selected,
// owned) and the sparkle (11 x 11, five frames).
inline constexpr const char* MISSION_PANEL = "/hud/mission_panel";
inline constexpr const char* MISSION_TITLE = "/hud/mission_title";
// The title ribbon's picture is centred on the panel's top edge; its band fills the lower
// part, from the progress trough down to the entry's title line under it, so the title
// stands on the band. Rows above the band are clear.
inline constexpr int MISSION_TITLE_WIDTH = 150;
inline constexpr int MISSION_TITLE_HEIGHT = 64;
inline constexpr int MISSION_TITLE_BAND_TOP = 24;
inline constexpr int MISSION_TITLE_BAND_HEIGHT = 36;
inline constexpr int MISSION_PROGRESS_LEFT = 13;
inline constexpr int MISSION_PROGRESS_TOP = 27;
inline constexpr const char* MISSION_PROGRESS = "/hud/mission_progress";
inline constexpr const char* MISSION_TAB_BUTTON = "/hud/mission_tab";
inline constexpr const char* MISSION_CLAIM_BUTTON = "/hud/mission_claim";
inline constexpr const char* MISSION_BACK_BUTTON = "/hud/mission_back";
inline constexpr const char* MISSION_TAB_MARK = "/hud/mission_tab_mark";
inline constexpr const char* MISSION_LEVEL_FRAME = "/hud/mission_level_frame";
inline constexpr const char* MISSION_LEVEL_FILL = "/hud/mission_level_fill";
inline constexpr const char* MISSION_DESCRIPTION = "/hud/mission_description";
inline constexpr const char* MISSION_ARROW = "/hud/mission_arrow";
inline constexpr const char* MISSION_BADGES = "/hud/mission_badges";
inline constexpr const char* MISSION_KIND_FRAMES = "/hud/mission_kind_frames";
inline constexpr const char* MISSION_MARKS = "/hud/mission_marks";
inline constexpr const char* MISSION_SPARKLE = "/hud/mission_sparkle";
inline constexpr int MISSION_SPARKLE_FRAMES = 5;

// The feature window's close cross (22 x 22).
inline constexpr const char* FEATURE_CLOSE_ICON = "/hud/feature_close";

// The reward list: its frame (the panel's size, 400 x 250), an item cell (28 x 28), the tab
// (70 x 26) and claim button (54 x 22) images, named by the pattern and the index 0 or 1,
// its close cross and help button (22 x 22), the help box's title (90 x 20), the claimed
// stamp (54 x 24), a row's background (280 x 45) and the HUD button that opens it (30 x 30).
inline constexpr const char* REWARD_BACKGROUND = "/hud/reward_background";
inline constexpr const char* REWARD_ITEM_CELL = "/hud/reward_cell";
inline constexpr const char* REWARD_TAB = "/hud/reward_tab";
inline constexpr const char* REWARD_CLAIM = "/hud/reward_claim";
inline constexpr const char* REWARD_CLOSE = "/hud/reward_close";
inline constexpr const char* REWARD_HELP_BUTTON = "/hud/reward_help";
inline constexpr const char* REWARD_HELP_TITLE = "/hud/reward_help_title";
inline constexpr const char* REWARD_STAMP = "/hud/reward_stamp";
inline constexpr const char* REWARD_ROW = "/hud/reward_row";
inline constexpr const char* REWARD_OPEN_BUTTON = "/hud/reward_open";

}  // namespace rpg::ScreensAssets
