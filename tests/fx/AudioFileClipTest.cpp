/*
 * Runs the SDL audio back end on small files written into the test's data directory. The first
 * test opens files directly through the device and plays one next to looping music. The second
 * drives an AudioSource, which is given no device and so depends on the current one being set
 * beforehand. The driver has to be chosen before either test constructs its device.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "fx/AudioSource.h"
#include "platform/SdlAudio.h"
#include "support/MediaFiles.h"
#include "support/TestFixture.h"

namespace rpg {
namespace {

namespace fs = std::filesystem;
using platform::AudioFormat;

// The engine's file source on SDL's dummy audio driver: a file opens in the format it is
// asked for, by its own path, and plays on a source of its own beside the game's music.
class AudioFileClipTest : public test::RpgTest {
protected:
    // SDL reads this variable when its audio is initialised, so it is set before a test body
    // constructs SdlAudio; the dummy driver needs no sound hardware.
    void SetUp() override {
        test::RpgTest::SetUp();
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
};

TEST_F(AudioFileClipTest, AFileOpensInItsFormatAndPlaysBesideTheMusic) {
    platform::SdlAudio audio;
    ASSERT_TRUE(audio.isOpen()) << audio.error();
    // The space, # and ? would have a special meaning in a URL; the clip has to open by the plain
    // path and report it unchanged.
    const fs::path song = dataDir() / "a folder #2" / "my song?.wav";
    test::writeBytes(song, test::tinyWav(22050));
    // Eight bytes that form no audio file, so neither the named format nor Unknown can open them.
    const fs::path noise = dataDir() / "noise.ogg";
    test::writeBytes(noise, {1, 2, 3, 4, 5, 6, 7, 8});

    // Unknown leaves the format to be found from the file, so the wave file opens as Wav and as
    // Unknown, but a wrong named format fails instead of falling back.
    const struct {
        fs::path path;
        AudioFormat format;
        bool opens;
    } cases[] = {
        {song, AudioFormat::Wav, true},
        {song, AudioFormat::Unknown, true},
        {song, AudioFormat::OggVorbis, false},
        {song, AudioFormat::Mpeg, false},
        {noise, AudioFormat::OggVorbis, false},
        {noise, AudioFormat::Unknown, false},
        {dataDir() / "missing.wav", AudioFormat::Wav, false},
    };
    for (const auto& c : cases) {
        std::string error;
        const platform::FileClipPtr clip = audio.openFileClip(c.path, c.format, error);
        EXPECT_EQ(clip != nullptr, c.opens) << c.path << " as " << int(c.format) << ": " << error;
        // A failed open reports itself twice, by a null clip and by a filled error; a successful
        // one leaves the error empty.
        EXPECT_EQ(error.empty(), c.opens) << c.path;
        if (clip) {
            EXPECT_EQ(clip->path(), c.path);
        }
    }

    std::string error;
    const platform::FileClipPtr clip = audio.openFileClip(song, AudioFormat::Wav, error);
    ASSERT_TRUE(clip) << error;
    // The music plays from a clip loaded under a number, the file from its own clip object, so
    // stopping one must not silence the other.
    ASSERT_TRUE(audio.loadClip(1, test::tinyWav()));
    audio.loopMusic(1, 0.5f);
    audio.playFileClip(clip, true);
    EXPECT_TRUE(audio.isFileClipPlaying());
    EXPECT_TRUE(audio.isMusicPlaying()) << "the game's music goes on";
    audio.stopMusic();
    EXPECT_TRUE(audio.isFileClipPlaying());
    audio.stopFileClip();
    EXPECT_FALSE(audio.isFileClipPlaying());
    // A clip still held when the device goes stays harmless.
    audio.playFileClip(clip, false);
}

TEST_F(AudioFileClipTest, TheSourceReplacesItsClipAndStopsWhatPlayed) {
    platform::SdlAudio audio;
    ASSERT_TRUE(audio.isOpen()) << audio.error();
    platform::Audio::setCurrent(&audio);
    const fs::path a = dataDir() / "a.wav", b = dataDir() / "b.wav";
    test::writeBytes(a, test::tinyWav(22050));
    test::writeBytes(b, test::tinyWav(22050));
    std::string error;
    AudioSource source;
    source.play();  // no clip: nothing
    EXPECT_FALSE(source.isPlaying());
    source.setClip(audio.openFileClip(a, AudioFormat::Wav, error));
    source.loop = true;
    source.play();
    EXPECT_TRUE(source.isPlaying());
    // Setting another clip stops the old one but does not start the new one; both the source and
    // the device are silent until play is called again.
    source.setClip(audio.openFileClip(b, AudioFormat::Wav, error));
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FALSE(audio.isFileClipPlaying());
    source.play();
    EXPECT_TRUE(audio.isFileClipPlaying());
    source.reset();
    EXPECT_FALSE(source.hasClip());
    EXPECT_FALSE(audio.isFileClipPlaying());
    // The device is a local of this test, so the static pointer is cleared before it would point
    // to a destroyed object.
    platform::Audio::setCurrent(nullptr);
}

}  // namespace
}  // namespace rpg
