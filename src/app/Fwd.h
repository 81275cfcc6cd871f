#pragma once

#include <memory>

namespace rpg {

class Object;
class Main;
class Midlet;
class Display;
class ScreenMetrics;
class GameCanvas;
class Screen;
class Dialog;
class Menu;
class LocalStore;
class SystemUtil;
class FormatUtil;
class WrappedTextEntry;
class MessageDialog;
class InputDialog;
class NoticeBox;
class UiPainter;
class TextField;
class ChatInputBox;

using MainPtr = std::shared_ptr<Main>;
using MidletPtr = std::shared_ptr<Midlet>;
using DisplayPtr = std::shared_ptr<Display>;
using GameCanvasPtr = std::shared_ptr<GameCanvas>;
using ScreenPtr = std::shared_ptr<Screen>;
using DialogPtr = std::shared_ptr<Dialog>;
using WrappedTextEntryPtr = std::shared_ptr<WrappedTextEntry>;
using MenuPtr = std::shared_ptr<Menu>;
using MessageDialogPtr = std::shared_ptr<MessageDialog>;
using InputDialogPtr = std::shared_ptr<InputDialog>;
using UiPainterPtr = std::shared_ptr<UiPainter>;
using TextFieldPtr = std::shared_ptr<TextField>;

}  // namespace rpg
