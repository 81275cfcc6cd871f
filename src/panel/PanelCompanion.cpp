// The companion (content 21): its worn items and skills, the commands (modes) it takes, and
// the own bag as a third tab when no second panel shows it. Everything shown is the
// companion character, which the server's companion record fills.
#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

#include "store/FormatUtil.h"
#include "app/GameCanvas.h"
#include "fx/ImageEffectTemplate.h"
#include "fx/SmallImageStore.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "model/Character.h"
#include "model/Item.h"
#include "model/ItemOption.h"
#include "model/ItemTemplate.h"
#include "model/Skill.h"
#include "model/SkillTemplate.h"
#include "net/Log.h"
#include "requests/RequestService.h"
#include "panel/PanelActionTable.h"
#include "panel/PanelContentTable.h"
#include "panel/SidePanel.h"
#include "screens/GameScreen.h"
#include "text/UiText.h"
#include "ui/Command.h"
#include "screens/Menu.h"

namespace rpg {

namespace {
using G = CanvasGraphics;

// Draws the companion's pages and answers the rows chosen on them. Opening the panel fixes the tab
// names and the command list and then sets up the rows of the current tab; after that the table
// below leads painting, header and fire to the right method for each tab. Painting and firing
// share one numbering: on the first tab the worn slots come first and the skills follow, on the
// second the row number is the mode number sent to the server. The painters read the companion
// character afresh each time, while rowCount and maxScroll are worked out only at setup.
constexpr int32_t ROW_HEIGHT = 24;
constexpr int32_t TALL_ROW_HEIGHT = 28;
// Two pixels less than the tall row, which leaves a gap between the rounded boxes.
constexpr int32_t STYLED_BOX_HEIGHT = 26;
constexpr int32_t CORNER = 5;
constexpr int32_t ICON_CELL = 34;
constexpr int32_t BAND_SELECTED = 0xF9FF4A, CELL_SELECTED = 0x919600;
constexpr int32_t ITEM_BAND = 0xE7DFD2, ITEM_CELL = 0x987B55;
constexpr int32_t SKILL_BAND = 0xEFECE7, SKILL_CELL = 0xB49F84;
// The effect whose first frame stands for a skill slot without a template.
constexpr int32_t EMPTY_SKILL_EFFECT = 98;
// The own class whose companion takes the sixth command.
constexpr int32_t MERGE_CLASS = 1;
// The last row, counted from 0, whose command is also stored as the companion's mode.
constexpr int32_t MODES_KEPT = 3;
// The game screen's action that only closes the dialog.
constexpr int32_t CLOSE_DIALOG_ACTION = 2001;
constexpr const char* SEPARATOR_TEXT = ": ";
constexpr const char* OF_TEXT = " / ";
constexpr const char* PAIR_GAP = "  ";
constexpr const char* SLOTS_SUFFIX = " +";
constexpr const char* NOT_AN_ITEM_TEXT = "side panel: taking back a companion item without an item is dropped";

// Draws nothing when there is no font for the style.
void text(CanvasGraphics& g, int32_t style, const std::string& s, int32_t x, int32_t y, int32_t align) {
    if (const GameFontPtr f = GameFont::ofStyle(style)) f->drawString(g, s, x, y, align);
}

GameFontPtr style(int32_t s) { return GameFont::ofStyle(s); }

// The helpers and painters here use the result without a null test, so these pages rely on a
// companion character being there.
CharacterPtr pet() { return Character::companionCharacter(); }

// Counts slots and not items: an empty slot is a null entry and still takes a row.
int32_t wornSlots() { return int32_t(pet()->equipment.size()); }
int32_t skillRows() { return int32_t(pet()->skillSlots.size()); }

// Null stands both for an empty slot and for a row outside the list, so callers need one test
// only. The sign is checked before the cast, because a negative row would turn into a huge size_t.
ItemPtr wornAt(int32_t row) {
    const auto& worn = pet()->equipment;
    return row >= 0 && size_t(row) < worn.size() ? worn[size_t(row)] : nullptr;
}

// Takes an index into the skills and not a row: with 8 worn slots, row 10 is skill 2.
SkillPtr skillAt(int32_t index) {
    const auto& skills = pet()->skillSlots;
    return index >= 0 && size_t(index) < skills.size() ? skills[size_t(index)] : nullptr;
}

// Leaves out null entries so that callers can use each option directly, and gives an empty vector
// for an item without options. The order is kept, which matters to the styled painter because it
// shows the first option's text.
std::vector<ItemOptionPtr> presentOptions(const Item& item) {
    std::vector<ItemOptionPtr> out;
    if (!item.options) return out;
    for (const ItemOptionPtr& o : *item.options) {
        if (o) out.push_back(o);
    }
    return out;
}

// The item and skill rows at a row height. A remembered scroll that no longer fits starts
// the list at the top.
void setupItemRows(SidePanel& p, int32_t height) {
    p.rowHeight = height;
    p.rowCount = wornSlots() + skillRows();
    // 8 slots and 4 skills at height 24 make 288 pixels; in a contentHeight of 200 the list can
    // scroll by 88. When all rows fit, the limit is 0 and not negative.
    p.maxScroll = std::max(0, p.rowCount * height - p.contentHeight);
    p.resetStoredScroll();
    p.selectedRow = SidePanel::startSelection();
}

// Takes y before scrolling and subtracts the offset itself. The margin of one row height above the
// content keeps rows that are only partly scrolled out.
bool inView(const SidePanel& p, int32_t y) {
    return y - p.scrollOffset >= p.contentY - p.rowHeight && y - p.scrollOffset <= p.contentY + p.contentHeight;
}

// One skill row's icon and lines; the box under it is the caller's.
void paintSkill(SidePanel& p, CanvasGraphics& g, const Skill& skill, int32_t y, int32_t iconY) {
    if (skill.skillTemplate) {
        text(g, 16, skill.skillTemplate->name, p.contentX + 41, y + 1, GameFont::ALIGN_LEFT);
        text(g, 12, UiText::skillLevelLabel + std::to_string(skill.point), p.contentX + 41, y + 11, GameFont::ALIGN_LEFT);
        SmallImageStore::drawSmallImage(g, skill.skillTemplate->iconId, p.contentX + 17, iconY, G::TRANS_NONE,
                                        G::HCENTER | G::VCENTER);
        return;
    }
    text(g, 12, skill.text, p.contentX + 41, y + 5, GameFont::ALIGN_LEFT);
    const auto& effects = GameScreen::imageEffectTemplates;
    // Effects are numbered from 1.
    if (EMPTY_SKILL_EFFECT > int32_t(effects.size())) return;
    const auto& effect = effects[size_t(EMPTY_SKILL_EFFECT - 1)];
    if (!effect || effect->frames.empty()) return;
    SmallImageStore::drawSmallImage(g, effect->frames[0].imageId, p.contentX + 17, iconY, G::TRANS_NONE,
                                    G::HCENTER | G::VCENTER);
}

// ---- the content rows ----

void paintItems(SidePanel& p, CanvasGraphics& g) { p.paintCompanionItems(g); }
void paintCommands(SidePanel& p, CanvasGraphics& g) { p.paintCompanionCommands(g); }
void paintBag(SidePanel& p, CanvasGraphics& g) { p.paintInventory(g); }

// The assist controller's tab variant (`AssistController::extraTabs`), which would show the
// first, second and third companion pages, is off for good: the tabs are the first page,
// the third page and the bag.
void itemsHeader(SidePanel& p, CanvasGraphics& g) {
    p.paintPortrait(g, pet());
    p.paintCompanionHeader(g);
}
void commandsHeader(SidePanel& p, CanvasGraphics& g) {
    p.paintPortrait(g, pet());
    p.paintCompanionCommandsHeader(g);
}
// The bag is the player's own, so this tab shows the player's portrait and stats in place of the
// companion's.
void bagHeader(SidePanel& p, CanvasGraphics& g) {
    p.paintPortrait(g, Character::myCharacter());
    p.paintStatsHeader(g);
}

// One fire function serves the three tabs, because fireCompanionRow branches on tabIndex.
void fire(SidePanel& p) { p.fireCompanionRow(); }
void setupItems(SidePanel& p) { p.setupCompanionItemList(); }
void setupCommands(SidePanel& p) { p.setupCompanionCommandList(); }
void setupBag(SidePanel& p) { p.setupInventoryList(true); }

// The null in the keys column leaves these tabs with the frame's own list keys.
const PanelContentRow rows[] = {
    {SidePanel::CONTENT_COMPANION, 0, &paintItems, &itemsHeader, &fire, nullptr, &setupItems,
     "the companion: its worn items and skills"},
    {SidePanel::CONTENT_COMPANION, 1, &paintCommands, &commandsHeader, &fire, nullptr, &setupCommands,
     "the companion: its commands"},
    {SidePanel::CONTENT_COMPANION, 2, &paintBag, &bagHeader, &fire, nullptr, &setupBag,
     "the companion: the own bag beside it"},
};

// ---- the actions ----

void takeBack(SidePanel& panel, const ObjectPtr& param) {
    // The parameter is only tested for being an item; the request names the slot by the selected
    // row. This works because worn items come first, so row and slot index are equal, and it needs
    // the selection to still be the row the popup was opened on.
    if (!std::dynamic_pointer_cast<Item>(param)) {
        Log::error(NOT_AN_ITEM_TEXT);
        return;
    }
    RequestService::getInstance().sendItemAction(SidePanel::itemKinds[7], panel.selectedRow);
}

const PanelActionRow actions[] = {
    {SidePanel::ACTION_COMPANION_TAKE_BACK, &takeBack, "take a worn item back from the companion"},
};

}  // namespace

PanelContentRowSpan companionPanelContents() { return {rows, std::size(rows)}; }
PanelActionRowSpan companionPanelActions() { return {actions, std::size(actions)}; }

// Tab names and commands must be in place before the setup at the end, which counts the commands
// and picks the list by tabIndex.
void SidePanel::openCompanionPanel() {
    contentType = CONTENT_COMPANION;
    const TabSet all = tabSetOf(UiText::assistTabCaptions);
    // With a second panel the bag has its own place, so only the first two captions are kept. The
    // minimum guards against a caption list shorter than two.
    tabNamesType21 = secondPanel ? TabSet(all.begin(), all.begin() + std::min<ptrdiff_t>(2, ptrdiff_t(all.size()))) : all;
    tabNameTable[size_t(CONTENT_COMPANION)] = tabNamesType21;
    // The list is built anew at each opening. Its order is a rule: the position of a text is the
    // number sent to the server and compared with the companion's mode.
    companionCommands = {UiText::companionCommand0, UiText::companionCommand1, UiText::companionCommand2,
                         UiText::companionCommand3, UiText::companionCommand4};
    // Added last, so the numbers of the other commands are the same for every class.
    if (Character::myCharacter()->classIndex == MERGE_CLASS) companionCommands.push_back(UiText::companionCommand5);
    // Position 2: the window keeps its place and size; tabs and their arrays are set anew.
    setType(2);
    switch (tabIndex) {
        case 0: setupCompanionItemList(); break;
        case 1: setupCompanionCommandList(); break;
        default: setupInventoryList(true); break;
    }
}

void SidePanel::setupCompanionItemList() {
    // Styles 1 and 2 both get the tall rows, but only style 1 has a painter of its own. Style 2 is
    // drawn by the plain painter, which takes its sizes from rowHeight.
    if (panelStyle == 1 || panelStyle == 2) {
        setupCompanionItemListTall();
        return;
    }
    setupItemRows(*this, ROW_HEIGHT);
}

void SidePanel::setupCompanionItemListTall() { setupItemRows(*this, TALL_ROW_HEIGHT); }

void SidePanel::setupCompanionCommandList() {
    rowCount = int32_t(companionCommands.size());
    rowHeight = ROW_HEIGHT;
    selectedRow = startSelection();
    // Six commands at 24 make 144 pixels, so a contentHeight of 120 leaves a scroll of 24.
    maxScroll = std::max(0, rowCount * ROW_HEIGHT - contentHeight);
    fitStoredScroll();
}

// Draws the plain version of the list; style 1 goes to the styled painter before the clip or
// translation is touched.
void SidePanel::paintCompanionItems(CanvasGraphics& g) {
    if (panelStyle == 1) {
        paintCompanionItemsStyled(g);
        return;
    }
    g.setClip(contentX, contentY, contentWidth, contentHeight);
    g.translate(0, -scrollOffset);
    // Counted from the companion at each paint and not taken from rowCount, so the split between
    // items and skills fits the lists as they are now.
    const int32_t worn = wornSlots();
    const int32_t total = worn + skillRows();
    for (int32_t i = 0; i < total; ++i) {
        const int32_t y = contentY + i * rowHeight;
        if (!inView(*this, y)) continue;
        const int32_t h = rowHeight - 1;
        const bool selected = i == selectedRow;
        const bool itemRow = i < worn;
        g.setColor(selected ? BAND_SELECTED : itemRow ? ITEM_BAND : SKILL_BAND);
        g.fillRect(contentX + 36, y, contentWidth - 36, h);
        const int32_t cell = selected ? CELL_SELECTED : itemRow ? ITEM_CELL : SKILL_CELL;
        if (itemRow) {
            const ItemPtr item = wornAt(i);
            g.setColor(item ? itemRowCellColour(*item, cell) : cell);
            g.fillRect(contentX, y, ICON_CELL, h);
            // An empty slot ends here with its band and cell drawn, so it can still be seen and
            // selected.
            if (!item) continue;
            // Slot count and glow are drawn before the item row, so the icon and texts of the row
            // lie on top of them.
            for (const ItemOptionPtr& o : presentOptions(*item)) {
                if (o->templateId() == OPTION_STAR_SLOTS) {
                    text(g, 12, std::to_string(o->param) + SLOTS_SUFFIX, contentX + 156, y, GameFont::ALIGN_LEFT);
                }
                if (o->templateId() == Item::UPGRADE_OPTION) item->paintUpgradeGlow(g, contentX + 18, y + 12, o->param);
            }
            paintItemRow(g, *item, contentX, contentX + 41, y, rowHeight, false);
            continue;
        }
        g.setColor(cell);
        g.fillRect(contentX, y, ICON_CELL, h);
        // Subtracting the worn slots turns the row into a skill index. A null skill leaves only
        // the coloured boxes.
        if (const SkillPtr skill = skillAt(i - worn)) paintSkill(*this, g, *skill, y, y + rowHeight / 2);
    }
    // The translation is undone before the arrows, which belong to the panel and must not move
    // with the rows.
    g.translate(0, scrollOffset);
    paintScrollArrows(g);
}

// Shows the same rows in the same order as the plain painter, but with rounded boxes of fixed
// height. The fixed offsets, such as 13 for the middle of the icon, fit the tall rows that
// setupCompanionItemListTall sets up.
void SidePanel::paintCompanionItemsStyled(CanvasGraphics& g) {
    g.setClip(contentX, contentY, contentWidth, contentHeight);
    g.translate(0, -scrollOffset);
    const int32_t worn = wornSlots();
    const int32_t total = worn + skillRows();
    for (int32_t i = 0; i < total; ++i) {
        const int32_t y = contentY + i * rowHeight;
        if (!inView(*this, y)) continue;
        const bool selected = i == selectedRow;
        const bool itemRow = i < worn;
        g.setColor(selected ? BAND_SELECTED : itemRow ? ITEM_BAND : SKILL_BAND);
        g.fillRoundRect(contentX + 36, y, contentWidth - 36, STYLED_BOX_HEIGHT, CORNER);
        int32_t cell = selected ? CELL_SELECTED : itemRow ? ITEM_CELL : SKILL_CELL;
        const ItemPtr item = itemRow ? wornAt(i) : nullptr;
        if (item) {
            // The kind colour of the first kind option the item has.
            const std::vector<ItemOptionPtr> options = presentOptions(*item);
            // The order of the kinds decides, not the order of the item's options: an item that
            // lists kind 2 before kind 0 gets the colour of kind 0. Without a match the cell keeps
            // its usual colour.
            for (int32_t k = 0; k < 3; ++k) {
                const bool has = std::any_of(options.begin(), options.end(), [k](const ItemOptionPtr& o) {
                    return o->templateId() == OPTION_KIND_FIRST + k;
                });
                if (!has) continue;
                cell = selected ? optionCellSelectedColours[size_t(k)] : optionCellColours[size_t(k)];
                break;
            }
        }
        g.setColor(cell);
        g.fillRoundRect(contentX, y, ICON_CELL, STYLED_BOX_HEIGHT, CORNER);
        if (!itemRow) {
            if (const SkillPtr skill = skillAt(i - worn)) paintSkill(*this, g, *skill, y, y + 13);
            continue;
        }
        if (!item) continue;
        const std::vector<ItemOptionPtr> options = presentOptions(*item);
        for (const ItemOptionPtr& o : options) {
            // A count of 0 gets no badge here, while the plain painter writes the number whatever
            // it is.
            if (o->templateId() == OPTION_STAR_SLOTS && o->param > 0) paintCountBadge(g, std::to_string(o->param), contentX + 161, y);
        }
        paintMainStat(g, item, contentX + 171, y + 10);
        // An item without a template has an empty name, but its upgrade suffix is still drawn.
        text(g, nameFontStyle(*item, 12), (item->itemTemplate ? item->itemTemplate->name : std::string()) + upgradeSuffix(*item),
             contentX + 41, y + 1, GameFont::ALIGN_LEFT);
        // Only the first option is considered for the second line. If it is a star option the line
        // stays empty, even when other options follow.
        if (!options.empty() && options[0]->templateId() != OPTION_STAR_LEVEL &&
            options[0]->templateId() != OPTION_STAR_SLOTS) {
            // The sign of compareValue picks the font style: 15 below zero, 16 otherwise.
            text(g, item->compareValue < 0 ? 15 : 16, options[0]->getText(), contentX + 41, y + 11, GameFont::ALIGN_LEFT);
        }
        if (item->itemTemplate) {
            SmallImageStore::drawSmallImage(g, item->itemTemplate->iconId, contentX + 17, y + 13, G::TRANS_NONE,
                                            G::HCENTER | G::VCENTER);
        }
        // Comes last, so the aura lies over the cell and the icon.
        paintUpgradeAura(g, item, contentX, y);
    }
    g.translate(0, scrollOffset);
    paintScrollArrows(g);
}

void SidePanel::paintCompanionCommands(CanvasGraphics& g) {
    g.setClip(contentX, contentY, contentWidth, contentHeight);
    g.translate(0, -scrollOffset);
    for (int32_t i = 0; i < int32_t(companionCommands.size()); ++i) {
        const int32_t y = contentY + i * rowHeight;
        if (!inView(*this, y)) continue;
        // The highlighted row is the one under the cursor, which need not be the companion's
        // present mode; the header names that.
        g.setColor(i == selectedRow ? BAND_SELECTED : ITEM_BAND);
        if (panelStyle == 1) {
            g.fillRoundRect(contentX, y, contentWidth - 1, rowHeight - 1, CORNER);
        } else {
            g.fillRect(contentX, y, contentWidth - 1, rowHeight - 1);
        }
        text(g, 5, companionCommands[size_t(i)], contentX + contentWidth / 2, y + 6, GameFont::ALIGN_CENTER);
    }
    g.translate(0, scrollOffset);
    paintScrollArrows(g);
}

// Turns a value into a pixel width: 30 of 120 on a fill of 80 gives 2400 / 120 = 20. Multiplying
// first keeps the fraction that an integer division of 30 by 120 would lose. A maximum of 0 gives
// 0 and so avoids a division by zero; for -1 the negated product equals the quotient. A value
// above the maximum gives a width beyond the fill, which shows no more than the whole image.
int32_t SidePanel::gaugeClipWidth(int32_t value, int32_t maximum, int32_t fillWidth) {
    if (maximum == -1) return -(value * fillWidth);
    return maximum == 0 ? 0 : value * fillWidth / maximum;
}

// Each line has a fixed height in the header, so a line left out leaves its place empty and the
// others do not move up.
void SidePanel::paintCompanionHeader(CanvasGraphics& g) {
    const CharacterPtr c = pet();
    std::vector<HeaderLine> lines;
    lines.push_back({UiText::companionPowerCaption + SEPARATOR_TEXT + FormatUtil::formatThousands(c->experience), 4, style(13), style(14)});
    if (c->experience > 0) {
        // A companion whose level has a name shows its rank, any other its title.
        const bool ranked = c->level >= 0 && size_t(c->level) < c->levelNames.size();
        // The view text goes first; the status text is used only when that is empty.
        const std::string& title = c->viewText.empty() ? c->statusText : c->viewText;
        lines.push_back({ranked ? c->levelText() : title, 16, style(13), style(14)});
    }
    if (c->statPoints > 0) {
        lines.push_back({UiText::companionPointsCaption + SEPARATOR_TEXT + std::to_string(c->statPoints), 27, style(13), style(14)});
    }
    // The returned x is used again for the gauge caption, so that it lines up with the texts
    // above.
    const int32_t x = paintHeaderLines(g, lines);
    // Without a positive maximum neither caption nor gauge is drawn, so the special cases of
    // gaugeClipWidth do not arise from this call.
    if (c->maxStamina > 0) {
        paintGaugeCaption(g, {UiText::companionGaugeCaption, 38, style(13), style(14)}, x, panelX + 100);
        const ImagePtr& back = GameScreen::imgMpShown;
        const ImagePtr& fill = GameScreen::imgMpReal;
        g.drawImage(back, panelX + 100, 41, G::TOP | G::LEFT);
        // The fill image is drawn whole and the clip cuts it to the share of stamina: 50 of 200
        // shows a quarter of its width.
        g.setClip(panelX + 100, 41, gaugeClipWidth(c->stamina, c->maxStamina, G::getImageWidth(fill)), 20);
        g.drawImage(fill, panelX + 100, 41, G::TOP | G::LEFT);
        // Opens the clip to the whole screen again, or whatever is drawn next would be cut to the
        // gauge. Taking off the translation puts the rectangle back at the screen's corner.
        g.setClip(-g.getTranslateX(), -g.getTranslateY(), GameCanvas::screenWidth, GameCanvas::screenHeight);
    }
}

// Four lines at most: two pairs of current and full values, one line with two stats, and the mode
// when it has a name.
void SidePanel::paintCompanionCommandsHeader(CanvasGraphics& g) {
    const CharacterPtr c = pet();
    std::vector<HeaderLine> lines{
        {std::string(UiText::panelStatLabelA) + SEPARATOR_TEXT + std::to_string(c->hp) + OF_TEXT + std::to_string(c->maxHp), 4, style(3), style(5)},
        {std::string(UiText::panelStatLabelB) + SEPARATOR_TEXT + std::to_string(c->mp) + OF_TEXT + std::to_string(c->maxMp), 16, style(3), style(5)},
        {UiText::panelInfoLabelM + SEPARATOR_TEXT + std::to_string(c->shownStatA) + PAIR_GAP + UiText::panelInfoLabelN +
             SEPARATOR_TEXT + std::to_string(c->shownStatB),
         27, style(13), style(14)}};
    // A mode the server set outside the command list has no line.
    if (const std::string* mode = companionCommandAt(c->companionKind)) {
        lines.push_back({UiText::companionModeCaption + SEPARATOR_TEXT + *mode, 38, style(13), style(14)});
    }
    paintHeaderLines(g, lines);
}

// Gives null for a mode outside the list. The pointer leads into companionCommands and must not be
// kept, because openCompanionPanel fills that vector anew.
const std::string* SidePanel::companionCommandAt(int32_t mode) const {
    return mode >= 0 && size_t(mode) < companionCommands.size() ? &companionCommands[size_t(mode)] : nullptr;
}

void SidePanel::fireCompanionRow() {
    switch (tabIndex) {
        case 0: {
            // Skill rows and no row do nothing.
            if (selectedRow < 0 || selectedRow >= wornSlots()) return;
            const ItemPtr item = wornAt(selectedRow);
            // Stored before the null test, so an empty slot also clears the item of an earlier
            // popup.
            popupItem = item;
            if (!item) {
                infoPopup = nullptr;
                return;
            }
            ObjectVector<CommandPtr> commands;
            // The item travels with the command and comes back as the parameter that takeBack
            // checks.
            commands.addElement(std::make_shared<Command>(UiText::companionTakeBackCaption, selfPtr(), ACTION_COMPANION_TAKE_BACK, item));
            if (GameCanvas::menu) {
                // The menu opens at the lower edge of the row: row 3 at height 24 without scroll
                // gives contentY + 24 + 72 = contentY + 96.
                GameCanvas::menu->startAt(commands, panelX, contentY + rowHeight + rowHeight * selectedRow - scrollOffset);
            }
            showItemInfo(item);
            return;
        }
        case 1: fireCompanionCommandRow(); return;
        // The remaining tab is the bag, whose rows are handled as in the inventory.
        default: fireInventoryRow(); return;
    }
}

void SidePanel::fireCompanionCommandRow() {
    // The sign is tested first, so that having no row selected is not cast to a huge index.
    if (selectedRow < 0 || size_t(selectedRow) >= companionCommands.size()) return;
    // This row sends nothing by itself. It asks first, and the request is left to the action
    // behind the yes button.
    if (selectedRow == COMPANION_MERGE_ROW) {
        // No listener: the game screen's action handler answers both buttons.
        auto yes = std::make_shared<Command>(UiText::yesCaption, ACTION_COMPANION_MERGE);
        auto no = std::make_shared<Command>(UiText::noCaption, CLOSE_DIALOG_ACTION);
        if (GameCanvas::instance) GameCanvas::instance->showTwoCommandDialog(UiText::companionModeQuestion, yes, no);
        return;
    }
    RequestService::getInstance().sendPanelChoice108(selectedRow);
    // Modes 0-3 show at once; row 4 asks without changing the mode.
    if (selectedRow <= MODES_KEPT) pet()->companionKind = int8_t(selectedRow);
}

}  // namespace rpg
