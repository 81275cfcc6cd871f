#pragma once

#include <memory>

namespace rpg {

class SmallImageStore;
class SoundManager;

}  // namespace rpg
