/*
 * Names the drawing classes and shared pointer types without needing their full definitions.
 */
#pragma once

#include <memory>

namespace rpg {

class CanvasGraphics;
class GameFont;
class Image;
class ScreenMetrics;
using CanvasGraphicsPtr = std::shared_ptr<CanvasGraphics>;
using GameFontPtr = std::shared_ptr<GameFont>;
using ImagePtr = std::shared_ptr<Image>;

}  // namespace rpg
