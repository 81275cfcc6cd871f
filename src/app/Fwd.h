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
class LocalStore;
class SystemUtil;
class FormatUtil;
class WrappedTextEntry;

using MainPtr = std::shared_ptr<Main>;
using MidletPtr = std::shared_ptr<Midlet>;
using DisplayPtr = std::shared_ptr<Display>;
using GameCanvasPtr = std::shared_ptr<GameCanvas>;
using ScreenPtr = std::shared_ptr<Screen>;
using DialogPtr = std::shared_ptr<Dialog>;
using WrappedTextEntryPtr = std::shared_ptr<WrappedTextEntry>;

}  // namespace rpg
