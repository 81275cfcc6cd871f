#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "core/Object.h"
#include "gfx/Fwd.h"
#include "ui/ActionListener.h"

namespace rpg {

class CanvasGraphics;

// The hook of the player-assist layer into the game: the per-tick driver, the chat
// commands, the letter shortcuts, the two on-screen assist buttons, the overlay and the
// assist menu, with the display settings and the fixed protocol switches others read.
class AssistController : public Object, public ActionListener {
public:
    // The assist menu's actions.
    static constexpr int32_t ACTION_TRAVEL = 1, ACTION_TRAINING = 2, ACTION_BOSSES = 3, ACTION_COLLECTOR = 4,
                             ACTION_DISPLAY = 5, ACTION_GRAPHICS = 6, ACTION_RECOVERY = 12;
    // The pressed-button ids of the two assist buttons.
    static constexpr int32_t BUTTON_1_ID = 1001, BUTTON_2_ID = 1000;

    static std::shared_ptr<AssistController> getInstance();

    // --- fixed switches; nothing changes them during a run ---
    // While set, the 64-bit fields of the model arrive as 4-byte integers.
    static bool intLongFields;
    // While set, the fields read by readUShortOrInt and readUByteOrInt arrive as 4-byte
    // integers.
    static bool intSmallFields;
    // While set, the game session receives message -28 in the large frame form. Read by the
    // receiver thread.
    static std::atomic<bool> largeGameDataFrames;
    // While set, the client information sends the client kind as 4 bytes.
    static bool intClientKind;
    // While set, the item-option count of the game data arrives as 4 bytes, else as one
    // unsigned byte.
    static bool compactCounts;
    // A side-panel tab variant, the boxes behind boss rows and a HUD variant: all off.
    static constexpr bool extraTabs = false;
    static constexpr bool bossRowBoxes = false;
    static constexpr bool hudVariant = false;

    // --- display settings ---
    static bool showOwnStats;
    static bool showCompanionStats;
    static bool centreLogo;
    static bool showClock;
    static bool showMarquee;
    static int32_t marqueeShown;
    // The tick whose step the typing line took: a tick painted twice steps it once.
    static int32_t marqueeTick;
    // Read from the store on first use.
    static std::string marqueeText;
    // Written into the own character's walk speed on every tick.
    static int32_t moveSpeed;
    static ImagePtr assistButtonIcon1, assistButtonIcon2;

    // The per-tick driver, first in every game-screen update.
    static void updateAssist();
    // The chat commands: true when the line was one of them.
    static bool Chat(const std::string& text);
    // The command row (1 to 39) a line matches first; 0 for none.
    static int32_t commandRow(const std::string& text);
    // The letter shortcuts (desktop, chat box closed), once per key press.
    static void handleShortcutKey();
    // The nearby-player taps, then the two assist buttons.
    static void updateAssistButtons();
    static void showAssistMenu();
    void perform(int32_t actionId, const ObjectPtr& param) override;
    // Runs whenever interface language 0 is chosen.
    static void loadAssistResources();

    // The overlay, over the world and the HUD.
    static void paintAssistOverlay(CanvasGraphics& g);
    static void paintTargetInfo(CanvasGraphics& g);
    static void paintHpBar(CanvasGraphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int64_t value,
                           int64_t maximum, const std::string& name);
    // The assist buttons' anchor: the assist buttons stand left of it.
    static int32_t anchorX();
    static int32_t anchorY();
    // The fonts of the overlay.
    static GameFontPtr statusFont();
    static GameFontPtr highlightFont();
    static GameFontPtr titleFont();
    static GameFontPtr statsFont();
    static GameFontPtr blinkFont();
    // The running-training line blinks every five steps of the tick counter over the time
    // scale (truncated; a scale below 1 never blinks).
    static GameFontPtr trainingLineFont(int32_t tickCount, float timeScale);
    static GameFontPtr raceFont(int32_t race);
    static GameFontPtr outlineFont();
    static GameFontPtr secondOutlineFont();
    static GameFontPtr thirdOutlineFont();

    static void resetStatics();

private:
    static std::shared_ptr<AssistController> instance;
    static bool marqueeLoaded;
    static void loadMarquee();
};

}  // namespace rpg
