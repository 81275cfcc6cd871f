#pragma once

#include <memory>

namespace rpg {

class SmallImageStore;

}  // namespace rpg
