#pragma once

#include <cstdint>
#include <memory>

#include "ui/Screen.h"
#include "gfx/Fwd.h"

namespace rpg {

// The first screen: the splash picture for 30 ticks; then the stored sound and notice
// settings, the server list (which chooses a server and connects) and the wait spinner;
// from tick 150 the hand-over to the start menu once the main session is connected. On a
// first start (no stored server index) the server list screen follows at tick 30 instead.
class SplashScreen : public Screen {
public:
    // The one-byte setting of world notices: 0 shows them, 1 hides them.
    static constexpr const char* WORLD_NOTICE_KEY = "worldNotices";
    static constexpr int32_t SETTINGS_TICK = 30;
    static constexpr int32_t HAND_OVER_TICK = 150;

    static std::shared_ptr<SplashScreen> instance;
    static ImagePtr splashImage;
    static int32_t splashTicks;

    bool settingsLoaded = false;

    // The constructor's only work: the new screen becomes `instance`.
    static std::shared_ptr<SplashScreen> create();
    SplashScreen() = default;

    static void loadSplashImage();
    static void resetSplashTicks() { splashTicks = 0; }
    // The reset-data label in the bottom-right corner (while the start menu offers the
    // reset), kept clear of both window edges whatever the font's height.
    static void paintResetDataLabel(CanvasGraphics& g, const GameFontPtr& font);
    static constexpr int32_t LABEL_EDGE_MARGIN = 6;

    void update() override;
    void paint(CanvasGraphics& g) override;

    static void resetStatics();

private:
    void loadSettingsAndServers();
};

}  // namespace rpg
