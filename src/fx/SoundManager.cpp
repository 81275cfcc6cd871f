/*
 * Turns game events into effect numbers and volumes for AudioPlayer, and keeps the switches and
 * row texts behind the side panel's settings. A play takes one of two routes: the counted one
 * updates playCount and lastEffect first, the uncounted one leaves both alone. A settings toggle
 * stores its new value through LocalStore and then calls buildSettingTexts, because the panel
 * holds a list of finished strings that does not follow the flags by itself. The counters and the
 * loaded mark live in one lazily made instance, while the statics return to their starting values
 * in resetStatics.
 */
#include "fx/SoundManager.h"
#include "core/Utf8.h"

#include "app/GameCanvas.h"
#include "store/LocalStore.h"
#include "app/Main.h"
#include "core/StaticReset.h"
#include "fx/AudioPlayer.h"
#include "gfx/CanvasGraphics.h"
#include "model/Character.h"
#include "core/GameMath.h"
#include "app/GameSession.h"
#include "net/Log.h"
#include "panel/SidePanel.h"
#include "screens/GameScreen.h"
#include "screens/LoginScreen.h"
#include "screens/SplashScreen.h"
#include "screens/StartMenuScreen.h"
#include "text/UiText.h"

namespace rpg {

std::shared_ptr<SoundManager> SoundManager::instance;
float SoundManager::effectVolume = 0.5f;
int32_t SoundManager::musicToggle = 1;
bool SoundManager::appendedOptionRow = false;

namespace {
// Hands resetStatics over under the effects rank, so a static added above needs its starting value
// in that method too.
StaticReset soundManagerReset(StartupRank::Effects, &SoundManager::resetStatics);

std::string row(bool on, const std::string& label) { return (on ? SoundManager::ON_MARK : SoundManager::OFF_MARK) + label; }
}  // namespace

// These values repeat the initialisers at the definitions and have to stay equal to them. Dropping
// the instance also means the next one starts with a zero playCount and with soundsLoaded false,
// so it asks for the clips again.
void SoundManager::resetStatics() {
    instance.reset();
    effectVolume = 0.5f;
    musicToggle = 1;
    appendedOptionRow = false;
}

std::shared_ptr<SoundManager> SoundManager::getInstance() {
    if (!instance) instance = std::make_shared<SoundManager>();
    return instance;
}

// playCount is shared with playEvery15th, so adding or removing a counted sound shifts the moment
// at which that method is heard.
void SoundManager::playCounted(int32_t effect, float volume) {
    ++playCount;
    lastEffect = effect;
    AudioPlayer::playEffect(effect, volume);
}

void SoundManager::playUncounted(int32_t effect, float volume) { AudioPlayer::playEffect(effect, volume); }

void SoundManager::playClick() { playCounted(EFFECT_CLICK, 0.5f); }
void SoundManager::playPanelOpen() { playCounted(6, 0.5f); }
// Closing a panel and opening a menu share one effect number, so lastEffect cannot tell the two
// apart.
void SoundManager::playPanelClose() { playCounted(EFFECT_MENU, 0.5f); }
void SoundManager::playMenuOpen() { playCounted(EFFECT_MENU, 0.5f); }
void SoundManager::playPanelSelect() { playCounted(11, 0.5f); }
void SoundManager::playPotion() { playCounted(12, 0.5f); }
void SoundManager::playSkillKind6() { playCounted(21, 0.5f); }
void SoundManager::playSkillKind7() { playCounted(22, 0.5f); }
void SoundManager::playSkillEffect() { playCounted(23, 0.2f); }
void SoundManager::playDartClass1() { playCounted(19, 1.0f); }
void SoundManager::playDartClass3() { playCounted(15, 0.3f); }
void SoundManager::playDartClass5() { playCounted(16, 0.3f); }
void SoundManager::playDartClass11() { playCounted(26, 0.3f); }
void SoundManager::playDartHit() { playCounted(17, 0.5f); }
void SoundManager::playDartEnd() { playCounted(17, 0.5f); }
void SoundManager::playDartStart(int32_t kind) { playCounted(kind == 13 ? 14 : 16, 0.1f); }
void SoundManager::playLand() { playCounted(1, 0.1f); }
void SoundManager::playCharacterTick() { playCounted(1, 0.2f); }
void SoundManager::playFly() { playCounted(4, 0.2f); }
void SoundManager::playClass1Action() { playCounted(27, 0.3f); }
void SoundManager::playEffect0() { playCounted(0, 0.3f); }

void SoundManager::playStep(bool flag) {
    // A zero draw picks effect 3 with the flag and 2 without it; a nonzero draw picks 10 or 9.
    const int32_t r = GameMath::randomBelow(3);
    const int32_t effect = flag ? (r != 0 ? 10 : 3) : (r != 0 ? 9 : 2);
    playCounted(effect, 0.1f);
}

void SoundManager::playRun() { playCounted(24, 0.2f); }
void SoundManager::playWalk(float volume) { playCounted(1, volume); }

void SoundManager::playDialog() { playUncounted(13, 0.5f); }
void SoundManager::playMissionA() { playUncounted(29, 0.5f); }
void SoundManager::playMissionB() { playUncounted(28, 0.5f); }
void SoundManager::playEffect20() { playUncounted(20, 0.5f); }
void SoundManager::playSpecialSound() { playUncounted(EFFECT_SPECIAL, 0.5f); }

void SoundManager::setSoundSwitch(bool on) { GameCanvas::soundEnabled = on; }

void SoundManager::playEvery15th() {
    // The count includes plays made through playCounted. With playCount at 14 this call makes it
    // 15 and sounds; if a counted effect has already taken it to 15, this call makes it 16 and
    // stays silent. lastEffect is not touched.
    ++playCount;
    if (playCount % 15 == 0) playUncounted(19, 0.5f);
}

void SoundManager::playSoundAt(int32_t, int32_t, int32_t effect, float volume) { playUncounted(effect, volume); }


void SoundManager::loadSounds(int32_t) {
    // One request per instance: the mark is set before the load, so a later call, such as the one
    // in toggleSound, returns at once.
    if (soundsLoaded) return;
    soundsLoaded = true;
    AudioPlayer::loadClips(AudioPlayer::MUSIC_IDS, AudioPlayer::EFFECT_IDS);
}

void SoundManager::playCapsuleMusic() {
    // The parity is read before the increment. From the starting value 1 the first call plays, the
    // second finds 2 and is silent, and the third finds 3 and plays again.
    const bool wasOdd = musicToggle % 2 != 0;
    ++musicToggle;
    if (wasOdd) AudioPlayer::playMusic(0, 0.3f);
}

void SoundManager::stopAll() { AudioPlayer::stopAll(); }

void SoundManager::stopSound() { stopAll(); }

void SoundManager::toggleSound() {
    // The old state is kept because the flag is flipped before the branch: a sound that was on is
    // stopped and stored as 0, one that was off has its clips loaded and is stored as 1.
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

void SoundManager::toggleSkillButtonLayout() {
    // Any nonzero mode counts as on and becomes 0. The mode changes before the buttons are laid
    // out again and the rows are rebuilt, so both steps run with the new value.
    GameScreen::joystickMode = GameScreen::joystickMode != 0 ? 0 : 1;
    LocalStore::writeInt(SKILL_LAYOUT_KEY, GameScreen::joystickMode);
    GameScreen::layoutSkillButtons();
    buildSettingTexts();
}

void SoundManager::toggleAlternativeControls() {
    const bool old = GameScreen::worldNoticeBarShown;
    GameScreen::worldNoticeBarShown = !old;
    LocalStore::writeInt(SplashScreen::WORLD_NOTICE_KEY, old ? 1 : 0);
    buildSettingTexts();
}

void SoundManager::toggleControlsForDevice() {
    if (!Main::isMobile()) return;
    if (GameCanvas::isTouch) {
        toggleSkillButtonLayout();
    } else {
        toggleAlternativeControls();
    }
}

void SoundManager::toggleCanvasLayout() {
    // The live flag stays as it is, so the rebuilt row still shows the layout of the current run,
    // and a second press before a restart stores the same value again. Without a canvas the value
    // is stored but no dialog appears.
    LocalStore::writeInt(StartMenuScreen::LOW_GRAPHICS_KEY, GameCanvas::lowGraphics ? 0 : 1);
    if (const auto canvas = GameCanvas::getInstance()) {
        canvas->showDialog(UiText::restartText, GameCanvas::ACTION_EXIT, nullptr);
    }
    buildSettingTexts();
}

void SoundManager::toggleCharacterOption1() {
    Character::displayOptionA = !Character::displayOptionA;
    LocalStore::writeInt(Character::DISPLAY_OPTION_A_KEY, Character::displayOptionA ? 1 : 0);
    buildSettingTexts();
}

void SoundManager::toggleCharacterOption2() {
    Character::displayOptionB = !Character::displayOptionB;
    LocalStore::writeInt(Character::DISPLAY_OPTION_B_KEY, Character::displayOptionB ? 1 : 0);
    buildSettingTexts();
}

void SoundManager::buildSettingTexts() {
    std::vector<std::string> rows;
    rows.push_back(row(Character::displayOptionA, Utf8::trim(UiText::playerDisplaySettingA)));
    rows.push_back(row(Character::displayOptionB, Utf8::trim(UiText::playerDisplaySettingB)));
    rows.push_back(row(GameCanvas::soundEnabled, UiText::soundSetting));
    // The zoom row needs a PC that is not mobile; every other combination gets the detail row and
    // one control row. That makes four rows in the first case and five in the second.
    if (Main::isMobile() || !Main::isPC) {
        rows.push_back(row(GameCanvas::lowGraphics, UiText::lowDetailLabel));
        if (GameCanvas::isTouch) {
            const bool set = GameScreen::joystickMode != 0;
            rows.push_back(row(set, set ? UiText::controlModeLabelOn : UiText::controlModeLabelOff));
        } else {
            rows.push_back(row(GameScreen::worldNoticeBarShown, UiText::keyModeSetting));
        }
    } else {
        const bool zoomed = CanvasGraphics::zoom > 1;
        rows.push_back(row(zoomed, zoomed ? UiText::zoomLabelOn : UiText::zoomLabelOff));
    }
    SidePanel::settingsTexts = std::move(rows);
}

void SoundManager::buildOptionTexts() {
    // Optional rows change the positions of those after them: contentTitle18 is at index 3 without
    // a companion and at index 4 with one. Code that maps a chosen row to an action has to apply
    // the same conditions.
    std::vector<std::string> rows = {UiText::optionsRowA, UiText::optionsRowB, UiText::optionsRowC};
    const CharacterPtr own = Character::myCharacter();
    if (own && own->hasCompanion) rows.push_back(UiText::optionsRowExtra);
    for (const std::string* text : {&UiText::contentTitle18, &UiText::optionsRowE, &UiText::optionsRowF,
                                    &UiText::contentTitle20, &UiText::optionsLabel, &UiText::loginLabel}) {
        rows.push_back(*text);
    }
    // The cast gives null when there is no login screen or it is of another type, and the guest
    // row is then left out.
    const auto login = std::dynamic_pointer_cast<LoginScreen>(GameCanvas::loginScreen);
    if (login && login->isGuest && own && own->taskProgressLevel > 1) rows.push_back(UiText::registerGuestRow);
    if (appendedOptionRow) rows.push_back(UiText::optionsRowAppended);
    SidePanel::optionTexts = std::move(rows);
}

void SoundManager::returnToLogin() {
    GameSession::getInstance()->close();
    if (const SidePanelPtr panel = SidePanel::mainPanel()) panel->isShown = false;
    // The new screen is stored first and then switched to through the static, so
    // GameCanvas::loginScreen already names the fresh object while the switch runs.
    GameCanvas::loginScreen = std::make_shared<LoginScreen>();
    GameCanvas::loginScreen->switchToMe();
}

}  // namespace rpg
