#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <memory>
#include <string>

#include "core/ObjectVector.h"

namespace rpg {

class CanvasGraphics;
class Character;
class Command;
class SidePanel;

// What the panel's server-filled lists share: the row colours, a row's two fills beside
// its icon box, the list setup that keeps scroll and selection within the rows, and the
// command menu under a row.
namespace PanelListRows {

inline constexpr int32_t ROW_FILL = 0xE7DFD2;
inline constexpr int32_t SELECTED_ROW_FILL = 0xF9FF4A;
inline constexpr int32_t ICON_FILL = 0x987B55;
inline constexpr int32_t SELECTED_ICON_FILL = 0x919600;
inline constexpr int32_t ICON_BOX = 24;

// A text in the font of a style (nothing while the fonts are not made).
void text(CanvasGraphics& g, int32_t style, const std::string& s, int32_t x, int32_t y, int32_t align);
// The row's text part from `textGap` on and its icon box, each in its selected or plain fill.
void paintRowBoxes(SidePanel& p, CanvasGraphics& g, int32_t y, bool selected, int32_t textGap);
// `size` rows: the scroll limit, the stored scroll fitted, the selection cut to the last
// row, no slide.
void setupRows(SidePanel& p, int32_t size);
// The rows a bubble's figure (a player's or a member's) stands in at its top left: the text
// starts under them, where the figure covers none of it.
inline constexpr const char* FIGURE_ROWS = "\n\n\n";
// The info bubble beside the panel with the text, showing the character or the standing
// figure of the three part ids (head, body, legs); no item, no icon.
void showPopup(SidePanel& p, const std::string& text, const std::shared_ptr<Character>& character,
               const std::optional<std::array<int32_t, 3>>& bodyParts);
// The command menu on the line under the row.
void openRowMenu(SidePanel& p, const ObjectVector<std::shared_ptr<Command>>& commands, int32_t row);

}  // namespace PanelListRows

}  // namespace rpg
