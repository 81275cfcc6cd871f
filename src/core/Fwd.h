#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace rpg {

// Signed bytes, as bodies, keys and stored values travel.
using ByteArray = std::vector<int8_t>;

class Object;
class Fault;
class StaticReset;
class RandomSource;
class IntMath;

using ObjectPtr = std::shared_ptr<Object>;

}  // namespace rpg
