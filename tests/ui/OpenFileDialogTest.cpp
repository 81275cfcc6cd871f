/*
 * Runs the open-file dialog in the headless client over a small folder tree on disk, and checks
 * what it lists, which folder it stands in and what it hands back. The fixture writes the tree
 * first, then opens the dialog on it, so the first listing already holds those files. Each answer
 * arrives through one callback that appends to a shared list: its length tells how often the
 * dialog answered, an empty entry means cancelled, and a chosen file gives an entry with its full
 * path. Keys, typed lines and taps all go through the client rather than calling the dialog
 * directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "support/ClientHarness.h"
#include "support/MediaFiles.h"
#include "support/Screenshots.h"
#include "support/TestFixture.h"
#include "support/UiHarnessSupport.h"
#include "text/UiText.h"
#include "ui/OpenFileDialog.h"
#include "ui/Screen.h"
#include "ui/TextField.h"

namespace rpg {
namespace {

namespace fs = std::filesystem;
using platform::Key;

// The open-file dialog driven by keys and taps in the headless client.
class OpenFileDialogTest : public test::PlainScreenClientTest {
protected:
    void SetUp() override {
        test::PlainScreenClientTest::SetUp();
        showPlainScreen();
        root = dataDir() / "my files";
        for (const char* folder : {"alpha", "beta dir"}) fs::create_directories(root / folder);
        // Each name covers a listing rule: an upper-case extension, one the first filter rejects,
        // a leading dot, and one picture inside each subfolder.
        for (const char* file : {"a.png", "B.PNG", "c.txt", ".hidden.png", "alpha/inner.png", "beta dir/deep.png"}) {
            test::writeBytes(root / file, {1});
        }
        dialog = OpenFileDialog::open("Choose a picture", root.string(),
                                      {FileType{"Pictures", {"png"}}, FileType{"All files", {"*"}}},
                                      [this](const std::vector<std::string>& paths) { results.push_back(paths); });
        client->tick();
    }
    void TearDown() override {
        dialog.reset();
        test::PlainScreenClientTest::TearDown();
    }

    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& e : dialog->entries) out.push_back(e.name);
        return out;
    }
    // Compares identity, so this is false both when no dialog is open and when another one has
    // taken its place.
    bool isOpen() const { return GameCanvas::currentDialog == dialog; }
    // Typing adds to what the field already holds; the tick gives the text a frame of its own
    // before Return submits it.
    void typeLine(const std::string& text) {
        client->typeText(text);
        client->tick();
        client->tapKey(Key::Return);
    }
    // A tap at a logical point; the harness runs at zoom 2, and the release reaches the
    // canvas after the frame's ticks, so one more tick sees it.
    void tapAt(int x, int y) {
        client->tap(float(x * 2), float(y * 2));
        client->tick();
    }
    // A tap in the middle of a row.
    void tapRow(int row) {
        // Rows count from 0, which is "..". The scroll offset is subtracted, so unscrolled, row 2
        // is tapped two and a half row heights below the list's top.
        tapAt(dialog->boxX + 30,
              dialog->listY + row * OpenFileDialog::ROW_HEIGHT - dialog->list.shownY + OpenFileDialog::ROW_HEIGHT / 2);
    }

    fs::path root;
    std::shared_ptr<OpenFileDialog> dialog;
    std::vector<std::vector<std::string>> results;
};

TEST_F(OpenFileDialogTest, ListsSubfoldersThenFilteredFilesAndSwitchesFilters) {
    ASSERT_TRUE(isOpen());
    EXPECT_EQ(dialog->folder, root);
    // a.png before B.PNG shows an order that ignores case, as plain byte order would put the
    // capital first.
    EXPECT_EQ(names(), (std::vector<std::string>{"..", "alpha", "beta dir", "a.png", "B.PNG"}));
    client->tapKey(Key::Right);
    // The second filter adds c.txt, yet .hidden.png stays out even here.
    EXPECT_EQ(names(), (std::vector<std::string>{"..", "alpha", "beta dir", "a.png", "B.PNG", "c.txt"}));
    client->tapKey(Key::Left);
    EXPECT_EQ(names().size(), 5u);
    // A tap on the filter line switches too.
    tapAt(dialog->boxX + 20, dialog->filterY + 5);
    EXPECT_EQ(dialog->filterIndex, 1u);

    // The selection starts at row 0, so three steps down pass the two folders and reach a.png at
    // index 3.
    for (int i = 0; i < 3; ++i) client->tapKey(Key::Down);
    EXPECT_EQ(dialog->pathField->getText(), "a.png");
    client->tick(3);
    const fs::path shot = dataDir() / "open-file-dialog.png";
    ASSERT_TRUE(client->writeScreenshot(shot.string()));
    test::keepScreenshot(shot);
    // Switching filters and moving the selection must not answer the caller.
    EXPECT_TRUE(results.empty());
}

TEST_F(OpenFileDialogTest, KeysEnterAFolderAndChooseAFile) {
    client->tapKey(Key::Down);
    EXPECT_EQ(dialog->selected, 1);
    client->tapKey(Key::Return);
    EXPECT_EQ(dialog->folder, root / "alpha");
    EXPECT_EQ(names(), (std::vector<std::string>{"..", "inner.png"}));
    client->tapKey(Key::Down);
    EXPECT_EQ(dialog->pathField->getText(), "inner.png") << "a chosen file stands in the field";
    client->tapKey(Key::Return);
    EXPECT_FALSE(isOpen());
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], std::vector<std::string>{(root / "alpha" / "inner.png").string()});
}

TEST_F(OpenFileDialogTest, AFolderWithNothingToShowSaysSo) {
    // Made after the dialog listed its folder, so it is reached by typing its name, which is
    // resolved against the current folder.
    fs::create_directories(root / "empty");
    test::writeBytes(root / "empty" / "notes.txt", {1});
    typeLine("empty");
    // The folder does hold a file, but the picture filter rejects it, so the notice depends on
    // what is shown and not on what exists.
    EXPECT_EQ(names(), std::vector<std::string>{".."});
    EXPECT_EQ(dialog->notice, OpenFileDialog::EMPTY_TEXT);
    client->tapKey(Key::Right);
    EXPECT_EQ(names(), (std::vector<std::string>{"..", "notes.txt"}));
    EXPECT_TRUE(dialog->notice.empty());
}

TEST_F(OpenFileDialogTest, UpAtTheParentRowLeavesTheFolder) {
    client->tapKey(Key::Up);
    EXPECT_EQ(dialog->selected, 0);
    client->tapKey(Key::Return);
    EXPECT_EQ(dialog->folder, root.parent_path());
    EXPECT_TRUE(results.empty());
}

TEST_F(OpenFileDialogTest, ATypedPathIsAcceptedWhereverItLeads) {
    typeLine("beta dir");
    EXPECT_EQ(dialog->folder, root / "beta dir");
    EXPECT_TRUE(dialog->pathField->getText().empty());
    typeLine("nothing here.png");
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(dialog->notice, OpenFileDialog::NOT_FOUND_TEXT);
    // The refused name is still in the field; without this the next line would be typed onto its
    // end.
    dialog->pathField->setText("");
    // A typed file need not pass the filter: the player named it.
    typeLine("../c.txt");
    EXPECT_FALSE(isOpen());
    ASSERT_EQ(results.size(), 1u);
    // The path comes back normalised: "../c.txt" typed in "beta dir" gives root/c.txt with no ".."
    // left in it.
    EXPECT_EQ(results[0], std::vector<std::string>{(root / "c.txt").string()});
}

TEST_F(OpenFileDialogTest, CancelGivesNoPathOnce) {
    // Selects a row first, to show that cancelling drops the selection and still answers with an
    // empty list.
    client->tapKey(Key::Down);
    client->tapKey(Key::F1);
    EXPECT_FALSE(isOpen());
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].empty());
    client->tick(3);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(OpenFileDialogTest, TapsEnterFoldersAndChooseFiles) {
    // A folder opens on its first tap, unlike a file, which needs a second one.
    tapRow(2);  // "beta dir"
    EXPECT_EQ(dialog->folder, root / "beta dir");
    EXPECT_EQ(names(), (std::vector<std::string>{"..", "deep.png"}));
    tapRow(1);
    EXPECT_TRUE(isOpen()) << "the first tap on a file chooses it";
    EXPECT_EQ(dialog->selected, 1);
    tapRow(1);
    EXPECT_FALSE(isOpen());
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], std::vector<std::string>{(root / "beta dir" / "deep.png").string()});
}

TEST_F(OpenFileDialogTest, TheCancelSoftKeyTakesATap) {
    // The left soft key's area at the bottom left of the screen.
    tapAt(Screen::softKeyWidth / 2, GameCanvas::screenHeight - Screen::softKeyHeight / 2);
    EXPECT_FALSE(isOpen());
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].empty());
}

}  // namespace
}  // namespace rpg
