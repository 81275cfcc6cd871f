/*
 * Lets headers name these classes and their shared pointers without including the full
 * definitions.
 */
#pragma once

#include <memory>

namespace rpg {

class Main;
class Midlet;
class GameCanvas;
class GameSession;

using MainPtr = std::shared_ptr<Main>;
using MidletPtr = std::shared_ptr<Midlet>;
using GameCanvasPtr = std::shared_ptr<GameCanvas>;

}  // namespace rpg
