/*
 * Lets the player walk through folders and hands the chosen path to a callback. Keys, taps and the
 * two commands end in select, which moves the choice and fills the path field, or in accept and
 * activate, which enter a folder or finish with a file. enterFolder and nextFilter rebuild the
 * rows through relist and then select one, so the selected index fits the new rows. finish is the
 * single way out, for a choice and for a cancel alike.
 */
#include "ui/OpenFileDialog.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "ui/Command.h"
#include "ui/Screen.h"
#include "ui/TextField.h"
#include "ui/UiPainter.h"
#include "core/Utf8.h"
#include "gfx/CanvasState.h"
#include "ui/InputState.h"

namespace rpg {

namespace fs = std::filesystem;

namespace {
// Compares the lowered names first, so upper and lower case sort together. Names equal but for
// case fall back to the exact text, which gives them a fixed order.
bool byName(const OpenFileDialog::Entry& a, const OpenFileDialog::Entry& b) {
    const std::string la = FileType::asciiLower(a.name), lb = FileType::asciiLower(b.name);
    return la != lb ? la < lb : a.name < b.name;
}

// Tries HOME, then the process's current folder, then the root; an empty HOME counts as unset.
fs::path homeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return fs::path(home);
    std::error_code ec;
    fs::path here = fs::current_path(ec);
    return ec ? fs::path("/") : here;
}

// The end of a text that does not fit, behind an ellipsis.
std::string fitTail(const GameFontPtr& font, const std::string& text, int32_t width) {
    if (!font || font->stringWidth(text) <= width) return text;
    // Cutting works on whole characters, since dropping single bytes could split a UTF-8 sequence.
    // If not even one character fits, the ellipsis stands alone.
    std::u32string chars = Utf8::decode(text);
    while (!chars.empty() && font->stringWidth("..." + Utf8::encode(chars)) > width) chars.erase(chars.begin());
    return "..." + Utf8::encode(chars);
}
}  // namespace

std::shared_ptr<OpenFileDialog> OpenFileDialog::open(const std::string& title, const std::string& startFolder,
                                                     std::vector<FileType> filters, Callback callback) {
    std::shared_ptr<OpenFileDialog> dialog(new OpenFileDialog());
    dialog->title = title;
    dialog->filters = std::move(filters);
    dialog->callback_ = std::move(callback);
    dialog->pathField = TextField::create();
    dialog->pathField->isFocusedFlag = true;
    const ActionListenerPtr self = dialog;
    dialog->leftCommand = std::make_shared<Command>(CANCEL_CAPTION, self, ACTION_CANCEL, nullptr);
    dialog->centreCommand = std::make_shared<Command>(OPEN_CAPTION, self, ACTION_OPEN, nullptr);
    dialog->rightCommand = dialog->pathField->deleteCommand;
    // The order matters: layout places the field made above and sets the list's box, which
    // enterFolder needs for its rows and scrolling. The dialog becomes current once it is filled.
    dialog->layout();
    dialog->enterFolder(startFolder.empty() ? homeFolder() : fs::path(startFolder));
    dialog->show();
    return dialog;
}

void OpenFileDialog::layout() {
    const int32_t w = CanvasState::screenWidth, h = CanvasState::screenHeight;
    boxX = std::min(8, w / 20);
    boxY = 4;
    boxWidth = w - 2 * boxX;
    boxHeight = h - Screen::softKeyHeight - 8;
    filterY = boxY + 4 + 2 * LINE_HEIGHT;
    listY = filterY + LINE_HEIGHT + 2;
    const int32_t fieldY = boxY + boxHeight - FIELD_HEIGHT - 4;
    noticeY = fieldY - LINE_HEIGHT;
    // On a screen 320 high with soft keys of 26, the field starts at 270, the notice at 257 and
    // the list at 49, which leaves the list 257 - 2 - 49 = 206. A very short screen still gets one
    // row.
    listHeight = std::max(ROW_HEIGHT, noticeY - 2 - listY);
    pathField->x = boxX + 6;
    pathField->y = fieldY;
    pathField->width = boxWidth - 12;
    pathField->height = FIELD_HEIGHT;
}

void OpenFileDialog::show() { InputState::currentDialog = shared_from_this(); }

void OpenFileDialog::enterFolder(const fs::path& path) {
    std::error_code ec;
    fs::path absolute = fs::absolute(path, ec);
    if (ec) absolute = path;
    absolute = absolute.lexically_normal();
    // Normalising "/a/b/." leaves "/a/b/", whose parent_path is "/a/b", so the parent row would
    // seem to stay in place. The trailing slash is therefore dropped, except at the root, which
    // has no file name either.
    if (absolute.has_filename() == false && absolute != absolute.root_path()) absolute = absolute.parent_path();
    folder = absolute;
    // Cleared before relist, which may set a notice of its own and shows the empty-folder text
    // just when none is set.
    notice.clear();
    list.reset();
    relist();
    select(0);
}

