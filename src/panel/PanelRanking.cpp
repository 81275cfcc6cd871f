// The ranking list (content 15) and the server item list (content 18), both sent by the
// server as one message. Only the ranking's visible rows are drawn, so its paint costs the
// same for any length of list.
#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

#include "app/GameCanvas.h"
#include "fx/SmallImageStore.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "model/Character.h"
#include "model/Item.h"
#include "model/ItemOption.h"
#include "model/ItemTemplate.h"
#include "app/GameSession.h"
#include "requests/RequestService.h"
#include "panel/PanelActionTable.h"
#include "panel/PanelContentTable.h"
#include "panel/PanelListRows.h"
#include "panel/RankingEntry.h"
#include "panel/SidePanel.h"
#include "screens/NpcDialog.h"
#include "text/UiText.h"
#include "ui/Command.h"
#include "screens/Menu.h"

namespace rpg {

namespace {
using G = CanvasGraphics;

using namespace PanelListRows;

// Must equal the rowHeight set in openRankingList: visibleRows picks the rows by this value, while
// the paint places them by rowHeight. If only one changed, rows in view would be left out or
// hidden ones drawn.
constexpr int32_t PITCH = 24;
// Options that are drawn as stars elsewhere show no text line here.
constexpr int32_t STAR_LEVEL_OPTION = 102;
constexpr int32_t STAR_SLOTS_OPTION = 107;
constexpr const char* SCORE_SEPARATOR = "";
constexpr const char* POPUP_NAME = "Name: ";
constexpr const char* POPUP_SCORE = "\n";
constexpr const char* POPUP_RIGHT = "\n";
constexpr const char* POPUP_EXTRA = "\n";

void paintRanking(SidePanel& p, CanvasGraphics& g) { p.paintRankingList(g); }
void fireRanking(SidePanel& p) { p.fireRankingRow(); }
void paintServerItems(SidePanel& p, CanvasGraphics& g) { p.paintServerItemList(g); }
void fireServerItems(SidePanel& p) { p.fireServerItemRow(); }

constexpr int32_t ANY = PanelContentTable::ANY_TAB;

const PanelContentRow rows[] = {
    {SidePanel::CONTENT_RANKING, ANY, &paintRanking, nullptr, &fireRanking, nullptr, nullptr, "the ranking list"},
    {SidePanel::CONTENT_SERVER_ITEMS, ANY, &paintServerItems, nullptr, &fireServerItems, nullptr, nullptr,
     "the server item list"},
};

// A parameter that is not a ranking entry, null included, sends nothing.
void rankingChoice(SidePanel&, const ObjectPtr& param) {
    if (const auto entry = std::dynamic_pointer_cast<RankingEntry>(param)) {
        RequestService::getInstance().sendPanelValue118(entry->playerId);
    }
}

// The menu command carries no row, so the choice is the panel's selectedRow at the moment the
// command runs, not the one at which the menu opened. It is read before the panel is closed.
void serverItemChoice(SidePanel& panel, const ObjectPtr&) {
    RequestService::getInstance().sendPanelChoice103(1, panel.selectedRow);
    SidePanel::mainPanel()->close();
}

void serverItemQuit(SidePanel&, const ObjectPtr&) { GameSession::getInstance()->close(); }

const PanelActionRow actions[] = {
    {SidePanel::ACTION_RANKING_CHOICE, &rankingChoice, "-118 with the ranking row's player"},
    {SidePanel::ACTION_SERVER_ITEM_CHOICE, &serverItemChoice, "-103 kind 1 with the row, then close"},
    {SidePanel::ACTION_SERVER_ITEM_QUIT, &serverItemQuit, "the game connection closed"},
};

}  // namespace

PanelContentRowSpan rankingPanelContents() { return {rows, std::size(rows)}; }

PanelActionRowSpan rankingPanelActions() { return {actions, std::size(actions)}; }

// Gives the rows to draw as a half-open range, first included and last not. For scroll 60, height
// 96 and 50 rows, last is 156 / 24 + 1 = 7 and first is 60 / 24 = 2, so rows 2 to 6 are drawn, the
// partly visible ones among them.
void SidePanel::visibleRows(int32_t scroll, int32_t height, int32_t rows, int32_t& first, int32_t& last) {
    // The second value takes over when the list is pulled below its top: at scroll -48 the first
    // gives only 3, but height 96 still asks for 5 rows. The outer limit keeps the range inside
    // the list.
    last = std::min(std::max((scroll + height) / PITCH + 1, height / PITCH + 1), rows);
    // Past the end the last row stays in the range: 10 rows at scroll 480 give first 9 instead of
    // 20. With no rows last is 0, the inner value becomes -1 and is raised to 0, so the range is
    // empty.
    first = std::max(std::min(scroll / PITCH, last - 1), 0);
}

// ---- the ranking ----

void SidePanel::openRankingList(int32_t mode) {
    contentType = CONTENT_RANKING;
    setType(0);
    rowHeight = 24;
    selectedRow = startSelection();
    setupRankingList();
    // Any mode other than 0 makes a chosen row send a request straight away; with 0 the row opens
    // a menu and a bubble. fireRankingRow reads this.
    rankingSendsRow = mode != 0;
}

void SidePanel::setupRankingList() { setupRows(*this, rankingList.size()); }

void SidePanel::paintRankingList(CanvasGraphics& g) {
    g.setClip(contentX, contentY, contentWidth, contentHeight);
    g.translate(0, -scrollOffset);
    // An empty ranking shows no text at all, and the scroll arrows are left out too.
    if (rankingList.isEmpty()) return;
    int32_t first = 0, last = 0;
    visibleRows(scrollOffset, contentHeight, rowCount, first, last);
    // Read once before the loop; it picks out the player's own row, whose name is drawn in font 1
    // instead of 7.
    const int32_t ownId = Character::myCharacter()->charId;
    for (int32_t i = first; i < last; ++i) {
        const int32_t y = contentY + i * rowHeight;
        paintRowBoxes(*this, g, y, i == selectedRow, 24);
        const RankingEntryPtr entry = rankingList.elementAt(i);
        if (!entry) continue;
        // Without an icon the head's standing frame stands on the row's bottom line.
        paintRowHead(g, entry->faceIcon, entry->headPart, contentX, entry->faceIcon == -1 ? y + rowHeight - 2 : y, 0,
                     true);
        // The scroll is added because the clip is given in the translated coordinates; on screen
        // it is the same area as at the start of the paint.
        g.setClip(contentX, contentY + scrollOffset, contentWidth, contentHeight);
        text(g, entry->playerId == ownId ? 1 : 7, entry->name, contentX + 29, y, GameFont::ALIGN_LEFT);
        // Shares the lower line with the score: this text ends 5 pixels from the right edge, while
        // the score starts at the left after the head.
        text(g, 16, entry->rightText, contentX + contentWidth - 5, y + 11, GameFont::ALIGN_RIGHT);
        text(g, 12, UiText::rankingValueLabel + SCORE_SEPARATOR + std::to_string(entry->score), contentX + 29, y + 11,
             GameFont::ALIGN_LEFT);
    }
    paintScrollArrows(g);
}

void SidePanel::fireRankingRow() {
    if (selectedRow < 0) return;
    // In this mode the server gets the ranking's key and the row number, and the entry itself is
    // never looked at.
    if (rankingSendsRow) {
        RequestService::getInstance().requestRankingList(rankingKey, selectedRow);
        return;
    }
    const RankingEntryPtr entry = rankingList.elementAt(selectedRow);
    if (!entry) return;
    ObjectVector<CommandPtr> commands;
    commands.addElement(std::make_shared<Command>(UiText::panelMenuCaptionF, selfPtr(), ACTION_RANKING_CHOICE, entry));
    openRowMenu(*this, commands, selectedRow);
    showRankingPopup(entry);
}

// The entry holds no character object, so the popup gets null for it and the head, body and leg
// part ids instead, from which the figure can be made up. The player lists do it the other way
// round.
void SidePanel::showRankingPopup(const std::shared_ptr<RankingEntry>& entry) {
    if (!entry) return;
    const std::string popup = std::string(POPUP_NAME) + entry->name + POPUP_SCORE + UiText::rankingValueLabel +
                              std::to_string(entry->score) + POPUP_RIGHT + entry->rightText + POPUP_EXTRA + entry->extraText;
    showPopup(*this, popup, nullptr, std::array<int32_t, 3>{entry->headPart, entry->bodyPart, entry->legPart});
}

// ---- the server items ----

void SidePanel::openServerItemList() {
    contentType = CONTENT_SERVER_ITEMS;
    setType(0);
    rowHeight = 24;
    selectedRow = startSelection();
    setupServerItemList();
}

void SidePanel::setupServerItemList() { setupRows(*this, serverItemList.size()); }

// Goes over the whole list and skips what is out of view, where the ranking works out its range
// beforehand; the cost of the loop thus grows with the list, though only visible rows are drawn.
void SidePanel::paintServerItemList(CanvasGraphics& g) {
    g.setClip(contentX, contentY, contentWidth, contentHeight);
    g.translate(0, -scrollOffset);
    for (int32_t i = 0; i < serverItemList.size(); ++i) {
        const int32_t y = contentY + i * rowHeight;
        const int32_t h = rowHeight - 1;
        if (y - scrollOffset < contentY - rowHeight || y - scrollOffset > contentY + contentHeight) continue;
        // A 2-px gap after the icon box.
        paintRowBoxes(*this, g, y, i == selectedRow, 26);
        const ItemPtr& item = serverItemList.elementRef(i);
        // An item without its template keeps its boxes but shows nothing in them, so the row
        // numbers, which are what serverItemChoice sends, still match the list.
        if (!item || !item->itemTemplate) continue;
        const ItemTemplate& kind = *item->itemTemplate;
        text(g, 12, kind.name, contentX + 31, y + 1, GameFont::ALIGN_LEFT);
        if (!item->options || item->options->empty()) continue;
        const ItemOptionPtr& option = item->options->front();
        // Only the first option is looked at. If its id is 102 or 107 the second line stays empty,
        // even when further options follow; a null option counts as not starred and is caught
        // again in the next line.
        const bool starred = option && (option->templateId() == STAR_LEVEL_OPTION || option->templateId() == STAR_SLOTS_OPTION);
        text(g, 16, option && !starred ? option->getText() : std::string(), contentX + 31, y + 11, GameFont::ALIGN_LEFT);
        // Anchored at its centre: 12 pixels in, and for a row of 24 at 23 / 2 = 11 below its top.
        SmallImageStore::drawSmallImage(g, kind.iconId, contentX + 12, y + h / 2, G::TRANS_NONE, G::HCENTER | G::VCENTER);
    }
    paintScrollArrows(g);
}

// Opens the menu without reading the item, so neither command has a parameter; the choice takes
// the row from the panel when it runs. No bubble is shown, unlike for a ranking row.
void SidePanel::fireServerItemRow() {
    if (selectedRow < 0) return;
    menuRow = selectedRow;
    ObjectVector<CommandPtr> commands;
    const SidePanelPtr self = selfPtr();
    commands.addElement(std::make_shared<Command>(UiText::contentTitle18, self, ACTION_SERVER_ITEM_CHOICE, nullptr));
    commands.addElement(std::make_shared<Command>(UiText::quitCaption, self, ACTION_SERVER_ITEM_QUIT, nullptr));
    openRowMenu(*this, commands, selectedRow);
}

}  // namespace rpg
