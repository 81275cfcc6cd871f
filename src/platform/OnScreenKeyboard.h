#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Input.h"
#include "platform/Renderer.h"

namespace rpg::platform {

// The engine's own on-screen keyboard, standing in for a phone's when the client runs as the
// phone build on a computer. Like a phone's there is one: every open re-arms it with new
// settings and hands out the same keyboard. It covers the lower part of the frame, shows the
// text it holds above its keys (masked when secure), and takes the touches that start on it;
// the others reach the app. The tick mark ends the input (status Done) and hides it.
class OnScreenKeyboard final : public ScreenKeyboard {
public:
    // `fontResource`: the packaged font descriptor its labels are drawn with.
    explicit OnScreenKeyboard(std::string fontResource) : fontResource_(std::move(fontResource)) {}

    void open(const ScreenKeyboardSettings& settings);

    std::string text() const override { return text_; }
    void setText(const std::string& text) override { text_ = text; }
    ScreenKeyboardStatus status() const override { return status_; }
    void setActive(bool active) override;
    bool visible() const { return visible_; }

    // The keyboard's part of the frame, in frame pixels (empty while hidden).
    RectF area(int frameWidth, int frameHeight) const;
    // Takes the touches that start on the keyboard out of `pointer` (frame pixels), so the app
    // never sees them, and acts on the key a touch is lifted from.
    void filterPointer(PointerState& pointer, int frameWidth, int frameHeight);
    void paint(Renderer& renderer, int frameWidth, int frameHeight);

    // One key: what it types, or a special action.
    struct KeyCap {
        enum class Kind { Char, Backspace, Shift, Space, Done };
        Kind kind = Kind::Char;
        std::string label;  // UTF-8
        float units = 1;    // width in key widths
    };
    // The rows of keys for the keyboard's type and shift state.
    std::vector<std::vector<KeyCap>> rows() const;
    // The key under a frame point, as row and column; false when there is none.
    bool keyAt(float x, float y, int frameWidth, int frameHeight, int& row, int& column) const;
    // The centre of the first key with this label (a space for the space bar), in frame pixels.
    std::optional<PointF> keyCentre(const std::string& label, int frameWidth, int frameHeight) const;

private:
    RectF keyRect(int row, int column, int frameWidth, int frameHeight) const;
    void press(const KeyCap& key);

    std::string fontResource_;
    FontId font_ = 0;
    bool fontTried_ = false;
    std::string text_;
    std::string placeholder_;
    int type_ = 1;
    bool secure_ = false;
    bool shifted_ = false;
    bool visible_ = false;
    ScreenKeyboardStatus status_ = ScreenKeyboardStatus::Done;
    // The touch that started on the keyboard, and the key it went down on.
    bool capturing_ = false;
    int pressedRow_ = -1, pressedColumn_ = -1;
};

}  // namespace rpg::platform
