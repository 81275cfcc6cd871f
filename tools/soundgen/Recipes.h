#pragma once

#include <functional>
#include <vector>

#include "Synth.h"

namespace soundgen {

// The recipe of every clip, by the audio player's clip index (music first, then effects).
std::vector<std::function<Clip()>> recipes();

}  // namespace soundgen
