/*
 * Checks the background picture and the music file that a player can choose from disk. A picture
 * is loaded at once and lands in MapBackground::customBackground, while a music load is only
 * started and needs passes of the routine runner before its clip reaches musicPlayer. Both can
 * begin at an OpenFileDialog, which does nothing until it is accepted or cancelled. A load that
 * fails leaves the earlier picture or clip in place and writes a log line. Sound is checked
 * through the recorded audio calls and their order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "app/Routine.h"
#include "assist/AssistFeatures.h"
#include "assist/AssistMediaTexts.h"
#include "gfx/Image.h"
#include "screens/MapBackground.h"
#include "net/Log.h"
#include "support/MediaFiles.h"
#include "support/TestFixture.h"
#include "ui/OpenFileDialog.h"
#include "ui/TextField.h"

namespace rpg {
namespace {

namespace fs = std::filesystem;
using platform::AudioCall;
using platform::AudioFormat;

class AssistMediaTest : public test::RpgTest {
protected:
    // Writes the bytes below the test's data folder and returns the full path. The folder name has
    // a space in it, so paths made here also test that.
    fs::path write(const std::string& name, const std::vector<uint8_t>& bytes) {
        const fs::path path = dataDir() / "chosen files" / name;
        test::writeBytes(path, bytes);
        return path;
    }
    // The content is a real one-coloured PNG of the given size; the tests tell pictures apart by
    // width and height.
    fs::path picture(const std::string& name, int w, int h) {
        return write(name, test::tinyPng(w, h, [](int, int) { return 0x336699FFu; }));
    }
    // The routine passes of a few frames.
    static void runFrames(int frames = 3) {
        // The tick is noted before the due routines run, so a routine waiting for the next frame
        // can go on in the same pass. The default of three passes is enough for a music load to
        // finish.
        for (int i = 0; i < frames; ++i) {
            RoutineRunner::noteTick();
            RoutineRunner::runDue();
        }
    }
    static std::shared_ptr<OpenFileDialog> openDialog() {
        // Null when no dialog is open or when it is of another kind, so callers check the result
        // before using it.
        return std::dynamic_pointer_cast<OpenFileDialog>(GameCanvas::currentDialog);
    }
    std::vector<std::string> fileCalls() {
        std::vector<std::string> out;
        for (const AudioCall& call : audio().calls()) {
            // This relies on the order of the enum: the file operations stand from OpenFile
            // onwards. An operation added behind them would appear in these lists too.
            if (call.op >= AudioCall::Op::OpenFile) out.push_back(call.str());
        }
        return out;
    }
};

TEST_F(AssistMediaTest, AudioFormatOfReadsTheExtensionInAnyCase) {
    // Only the last extension of the file name itself counts. "mp3" has no dot, ".ogg" is a name
    // that merely starts with one, the dot in "/music.mp3/tune" belongs to a folder, and
    // "x.ogg.txt" ends in txt.
    const struct {
        const char* path;
        AudioFormat format;
    } cases[] = {
        {"/music/song.mp3", AudioFormat::Mpeg},   {"/music/SONG.MP3", AudioFormat::Mpeg},
        {"/music/a b#c?.wav", AudioFormat::Wav},  {"/music/tune.WaV", AudioFormat::Wav},
        {"/music/x.ogg", AudioFormat::OggVorbis}, {"/music/x.flac", AudioFormat::Unknown},
        {"/music/mp3", AudioFormat::Unknown},     {"/music/.ogg", AudioFormat::Unknown},
        {"/music.mp3/tune", AudioFormat::Unknown}, {"", AudioFormat::Unknown},
        {"/music/x.ogg.txt", AudioFormat::Unknown},
    };
    for (const auto& c : cases) EXPECT_EQ(AssistFeatures::audioFormatOf(c.path), c.format) << c.path;
}

TEST_F(AssistMediaTest, APictureLoadsAndEveryRefusalKeepsTheOldOne) {
    ASSERT_TRUE(AssistFeatures::loadBackgroundPicture(picture("old.png", 3, 2).string()));
    // Compared as a pointer below, so even an equal picture loaded again would count as a change.
    const ImagePtr old = MapBackground::customBackground;
    ASSERT_TRUE(old);
    EXPECT_EQ(old->width(), 3);
    EXPECT_EQ(old->height(), 2);
    EXPECT_FALSE(AssistFeatures::customBackgroundOn) << "loading does not switch the picture on";

    // A PNG header that is whole but whose data is cut off: the decoder fails on it.
    std::vector<uint8_t> cut = test::tinyPng(8, 8, [](int x, int) { return x % 2 ? 0xFF0000FFu : 0x00FF00FFu; });
    // A PNG signature takes 8 bytes and the header chunk 25, so 40 bytes keep the 8 x 8 size
    // readable and break off inside the next chunk. The size check therefore passes, and it is the
    // decoder that refuses the file.
    cut.resize(40);
    // A JPEG header (start of image, one frame header) 5000 pixels wide.
    const std::vector<uint8_t> wideJpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0x00, 0x00, 0xFF, 0xC0, 0x00, 0x11,
                                           0x08, 0x00, 0x10, 0x13, 0x88, 0x03, 0x01, 0x22, 0x00};
    // A missing file and a folder give the same message, and so do too wide and too high; 4097 is
    // one past the largest side allowed. The wide JPEG has no picture data behind its header, so
    // its message shows that the size is judged before decoding.
    const struct {
        std::string name;
        fs::path path;
        const char* log;
    } refused[] = {
        {"text named png", write("notes.png", {'h', 'e', 'l', 'l', 'o'}), AssistMediaTexts::PICTURE_NOT_DECODED},
        {"cut-off PNG", write("cut.png", cut), AssistMediaTexts::PICTURE_NOT_DECODED},
        {"missing file", dataDir() / "nowhere.png", AssistMediaTexts::PICTURE_UNREADABLE},
        {"a folder", dataDir(), AssistMediaTexts::PICTURE_UNREADABLE},
        {"4097 wide", picture("wide.png", 4097, 1), AssistMediaTexts::PICTURE_TOO_WIDE},
        {"4097 high", picture("high.png", 1, 4097), AssistMediaTexts::PICTURE_TOO_WIDE},
        {"JPEG 5000 wide", write("wide.jpg", wideJpeg), AssistMediaTexts::PICTURE_TOO_WIDE},
    };
    for (const auto& c : refused) {
        clock().advance(1000);  // past the error log's lines-a-second budget
        // A new capture for each case, so a line logged for an earlier file cannot satisfy the
        // check.
        Log::Capture log;
        EXPECT_FALSE(AssistFeatures::loadBackgroundPicture(c.path.string())) << c.name;
        EXPECT_EQ(MapBackground::customBackground, old) << c.name;
        EXPECT_TRUE(log.contains(std::string(c.log) + c.path.string())) << c.name;
    }
    // A JPEG loads too (16 x 8, made by the platform's own encoder).
    const fs::path jpeg = fs::path(RPG_SOURCE_DIR) / "tests" / "data" / "two-colours.jpg";
    EXPECT_TRUE(AssistFeatures::loadBackgroundPicture(jpeg.string()));
    ASSERT_TRUE(MapBackground::customBackground);
    EXPECT_EQ(MapBackground::customBackground->width(), 16);
    EXPECT_EQ(MapBackground::customBackground->height(), 8);
    // The largest side allowed loads.
    EXPECT_TRUE(AssistFeatures::loadBackgroundPicture(picture("edge.png", 4096, 1).string()));
    EXPECT_EQ(MapBackground::customBackground->width(), 4096);
}

TEST_F(AssistMediaTest, AFileOver16MegabytesIsRefusedUnread) {
    ASSERT_TRUE(AssistFeatures::loadBackgroundPicture(picture("old.png", 2, 2).string()));
    const ImagePtr old = MapBackground::customBackground;
    // A real picture at its start, grown past the cap: the size on disk alone refuses it.
    const fs::path big = picture("big.png", 4, 4);
    // resize_file fills the added part with zero bytes. One byte over the cap is the smallest size
    // that must be refused.
    fs::resize_file(big, AssistFeatures::MAX_PICTURE_BYTES + 1);
    Log::Capture log;
    EXPECT_FALSE(AssistFeatures::loadBackgroundPicture(big.string()));
    EXPECT_EQ(MapBackground::customBackground, old);
    EXPECT_TRUE(log.contains(std::string(AssistMediaTexts::PICTURE_TOO_LARGE) + big.string()));
    // Exactly 16 MB is not over the cap: the picture before the padding loads.
    fs::resize_file(big, AssistFeatures::MAX_PICTURE_BYTES);
    EXPECT_TRUE(AssistFeatures::loadBackgroundPicture(big.string()));
    // The width of 4 proves that the new picture replaced the old one, which was 2 wide. The zero
    // bytes after the end of the PNG data do not disturb the decoder.
    EXPECT_EQ(MapBackground::customBackground->width(), 4);
}

TEST_F(AssistMediaTest, CancelledPicksChangeNothing) {
    ASSERT_TRUE(AssistFeatures::loadBackgroundPicture(picture("old.png", 2, 2).string()));
    const ImagePtr old = MapBackground::customBackground;
    AssistFeatures::pickBackgroundPicture();
    auto dialog = openDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->title, AssistMediaTexts::PICTURE_TITLE);
    // The second filter lets the player choose a file of any name, so the loader cannot count on
    // the extension.
    ASSERT_EQ(dialog->filters.size(), 2u);
    EXPECT_EQ(dialog->filters[0].caption(), "Pictures (png, jpg, jpeg)");
    EXPECT_EQ(dialog->filters[1].caption(), "All files (*)");
    dialog->cancel();
    EXPECT_FALSE(GameCanvas::currentDialog);
    EXPECT_EQ(MapBackground::customBackground, old);

    AssistFeatures::pickMusicFile();
    dialog = openDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->title, AssistMediaTexts::MUSIC_TITLE);
    EXPECT_EQ(dialog->filters[0].caption(), "Music (mp3, wav, ogg)");
    dialog->cancel();
    // Gives a load started by mistake the frames it would need to show itself, before the checks
    // that nothing ran and no file was opened.
    runFrames();
    EXPECT_EQ(RoutineRunner::runningCount(), 0u);
    EXPECT_TRUE(fileCalls().empty());
    EXPECT_FALSE(AssistFeatures::musicPlayer.hasClip());
}

TEST_F(AssistMediaTest, APickedPictureLoadsThroughTheDialog) {
    const fs::path chosen = picture("mine.png", 5, 4);
    AssistFeatures::pickBackgroundPicture();
    auto dialog = openDialog();
    ASSERT_TRUE(dialog);
    dialog->enterFolder(chosen.parent_path());
    // A bare name in the path field is looked up in the folder entered just before. accept() then
    // closes the dialog and loads the picture without any routine passes.
    dialog->pathField->setText("mine.png");
    dialog->accept();
    EXPECT_FALSE(GameCanvas::currentDialog);
    ASSERT_TRUE(MapBackground::customBackground);
    EXPECT_EQ(MapBackground::customBackground->width(), 5);
}

TEST_F(AssistMediaTest, AClipLoadsFromItsOwnPathAndPlaysOnlyWhileTheMusicIsOn) {
    // Spaces, '#' and '?' are ordinary letters of a path; as an address they would break it.
    const fs::path song = write("my song #1?.wav", test::tinyWav());
    AssistFeatures::startMusicLoad(song.string());
    runFrames();
    ASSERT_TRUE(AssistFeatures::musicPlayer.hasClip());
    EXPECT_EQ(AssistFeatures::musicPlayer.clip()->path(), song);
    EXPECT_TRUE(AssistFeatures::musicPlayer.loop);
    // Opening is the only call: a playFile here would mean that the load had started the music.
    EXPECT_EQ(fileCalls(), (std::vector<std::string>{"openFile my song #1?.wav"}));
    // The recorded call carries the audio format as a number in its index field.
    EXPECT_EQ(audio().callsOf(AudioCall::Op::OpenFile).at(0).index, int32_t(AudioFormat::Wav));
    EXPECT_FALSE(AssistFeatures::musicPlayer.isPlaying()) << "a load never starts the music";

    // Emptied so that the next list holds only what the two switches cause.
    audio().clear();
    AssistFeatures::toggleMusic();
    EXPECT_TRUE(AssistFeatures::musicOn);
    EXPECT_TRUE(AssistFeatures::musicPlayer.isPlaying());
    AssistFeatures::toggleMusic();
    EXPECT_FALSE(AssistFeatures::musicOn);
    EXPECT_FALSE(AssistFeatures::musicPlayer.isPlaying());
    EXPECT_EQ(fileCalls(), (std::vector<std::string>{"playFile my song #1?.wav loop", "stopFile"}));

    // With the music on, the next clip takes the source's place and stops the old one, but
    // does not start: only the music switch plays.
    AssistFeatures::toggleMusic();
    // These six bytes are enough to pass as a clip here, while the four of "noise.ogg" in a later
    // test are not.
    const fs::path next = write("next.ogg", {'O', 'g', 'g', 'S', 0, 2});
    audio().clear();
    AssistFeatures::startMusicLoad(next.string());
    runFrames();
    // The new file is opened before the old clip is stopped. That order is what lets a failed load
    // leave the old music playing.
    EXPECT_EQ(fileCalls(), (std::vector<std::string>{"openFile next.ogg", "stopFile"}));
    EXPECT_EQ(audio().callsOf(AudioCall::Op::OpenFile).at(0).index, int32_t(AudioFormat::OggVorbis));
    EXPECT_EQ(AssistFeatures::musicPlayer.clip()->path(), next);
    EXPECT_FALSE(AssistFeatures::musicPlayer.isPlaying()) << "a load never starts the music, even with it on";
    EXPECT_TRUE(AssistFeatures::musicOn);
    audio().clear();
    // The music is switched on but silent after the load, so the first switch turns it off without
    // a stopFile, and the second turns it on and plays the new clip.
    AssistFeatures::toggleMusic();
    AssistFeatures::toggleMusic();
    EXPECT_EQ(fileCalls(), (std::vector<std::string>{"playFile next.ogg loop"}));
}

TEST_F(AssistMediaTest, TheMusicSwitchWithoutAClipOnlyFlips) {
    AssistFeatures::toggleMusic();
    EXPECT_TRUE(AssistFeatures::musicOn);
    AssistFeatures::toggleMusic();
    EXPECT_FALSE(AssistFeatures::musicOn);
    // Without a clip nothing reaches the audio side, neither a play nor a stop.
    EXPECT_TRUE(fileCalls().empty());
}

TEST_F(AssistMediaTest, AFileThatDoesNotDecodeIsLoggedAndTheOldClipStays) {
    const fs::path good = write("good.wav", test::tinyWav());
    AssistFeatures::startMusicLoad(good.string());
    runFrames();
    const platform::FileClipPtr old = AssistFeatures::musicPlayer.clip();
    ASSERT_TRUE(old);
    // Starts the old clip, so that the loop below can tell whether a failed load interrupts it.
    AssistFeatures::toggleMusic();
    // A WAV named .mp3 is read as MPEG audio, as its name says, and does not decode so.
    const struct {
        std::string name;
        std::vector<uint8_t> bytes;
    } bad[] = {{"wave.mp3", test::tinyWav()}, {"noise.ogg", {1, 2, 3, 4}}, {"empty.wav", {}}};
    for (const auto& c : bad) {
        // Moves into a new second for each file, since the error log takes only so many lines a
        // second.
        clock().advance(1000);
        const fs::path path = write(c.name, c.bytes);
        Log::Capture log;
        audio().clear();
        AssistFeatures::startMusicLoad(path.string());
        runFrames();
        EXPECT_EQ(AssistFeatures::musicPlayer.clip(), old) << c.name;
        EXPECT_TRUE(AssistFeatures::musicPlayer.isPlaying()) << c.name << ": the old clip plays on";
        EXPECT_TRUE(log.contains(AssistMediaTexts::MUSIC_NOT_LOADED)) << c.name;
        EXPECT_TRUE(log.contains(path.string())) << c.name;
        // The file was tried, and no stopFile followed: the failure was found before the old clip
        // was touched.
        EXPECT_EQ(fileCalls(), std::vector<std::string>{"openFile " + c.name}) << c.name;
    }
    // A file that went away before its load.
    Log::Capture log;
    // This file is never written, so the load has nothing to open and must end in the same log
    // line with the old clip kept.
    AssistFeatures::startMusicLoad((dataDir() / "gone.wav").string());
    runFrames();
    EXPECT_EQ(AssistFeatures::musicPlayer.clip(), old);
    EXPECT_TRUE(log.contains(AssistMediaTexts::MUSIC_NOT_LOADED));
}

TEST_F(AssistMediaTest, TwoLoadsBothRunAndTheLaterSetsTheClip) {
    const fs::path first = write("first.wav", test::tinyWav());
    const fs::path second = write("second.wav", test::tinyWav());
    AssistFeatures::startMusicLoad(first.string());
    // Started before the first load has had a frame. It neither cancels nor replaces that load:
    // both files are opened in the order of their starts, so the second one sets the clip last.
    AssistFeatures::startMusicLoad(second.string());
    runFrames();
    EXPECT_EQ(fileCalls(), (std::vector<std::string>{"openFile first.wav", "openFile second.wav"}));
    ASSERT_TRUE(AssistFeatures::musicPlayer.hasClip());
    EXPECT_EQ(AssistFeatures::musicPlayer.clip()->path(), second);
}

}  // namespace
}  // namespace rpg
