#pragma once

#include <cstdint>
#include <string>

// Names of the effect layer's packaged resources, shared by the client and the art
// generator (tools/artgen) that makes them.
namespace rpg::FxAssets {

// A small image packaged with the client, drawn at zoom 4: the loader's name for an id.
inline std::string smallImageName(int32_t id) { return "/small/" + std::to_string(id); }

// The five atlas images, drawn for each zoom.
inline std::string atlasImageName(int32_t index) { return "/small/atlas" + std::to_string(index); }

}  // namespace rpg::FxAssets
