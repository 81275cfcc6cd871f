/*
 * Edits one line of text held as code points, and derives from it the string to show and the
 * scroll offset. Edits arrive as key codes, pasted text, the delete command or the text of the
 * platform keyboard, which update copies into the focused field on each tick. That copy is why
 * edits made here write their result back to the keyboard: otherwise the next update would undo
 * them. After a change the mask is rebuilt first and the scroll second, because scrolling measures
 * the shown string. The keyboard and the current field are statics shared by all fields.
 */
#include "ui/TextField.h"

#include <algorithm>

#include "ui/Command.h"
#include "ui/NativeKeyboard.h"
#include "ui/Screen.h"
#include "core/StaticReset.h"
#include "core/Utf8.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "net/Log.h"
#include "core/Hook.h"
#include "gfx/CanvasState.h"
#include "ui/InputState.h"
#include "ui/UiAssets.h"
#include "ui/UiHooks.h"

namespace rpg {

int32_t TextField::caretWidth = 1;
int32_t TextField::caretHeight = 1;
int32_t TextField::blinkPeriod = 5;
int32_t TextField::textMargin = 4;
bool TextField::hasFullKeyboard = true;
ImagePtr TextField::frameImage;
std::weak_ptr<TextField> TextField::currentField;
platform::ScreenKeyboardPtr TextField::nativeKeyboard;

namespace {
StaticReset textFieldReset(StartupRank::Application, &TextField::resetStatics);

constexpr int32_t CARET_COLOUR = 0x7A1125;
// Appended when measuring the text before the caret, so that trailing spaces count.
constexpr const char* MEASURE_MARKER = "|";
// The caret stays this far inside the right edge once the text is wider than the field.
constexpr int32_t CARET_RIGHT_MARGIN = 12;

// ASCII only: an accented letter is refused in the password and alphanumeric modes.
bool isAsciiLetterOrDigit(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}

int32_t widthIn(const GameFontPtr& font, const std::string& text) { return font ? font->stringWidth(text) : 0; }
}  // namespace

// Repeats the defaults of the definitions above, so a changed default has to be changed in both
// places.
void TextField::resetStatics() {
    caretWidth = 1;
    caretHeight = 1;
    blinkPeriod = 5;
    textMargin = 4;
    hasFullKeyboard = true;
    frameImage.reset();
    currentField.reset();
    nativeKeyboard.reset();
}

TextField::TextField() {
    // caretHeight is shared, so creating a field applies the present bar height to the existing
    // fields too.
    caretHeight = Screen::softKeyBarHeight + 1;
    if (!frameImage) frameImage = Image::loadImage(UiAssets::TEXT_FIELD_FRAME);
}

std::shared_ptr<TextField> TextField::create() {
    // The constructor is private, which rules out make_shared here. The command is added
    // afterwards because it needs a shared pointer to the field, which the constructor cannot
    // supply.
    std::shared_ptr<TextField> field(new TextField());
    field->deleteCommand = std::make_shared<Command>(DELETE_CAPTION, field, DELETE_ACTION, nullptr);
    return field;
}

void TextField::setKeyboardText(const std::string& text) {
    if (nativeKeyboard) nativeKeyboard->setText(text);
}

void TextField::keyPress(int32_t code) {
    if (code == -8 && callHook(UiHooks::isPC, false)) {
        // Held backspace repeats faster than ticks: one deletion per tick.
        if (backspaceGuard == 0) {
            // The guard stays up until update lowers it, so further codes of -8 before that are
            // swallowed.
            backspaceGuard = 1;
            deleteChar();
        }
        return;
    }
    if (code == 8 || code == -8) {
        deleteChar();
        return;
    }
    // Without a full keyboard printable codes are ignored, while the backspace codes above still
    // work.
    if (code >= 32 && hasFullKeyboard) insertChar(char32_t(code));
}

void TextField::insertChar(char32_t c) {
    // A number field takes every character as a text field does: whoever reads it checks the
    // number (the code dialog answers a text that is none).
    const bool filtered = inputMode == MODE_PASSWORD || inputMode == MODE_ALPHANUMERIC;
    // The limit counts code points, not UTF-8 bytes, so an accented letter uses up one place.
    if ((!filtered || isAsciiLetterOrDigit(c)) && int32_t(text_.size()) < maxLength) {
        text_.insert(size_t(caret_), 1, c);
        ++caret_;
        updateMask();
        updateScroll();
    }
    // A dropped character still puts the field's text back on the keyboard.
    setKeyboardText(getText());
}

void TextField::appendPasted(const std::string& text) {
    std::u32string merged = text_;
    const bool filtered = inputMode == MODE_PASSWORD || inputMode == MODE_ALPHANUMERIC;
    // Filtered characters are skipped without using up the limit: with one place left in an
    // alphanumeric field, pasting "-a" still adds the "a".
    for (const char32_t c : Utf8::decode(text)) {
        if (int32_t(merged.size()) >= maxLength) break;
        // Line breaks, tabs and other control characters have no place in a one-line field.
        if (c < 32 || c == 127) continue;
        if (filtered && !isAsciiLetterOrDigit(c)) continue;
        merged.push_back(c);
    }
    setText(Utf8::encode(merged));
    setKeyboardText(getText());
}

void TextField::deleteChar() {
    // The caret stands behind the character to be removed, so at 0 there is nothing to delete.
    if (caret_ <= 0 || text_.empty()) return;
    text_.erase(size_t(caret_ - 1), 1);
    --caret_;
    updateMask();
    updateScroll();
    setKeyboardText(getText());
}

void TextField::deleteLast() {
    if (caret_ <= 0 || text_.empty()) return;
    text_.pop_back();
    --caret_;
    updateMask();
    adjustScroll();
    setFocus(true);
    setKeyboardText("");
}

void TextField::clear() {
    text_.clear();
    setKeyboardText("");
    caret_ = 0;
    updateMask();
    updateScroll();
}

// Puts the caret at the end. Length and input mode are not checked here; appendPasted applies both
// before it calls this.
void TextField::setText(const OptText& text) {
    if (!text) return;
    text_ = Utf8::decode(*text);
    if (text_.empty()) NativeKeyboard::clear();
    updateMask();
    caret_ = int32_t(text_.size());
    adjustScroll();
}

std::string TextField::getText() const { return Utf8::encode(text_); }

void TextField::setInputMode(int32_t mode) {
    inputMode = mode;
    // A limit set earlier is lost here, so a caller with its own maxLength must set it after the
    // mode. Text already in the field is not filtered again.
    maxLength = DEFAULT_MAX_LENGTH;
    updateMask();
}

void TextField::updateMask() {
    if (inputMode == MODE_PASSWORD) {
        // One mask character per code point keeps the shown string in step with the caret index,
        // which shownWidth and paint rely on.
        shownText_.clear();
        for (size_t i = 0; i < text_.size(); ++i) shownText_ += MASK_CHARACTER;
    } else {
        shownText_ = getText();
    }
}

int32_t TextField::shownWidth(int32_t count) const {
    if (inputMode == MODE_PASSWORD) {
        std::string masks;
        for (int32_t i = 0; i < count; ++i) masks += MASK_CHARACTER;
        return widthIn(GameFont::font21, masks);
    }
    return widthIn(GameFont::font21, Utf8::encode(text_, size_t(std::max(count, 0))));
}

// Recomputes the offset from scratch. With width 100 and 150 pixels of text before the caret,
// scrollX becomes 100 - 150 - 12 = -62, which puts the caret at 88; text that fits gives a
// positive value, cut to 0.
void TextField::updateScroll() {
    const int32_t cx = shownWidth(caret_);
    const int32_t tw = widthIn(GameFont::font21, shownText_);
    scrollX = std::max(width - cx - CARET_RIGHT_MARGIN, width - tw - CARET_RIGHT_MARGIN);
    scrollX = std::min(scrollX, 0);
}

// Keeps the present offset unless it leaves a gap on the right or the caret out of view. With
// width 100 and scrollX -62, text shrunk to 130 ends at 68, below 83, so scrollX becomes -40; the
// caret at 90 is then past 88, which moves scrollX on to -48.
void TextField::adjustScroll() {
    const int32_t tw = widthIn(GameFont::font21, shownText_);
    if (scrollX < 0 && tw + scrollX < width - 4 - 13) scrollX = width - tw - 10;
    const int32_t cx = shownWidth(caret_);
    if (scrollX + cx <= 0) {
        scrollX = 40 - cx;
    } else if (scrollX + cx >= width - CARET_RIGHT_MARGIN) {
        scrollX = width - cx - 18;
    }
    // Zero or less by rule: an empty text takes the first branch above and would otherwise be
    // shifted 40 to the right.
    scrollX = std::min(scrollX, 0);
}

void TextField::setFocus(bool on) {
    if (on != isFocusedFlag) callHook(UiHooks::dropTypedKeys);
    isFocusedFlag = on;
    if (on) {
        // weak_from_this yields an empty pointer unless a shared_ptr owns the field, as it does
        // after create.
        currentField = weak_from_this();
    } else if (currentField.lock().get() == this) {
        currentField.reset();
    }
    auto current = currentField.lock();
    // With no hook installed the answer is false and no keyboard is opened.
    if (!current || !callHook(UiHooks::onMainThread, false)) return;
    const int32_t type = current->inputMode == MODE_NUMBER ? NativeKeyboard::TYPE_NUMBERS : NativeKeyboard::TYPE_LETTERS;
    const bool secure = current->inputMode == MODE_PASSWORD;
    nativeKeyboard = NativeKeyboard::open(current->getText(), type, false, false, secure, false, hint);
    if (!nativeKeyboard) return;
    nativeKeyboard->setText(current->getText());
    // Never the text itself: it may be a password or a private message.
    if (secure) {
        Log::info("keyboard opened for a password field");
    } else {
        Log::info("keyboard opened for a field of " + std::to_string(current->length()) + " characters");
    }
}

// Changes the focus without opening a keyboard; an open one just receives this field's text. On
// false, currentField is left alone, and the cleared flag is what stops the copying in update.
void TextField::setFocusQuiet(bool on) {
    if (on != isFocusedFlag) callHook(UiHooks::dropTypedKeys);
    isFocusedFlag = on;
    if (on) currentField = weak_from_this();
    setKeyboardText(getText());
}

void TextField::clearKeyboardText() { setKeyboardText(""); }

void TextField::update() {
    hasUpdated = true;
    if (callHook(UiHooks::isPC, false) && backspaceGuard > 0) --backspaceGuard;
    // The keyboard is shared, so both the flag and currentField must name this field before its
    // text is taken.
    if (nativeKeyboard && isFocusedFlag && currentField.lock().get() == this) {
        const std::string typed = nativeKeyboard->text();
        // Kept as the platform keyboards have always behaved: a long keyboard text is left
        // on the keyboard and not copied.
        if (int32_t(Utf8::decode(typed).size()) < KEYBOARD_COPY_LIMIT) setText(typed);
    }
    ++blinkTicks;
    if (caretHoldTicks > 0) --caretHoldTicks;
    if (InputState::pointerReleased) handlePointer();
}

void TextField::handlePointer() {
    // The clear area straddles the right edge: for x 10 and width 150 it runs from 140 to 180, and
    // the focusing area from 10 to 140. Clearing sets only the flag, so it opens no keyboard.
    if (InputState::isPointerIn(x + width - CLEAR_AREA_WIDTH, y, 2 * CLEAR_AREA_WIDTH, height)) {
        clear();
        isFocusedFlag = true;
    } else if (InputState::isPointerIn(x, y, width - CLEAR_AREA_WIDTH, height)) {
        setFocus(true);
    } else {
        setFocusQuiet(false);
    }
}

void TextField::perform(int32_t actionId, const ObjectPtr&) {
    if (actionId == DELETE_ACTION) deleteChar();
}

void TextField::paint(CanvasGraphics& g) {
    g.setClip(0, 0, CanvasState::screenWidth, CanvasState::screenHeight);
    const int32_t fontHeight = GameFont::font21 ? GameFont::font21->getHeight() : 0;
    paintFrame(g, isFocusedFlag, x, y - 1, width, height + 5, scrollX + textMargin + x + 1,
               y + (height - fontHeight) / 2 + 2, shownText_, hint);
    g.setClip(x + 3, y + 1, width - 4, height - 2);
    // The caret waits for the first update and then stays solid while caretHoldTicks lasts. After
    // that, a blinkPeriod of 5 shows it for 5 ticks out of 20: hidden for ticks 10 to 19, shown
    // for 20 to 24.
    if (isFocusedFlag && showCaret && hasUpdated &&
        (caretHoldTicks > 0 || (blinkTicks / blinkPeriod) % 4 == 0)) {
        std::string before;
        if (inputMode == MODE_PASSWORD) {
            for (int32_t i = 0; i < caret_; ++i) before += MASK_CHARACTER;
        } else {
            before = Utf8::encode(text_, size_t(caret_));
        }
        const int32_t cw = widthIn(GameFont::font21, before + MEASURE_MARKER) - widthIn(GameFont::font21, MEASURE_MARKER);
        g.setColor(CARET_COLOUR);
        g.fillRect(scrollX + textMargin + x + cw, y + (height - caretHeight) / 2 + 5, caretWidth, caretHeight);
    }
    callHook(UiHooks::resetView, false, g);
    if (!text_.empty() && InputState::isTouch) {
        g.drawImage(callHook(UiHooks::clearFieldImage, ImagePtr()), x + width - 13, y + height / 2 + 3,
                    CanvasGraphics::HCENTER | CanvasGraphics::VCENTER);
    }
}

void TextField::paintFrame(CanvasGraphics& g, bool focused, int32_t x, int32_t y, int32_t w, int32_t h, int32_t tx,
                           int32_t ty, const std::string& text, const std::string& hint) {
    // The focused pieces are the lower three of the strip, so they start at 3 * 27 = 81.
    const int32_t base = focused ? 3 * FRAME_PIECE_HEIGHT : 0;
    auto piece = [&](int32_t index, int32_t px) {
        g.drawRegion(frameImage, 0, base + index * FRAME_PIECE_HEIGHT, FRAME_PIECE_WIDTH, FRAME_PIECE_HEIGHT,
                     CanvasGraphics::TRANS_NONE, px, y, CanvasGraphics::TOP | CanvasGraphics::LEFT);
    };
    if (frameImage) {
        piece(0, x);
        piece(2, x + w - FRAME_PIECE_WIDTH);
        // This piece against the right cap closes what whole tiles leave open. At width 150 the
        // tiles at 29, 58 and 87 end at 116, and this one covers 92 to 121, where the cap starts.
        // A gap of 28 or less needs no other piece.
        piece(1, x + w - 2 * FRAME_PIECE_WIDTH);
        if (w - 2 * FRAME_PIECE_WIDTH > 28) {
            const int32_t count = (w - 2 * FRAME_PIECE_WIDTH) / FRAME_PIECE_WIDTH;
            for (int32_t i = 0; i < count; ++i) piece(1, x + FRAME_PIECE_WIDTH + i * FRAME_PIECE_WIDTH);
        }
    }
    // Scrolled text begins left of the field, so the clip has to cut it off at the frame's sides.
    g.setClip(x + 3, y + 1, w - 4, h);
    if (!text.empty()) {
        if (GameFont::font21) GameFont::font21->drawString(g, text, tx, ty, GameFont::ALIGN_LEFT);
    } else if (!hint.empty()) {
        const GameFontPtr& font = focused ? GameFont::font09 : GameFont::font10;
        if (font) font->drawString(g, hint, tx, ty, GameFont::ALIGN_LEFT);
    }
}

}  // namespace rpg
