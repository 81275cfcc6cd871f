// The rows of the contents the frame itself serves: the headers it draws for the main
// panel's bag tab and the types that are never opened; and the frame's own action, the
// close button's hide.
#include <iterator>

#include "model/Character.h"
#include "panel/PanelActionTable.h"
#include "panel/PanelContentTable.h"
#include "panel/SidePanel.h"

namespace rpg {

namespace {

// Types 5, 6 and 27 are never opened: their header band stays empty and keys do nothing.
void nothingPainted(SidePanel&, CanvasGraphics&) {}
void noKeys(SidePanel&) {}

constexpr int32_t ANY = PanelContentTable::ANY_TAB;

const PanelContentRow rows[] = {
    {5, ANY, &nothingPainted, &nothingPainted, nullptr, &noKeys, nullptr, "never opened"},
    {6, ANY, &nothingPainted, &nothingPainted, nullptr, &noKeys, nullptr, "never opened"},
    {27, ANY, &nothingPainted, &nothingPainted, nullptr, &noKeys, nullptr, "never opened"},
};

void hide(SidePanel& panel, const ObjectPtr&) { panel.hide(); }

const PanelActionRow actions[] = {
    {SidePanel::ACTION_HIDE, &hide, "the close button: hide"},
};

}  // namespace

PanelContentRowSpan framePanelContents() { return {rows, std::size(rows)}; }

PanelActionRowSpan framePanelActions() { return {actions, std::size(actions)}; }

}  // namespace rpg
