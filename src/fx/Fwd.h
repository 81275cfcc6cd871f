/*
 * Forward declarations and shared-pointer aliases, so headers can name effect types without
 * including them.
 */
#pragma once

#include <memory>

namespace rpg {

class SmallImageStore;

class Effect;
class FrameImage;
class Info;
using EffectPtr = std::shared_ptr<Effect>;
using FrameImagePtr = std::shared_ptr<FrameImage>;
using InfoPtr = std::shared_ptr<Info>;

}  // namespace rpg
