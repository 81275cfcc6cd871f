/*
 * Declares the UI classes and their shared pointer aliases, so that headers can pass them around
 * without including the full definitions. Code that uses a member still needs the class's own
 * header. InputDialogPtr is repeated in InputDialog.h, and both must name the same type.
 */
#pragma once

#include <memory>

namespace rpg {

class ActionListener;
class ChatKeyboard;
class ChatListener;
class Command;
class Dialog;
class Display;
class InputDialog;
class KeyCodeMap;
class MarqueeText;
class MessageDialog;
class NativeKeyboard;
class Screen;
class SmoothScroller;
class TextField;
class TextInputRouter;
class TouchScrollList;
class UiPainter;
class WrappedTextEntry;

using DisplayPtr = std::shared_ptr<Display>;
using ScreenPtr = std::shared_ptr<Screen>;
using DialogPtr = std::shared_ptr<Dialog>;
using WrappedTextEntryPtr = std::shared_ptr<WrappedTextEntry>;
using MessageDialogPtr = std::shared_ptr<MessageDialog>;
using InputDialogPtr = std::shared_ptr<InputDialog>;
using UiPainterPtr = std::shared_ptr<UiPainter>;
using TextFieldPtr = std::shared_ptr<TextField>;

}  // namespace rpg