void OpenFileDialog::relist() {
    entries.clear();
    // Added before the folder is read, so the player can still leave one that cannot be read.
    if (folder != folder.root_path()) entries.push_back({PARENT_ROW, true});
    std::vector<Entry> folders, files;
    std::error_code ec;
    fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    if (ec) {
        notice = UNREADABLE_TEXT;
    } else {
        const FileType* filter = filters.empty() ? nullptr : &filters[std::min(filterIndex, filters.size() - 1)];
        for (; it != fs::directory_iterator(); it.increment(ec)) {
            // A read error part way ends the listing but keeps the entries found so far.
            if (ec) break;
            const std::string name = it->path().filename().string();
            // Hidden entries stay hidden, as in the player's own file manager.
            if (name.empty() || name[0] == '.') continue;
            // A separate error code, so an entry whose kind cannot be told is skipped without
            // ending the loop.
            std::error_code kind;
            if (it->is_directory(kind)) {
                folders.push_back({name, true});
            } else if (it->is_regular_file(kind) && (filter == nullptr || filter->admits(name))) {
                files.push_back({name, false});
            }
        }
    }
    std::sort(folders.begin(), folders.end(), byName);
    std::sort(files.begin(), files.end(), byName);
    entries.insert(entries.end(), folders.begin(), folders.end());
    entries.insert(entries.end(), files.begin(), files.end());
    list.setup(int32_t(entries.size()), ROW_HEIGHT, boxX + 4, listY, boxWidth - 8, listHeight, true, 1);
    // Tests the two groups rather than entries, which may hold the parent row.
    if (folders.empty() && files.empty() && notice.empty()) notice = EMPTY_TEXT;
}

void OpenFileDialog::nextFilter(int32_t step) {
    if (filters.size() < 2) return;
    const auto count = int32_t(filters.size());
    // Wraps both ways, as % keeps the sign: with three filters, index 0 and step -1 give (-1 + 3)
    // % 3 = 2.
    filterIndex = size_t(((int32_t(filterIndex) + step) % count + count) % count);
    notice.clear();
    relist();
    // Keeps the same row number where it still exists, not the same file. With no rows this passes
    // -1 or less, which select handles.
    select(std::min(selected, int32_t(entries.size()) - 1));
}

void OpenFileDialog::select(int32_t row) {
    if (entries.empty()) {
        selected = 0;
        return;
    }
    // The choice stops at the first and last rows; it does not wrap as the filters do.
    selected = std::clamp(row, 0, int32_t(entries.size()) - 1);
    const Entry& entry = entries[size_t(selected)];
    // A chosen file stands in the field, so the fire key opens it; a folder leaves it empty.
    pathField->setText(entry.folder ? std::string() : entry.name);
    keepSelectionInView();
}

void OpenFileDialog::keepSelectionInView() {
    const int32_t top = selected * ROW_HEIGHT;
    if (top < list.targetY) list.targetY = top;
    // Scrolls just far enough: in a list 206 high, row 20 spans 280 to 294, so from 0 the target
    // becomes 294 - 206 = 88.
    if (top + ROW_HEIGHT > list.targetY + listHeight) list.targetY = top + ROW_HEIGHT - listHeight;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires.
    list.targetY = std::clamp(list.targetY, 0, std::max(0, list.maxY));
}

void OpenFileDialog::accept() {
    std::string typed = pathField->getText();
    while (!typed.empty() && typed.back() == ' ') typed.pop_back();
    while (!typed.empty() && typed.front() == ' ') typed.erase(typed.begin());
    if (typed.empty()) {
        activate(selected);
        return;
    }
    fs::path path(typed);
    // "~/a.txt" drops two characters and joins "a.txt" to the home folder; a lone "~" joins an
    // empty text. The slash must go, since joining an absolute path would replace the home folder.
    // A form such as "~name" is left as typed.
    if (typed[0] == '~' && (typed.size() == 1 || typed[1] == '/')) path = homeFolder() / typed.substr(std::min<size_t>(2, typed.size()));
    // A relative path starts from the folder shown, not from the process's current folder.
    if (path.is_relative()) path = folder / path;
    path = path.lexically_normal();
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        enterFolder(path);
    } else if (fs::is_regular_file(path, ec)) {
        finish({path.string()});
    } else {
        notice = NOT_FOUND_TEXT;
    }
}

void OpenFileDialog::activate(int32_t row) {
    if (row < 0 || size_t(row) >= entries.size()) return;
    // A copy, because enterFolder rebuilds entries while this call is still running.
    const Entry entry = entries[size_t(row)];
    // A listed folder cannot be mistaken for this row, as relist skips names that begin with a
    // dot.
    if (entry.name == PARENT_ROW && entry.folder) {
        enterFolder(folder.parent_path());
    } else if (entry.folder) {
        enterFolder(folder / entry.name);
    } else {
        finish({(folder / entry.name).string()});
    }
}

void OpenFileDialog::cancel() { finish({}); }

