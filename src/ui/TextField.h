#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/ActionListener.h"
#include "core/Object.h"
#include "gfx/Fwd.h"
#include "platform/Input.h"

namespace rpg {

class Command;

// The one-line text input of every form: a text with its caret at the end, typed
// characters appended, backspace, a length limit counted in characters (code points), input
// modes that filter what is typed, a password mask, horizontal scrolling that keeps the
// caret in view, a three-piece frame with a blinking caret, and on phones the platform's
// on-screen keyboard, whose text the field mirrors on every tick.
class TextField : public ActionListener, public std::enable_shared_from_this<TextField> {
public:
    static constexpr int32_t MODE_TEXT = 0;
    static constexpr int32_t MODE_NUMBER = 1;
    static constexpr int32_t MODE_PASSWORD = 2;
    static constexpr int32_t MODE_ALPHANUMERIC = 3;
    static constexpr int32_t DEFAULT_MAX_LENGTH = 500;
    static constexpr int32_t DELETE_ACTION = 1000;
    // A keyboard text this long or longer is no longer copied into the field.
    static constexpr int32_t KEYBOARD_COPY_LIMIT = 40;
    // Width of the clear area at the right end of the field (it reaches as far again past
    // the edge).
    static constexpr int32_t CLEAR_AREA_WIDTH = 20;
    // One piece of the frame strip: six pieces stacked, unfocused then focused.
    static constexpr int32_t FRAME_PIECE_WIDTH = 29;
    static constexpr int32_t FRAME_PIECE_HEIGHT = 27;
    static constexpr const char* MASK_CHARACTER = "*";
    static constexpr const char* DELETE_CAPTION = "Delete";

    static int32_t caretWidth;
    static int32_t caretHeight;
    static int32_t blinkPeriod;
    static int32_t textMargin;
    static bool hasFullKeyboard;
    static ImagePtr frameImage;
    // The field focused last (the one a platform keyboard belongs to).
    static std::weak_ptr<TextField> currentField;
    // The platform keyboard last opened for a field; null on the desktop.
    static platform::ScreenKeyboardPtr nativeKeyboard;

    bool isFocusedFlag = false;
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t maxLength = DEFAULT_MAX_LENGTH;
    int32_t inputMode = MODE_TEXT;
    int32_t scrollX = 0;
    int32_t blinkTicks = 0;
    int32_t caretHoldTicks = 10;
    std::string hint;
    // The title the Windows-phone platform keyboard shows over this field.
    std::string keyboardTitle;
    bool showCaret = true;
    bool hasUpdated = false;
    int32_t backspaceGuard = 0;

    // Builds the field with its delete command (create keeps the command's listener alive
    // as long as the field is).
    static std::shared_ptr<TextField> create();

    void keyPress(int32_t code);
    void insertChar(char32_t c);
    // A pasted text at the end of the field: what the field's input mode would not take is
    // left out, and the length limit holds.
    void appendPasted(const std::string& text);
    void deleteChar();
    void deleteLast();
    void clear();
    // An absent text leaves the field as it is.
    void setText(const OptText& text);
    std::string getText() const;
    const std::string& shownText() const { return shownText_; }
    int32_t caret() const { return caret_; }
    // Characters (code points) of the text.
    int32_t length() const { return int32_t(text_.size()); }
    void setInputMode(int32_t mode);
    void setFocus(bool on);
    void setFocusQuiet(bool on);
    bool isFocused() const { return isFocusedFlag; }
    void update();
    void paint(CanvasGraphics& g);
    void clearKeyboardText();
    void perform(int32_t actionId, const ObjectPtr& param) override;

    std::shared_ptr<Command> deleteCommand;

    static void paintFrame(CanvasGraphics& g, bool focused, int32_t x, int32_t y, int32_t w, int32_t h, int32_t tx,
                           int32_t ty, const std::string& text, const std::string& hint);
    static void resetStatics();

private:
    TextField();
    void updateMask();
    void updateScroll();
    void adjustScroll();
    void handlePointer();
    // Width in font21 of the first `count` characters of the shown text.
    int32_t shownWidth(int32_t count) const;
    static void setKeyboardText(const std::string& text);

    std::u32string text_;
    std::string shownText_;
    int32_t caret_ = 0;
};

using TextFieldPtr = std::shared_ptr<TextField>;

}  // namespace rpg
