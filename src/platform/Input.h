#pragma once

#include <memory>
#include <string>

namespace rpg::platform {

// Keys the engine reports; the client maps the ones it knows and ignores the rest.
enum class Key {
    Unknown = 0,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    Space, Minus, Period, At, Equals, Tab, Return, Backspace, Escape,
    Up, Down, Left, Right,
    F1, F2, F3,
    // Either Control key; it types nothing and only modifies the keys pressed with it.
    Control,
    // Either Shift key; the same (Shift with Tab goes back through a form's fields).
    Shift,
};

// Pointer state of one frame, in physical pixels with the origin at the top left.
struct PointerState {
    bool mousePresent = false;
    bool touchActive = false;
    float x = 0;
    float y = 0;
    bool downThisFrame = false;  // the primary button went down in this frame
    bool held = false;           // the primary button is down
    bool upThisFrame = false;    // the primary button went up in this frame
    // Wheel axis of this frame: one notch away from the user is 0.1.
    float wheel = 0;
};

// An event of the GUI pass: a repaint, a key going down or up, or typed text.
struct GuiEvent {
    enum class Type { Repaint, KeyDown, KeyUp, TextInput };
    Type type = Type::Repaint;
    Key key = Key::Unknown;
    // UTF-8. TextInput: the text typed without a key of its own (an input method, a
    // composed accent). KeyDown: what that key typed, with its shift and layout applied;
    // empty when it typed nothing.
    std::string text;
};

// The phone's on-screen keyboard, as the platform reports it.
enum class ScreenKeyboardStatus { Visible, Done, Canceled, LostFocus };

struct ScreenKeyboardSettings {
    std::string text;
    // 1 ASCII letters, 2 numbers and punctuation.
    int type = 1;
    bool autocorrect = false;
    bool multiline = false;
    bool secure = false;
    bool alert = false;
    std::string placeholder;
};

class ScreenKeyboard {
public:
    virtual ~ScreenKeyboard() = default;
    virtual std::string text() const = 0;
    virtual void setText(const std::string& text) = 0;
    virtual ScreenKeyboardStatus status() const = 0;
    // Shows (true) or hides the keyboard.
    virtual void setActive(bool active) = 0;
};

using ScreenKeyboardPtr = std::shared_ptr<ScreenKeyboard>;

}  // namespace rpg::platform
