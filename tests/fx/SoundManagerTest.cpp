/*
 * Checks the chain from the SoundManager entry points through AudioPlayer to the recorded audio
 * calls, and the settings that SoundManager toggles and stores. An entry point picks an effect
 * number and a volume, and the clip played is that number plus 3, as the music clips come first.
 * Many entry points also raise playCount, a shared counter that some sounds depend on, and they do
 * so with the sound switched off too. The toggles change static flags, write to LocalStore and
 * feed the text rows of the side panel.
 */
#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

#include "app/GameCanvas.h"
#include "store/LocalStore.h"
#include "app/Main.h"
#include "fx/AudioPlayer.h"
#include "fx/SoundManager.h"
#include "model/Character.h"
#include "core/GameMath.h"
#include "net/Log.h"
#include "panel/SidePanel.h"
#include "screens/GameScreen.h"
#include "screens/SplashScreen.h"
#include "support/TestFixture.h"

namespace rpg {
namespace {

using platform::AudioCall;

class SoundManagerTest : public test::RpgTest {
protected:
    // Loading records calls of its own, so the record is cleared afterwards and a test sees only
    // the plays it causes.
    void SetUp() override {
        RpgTest::SetUp();
        sound().loadSounds(0);
        audio().clear();
    }
    static SoundManager& sound() { return *SoundManager::getInstance(); }
    // The audio accessor of the base is not const, hence the cast; only the record is read here.
    std::vector<AudioCall> plays() const { return const_cast<SoundManagerTest*>(this)->audio().callsOf(AudioCall::Op::PlayOnce); }
};

// One row per entry point: effect is the number before the offset of 3, and counted tells whether
// the call raises playCount.
struct EntryCase {
    const char* name;
    std::function<void(SoundManager&)> call;
    int32_t effect;
    float volume;
    bool counted;
};

TEST_F(SoundManagerTest, EachEntryPointPlaysItsEffectsClipAtItsVolume) {
    const std::vector<EntryCase> cases = {
        {"click", [](SoundManager& s) { s.playClick(); }, 8, 0.5f, true},
        {"panel open", [](SoundManager& s) { s.playPanelOpen(); }, 6, 0.5f, true},
        {"panel close", [](SoundManager& s) { s.playPanelClose(); }, 7, 0.5f, true},
        {"menu open", [](SoundManager& s) { s.playMenuOpen(); }, 7, 0.5f, true},
        {"panel select", [](SoundManager& s) { s.playPanelSelect(); }, 11, 0.5f, true},
        {"potion", [](SoundManager& s) { s.playPotion(); }, 12, 0.5f, true},
        {"skill 6", [](SoundManager& s) { s.playSkillKind6(); }, 21, 0.5f, true},
        {"skill 7", [](SoundManager& s) { s.playSkillKind7(); }, 22, 0.5f, true},
        {"skill effect", [](SoundManager& s) { s.playSkillEffect(); }, 23, 0.2f, true},
        {"dart 1", [](SoundManager& s) { s.playDartClass1(); }, 19, 1.0f, true},
        {"dart 3", [](SoundManager& s) { s.playDartClass3(); }, 15, 0.3f, true},
        {"dart 5", [](SoundManager& s) { s.playDartClass5(); }, 16, 0.3f, true},
        {"dart 11", [](SoundManager& s) { s.playDartClass11(); }, 26, 0.3f, true},
        {"dart hit", [](SoundManager& s) { s.playDartHit(); }, 17, 0.5f, true},
        {"dart end", [](SoundManager& s) { s.playDartEnd(); }, 17, 0.5f, true},
        {"dart start 13", [](SoundManager& s) { s.playDartStart(13); }, 14, 0.1f, true},
        {"dart start other", [](SoundManager& s) { s.playDartStart(4); }, 16, 0.1f, true},
        {"land", [](SoundManager& s) { s.playLand(); }, 1, 0.1f, true},
        {"character tick", [](SoundManager& s) { s.playCharacterTick(); }, 1, 0.2f, true},
        {"fly", [](SoundManager& s) { s.playFly(); }, 4, 0.2f, true},
        {"class 1 action", [](SoundManager& s) { s.playClass1Action(); }, 27, 0.3f, true},
        {"effect 0", [](SoundManager& s) { s.playEffect0(); }, 0, 0.3f, true},
        {"run", [](SoundManager& s) { s.playRun(); }, 24, 0.2f, true},
        {"walk", [](SoundManager& s) { s.playWalk(0.15f); }, 1, 0.15f, true},
        {"dialog", [](SoundManager&) { SoundManager::playDialog(); }, 13, 0.5f, false},
        {"mission A", [](SoundManager& s) { s.playMissionA(); }, 29, 0.5f, false},
        {"mission B", [](SoundManager& s) { s.playMissionB(); }, 28, 0.5f, false},
        {"effect 20", [](SoundManager& s) { s.playEffect20(); }, 20, 0.5f, false},
        {"sound at", [](SoundManager& s) { s.playSoundAt(500, -40, 30, SoundManager::effectVolume); }, 30, 0.5f, false},
    };
    // The sound is on here. The last row plays at 500, -40 and still expects the plain effect
    // volume, so the position does not weaken the sound.
    for (const EntryCase& c : cases) {
        audio().clear();
        // The counter runs on from case to case, so only the difference is compared.
        const int32_t before = sound().playCount;
        c.call(sound());
        const auto played = plays();
        ASSERT_EQ(played.size(), 1u) << c.name;
        // The click, effect 8, is clip 11.
        EXPECT_EQ(played[0].index, 3 + c.effect) << c.name;
        EXPECT_FLOAT_EQ(played[0].volume, c.volume) << c.name;
        EXPECT_EQ(sound().playCount - before, c.counted ? 1 : 0) << c.name;
    }
}

TEST_F(SoundManagerTest, WithTheSoundOffNothingPlaysButThePlaysAreCounted) {
    GameCanvas::soundEnabled = false;
    sound().playClick();
    sound().playStep(true);
    SoundManager::playDialog();
    AudioPlayer::playMusic(1, 0.8f);
    EXPECT_TRUE(audio().calls().empty());
    // The click and the step are counted although silent; the dialog sound and the music do not
    // use the counter.
    EXPECT_EQ(sound().playCount, 2);
    // The assist features' direct one-shot ignores the setting.
    AudioPlayer::playOneShot(0.4f, 3);
    EXPECT_EQ(plays().size(), 1u);
}

TEST_F(SoundManagerTest, EveryFifteenthCountSounds) {
    // Fourteen clicks bring the shared count to 14, so the next counted call is the fifteenth and
    // sounds effect 19.
    for (int i = 0; i < 14; ++i) sound().playClick();
    audio().clear();
    sound().playEvery15th();
    ASSERT_EQ(plays().size(), 1u);
    EXPECT_EQ(plays()[0].index, 3 + 19);
    // These calls take the count from 16 to 29 without a sound, and the one after them reaches 30.
    // That works only if the sound at 15 did not add a count of its own.
    for (int i = 0; i < 14; ++i) sound().playEvery15th();
    EXPECT_EQ(plays().size(), 1u);
    sound().playEvery15th();
    EXPECT_EQ(plays().size(), 2u);
}

TEST_F(SoundManagerTest, CapsuleMusicPlaysOnTheFirstAndEveryOddCall) {
    std::vector<size_t> after;
    for (int i = 0; i < 5; ++i) {
        sound().playCapsuleMusic();
        after.push_back(plays().size());
    }
    // The number of plays after each call: calls 1, 3 and 5 add one, calls 2 and 4 add none.
    EXPECT_EQ(after, (std::vector<size_t>{1, 1, 2, 2, 3}));
    // Music 0 plays once, not on the looping source: 0.3 less 0.3 is raised to 0.01, plus 0.2.
    EXPECT_EQ(plays()[0].index, 0);
    EXPECT_FLOAT_EQ(plays()[0].volume, 0.21f);
    EXPECT_TRUE(audio().callsOf(AudioCall::Op::LoopMusic).empty());
}

TEST_F(SoundManagerTest, OtherMusicLoopsAndAPlayingSourceIsLeftAlone) {
    AudioPlayer::playMusic(1, 0.8f);
    // A source that is already playing is not switched, not even to another piece; music 2 would
    // have to wait for a stop.
    AudioPlayer::playMusic(2, 0.8f);
    AudioPlayer::playMusic(1, 0.8f);
    const auto loops = audio().callsOf(AudioCall::Op::LoopMusic);
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_EQ(loops[0].index, 1);
    // The volume passed is lowered by 0.3, so 0.8 becomes 0.5. The tolerance allows for float
    // rounding in that subtraction.
    EXPECT_NEAR(loops[0].volume, 0.5f, 1e-6);
    AudioPlayer::stopAll();
    EXPECT_FALSE(AudioPlayer::isMusicPlaying());
    // Every clip is stopped, then the music once per music clip.
    EXPECT_EQ(audio().callsOf(AudioCall::Op::Stop).size(), 42u);
    EXPECT_EQ(audio().callsOf(AudioCall::Op::StopMusic).size(), 3u);
}

TEST_F(SoundManagerTest, SwitchingTheSoundOffAndOnStoresItAndLoadsTheClipsOnce) {
    // The fixture has already loaded the clips and cleared the record. Going through the base
    // teardown and setup gives a fresh state, and skipping this class's own SetUp keeps the Load
    // calls visible.
    test::RpgTest::TearDown();
    test::RpgTest::SetUp();
    sound().loadSounds(0);
    EXPECT_EQ(audio().callsOf(AudioCall::Op::Load).size(), 42u);
    for (int32_t c = 0; c < 42; ++c) EXPECT_TRUE(audio().hasClip(c)) << c;
    audio().clear();
    sound().toggleSound();
    EXPECT_FALSE(GameCanvas::soundEnabled);
    EXPECT_EQ(LocalStore::readInt(SoundManager::SOUND_KEY), 0);
    // Switching off stops the music once per music clip, hence 3 calls for one source.
    EXPECT_EQ(audio().callsOf(AudioCall::Op::StopMusic).size(), 3u);
    sound().toggleSound();
    EXPECT_TRUE(GameCanvas::soundEnabled);
    EXPECT_EQ(LocalStore::readInt(SoundManager::SOUND_KEY), 1);
    // Switching on again finds the clips still held by the audio device and loads none of them.
    EXPECT_TRUE(audio().callsOf(AudioCall::Op::Load).empty());
    // Start and count: 3 + 39 covers the effect clips up to 41, which are present and therefore
    // skipped.
    AudioPlayer::loadClips(3, 39);
    EXPECT_TRUE(audio().callsOf(AudioCall::Op::Load).empty());
}

TEST_F(SoundManagerTest, TheStepSoundFollowsTheSeededDraw) {
    for (bool flag : {false, true}) {
        // The same seed is set twice, first to note the twelve draws and then to replay them
        // inside playStep. This holds only as long as playStep takes exactly one randomBelow(3)
        // per call; an extra draw would shift the rest.
        GameMath::random.setSeed(99);
        std::vector<int32_t> draws;
        for (int i = 0; i < 12; ++i) draws.push_back(GameMath::randomBelow(3));
        GameMath::random.setSeed(99);
        audio().clear();
        for (int i = 0; i < 12; ++i) sound().playStep(flag);
        const auto played = plays();
        ASSERT_EQ(played.size(), 12u);
        for (size_t i = 0; i < 12; ++i) {
            // A draw of 0 picks the rarer sound. With the flag set and a draw of 0 the effect is
            // 3, so the clip is 6; a draw of 1 or 2 gives effect 10 and clip 13.
            const int32_t expected = flag ? (draws[i] != 0 ? 10 : 3) : (draws[i] != 0 ? 9 : 2);
            EXPECT_EQ(played[i].index, 3 + expected) << "flag " << flag << " draw " << i;
            EXPECT_FLOAT_EQ(played[i].volume, 0.1f);
        }
    }
}

TEST_F(SoundManagerTest, VolumesAreClampedAndAMissingClipIsSilentAndLogsOnce) {
    // Volumes outside 0 to 1 are pulled to the nearer end. A volume of 0 is still passed on as a
    // play, so both calls are recorded.
    AudioPlayer::playOneShot(3.5f, 4);
    AudioPlayer::playOneShot(-1.0f, 4);
    ASSERT_EQ(plays().size(), 2u);
    EXPECT_FLOAT_EQ(plays()[0].volume, 1.0f);
    EXPECT_FLOAT_EQ(plays()[1].volume, 0.0f);
    Log::Capture log;
    audio().clear();
    // Effect 62 is no clip of the table.
    sound().playSoundAt(0, 0, 62, 0.5f);
    // 62 + 3 is clip 65, past the last clip 41. The repeat checks that the missing clip is
    // reported once and not on each play.
    sound().playSoundAt(0, 0, 62, 0.5f);
    EXPECT_TRUE(plays().empty());
    EXPECT_EQ(log.count("no sound for clip 65"), 1u);
}

TEST_F(SoundManagerTest, ACallFromAnotherThreadIsHandedOverAndPlaysNothingThere) {
    Main::mainThreadName = std::string("rpg-test-main");
    Log::Capture log;
    std::thread worker([] { SoundManager::getInstance()->playEffect0(); });
    // The join comes before the checks, so the worker has finished its call when the record and
    // the log are read.
    worker.join();
    EXPECT_TRUE(plays().empty());
    EXPECT_TRUE(log.contains("off the main thread"));
}

TEST_F(SoundManagerTest, TogglesStoreTheirValuesAndRebuildTheSettingRows) {
    sound().toggleCharacterOption1();
    EXPECT_TRUE(Character::displayOptionA);
    EXPECT_EQ(LocalStore::readInt(Character::DISPLAY_OPTION_A_KEY), 1);
    // Two calls bring the flag back to off, which also shows that the stored value follows back to
    // 0.
    sound().toggleCharacterOption2();
    sound().toggleCharacterOption2();
    EXPECT_FALSE(Character::displayOptionB);
    EXPECT_EQ(LocalStore::readInt(Character::DISPLAY_OPTION_B_KEY), 0);
    // The alternative controls store their old value: 1 when the flag goes off.
    GameScreen::worldNoticeBarShown = false;
    // The flag goes on and the stored value is 0, the reverse of the options above. Code that
    // reads this key has to expect the inverted value.
    sound().toggleAlternativeControls();
    EXPECT_TRUE(GameScreen::worldNoticeBarShown);
    EXPECT_EQ(LocalStore::readInt(SplashScreen::WORLD_NOTICE_KEY), 0);
    sound().toggleAlternativeControls();
    EXPECT_EQ(LocalStore::readInt(SplashScreen::WORLD_NOTICE_KEY), 1);
    GameScreen::joystickMode = 0;
    sound().toggleSkillButtonLayout();
    EXPECT_EQ(GameScreen::joystickMode, 1);
    EXPECT_EQ(LocalStore::readInt(SoundManager::SKILL_LAYOUT_KEY), 1);
    // The canvas layout stores the opposite for the next start; the flag stays.
    GameCanvas::lowGraphics = false;
    // Here the flag is left as it is and only the stored value changes: lowGraphics is false, so 1
    // is written.
    sound().toggleCanvasLayout();
    EXPECT_FALSE(GameCanvas::lowGraphics);
    EXPECT_EQ(LocalStore::readInt("lowGraphics"), 1);
    // A desktop build: four rows, the first marked on.
    Main::isPC = true;
    sound().buildSettingTexts();
    ASSERT_EQ(SidePanel::settingsTexts.size(), 4u);
    // With a start position of 0, rfind can match only at the beginning of the row, so this tests
    // for a leading mark.
    EXPECT_EQ(SidePanel::settingsTexts[0].rfind(SoundManager::ON_MARK, 0), 0u);
    EXPECT_EQ(SidePanel::settingsTexts[1].rfind(SoundManager::OFF_MARK, 0), 0u);
    Main::isPC = false;
    sound().buildSettingTexts();
    // The second build replaces the rows: 5 in all, not 4 + 5.
    EXPECT_EQ(SidePanel::settingsTexts.size(), 5u);
}

TEST_F(SoundManagerTest, TheOptionListGainsItsCompanionRowWithACompanion) {
    sound().buildOptionTexts();
    EXPECT_EQ(SidePanel::optionTexts.size(), 9u);
    Character::myCharacter()->hasCompanion = true;
    // The list is built anew as well, so one more row gives 10 rather than 19.
    sound().buildOptionTexts();
    EXPECT_EQ(SidePanel::optionTexts.size(), 10u);
}

}  // namespace
}  // namespace rpg
