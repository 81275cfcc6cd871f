/*
 * Checks the packaged sound clips as files and then through the SDL audio backend. The first test
 * reads the WAV header fields at their fixed offsets and measures the loudest sample, and the
 * second, built only with RPG_SOUNDGEN, runs the generator twice and compares the bytes with each
 * other and with the packaged resources. The last one loads the clips into SdlAudio on the dummy
 * driver, where music clips share one looping source and effects play independently.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

#include "fx/FxAssets.h"
#include "platform/Files.h"
#include "platform/SdlAudio.h"
#include "support/Process.h"
#include "support/TestFixture.h"

namespace rpg {
namespace {

namespace fs = std::filesystem;
// Clip numbers run from 0 to CLIPS - 1, so CLIPS itself serves below as a number that has no clip.
constexpr int32_t CLIPS = FxAssets::MUSIC_CLIPS + FxAssets::EFFECT_CLIPS;

// Reads four bytes, lowest first: 0x44, 0xAC, 0, 0 gives 44100. Each byte is widened to unsigned
// before its shift, so a high byte of 0x80 or more cannot run into a sign bit.
uint32_t le32(const platform::Bytes& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}
uint16_t le16(const platform::Bytes& b, size_t at) { return uint16_t(b[at] | b[at + 1] << 8); }

class SoundAssetsTest : public test::RpgTest {};

TEST_F(SoundAssetsTest, TheGeneratorWritesFortyTwoValidAudibleWavFilesUnderThreeMegabytes) {
    size_t total = 0;
    for (int32_t c = 0; c < CLIPS; ++c) {
        const std::string name = "res/" + FxAssets::clipName(c);
        const auto bytes = platform::Files::resource(name);
        ASSERT_TRUE(bytes) << name;
        // The header takes 44 bytes. This has to be an assertion that stops the test, because the
        // reads below go up to offset 43 without a check of their own.
        ASSERT_GT(bytes->size(), 44u) << name;
        EXPECT_EQ(std::memcmp(bytes->data(), "RIFF", 4), 0) << name;
        EXPECT_EQ(std::memcmp(bytes->data() + 8, "WAVEfmt ", 8), 0) << name;
        EXPECT_EQ(le16(*bytes, 20), 1) << name << ": PCM";
        EXPECT_EQ(le16(*bytes, 22), 1) << name << ": mono";
        EXPECT_EQ(le32(*bytes, 24), uint32_t(FxAssets::SOUND_SAMPLE_RATE)) << name;
        EXPECT_EQ(le16(*bytes, 34), 16) << name << ": 16-bit";
        EXPECT_EQ(std::memcmp(bytes->data() + 36, "data", 4), 0) << name;
        // The data size leaves out the whole header and the RIFF size leaves out its first 8
        // bytes, so a 1044-byte file holds 1000 and 1036.
        EXPECT_EQ(le32(*bytes, 40), bytes->size() - 44) << name;
        EXPECT_EQ(le32(*bytes, 4), bytes->size() - 8) << name;
        int peak = 0;
        // The bound i + 1 keeps the two-byte read inside the file. Widening to int before abs lets
        // a sample of -32768 count as 32768.
        for (size_t i = 44; i + 1 < bytes->size(); i += 2) peak = std::max(peak, std::abs(int(int16_t(le16(*bytes, i)))));
        EXPECT_GT(peak, 8000) << name << " is (nearly) silent";
        total += bytes->size();
    }
    EXPECT_LT(total, 3u * 1024 * 1024);
}

#ifdef RPG_SOUNDGEN
TEST_F(SoundAssetsTest, TwoRunsOfTheGeneratorWriteTheSameBytes) {
    test::TempDir first, second;
    for (const fs::path& dir : {first.path(), second.path()}) {
        // Leak detection is off in the child process, where a leak report would otherwise change
        // the exit code checked next.
        const auto run = test::runProcess({RPG_SOUNDGEN, dir.string()}, {"ASAN_OPTIONS=detect_leaks=0"});
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    for (int32_t c = 0; c < CLIPS; ++c) {
        const std::string name = "res/" + FxAssets::clipName(c);
        const auto a = platform::Files::readFile(first.path() / name);
        const auto b = platform::Files::readFile(second.path() / name);
        ASSERT_TRUE(a && b) << name;
        EXPECT_TRUE(*a == *b) << name;
        EXPECT_TRUE(*a == *platform::Files::resource(name)) << name << " differs from the build's";
    }
}
#endif

TEST_F(SoundAssetsTest, SdlAudioUnderTheDummyDriverLoadsPlaysAndStopsEveryClip) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // SDL picks its driver when audio is opened, so the environment variable has to be set before
    // this object exists.
    platform::SdlAudio audio;
    ASSERT_TRUE(audio.isOpen()) << audio.error();
    for (int32_t c = 0; c < CLIPS; ++c) {
        ASSERT_TRUE(audio.loadClip(c, *platform::Files::resource("res/" + FxAssets::clipName(c)))) << c;
    }
    EXPECT_FALSE(audio.loadClip(CLIPS, {1, 2, 3})) << "bytes that are no WAV load nothing";
    EXPECT_FALSE(audio.hasClip(CLIPS));
    audio.playOnce(CLIPS, 1.0f);  // no clip: silent, no failure
    audio.playOnce(3, 0.5f);
    // A volume above 1 is accepted and the clip still plays.
    audio.playOnce(4, 2.0f);
    EXPECT_TRUE(audio.isPlaying(3));
    EXPECT_TRUE(audio.isPlaying(4));
    audio.stop(3);
    EXPECT_FALSE(audio.isPlaying(3));
    EXPECT_TRUE(audio.isPlaying(4));
    audio.loopMusic(1, 0.4f);
    audio.loopMusic(2, 0.4f);  // the music source plays: unchanged
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_TRUE(audio.isPlaying(1));
    EXPECT_FALSE(audio.isPlaying(2));
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    // The music source is free again after stopMusic, so this call takes effect, and stopAll then
    // has both music and effect 4 to end.
    audio.loopMusic(2, 0.4f);
    audio.stopAll();
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_FALSE(audio.isPlaying(4));
}

}  // namespace
}  // namespace rpg
