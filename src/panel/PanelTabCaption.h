// The caption of a side-panel tab laid inside its box: the tab names come as one or two
// lines, and a line wider than the box would run over its neighbours.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gfx/GameFont.h"

namespace rpg::PanelTabCaption {

// How many lines a tab box holds.
inline constexpr size_t MAX_LINES = 2;
// How much narrower than its tab a caption's lines are: the box is the tab's width less one,
// and its rim takes one pixel on each side.
inline constexpr int32_t BOX_INSET = 3;
// The mark that ends a word cut to fit.
inline constexpr const char* CUT_MARK = ".";

// The lines to draw for the caption `first` / `second` (an empty second means one line) in
// `font` inside `width` pixels: the lines as given when they fit; else the words laid again
// over at most two lines; a word that still does not fit is cut and ends with the mark.
std::vector<std::string> fit(GameFont& font, const std::string& first, const std::string& second, int32_t width);

// One line in `font` inside `width` pixels: as given when it fits, else cut and ended with
// the mark.
std::string cut(GameFont& font, const std::string& line, int32_t width);

}  // namespace rpg::PanelTabCaption
