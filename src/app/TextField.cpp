/*
 * A one-line text input that edits an array of code points and paints a UTF-8 copy of it. Keys
 * come in through keyPress and the delete command through perform; both end in the same insert and
 * delete steps, which move the caret and then rebuild the shown text. The caret is an index in
 * code points, from 0 to the text's length, never a byte offset. update advances the blink and
 * backspace counters once per call, and paint reads them. The field that has focus is held weakly
 * in a static shared by all fields.
 */
#include "app/TextField.h"

#include "app/AppAssets.h"
#include "app/Command.h"
#include "app/GameCanvas.h"
#include "app/Main.h"
#include "app/Screen.h"
#include "app/StaticReset.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"

namespace rpg {

int32_t TextField::caretWidth = 1;
int32_t TextField::caretHeight = 1;
int32_t TextField::blinkPeriod = 5;
int32_t TextField::textMargin = 4;
bool TextField::hasFullKeyboard = true;
ImagePtr TextField::frameImage;
std::weak_ptr<TextField> TextField::currentField;

namespace {
StaticReset textFieldReset(StartupRank::Application, &TextField::resetStatics);

constexpr int32_t CARET_COLOUR = 0x7A1125;
// Appended when measuring the text before the caret, so that trailing spaces count.
constexpr const char* MEASURE_MARKER = "|";

// Malformed bytes become U+FFFD, one per byte, so a length limit still holds.
std::u32string decodeUtf8(const std::string& s) {
    std::u32string out;
    size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        // Number of continuation bytes that the lead byte announces; 4 marks a byte that cannot
        // start a sequence. For 0xE2, b >> 4 is 14, so two bytes must follow.
        const size_t extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : 4;
        // A sequence cut off by the end of the string is handled here too, before the loop below
        // could read past the end.
        if (extra == 4 || i + extra >= s.size()) {
            out += U'\uFFFD';
            ++i;
            continue;
        }
        // The shift leaves just the payload bits of the lead byte: masks 0x1F, 0x0F and 0x07 for
        // one, two and three following bytes. E2 82 AC starts with 2, then becomes 0x82 and
        // finally 0x20AC.
        char32_t c = extra == 0 ? b : char32_t(b & (0x3F >> extra));
        bool ok = true;
        for (size_t k = 1; k <= extra && ok; ++k) {
            const auto n = static_cast<unsigned char>(s[i + k]);
            ok = (n & 0xC0) == 0x80;
            c = (c << 6) | (n & 0x3F);
        }
        // Moves on by a single byte, so the bytes after a bad lead are looked at again: C3 41
        // gives U+FFFD and then 'A'.
        if (!ok) {
            out += U'\uFFFD';
            ++i;
            continue;
        }
        out += c;
        i += extra + 1;
    }
    return out;
}

// Encodes the first count code points; a count beyond the end stops at the end.
std::string encodeUtf8(const std::u32string& s, size_t count) {
    std::string out;
    for (size_t i = 0; i < count && i < s.size(); ++i) {
        const char32_t c = s[i];
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

bool isAsciiLetterOrDigit(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}

// Without a loaded font every width is 0, which puts the caret at the start of the text.
int32_t widthIn(const GameFontPtr& font, const std::string& text) { return font ? font->stringWidth(text) : 0; }
}  // namespace

void TextField::resetStatics() {
    caretWidth = 1;
    caretHeight = 1;
    blinkPeriod = 5;
    textMargin = 4;
    hasFullKeyboard = true;
    frameImage.reset();
    currentField.reset();
}

// caretHeight is static, so each new field sets it again for all fields from the current soft-key
// bar height. The frame image is shared as well and is loaded by the first field that finds it
// missing.
TextField::TextField() {
    caretHeight = Screen::softKeyBarHeight + 1;
    if (!frameImage) frameImage = Image::loadImage(AppAssets::TEXT_FIELD_FRAME);
}

// The delete command needs a shared_ptr to the field, which does not exist until the constructor
// has returned, so it is attached here.
std::shared_ptr<TextField> TextField::create() {
    std::shared_ptr<TextField> field(new TextField());
    field->deleteCommand = std::make_shared<Command>(DELETE_CAPTION, field, DELETE_ACTION, nullptr);
    return field;
}

void TextField::keyPress(int32_t code) {
    if (code == -8 && Main::isPC) {
        // Held backspace repeats faster than ticks: one deletion per tick.
        if (backspaceGuard == 0) {
            // update counts the guard back down to 0, which lets the next repeat through.
            backspaceGuard = 1;
            deleteChar();
        }
        return;
    }
    if (code == 8 || code == -8) {
        deleteChar();
        return;
    }
    // Codes below 32 that were not handled above are dropped, and so is all typing while
    // hasFullKeyboard is false.
    if (code >= 32 && hasFullKeyboard) insertChar(char32_t(code));
}

// Password and alphanumeric fields take ASCII letters and digits only. A refused or surplus
// character is dropped silently, with the caret left where it was.
void TextField::insertChar(char32_t c) {
    if ((inputMode == MODE_PASSWORD || inputMode == MODE_ALPHANUMERIC) && !isAsciiLetterOrDigit(c)) return;
    if (int32_t(text_.size()) >= maxLength) return;
    text_.insert(size_t(caret_), 1, c);
    ++caret_;
    updateMask();
    // TODO(toolkit-input): scroll so the caret stays visible; mirror into the platform keyboard.
}

void TextField::deleteChar() {
    if (caret_ <= 0 || text_.empty()) return;
    text_.erase(size_t(caret_ - 1), 1);
    --caret_;
    updateMask();
}

void TextField::clear() {
    text_.clear();
    caret_ = 0;
    scrollX = 0;
    updateMask();
}

// Puts the caret behind the last code point. The character filter and maxLength are applied in
// insertChar, not here.
void TextField::setText(const std::string& text) {
    text_ = decodeUtf8(text);
    caret_ = int32_t(text_.size());
    updateMask();
}

std::string TextField::getText() const { return encodeUtf8(text_, text_.size()); }

// Also puts maxLength back to its default, so a field with its own limit must set that after the
// mode. Text already entered is kept and shown in the new mode.
void TextField::setInputMode(int32_t mode) {
    inputMode = mode;
    maxLength = DEFAULT_MAX_LENGTH;
    updateMask();
}

// Must follow each change of text_ or inputMode, as paint draws shownText_ and not text_. A
// password shows one mask character per code point, not per byte.
void TextField::updateMask() {
    if (inputMode == MODE_PASSWORD) {
        shownText_.clear();
        for (size_t i = 0; i < text_.size(); ++i) shownText_ += MASK_CHARACTER;
    } else {
        shownText_ = encodeUtf8(text_, text_.size());
    }
}

void TextField::setFocus(bool on) {
    setFocusQuiet(on);
    if (!on) {
        auto current = currentField.lock();
        // Another field may have taken the focus already; its entry must survive this field losing
        // focus late.
        if (current.get() == this) currentField.reset();
    }
    // TODO(toolkit-input): open the platform keyboard on phones.
}

void TextField::setFocusQuiet(bool on) {
    // A key code left over from before the focus changed is dropped here. Repeating the same state
    // leaves it alone.
    if (on != isFocusedFlag) GameCanvas::lastKeyCode = 0;
    isFocusedFlag = on;
    // Losing focus does not touch currentField here; setFocus does that. The field that had focus
    // before keeps its own isFocusedFlag until it is told otherwise.
    if (on) currentField = weak_from_this();
}

void TextField::update() {
    hasUpdated = true;
    if (Main::isPC && backspaceGuard > 0) --backspaceGuard;
    ++blinkTicks;
    if (caretHoldTicks > 0) --caretHoldTicks;
    // TODO(toolkit-input): the platform keyboard's text and the pointer release.
}

void TextField::perform(int32_t actionId, const ObjectPtr&) {
    if (actionId == DELETE_ACTION) deleteChar();
}

void TextField::paint(CanvasGraphics& g) {
    g.setClip(0, 0, GameCanvas::screenWidth, GameCanvas::screenHeight);
    const int32_t fontHeight = GameFont::font21 ? GameFont::font21->getHeight() : 0;
    paintFrame(g, isFocusedFlag, x, y - 1, width, height + 5, scrollX + textMargin + x + 1,
               y + (height - fontHeight) / 2 + 2, shownText_, hint);
    g.setClip(x + 3, y + 1, width - 4, height - 2);
    // No caret before the first update. With a blinkPeriod of 5 it shows for ticks 0 to 4, hides
    // for 5 to 19 and shows again at 20; caretHoldTicks above 0 keeps it visible throughout.
    if (isFocusedFlag && showCaret && hasUpdated &&
        (caretHoldTicks > 0 || (blinkTicks / blinkPeriod) % 4 == 0)) {
        // The measured text has to be the drawn one, so a password is measured in mask characters.
        std::string before;
        if (inputMode == MODE_PASSWORD) {
            for (int32_t i = 0; i < caret_; ++i) before += MASK_CHARACTER;
        } else {
            before = encodeUtf8(text_, size_t(caret_));
        }
        // The marker's own width is taken off again, leaving the width of the text before the
        // caret.
        const int32_t cw = widthIn(GameFont::font21, before + MEASURE_MARKER) - widthIn(GameFont::font21, MEASURE_MARKER);
        g.setColor(CARET_COLOUR);
        g.fillRect(scrollX + textMargin + x + cw, y + (height - caretHeight) / 2 + 5, caretWidth, caretHeight);
    }
    if (GameCanvas::instance) GameCanvas::instance->resetView(g);
    // TODO(toolkit-input): the clear-field image of the touch layout.
}

void TextField::paintFrame(CanvasGraphics& g, bool focused, int32_t x, int32_t y, int32_t w, int32_t h, int32_t tx,
                           int32_t ty, const std::string& text, const std::string& hint) {
    // The frame image is a vertical strip of pieces: the first three for the plain state, the next
    // three for the focused one.
    const int32_t base = focused ? 3 * FRAME_PIECE_HEIGHT : 0;
    auto piece = [&](int32_t index, int32_t px) {
        g.drawRegion(frameImage, 0, base + index * FRAME_PIECE_HEIGHT, FRAME_PIECE_WIDTH, FRAME_PIECE_HEIGHT,
                     CanvasGraphics::TRANS_NONE, px, y, CanvasGraphics::TOP | CanvasGraphics::LEFT);
    };
    if (frameImage) {
        piece(0, x);
        piece(2, x + w - FRAME_PIECE_WIDTH);
        // This middle piece sits against the right end and covers the remainder that whole tiles
        // leave. If pieces were 10 wide and w 75, five tiles would reach from 10 to 60, and this
        // one would fill 55 to 65, where the right end begins.
        piece(1, x + w - 2 * FRAME_PIECE_WIDTH);
        // With an inner width of 28 or less, the one middle piece above is all that is drawn
        // between the ends.
        if (w - 2 * FRAME_PIECE_WIDTH > 28) {
            const int32_t count = (w - 2 * FRAME_PIECE_WIDTH) / FRAME_PIECE_WIDTH;
            for (int32_t i = 0; i < count; ++i) piece(1, x + FRAME_PIECE_WIDTH + i * FRAME_PIECE_WIDTH);
        }
    }
    g.setClip(x + 3, y + 1, w - 4, h);
    // The hint appears only while the text is empty, and its font depends on the focus.
    if (!text.empty()) {
        if (GameFont::font21) GameFont::font21->drawString(g, text, tx, ty, GameFont::ALIGN_LEFT);
    } else if (!hint.empty()) {
        const GameFontPtr& font = focused ? GameFont::font09 : GameFont::font10;
        if (font) font->drawString(g, hint, tx, ty, GameFont::ALIGN_LEFT);
    }
}

}  // namespace rpg
