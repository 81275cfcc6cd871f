#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace rpg {

// The sound front end: one entry point per game event, each playing one fixed effect at a
// fixed volume through the audio player; the sound on/off setting and its stored value; and
// the toggles and row texts of the side panel's display settings.
class SoundManager {
public:
    // One-byte settings: 1 on, 0 off (for the alternative controls, 1 means the flag is off).
    static constexpr const char* SOUND_KEY = "sound";
    static constexpr const char* SKILL_LAYOUT_KEY = "skillLayout";
    // The marks before each settings row.
    static constexpr const char* ON_MARK = "[x] ";
    static constexpr const char* OFF_MARK = "[ ] ";
    static constexpr int32_t EFFECT_CLICK = 8;
    static constexpr int32_t EFFECT_MENU = 7;
    // The effect that effects 62 to 65 sound halfway through.
    static constexpr int32_t EFFECT_SPECIAL = 30;

    static std::shared_ptr<SoundManager> getInstance();

    // Counts the plays of the counted entry points.
    int32_t playCount = 0;
    // The clips were asked for (once per run).
    bool soundsLoaded = false;
    // The effect of the last counted play, -1 before any.
    int32_t lastEffect = -1;
    // The volume of the sound of effects 62 to 65.
    static float effectVolume;
    // Decides which capsule rides play music.
    static int32_t musicToggle;
    // Adds the last row of the side panel's option list, the one that sends request 69.
    static bool appendedOptionRow;

    // Counted entry points.
    void playClick();
    void playPanelOpen();
    void playPanelClose();
    void playMenuOpen();
    void playPanelSelect();
    void playPotion();
    void playSkillKind6();
    void playSkillKind7();
    void playSkillEffect();
    void playDartClass1();
    void playDartClass3();
    void playDartClass5();
    void playDartClass11();
    void playDartHit();
    void playDartEnd();
    void playDartStart(int32_t kind);
    void playLand();
    void playCharacterTick();
    void playFly();
    void playClass1Action();
    void playEffect0();
    // One of four step sounds at random (a monster's hit uses it too).
    void playStep(bool flag);
    void playRun();
    void playWalk(float volume);

    // Uncounted entry points.
    static void playDialog();
    void playMissionA();
    void playMissionB();
    void playEffect20();
    // The server changed the own character's special value.
    void playSpecialSound();
    // The server's sound switch: on for any value but 0 (nothing is stored).
    static void setSoundSwitch(bool on);
    // Counts, and plays on every 15th count.
    void playEvery15th();
    // The position is not used.
    void playSoundAt(int32_t x, int32_t y, int32_t effect, float volume);

    // Takes the current map id, which it does not use.
    void loadSounds(int32_t mapId);
    void playCapsuleMusic();
    void stopAll();
    void stopSound();
    bool musicPlaying() const { return false; }
    int32_t capsuleSoundMode() const { return 0; }

    // Flips the sound switch and stores it; switching on loads the clips.
    void toggleSound();
    void toggleSkillButtonLayout();
    void toggleAlternativeControls();
    // Phones only: the touch layout's skill buttons, else the alternative controls.
    void toggleControlsForDevice();
    // Stores the opposite of the canvas layout flag for the next start and asks to restart.
    void toggleCanvasLayout();
    void toggleCharacterOption1();
    void toggleCharacterOption2();
    void buildSettingTexts();
    void buildOptionTexts();
    // Closes the game session, hides the side panel and shows a fresh login screen.
    void returnToLogin();

    void onTick() {}
    void onCharacterEvent() {}
    void onCapsuleA() {}
    void onCapsuleB() {}

    static void resetStatics();

private:
    void playCounted(int32_t effect, float volume);
    static void playUncounted(int32_t effect, float volume);
    static std::shared_ptr<SoundManager> instance;
};

}  // namespace rpg
