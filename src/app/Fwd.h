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

using MainPtr = std::shared_ptr<Main>;
using MidletPtr = std::shared_ptr<Midlet>;
using DisplayPtr = std::shared_ptr<Display>;
using GameCanvasPtr = std::shared_ptr<GameCanvas>;
using ScreenPtr = std::shared_ptr<Screen>;
using DialogPtr = std::shared_ptr<Dialog>;
using MenuPtr = std::shared_ptr<Menu>;

}  // namespace rpg
