// The combine window of an NPC in the side panel (content type 12): the bag items the
// player put in, in the order placed, and the row that sends them to be combined; the own
// inventory beside it (a second panel, or tab 1 on narrow screens). The server answers
// with the combine animation (CombineAnimation.cpp).
#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "assist/AssistFeatures.h"
#include "assist/WorkerLoopTexts.h"
#include "model/Character.h"
#include "model/Npc.h"
#include "net/Log.h"
#include "requests/RequestService.h"
#include "panel/PanelActionTable.h"
#include "panel/PanelContentTable.h"
#include "panel/PanelItemDraw.h"
#include "panel/SidePanel.h"
#include "screens/GameScreen.h"
#include "text/UiText.h"
#include "ui/Command.h"
#include "screens/Menu.h"
#include "screens/NoticeBox.h"

namespace rpg {

using namespace panelitems;

namespace {
using G = CanvasGraphics;

// Shows the items chosen for combining, with one button row beneath them, and answers keys, taps
// and popup choices on that list. The tables near the end tie the panel's paint, header, fire, key
// and setup calls to the methods here, and the popup's action ids to the put-in and take-out
// handlers. Those handlers change combineItems of the main panel and then rebuild its rows, so
// that row count, scroll limit and selection follow the list. An item's index is also its row, and
// the row equal to the list size is the button.
constexpr int32_t ROW_HEIGHT = 24;
constexpr int32_t HELP_LINE_STEP = 14;
// Image id the header falls back on when no NPC of the map has the template in animationNpc.
constexpr int32_t NO_NPC_PORTRAIT = 1410;
constexpr int32_t ACTION_TAKE_OUT = 6001;
// The assist's combine target for the item (while its combine loop is on).
constexpr int32_t ACTION_COMBINE_COUNT = 8010;

}  // namespace

// The tab names go into tabNameTable before setType, and the list setup is picked by tabIndex as
// it stands afterwards. When two panels fit, the bag tab is left out because the second panel
// shows the bag.
void SidePanel::openCombine() {
    contentType = CONTENT_COMBINE;
    const bool fits = twoPanelsFit();
    tabNamesType12 = fits ? TabSet{tabCaption(UiText::panelTabD)}
                          : TabSet{tabCaption(UiText::panelTabD), tabCaption(UiText::panelTabB)};
    tabNameTable[CONTENT_COMBINE] = tabNamesType12;
    setType(0);
    if (tabIndex == 0) setupCombineList();
    if (tabIndex == 1) setupInventoryList(true);
    if (fits) openSecondInventoryPanel();
    animationMode = -1;
    panelInputEnabled = true;
}

// Must run after each change of combineItems. The extra row is the button: 3 items give 4 rows and
// 96 pixels of content, from which the scroll limit is worked out. The selection goes back to its
// start value, so a chosen row does not outlive a change.
void SidePanel::setupCombineList() {
    const int32_t n = combineItems.size();
    rowCount = n + 1;
    rowHeight = ROW_HEIGHT;
    maxScroll = fittingMaxScroll((n + 1) * ROW_HEIGHT, contentHeight);
    fitStoredScroll();
    selectedRow = startSelection();
}

void SidePanel::paintCombineList(CanvasGraphics& g) {
    g.setClip(contentX, contentY, contentWidth, contentHeight);
    // Rows are placed as if unscrolled and shifted by this translation. Both ways out undo it,
    // otherwise the drawing that follows would be shifted too.
    g.translate(0, -scrollOffset);
    const int32_t n = combineItems.size();
    const int32_t centre = contentX + contentWidth / 2;
    if (n == 0) {
        if (combineHelpLines) {
            const std::vector<std::string>& lines = *combineHelpLines;
            // Centres the block of help lines: 4 lines in a height of 200 start at 100 - 28 + 5 =
            // 77 below contentY and follow at steps of 14.
            const int32_t top = contentY + contentHeight / 2 - (int32_t(lines.size()) * HELP_LINE_STEP) / 2 + 5;
            for (size_t i = 0; i < lines.size(); ++i) {
                text(g, 5, lines[i], centre, top + HELP_LINE_STEP * int32_t(i), GameFont::ALIGN_CENTER);
            }
        }
        g.translate(0, scrollOffset);
        return;
    }
    const int32_t radius = panelStyle == 1 ? 5 : 0;
    // Runs up to and including n, because row n is the button.
    for (int32_t i = 0; i <= n; ++i) {
        const int32_t y = contentY + i * rowHeight;
        if (!inView(y, scrollOffset, contentY, contentHeight, rowHeight)) continue;
        const int32_t h = rowHeight - 1;
        const bool selected = i == selectedRow;
        if (i < n) {
            fillBox(g, selected ? BAND_SELECTED : BAND_OTHER, contentX + 36, y, contentWidth - 36, h, radius);
            const ItemPtr& item = combineItems.elementRef(i);
            const int32_t base = selected ? CELL_SELECTED : CELL_OTHER;
            // A null entry still gets its band and cell in the base colours, so the rows below it
            // keep their places.
            fillBox(g, item ? itemRowCellColour(*item, base) : base, contentX, y, 34, h, radius);
            if (item) paintItemRow(g, *item, contentX, contentX + 41, y, h, false);
            continue;
        }
        if (!GameCanvas::isTouch && selected) fillBox(g, BAND_SELECTED, contentX, y, contentWidth, rowHeight + 1, radius);
        // On touch screens the button looks pressed only after navigateCombine has set the state
        // to 1; elsewhere being selected is enough.
        const bool pressed = selected && (combineButtonState == 1 || !GameCanvas::isTouch);
        g.drawImage(pressed ? GameScreen::wideButtonPressedImage : GameScreen::wideButtonImage, centre, y + h / 2 + 1,
                    G::HCENTER | G::VCENTER);
        text(g, pressed ? 6 : 5, UiText::combineButtonCaption, centre, y + h / 2 - 4, GameFont::ALIGN_CENTER);
    }
    g.translate(0, scrollOffset);
    paintScrollArrows(g);
}

void SidePanel::paintCombineHeader(CanvasGraphics& g) {
    // The portrait of the combining NPC: the last of the map with that template.
    int32_t portrait = NO_NPC_PORTRAIT;
    for (int32_t i = 0; i < GameScreen::npcs.size(); ++i) {
        const NpcPtr& npc = GameScreen::npcs.elementRef(i);
        if (npc && npc->templateId() == animationNpc) portrait = npc->portraitId;
    }
    SmallImageStore::drawSmallImage(g, portrait, panelX + 25, HEADER_HEIGHT, G::TRANS_NONE, G::BOTTOM | G::HCENTER);
    // Without header lines the portrait stands alone.
    if (!combineHeaderLines) return;
    const std::vector<std::string>& lines = *combineHeaderLines;
    for (size_t i = 0; i < lines.size(); ++i) {
        // Centres the text in the room to the right of the portrait: with a panelWidth of 176 the
        // centre lies 63 + 45 = 108 from panelX.
        text(g, 18, lines[i], panelX + (panelWidth - 50) / 2 + 45, 5 + HELP_LINE_STEP * int32_t(i), GameFont::ALIGN_CENTER);
    }
}

// The row decides what happens: an item row opens its popup menu, row n sends the whole list. With
// an empty list the button would be row 0, and the early return keeps an empty request from being
// sent.
void SidePanel::fireCombineRow() {
    if (tabIndex == 1) {
        fireInventoryRow();
        return;
    }
    const int32_t n = combineItems.size();
    if (selectedRow == -1 || n == 0) return;
    if (selectedRow == n) {
        // Button state and selection are reset before sending, so the button is no longer drawn
        // pressed while the wait notice is up.
        combineButtonState = -1;
        selectedRow = startSelection();
        NoticeBox::showWait();
        // A copy of the item pointers in list order goes into the request; combineItems itself is
        // left as it is here.
        std::vector<ItemPtr> items;
        for (int32_t i = 0; i < n; ++i) items.push_back(combineItems.elementRef(i));
        RequestService::getInstance().combine(1, items);
        return;
    }
    popupItem = mainPanel()->combineItems.elementAt(selectedRow);
    if (!popupItem) {
        infoPopup = nullptr;
        return;
    }
    ObjectVector<CommandPtr> commands;
    commands.addElement(std::make_shared<Command>(UiText::combineTakeOutCaption, selfPtr(), ACTION_TAKE_OUT, popupItem));
    if (AssistFeatures::comboLoopOn) {
        commands.addElement(std::make_shared<Command>(WorkerLoopTexts::COMBINE_COUNT_CAPTION, selfPtr(),
                                                      ACTION_COMBINE_COUNT, popupItem));
    }
    // Opens the menu at the lower edge of the chosen row: for row 2 at height 24 and a scroll of
    // 10 that is contentY + 24 + 48 - 10 = contentY + 62.
    if (GameCanvas::menu) GameCanvas::menu->startAt(commands, panelX, contentY + rowHeight + rowHeight * selectedRow - scrollOffset);
    showItemInfo(popupItem);
}

// navigateList runs first, so the test below sees the row that was just chosen. On the bag tab
// nothing more is done, as there is no combine button there.
void SidePanel::navigateCombine() {
    navigateList();
    if (tabIndex != 0) return;
    combineButtonState = -1;
    if (selectedRow == combineItems.size() && GameCanvas::pointerReleased) {
        // The pressed button shows until the row fires.
        GameCanvas::pointerReleased = false;
        combineButtonState = 1;
    }
}

namespace {

// The combine list shown again after a change; while the combine loop is on, its item is
// the one just put in (none after a take-out).
void refreshCombine(const ItemPtr& chosen) {
    // The row fields belong to the panel and not to a tab. Rebuilding them while the bag tab is
    // open would give the bag the row count of this list.
    const SidePanelPtr main = SidePanel::mainPanel();
    if (main->tabIndex == 0) main->setupCombineList();
    if (AssistFeatures::comboLoopOn) AssistFeatures::comboItem = chosen;
}

// The mark and the place in the list change together: marked is set here and cleared in takeOut. A
// parameter that yields no item changes nothing.
void putIn(SidePanel&, const ObjectPtr& param) {
    const ItemPtr item = itemParam(param, "put in");
    if (!item) return;
    item->marked = true;
    SidePanel::mainPanel()->combineItems.addElement(item);
    refreshCombine(item);
}

void takeOut(SidePanel&, const ObjectPtr& param) {
    const ItemPtr item = itemParam(param, "take out");
    if (!item) return;
    item->marked = false;
    SidePanel::mainPanel()->combineItems.removeElement(item);
    refreshCombine(nullptr);
}

// The tables hold plain function pointers, so these small functions pass each call on to the
// method of the panel they are given.
void paintList(SidePanel& panel, CanvasGraphics& g) { panel.paintCombineList(g); }
void header(SidePanel& panel, CanvasGraphics& g) { panel.paintCombineHeader(g); }
void paintBag(SidePanel& panel, CanvasGraphics& g) { panel.paintInventory(g); }
void fire(SidePanel& panel) { panel.fireCombineRow(); }
void keys(SidePanel& panel) { panel.navigateCombine(); }
void setup(SidePanel& panel) { panel.setupCombineList(); }
void bagSetup(SidePanel& panel) { panel.setupInventoryList(true); }

// The item is only checked for being there; it is not handed on to the text input.
void askCombineCount(SidePanel& panel, const ObjectPtr& param) {
    if (!itemParam(param, "combine count")) return;
    panel.openTextInput(SidePanel::COMBINE_COUNT_TITLE, SidePanel::COUNT_INPUT_HINT);
}

// Both tabs share fire and keys, since those methods look at tabIndex themselves. Tab 1 has no
// header function of its own.
const PanelContentRow rows[] = {
    {SidePanel::CONTENT_COMBINE, 0, &paintList, &header, &fire, &keys, &setup, "the combine list"},
    {SidePanel::CONTENT_COMBINE, 1, &paintBag, nullptr, &fire, &keys, &bagSetup, "the combine: the own inventory beside it"},
};

// The put-in id is declared by SidePanel, so other panel code can offer it; the other two ids are
// used by the popup built in fireCombineRow.
const PanelActionRow actions[] = {
    {SidePanel::ACTION_COMBINE_ADD, &putIn, "put a bag item into the combine list"},
    {ACTION_TAKE_OUT, &takeOut, "take an item out of the combine list"},
    {ACTION_COMBINE_COUNT, &askCombineCount, "the assist's combine target for a combine list item"},
};

}  // namespace

// The spans point into arrays that live as long as the program, so callers may keep them.
PanelContentRowSpan combinePanelContents() { return {rows, std::size(rows)}; }
PanelActionRowSpan combinePanelActions() { return {actions, std::size(actions)}; }

}  // namespace rpg