void OpenFileDialog::finish(const std::vector<std::string>& paths) {
    // The dialog closes before the caller hears of it, so the caller may open another.
    std::shared_ptr<Dialog> self = shared_from_this();
    if (InputState::currentDialog == self) InputState::currentDialog.reset();
    // The callback is moved out before it runs, so it is called at most once even if finish is
    // reached again. The local pointer above keeps the dialog alive after currentDialog lets go of
    // it.
    Callback done = std::move(callback_);
    callback_ = nullptr;
    if (done) done(paths);
}

void OpenFileDialog::perform(int32_t actionId, const ObjectPtr&) {
    if (actionId == ACTION_CANCEL) cancel();
    else if (actionId == ACTION_OPEN) accept();
}

void OpenFileDialog::keyPress(int32_t keyCode) {
    switch (keyCode) {
        // The arrow codes from KeyCodeMap are used up here and do not reach the path field.
        case -1: select(selected - 1); return;
        case -2: select(selected + 1); return;
        case -3: nextFilter(-1); return;
        case -4: nextFilter(1); return;
        default: break;
    }
    pathField->keyPress(keyCode);
    Dialog::keyPress(keyCode);
}

void OpenFileDialog::update() {
    // Held for the whole update, since a tap may finish the dialog and drop the canvas's reference
    // to it.
    std::shared_ptr<Dialog> self = shared_from_this();
    pathField->update();
    pathField->isFocusedFlag = true;
    // A tap on the filter line switches to the next filter.
    if (InputState::pointerReleased && InputState::isPointerIn(boxX, filterY, boxWidth, LINE_HEIGHT)) {
        // Consumed, so later readers of this flag do not take the same tap again.
        InputState::pointerReleased = false;
        nextFilter(1);
    }
    const ScrollPick pick = list.updateTouch();
    list.updateMotion();
    // The index is checked against the current rows, which nextFilter may have rebuilt just above.
    if (pick.picked && pick.index >= 0 && size_t(pick.index) < entries.size()) {
        const Entry& entry = entries[size_t(pick.index)];
        if (entry.folder || pick.index == selected) {
            activate(pick.index);
        } else {
            select(pick.index);
        }
    }
    // The pick may have closed this dialog, and the callback may have opened another, so the base
    // update must not run for it.
    if (InputState::currentDialog != self) return;
    Dialog::update();
}

void OpenFileDialog::paint(CanvasGraphics& g) {
    g.translate(-g.getTranslateX(), -g.getTranslateY());
    g.setClip(0, 0, CanvasState::screenWidth, CanvasState::screenHeight);
    g.setColor(FILL);
    g.fillRect(boxX, boxY, boxWidth, boxHeight);
    g.setColor(BORDER);
    g.drawRect(boxX, boxY, boxWidth - 1, boxHeight - 1);
    const GameFontPtr font = UiPainter::mainFont();
    const int32_t textX = boxX + 6, textWidth = boxWidth - 12;
    if (font) {
        font->drawString(g, title, CanvasState::screenWidth / 2, boxY + 4, GameFont::ALIGN_CENTER);
        // Losing the front of a long path keeps the innermost folder readable.
        font->drawString(g, fitTail(font, folder.string(), textWidth), textX, boxY + 4 + LINE_HEIGHT,
                         GameFont::ALIGN_LEFT);
        if (!filters.empty()) {
            const FileType& filter = filters[std::min(filterIndex, filters.size() - 1)];
            const std::string arrows = filters.size() > 1 ? "< " + filter.caption() + " >" : filter.caption();
            font->drawString(g, arrows, textX, filterY, GameFont::ALIGN_LEFT);
        }
    }
    g.setColor(BORDER);
    g.drawRect(boxX + 3, listY - 1, boxWidth - 7, listHeight + 1);
    const CanvasGraphics::ClipState clip = g.saveClip();
    g.setClip(boxX + 4, listY, boxWidth - 8, listHeight);
    // Starts at the first row in sight: at shownY 30 that is row 30 / 14 = 2, drawn 2 pixels above
    // the list's top and cut by the clip. The max covers a negative scroll position.
    const int32_t first = std::max(0, list.shownY / ROW_HEIGHT);
    for (int32_t row = first; row < int32_t(entries.size()); ++row) {
        const int32_t y = listY + row * ROW_HEIGHT - list.shownY;
        if (y >= listY + listHeight) break;
        if (row == selected) {
            g.setColor(HIGHLIGHT);
            g.fillRect(boxX + 4, y, boxWidth - 8, ROW_HEIGHT);
        }
        const Entry& entry = entries[size_t(row)];
        const std::string shown = entry.folder && entry.name != PARENT_ROW ? entry.name + FOLDER_MARK : entry.name;
        if (font) font->drawString(g, fitTail(font, shown, textWidth - 6), textX + 2, y + 1, GameFont::ALIGN_LEFT);
    }
    // The notice and the field lie below the list, so its clip must be lifted before they are
    // drawn.
    g.restoreClip(clip);
    if (font && !notice.empty()) font->drawString(g, notice, textX, noticeY, GameFont::ALIGN_LEFT);
    pathField->paint(g);
    UiPainter::paintSoftKeys(g, leftCommand, centreCommand, rightCommand);
}

}  // namespace rpg
