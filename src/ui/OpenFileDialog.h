#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/ActionListener.h"
#include "ui/Dialog.h"
#include "ui/FileType.h"
#include "ui/TouchScrollList.h"

namespace rpg {

class TextField;

// The desktop's open-file dialog: a title, the folder shown, the filter in force, a scroll
// list of the folder's subfolders and of its files that pass the filter, and a field where
// a path can be typed. Up and down move the choice, left and right switch the filter, the
// fire key (or the centre command) opens the typed path or the chosen row, the left soft
// key cancels. A tap on a folder enters it; a tap on a file chooses it, a second tap opens
// it. The caller's callback gets the chosen paths, empty when cancelled, on the main thread
// once the dialog has closed.
//
// It reads nothing but the folder listings the player walks through: the path it hands on
// is the one the player chose or typed, and only a file that exists.
class OpenFileDialog : public Dialog, public ActionListener {
public:
    using Callback = std::function<void(const std::vector<std::string>&)>;

    static constexpr int32_t ROW_HEIGHT = 14;
    static constexpr int32_t LINE_HEIGHT = 13;
    static constexpr int32_t FIELD_HEIGHT = 16;
    static constexpr int32_t ACTION_CANCEL = 1;
    static constexpr int32_t ACTION_OPEN = 2;
    static constexpr const char* CANCEL_CAPTION = "Cancel";
    static constexpr const char* OPEN_CAPTION = "Open";
    static constexpr const char* PARENT_ROW = "..";
    static constexpr const char* FOLDER_MARK = "/";
    static constexpr const char* NOT_FOUND_TEXT = "No such file or folder";
    static constexpr const char* UNREADABLE_TEXT = "This folder cannot be read";
    static constexpr const char* EMPTY_TEXT = "Nothing here";
    static constexpr int32_t FILL = 0xF0E6C3;
    static constexpr int32_t BORDER = 0x8E855B;
    static constexpr int32_t HIGHLIGHT = 0xDFD08F;
    static constexpr int32_t TEXT_COLOUR = 0x3A2A10;

    struct Entry {
        std::string name;
        bool folder = false;
    };

    // Builds the dialog on `startFolder` (the empty text: the player's home folder) and
    // makes it the canvas's dialog.
    static std::shared_ptr<OpenFileDialog> open(const std::string& title, const std::string& startFolder,
                                                std::vector<FileType> filters, Callback callback);

    std::string title;
    std::filesystem::path folder;
    std::vector<FileType> filters;
    size_t filterIndex = 0;
    // The parent row first (none at the root), then the subfolders, then the files that
    // pass the filter, each group by name.
    std::vector<Entry> entries;
    int32_t selected = 0;
    // A line under the list about what went wrong, empty when nothing did.
    std::string notice;
    std::shared_ptr<TextField> pathField;
    TouchScrollList list;

    void enterFolder(const std::filesystem::path& path);
    void nextFilter(int32_t step);
    void select(int32_t row);
    // The typed path when there is one, else the chosen row.
    void accept();
    void activate(int32_t row);
    void cancel();

    void show() override;
    void paint(CanvasGraphics& g) override;
    void keyPress(int32_t keyCode) override;
    void update() override;
    void perform(int32_t actionId, const ObjectPtr& param) override;

    // Layout, in logical pixels.
    int32_t boxX = 0, boxY = 0, boxWidth = 0, boxHeight = 0;
    int32_t filterY = 0, listY = 0, listHeight = 0, noticeY = 0;

private:
    OpenFileDialog() = default;
    void layout();
    void relist();
    void keepSelectionInView();
    void finish(const std::vector<std::string>& paths);

    Callback callback_;
};

}  // namespace rpg
