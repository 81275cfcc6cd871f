#include "fx/SoundManager.h"

#include "app/GameCanvas.h"
#include "app/LocalStore.h"
#include "core/StaticReset.h"
#include "net/Log.h"

namespace rpg {

std::shared_ptr<SoundManager> SoundManager::instance;

namespace {
StaticReset soundManagerReset(StartupRank::Effects, &SoundManager::resetStatics);
}

void SoundManager::resetStatics() { instance.reset(); }

std::shared_ptr<SoundManager> SoundManager::getInstance() {
    if (!instance) instance = std::make_shared<SoundManager>();
    return instance;
}

void SoundManager::playEffect(int32_t effect, float) {
    ++playCount;
    lastEffect = effect;
    // TODO(background-popups): the audio player plays the clip of the effect at the
    // volume, nothing while the sound is off.
}

void SoundManager::playClick() { playEffect(EFFECT_CLICK, 0.5f); }

void SoundManager::playMenuOpen() { playEffect(EFFECT_MENU, 0.5f); }

void SoundManager::playPanelOpen() { playEffect(EFFECT_MENU, 0.5f); }

void SoundManager::playPanelClose() { playEffect(EFFECT_MENU, 0.5f); }

void SoundManager::loadSounds(int32_t) {
    if (soundsLoaded) return;
    soundsLoaded = true;
    // TODO(background-popups): the audio player loads its clips.
}

void SoundManager::stopAll() {
    // TODO(background-popups): the audio player stops every source.
}

void SoundManager::stopSound() { stopAll(); }

void SoundManager::toggleSound() {
    const bool wasOn = GameCanvas::soundEnabled;
    GameCanvas::soundEnabled = !wasOn;
    if (wasOn) {
        stopSound();
        LocalStore::writeInt(SOUND_KEY, 0);
    } else {
        loadSounds(0);
        LocalStore::writeInt(SOUND_KEY, 1);
    }
    Log::info(std::string("sound ") + (GameCanvas::soundEnabled ? "on" : "off"));
    buildSettingTexts();
}

void SoundManager::buildSettingTexts() {
    // TODO(background-popups): the side panel's settings rows (on/off marker and label).
}

}  // namespace rpg
