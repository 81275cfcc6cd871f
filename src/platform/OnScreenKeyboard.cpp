/*
 * Lays out, hit-tests and paints a touch keyboard over the lower half of the frame and collects
 * the typed text in one string. rows() rebuilds the key table from the type and shift state on
 * every call, and keyRect() turns a row and column of it into pixels; touch handling and painting
 * both go through these two, so what is drawn is what is touched. After open(), filterPointer()
 * claims a touch that starts on the keyboard, presses its key on release and blanks the pointer's
 * touch state for the app. It and paint() need the same frame size to agree.
 */
#include "platform/OnScreenKeyboard.h"

#include <algorithm>

namespace rpg::platform {

namespace {
// The keyboard takes this share of the frame's height: a text line and four rows of keys.
constexpr float HEIGHT_SHARE = 0.5f;
// Must equal the number of rows rows() returns: the height is divided by ROWS + 1, the extra slot
// being the text line.
constexpr int ROWS = 4;
// Pixels trimmed from each side of a key, so neighbours stand 6 apart.
constexpr float GAP = 3;

const Rgba BACK{0.13f, 0.14f, 0.17f, 0.96f};
const Rgba LINE_BACK{0.95f, 0.95f, 0.93f, 1};
const Rgba KEY{0.33f, 0.35f, 0.40f, 1};
const Rgba KEY_SPECIAL{0.22f, 0.24f, 0.28f, 1};
const Rgba KEY_DOWN{0.55f, 0.60f, 0.70f, 1};
const Rgba KEY_DONE{0.18f, 0.52f, 0.30f, 1};
const Rgba LABEL{1, 1, 1, 1};
const Rgba TYPED{0.1f, 0.1f, 0.1f, 1};
const Rgba PLACEHOLDER{0.55f, 0.55f, 0.55f, 1};

using Kind = OnScreenKeyboard::KeyCap::Kind;

// Makes one key per byte, so the strings passed in must be ASCII.
std::vector<OnScreenKeyboard::KeyCap> charKeys(const std::string& chars) {
    std::vector<OnScreenKeyboard::KeyCap> out;
    for (char c : chars) out.push_back({Kind::Char, std::string(1, c), 1});
    return out;
}

// The last code point of a UTF-8 text goes.
void dropLast(std::string& text) {
    // Continuation bytes (10xxxxxx) are popped until a lead or ASCII byte has gone: for C3 A9, one
    // accented letter, A9 goes and the loop carries on, then C3 goes and ends it.
    while (!text.empty()) {
        const unsigned char c = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((c & 0xC0) != 0x80) break;
    }
}
}  // namespace

void OnScreenKeyboard::open(const ScreenKeyboardSettings& settings) {
    text_ = settings.text;
    placeholder_ = settings.placeholder;
    type_ = settings.type;
    secure_ = settings.secure;
    shifted_ = false;
    visible_ = true;
    // A touch still down from the last use is forgotten, so its release cannot press a key of the
    // new layout.
    capturing_ = false;
    pressedRow_ = pressedColumn_ = -1;
    status_ = ScreenKeyboardStatus::Visible;
}

void OnScreenKeyboard::setActive(bool active) {
    // The tick mark has already hidden the keyboard, so a later setActive(false) stops here and
    // the Done status survives.
    if (active == visible_) return;
    visible_ = active;
    capturing_ = false;
    if (active) {
        status_ = ScreenKeyboardStatus::Visible;
    } else if (status_ == ScreenKeyboardStatus::Visible) {
        // Put away by the app, not ended by the player.
        status_ = ScreenKeyboardStatus::LostFocus;
    }
}

// Shift swaps labels but never the number or width of the keys, so a remembered row and column
// stay on the same key when it changes.
std::vector<std::vector<OnScreenKeyboard::KeyCap>> OnScreenKeyboard::rows() const {
    std::vector<std::vector<KeyCap>> out;
    if (type_ == 2) {
        // Numbers and punctuation.
        out.push_back(charKeys("1234567890"));
        out.push_back(charKeys("-/:;()$&@\""));
        out.push_back(charKeys(".,?!'#%*+="));
    } else {
        out.push_back(charKeys("1234567890"));
        out.push_back(charKeys(shifted_ ? "QWERTYUIOP" : "qwertyuiop"));
        out.push_back(charKeys(shifted_ ? "ASDFGHJKL" : "asdfghjkl"));
    }
    // Backspace ends the third row of either layout, so three rows must be in place by now.
    out[2].push_back({Kind::Backspace, "\u232B", 1.5f});
    std::vector<KeyCap> last;
    if (type_ != 2) {
        last.push_back({Kind::Shift, "\u21E7", 1.5f});
        for (KeyCap& key : charKeys(shifted_ ? "ZXCVBNM" : "zxcvbnm")) last.push_back(key);
    }
    last.push_back({Kind::Char, ".", 1});
    last.push_back({Kind::Space, " ", type_ == 2 ? 5.0f : 2.0f});
    last.push_back({Kind::Char, "@", 1});
    last.push_back({Kind::Done, "\u2713", 1.5f});
    out.push_back(std::move(last));
    return out;
}

RectF OnScreenKeyboard::area(int frameWidth, int frameHeight) const {
    if (!visible_) return {};
    const float h = float(frameHeight) * HEIGHT_SHARE;
    return {0, float(frameHeight) - h, float(frameWidth), h};
}

RectF OnScreenKeyboard::keyRect(int row, int column, int frameWidth, int frameHeight) const {
    const RectF all = area(frameWidth, frameHeight);
    const float rowHeight = all.h / float(ROWS + 1);
    const auto keys = rows();
    if (row < 0 || row >= int(keys.size()) || column < 0 || column >= int(keys[size_t(row)].size())) return {};
    float units = 0;
    for (const KeyCap& key : keys[size_t(row)]) units += key.units;
    // A row narrower than 10.5 units keeps the common key width and is centred; a wider one
    // shrinks its keys to fit. In a frame 1050 wide, ten digits get 100 each and start at 25,
    // while the last letter row, 14 units, gets 75 each and starts at 0.
    const float unit = all.w / std::max(units, 10.5f);
    float x = (all.w - units * unit) / 2;
    for (int c = 0; c < column; ++c) x += keys[size_t(row)][size_t(c)].units * unit;
    const float w = keys[size_t(row)][size_t(column)].units * unit;
    // Slot 0 is the text line, so keys start one slot down: in a frame 600 high the area starts at
    // 300, a slot is 60, and row 0 begins at 300 + 60 + 3 = 363 and is 54 high.
    return {x + GAP, all.y + rowHeight * float(row + 1) + GAP, w - 2 * GAP, rowHeight - 2 * GAP};
}

// The far edges are exclusive, so a shared border goes to the key on the right or below. The text
// line and the margins beside a centred row give false and leave row and column untouched.
bool OnScreenKeyboard::keyAt(float x, float y, int frameWidth, int frameHeight, int& row, int& column) const {
    const auto keys = rows();
    for (int r = 0; r < int(keys.size()); ++r) {
        for (int c = 0; c < int(keys[size_t(r)].size()); ++c) {
            const RectF k = keyRect(r, c, frameWidth, frameHeight);
            // The gaps belong to the key beside them, so no touch between keys is lost.
            if (x >= k.x - GAP && x < k.x + k.w + GAP && y >= k.y - GAP && y < k.y + k.h + GAP) {
                row = r;
                column = c;
                return true;
            }
        }
    }
    return false;
}

std::optional<PointF> OnScreenKeyboard::keyCentre(const std::string& label, int frameWidth, int frameHeight) const {
    const auto keys = rows();
    for (int r = 0; r < int(keys.size()); ++r) {
        for (int c = 0; c < int(keys[size_t(r)].size()); ++c) {
            // Labels follow the shift state, so "A" is found only while shifted. With type 2 "@"
            // occurs twice and the upper one is returned; both type the same.
            if (keys[size_t(r)][size_t(c)].label != label) continue;
            const RectF k = keyRect(r, c, frameWidth, frameHeight);
            return PointF{k.x + k.w / 2, k.y + k.h / 2};
        }
    }
    return std::nullopt;
}

void OnScreenKeyboard::press(const KeyCap& key) {
    switch (key.kind) {
        case Kind::Char:
            text_ += key.label;
            // Shift lasts for one character key, digits included; space and backspace leave it on.
            shifted_ = false;
            break;
        case Kind::Space: text_ += ' '; break;
        case Kind::Backspace: dropLast(text_); break;
        case Kind::Shift: shifted_ = !shifted_; break;
        case Kind::Done:
            visible_ = false;
            status_ = ScreenKeyboardStatus::Done;
            break;
    }
}

void OnScreenKeyboard::filterPointer(PointerState& pointer, int frameWidth, int frameHeight) {
    if (!capturing_) {
        const RectF a = area(frameWidth, frameHeight);
        // Only a press can start a capture, so a touch that began above the keyboard and slides
        // onto it stays the app's.
        if (!visible_ || !pointer.downThisFrame || pointer.y < a.y || a.h <= 0) return;
        capturing_ = true;
        // A press on the text line or a margin is captured too, with -1 as its key, so it neither
        // types nor reaches the app.
        if (!keyAt(pointer.x, pointer.y, frameWidth, frameHeight, pressedRow_, pressedColumn_)) {
            pressedRow_ = pressedColumn_ = -1;
        }
    }
    // The whole touch is the keyboard's, from its press to its release.
    if (pointer.upThisFrame || !pointer.held) {
        // A touch that is no longer held counts as lifted even without its release event. The key
        // acts only if the lift is on the key that was pressed, so sliding away cancels it.
        int row = -1, column = -1;
        if (keyAt(pointer.x, pointer.y, frameWidth, frameHeight, row, column) && row == pressedRow_ &&
            column == pressedColumn_) {
            press(rows()[size_t(row)][size_t(column)]);
        }
        capturing_ = false;
        pressedRow_ = pressedColumn_ = -1;
    }
    // This also covers the frame of the release, so lifting from the tick mark does not reach the
    // app although the keyboard is hidden by then.
    pointer.downThisFrame = pointer.held = pointer.upThisFrame = false;
    pointer.touchActive = false;
}

void OnScreenKeyboard::paint(Renderer& renderer, int frameWidth, int frameHeight) {
    if (!visible_) return;
    // The font is asked for once, at the first paint. If that yields 0 it is not tried again, and
    // the keys are painted without labels or text.
    if (!fontTried_) {
        fontTried_ = true;
        font_ = renderer.openFont(fontResource_);
    }
    renderer.setTransform({});
    const RectF all = area(frameWidth, frameHeight);
    renderer.fillRect(all, BACK);
    const float rowHeight = all.h / float(ROWS + 1);
    const RectF line{GAP * 2, all.y + GAP, all.w - GAP * 4, rowHeight - 2 * GAP};
    renderer.fillRoundRect(line, 4, LINE_BACK);
    const bool empty = text_.empty();
    std::string shown = text_;
    if (secure_ && !empty) {
        size_t points = 0;
        // Counts the bytes that start a code point, giving one star per character rather than per
        // byte. The placeholder is never masked.
        for (char c : text_) points += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
        shown.assign(points, '*');
    }
    if (empty) shown = placeholder_;
    if (font_ != 0) {
        const TextStyle style{font_, empty ? PLACEHOLDER : TYPED, TextAlign::Left};
        // An empty string is measured as "M" to get a line height for the centring; its width is
        // then taken as 0.
        const auto size = renderer.measureText(shown.empty() ? "M" : shown, style);
        const float textH = size ? size->y : 0;
        // A text wider than its line shows its end, where the typing is.
        const float textW = size && !shown.empty() ? size->x : 0;
        const float x = std::min(line.x + 8, line.x + line.w - 8 - textW);
        renderer.pushClip({int(line.x), int(line.y), int(line.w), int(line.h)});
        // Inside the clip, positions count from the clip's corner, hence the subtraction of line.x
        // and the missing line.y.
        renderer.drawText(shown, {x - line.x, (line.h - textH) / 2, line.w, line.h}, style);
        renderer.popClip();
    }
    const auto keys = rows();
    for (int r = 0; r < int(keys.size()); ++r) {
        for (int c = 0; c < int(keys[size_t(r)].size()); ++c) {
            const KeyCap& key = keys[size_t(r)][size_t(c)];
            const RectF k = keyRect(r, c, frameWidth, frameHeight);
            Rgba colour = key.kind == Kind::Char ? KEY : key.kind == Kind::Done ? KEY_DONE : KEY_SPECIAL;
            // Later tests override earlier ones: a key being touched looks pressed whatever its
            // kind, and Shift looks pressed for as long as it is on.
            if (key.kind == Kind::Space) colour = KEY;
            if (key.kind == Kind::Shift && shifted_) colour = KEY_DOWN;
            if (capturing_ && r == pressedRow_ && c == pressedColumn_) colour = KEY_DOWN;
            renderer.fillRoundRect(k, 4, colour);
            if (font_ == 0 || key.kind == Kind::Space) continue;
            const TextStyle style{font_, LABEL, TextAlign::Centre};
            const auto size = renderer.measureText(key.label, style);
            const float labelH = size ? size->y : 0;
            renderer.drawText(key.label, {k.x, k.y + (k.h - labelH) / 2, k.w, k.h}, style);
        }
    }
}

}  // namespace rpg::platform
