// The assist settings page (content 26): its rows paint, count and act through the assist
// layer's settings page; the frame's keys, header and scrolling are the panel's own.
#include <iterator>

#include "assist/AssistSettingsPanel.h"
#include "panel/PanelContentTable.h"
#include "panel/SidePanel.h"

namespace rpg {

namespace {
void paintPage(SidePanel& p, CanvasGraphics& g) { AssistSettingsPanel::paintTab(p, g); }
void choosePageRow(SidePanel& p) { AssistSettingsPanel::rowChosen(p); }
void countPageRows(SidePanel& p) { AssistSettingsPanel::recount(p); }

const PanelContentRow rows[] = {
    {SidePanel::CONTENT_ASSIST, PanelContentTable::ANY_TAB, &paintPage, nullptr, &choosePageRow, nullptr,
     &countPageRows, "the assist settings page"},
};
}  // namespace

PanelContentRowSpan assistSettingsPanelContents() { return {rows, std::size(rows)}; }

}  // namespace rpg
