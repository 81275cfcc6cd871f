#pragma once

#include <memory>

namespace rpg {

class CanvasGraphics;
using CanvasGraphicsPtr = std::shared_ptr<CanvasGraphics>;

}  // namespace rpg
