#pragma once

#include <cstdint>
#include <memory>

namespace rpg {

// The sound front end: one entry point per game event, the sound on/off setting and its
// stored value.
// TODO(background-popups): the audio player (the 3 music and 39 effect clips, playing at
// a volume, stopping), the other entry points, the four display-setting toggles and the
// side panel's setting and option rows.
class SoundManager {
public:
    // The one-byte setting of the sound switch: 1 on, 0 off.
    static constexpr const char* SOUND_KEY = "sound";
    static constexpr int32_t EFFECT_CLICK = 8;
    static constexpr int32_t EFFECT_MENU = 7;

    static std::shared_ptr<SoundManager> getInstance();

    // Counts the plays of the counted entry points.
    int32_t playCount = 0;
    // The clips were asked for (once per run).
    bool soundsLoaded = false;
    // The effect of the last counted play, -1 before any.
    int32_t lastEffect = -1;

    void playClick();
    void playMenuOpen();
    void playPanelOpen();
    void playPanelClose();
    // Takes the current map id, which it does not use.
    void loadSounds(int32_t mapId);
    void stopAll();
    void stopSound();
    // Flips the sound switch and stores it; switching on loads the clips.
    void toggleSound();
    void buildSettingTexts();
    void onTick() {}

    static void resetStatics();

private:
    void playEffect(int32_t effect, float volume);
    static std::shared_ptr<SoundManager> instance;
};

}  // namespace rpg
