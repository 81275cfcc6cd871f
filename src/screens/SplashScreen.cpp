/*
 * Drives the startup by one static tick counter: update advances it, and both update and paint
 * compare it with the same two thresholds. The stored settings are read before the server list,
 * and loading that list can end in a different current screen, so update makes sure it is still
 * current before it goes on. From the hand-over tick on, each update tests the session again until
 * it is connected or the canvas has a reset pending.
 */
#include "screens/SplashScreen.h"

#include <algorithm>

#include "app/GameCanvas.h"
#include "store/LocalStore.h"
#include "core/StaticReset.h"
#include "store/SystemUtil.h"
#include "data/TileMap.h"
#include "fx/SoundManager.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "app/GameSession.h"
#include "net/Log.h"
#include "screens/GameScreen.h"
#include "screens/ScreenAssets.h"
#include "screens/ServerListScreen.h"
#include "screens/StartMenuScreen.h"
#include "text/UiText.h"

namespace rpg {

std::shared_ptr<SplashScreen> SplashScreen::instance;
ImagePtr SplashScreen::splashImage;
int32_t SplashScreen::splashTicks = 0;

namespace {
StaticReset splashReset(StartupRank::Screens, &SplashScreen::resetStatics);
}

void SplashScreen::resetStatics() {
    instance.reset();
    splashImage.reset();
    splashTicks = 0;
}

std::shared_ptr<SplashScreen> SplashScreen::create() {
    instance = std::make_shared<SplashScreen>();
    return instance;
}

void SplashScreen::loadSplashImage() { splashImage = GameCanvas::loadImage(ScreenAssets::SPLASH); }

void SplashScreen::loadSettingsAndServers() {
    settingsLoaded = true;
    // A read of -1 counts as nothing stored, so the flag keeps the value it had.
    const int32_t notices = LocalStore::readInt(WORLD_NOTICE_KEY);
    if (notices != -1) GameScreen::worldNoticeBarShown = notices == 0;
    const int32_t sound = LocalStore::readInt(SoundManager::SOUND_KEY);
    if (sound != -1) GameCanvas::soundEnabled = sound == 1;
    // Tests the flag just taken from the store, so with sound switched off the sounds are not
    // loaded here.
    if (GameCanvas::soundEnabled) SoundManager::getInstance()->loadSounds(TileMap::mapId);
    SoundManager::getInstance()->buildSettingTexts();
    if (LocalStore::readInt(StartMenuScreen::SERVER_INDEX_KEY) == -1) {
        // First start: the player picks a language and a server; the splash ends here.
        StartMenuScreen::parseServerList(StartMenuScreen::serverListText);
        // The parse above has already saved the list and gone on to choose a server, so this
        // screen's pick replaces a choice that may already be stored.
        ServerListScreen::canvasServerList()->switchToMe();
        return;
    }
    StartMenuScreen::loadServerList();
}

void SplashScreen::update() {
    // On a first start the return below leaves splashTicks at 30; settingsLoaded keeps a further
    // update from loading everything again.
    if (splashTicks == SETTINGS_TICK && !settingsLoaded) {
        loadSettingsAndServers();
        if (GameCanvas::currentScreen.get() != this) return;
    }
    splashTicks += 1;
    StartMenuScreen::checkResetDataCommand();
    if (splashTicks >= HAND_OVER_TICK) {
        Log::info("splash waits for the connection, tick " + std::to_string(splashTicks));
        if (GameSession::getInstance()->isConnected()) {
            StartMenuScreen::menuMode = true;
            StartMenuScreen::canvasStartMenu()->switchToMe();
        } else if (!GameCanvas::instance || !GameCanvas::instance->pendingReset) {
            // Once the canvas acted on it the splash is on its way out: raised again, the
            // flag would end the screen after it as well.
            SystemUtil::raiseDisconnectedFlag();
        }
    }
}

void SplashScreen::paint(CanvasGraphics& g) {
    const int32_t w = GameCanvas::screenWidth, h = GameCanvas::screenHeight;
    if (splashImage && splashTicks < SETTINGS_TICK) {
        g.setColor(0xFFFFFF);
        g.fillRect(0, 0, w, h);
        g.drawImage(splashImage, w / 2, h / 2, CanvasGraphics::HCENTER | CanvasGraphics::VCENTER);
    }
    if (splashTicks >= SETTINGS_TICK) {
        g.setColor(0x000000);
        g.fillRect(0, 0, w, h);
        GameCanvas::paintSpinner(w / 2, h / 2, g);
        paintResetDataLabel(g, GameFont::font03);
    }
}

void SplashScreen::paintResetDataLabel(CanvasGraphics& g, const GameFontPtr& font) {
    if (!StartMenuScreen::resetDataCommand || !font) return;
    const int32_t w = GameCanvas::screenWidth, h = GameCanvas::screenHeight;
    // A font 12 high gives h - 18, which wins over h - 15; one 8 high would give h - 14, so h - 15
    // holds.
    const int32_t y = std::min(h - 15, h - LABEL_EDGE_MARGIN - font->getHeight());
    font->drawString(g, UiText::resetDataLabel, w - LABEL_EDGE_MARGIN, y, GameFont::ALIGN_RIGHT);
}

}  // namespace rpg
