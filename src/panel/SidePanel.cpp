/*
 * Holds the side panel's shared state and the groundwork its contents build on: images, caption
 * tables, the panel's geometry and the row and scroll figures of the main panel's lists. The first
 * panel made fills the caption sets, and each panel then builds its own table of tabs from them.
 * To open a content, contentType is set first, then setType lays out the panel and picks the tab,
 * and a setup method computes rows and maxScroll before the stored scroll is applied. The images
 * are static and shared by all panels, so they are loaded once and let go in resetStatics.
 */
#include "panel/SidePanel.h"
#include "panel/SelectionRule.h"

#include <algorithm>
#include <utility>

#include "app/GameCanvas.h"
#include "app/Main.h"
#include "core/Fault.h"
#include "core/StaticReset.h"
#include "data/TileMap.h"
#include "fx/SoundManager.h"
#include "gfx/Image.h"
#include "model/Character.h"
#include "model/CharacterClassTemplate.h"
#include "model/Item.h"
#include "model/ItemOption.h"
#include "model/ItemTemplate.h"
#include "net/Log.h"
#include "panel/PanelActionTable.h"
#include "panel/PanelAssets.h"
#include "panel/WorldMapTables.h"
#include "platform/Preferences.h"
#include "text/UiText.h"
#include "screens/ChatInputBox.h"
#include "ui/Command.h"

namespace rpg {

SidePanelPtr SidePanel::main;
// Null until a second panel is set, unlike the main one, which mainPanel makes on demand.
SidePanelPtr SidePanel::secondPanel;
int32_t SidePanel::basePanelWidth = SIDE_PANEL_BASE_WIDTH;
int32_t SidePanel::panelStyle = 2;
std::string SidePanel::shopHeaderCaption;
// Follows the task through setMainTabsForTask; while false, openWorldMap and layoutWorldMap do
// nothing.
bool SidePanel::worldMapEnabled = true;
ImagePtr SidePanel::worldMapImage;
int32_t SidePanel::bagGridOffset = 0;
bool SidePanel::infoDisplay = false;
ImagePtr SidePanel::markerImage;
ImagePtr SidePanel::closeImage;
std::array<ImagePtr, 3> SidePanel::currencyIcons;
ImagePtr SidePanel::shopImage;
ImagePtr SidePanel::plusMark;
ImagePtr SidePanel::minusMark;
std::array<ImagePtr, 4> SidePanel::starImages;
ImagePtr SidePanel::arrowImage;
ImagePtr SidePanel::frameImage;
ImagePtr SidePanel::gaugeBackImage;
ImagePtr SidePanel::gaugeFillImage;
ImagePtr SidePanel::pointerImage;
std::array<std::array<ImagePtr, 8>, 16> SidePanel::slotFrameImages;

// The four tables belong together: the first index is the region, and of the 16 columns only the
// first worldMapPoints[region] are in use. The same column gives a map's id, x and y.
const std::array<int32_t, 3> SidePanel::worldMapPoints = WorldMapTables::POINTS;
const std::array<std::array<int32_t, 16>, 3> SidePanel::worldMapIds = WorldMapTables::IDS;
const std::array<std::array<int32_t, 16>, 3> SidePanel::worldMapX = WorldMapTables::X;
const std::array<std::array<int32_t, 16>, 3> SidePanel::worldMapY = WorldMapTables::Y;
// In rising order, and 64 bits wide because the values from 5000000000 on do not fit into 32.
const std::array<int64_t, 14> SidePanel::criticalThresholds = {
    50000000LL,     250000000LL,    1250000000LL,   5000000000LL,   15000000000LL,
    30000000000LL,  45000000000LL,  60000000000LL,  75000000000LL,  90000000000LL,
    110000000000LL, 130000000000LL, 150000000000LL, 170000000000LL,
};
const std::array<int32_t, 3> SidePanel::optionCellColours = {0x2382D0, 0x890EB7, 0xFF0606};
const std::array<int32_t, 3> SidePanel::optionCellSelectedColours = {0x45EFFF, 0xFF1CFF, 0xFF0C0C};
const std::array<int8_t, 8> SidePanel::itemKinds = {0, 1, 2, 3, 4, 5, 6, 7};
// The caption sets are empty until initClass runs. The constructor takes an empty tabNamesType2 as
// the sign that it has not run yet.
SidePanel::TabSet SidePanel::tabNamesType2;
SidePanel::TabSet SidePanel::tabNamesType3;
SidePanel::TabSet SidePanel::tabNamesType4;
SidePanel::TabSet SidePanel::tabNamesType12;
SidePanel::TabSet SidePanel::tabNamesType13;
SidePanel::TabSet SidePanel::tabNamesType21;
std::vector<std::string> SidePanel::settingsTexts;
std::vector<std::string> SidePanel::optionTexts;

namespace {
// Registers resetStatics under the panel's rank. A new static of the class needs its line in
// resetStatics too, or it keeps its old value through a reset.
StaticReset sidePanelReset(StartupRank::Panel, &SidePanel::resetStatics);

// The first option that is there; empty slots are passed over.
ItemOptionPtr firstOption(const Item& item) {
    // No options array and an array of empty slots both end in nullptr here; compareWithWorn tells
    // them apart by testing options itself.
    if (!item.options) return nullptr;
    for (const ItemOptionPtr& option : *item.options) {
        if (option) return option;
    }
    return nullptr;
}

// Makes one tab per list, even for an empty one, so tab indexes match the source. The second line
// is filled with an empty string when missing, but a missing first line stays unset, unlike in
// captionOf, which makes both empty strings. Lines after the second are ignored.
SidePanel::TabSet captionSet(const TextListList& lists) {
    SidePanel::TabSet set;
    for (const TextList& lines : lists) {
        SidePanel::TabName name;
        if (!lines.empty()) name[0] = lines[0];
        name[1] = lines.size() > 1 ? OptText(lines[1]) : OptText(std::string());
        set.push_back(name);
    }
    return set;
}

SidePanel::TabName captionOf(const TextList& lines) {
    SidePanel::TabName name{std::string(), std::string()};
    if (!lines.empty()) name[0] = lines[0];
    if (lines.size() > 1) name[1] = lines[1];
    return name;
}

// Stands in wherever a content has no captions, so that the tab count is at least 1 and setType
// can clamp the tab index to count - 1.
const SidePanel::TabSet ONE_EMPTY_TAB = {SidePanel::TabName{std::string(), std::string()}};
}  // namespace

// Puts the statics back to their starting values and drops the shared panels and images; an object
// that is held elsewhere lives on there. The constant tables need no reset.
void SidePanel::resetStatics() {
    main.reset();
    secondPanel.reset();
    basePanelWidth = SIDE_PANEL_BASE_WIDTH;
    panelStyle = 2;
    shopHeaderCaption.clear();
    pagedPriceIconFirst = -1;
    worldMapEnabled = true;
    worldMapImage.reset();
    bagGridOffset = 0;
    infoDisplay = false;
    markerImage.reset();
    closeImage.reset();
    currencyIcons.fill(nullptr);
    shopImage.reset();
    plusMark.reset();
    minusMark.reset();
    starImages = {};
    arrowImage.reset();
    frameImage.reset();
    gaugeBackImage.reset();
    gaugeFillImage.reset();
    pointerImage.reset();
    for (auto& set : slotFrameImages) set.fill(nullptr);
    // Emptying this set also makes the next panel's constructor run initClass again, with the
    // texts current then.
    tabNamesType2.clear();
    tabNamesType3.clear();
    tabNamesType4.clear();
    tabNamesType12.clear();
    tabNamesType13.clear();
    tabNamesType21.clear();
    settingsTexts.clear();
    optionTexts.clear();
}

void SidePanel::initClass() {
    // The texts current now: a language loaded later changes the tables made here only
    // through the contents that rebuild them.
    tabNamesType2 = {captionOf(UiText::panelTabC), captionOf(UiText::panelTabB)};
    tabNamesType3 = {captionOf(UiText::panelTabG)};
    tabNamesType4 = {captionOf(UiText::panelTabH)};
    tabNamesType12 = {captionOf(UiText::panelTabD), captionOf(UiText::panelTabB)};
    tabNamesType13 = {captionOf(UiText::panelTabB), captionOf(UiText::panelTabE), captionOf(UiText::panelTabF)};
    tabNamesType21 = captionSet(UiText::assistTabCaptions);
    SoundManager::getInstance()->buildOptionTexts();
}

// Made on first use, and again after resetStatics, so callers need no null check.
SidePanelPtr SidePanel::mainPanel() {
    if (!main) main = create();
    return main;
}

SidePanelPtr SidePanel::create() {
    // Two steps, because the close command needs a shared pointer to the panel and none exists
    // while the constructor runs. A panel made without create() would have a close button with no
    // listener.
    SidePanelPtr panel = std::make_shared<SidePanel>();
    // The panel owns the command; the command only points back.
    panel->closeCommand->listener = panel;
    return panel;
}

SidePanel::SidePanel() {
    // The class's tables come before its first panel.
    if (tabNamesType2.empty()) initClass();
    combineItems.removeAllElements();
    selectCommand = std::make_shared<Command>(UiText::selectCaption, 0);
    // Sized before anything is written, since the lines below index the table by content type.
    tabNameTable.assign(size_t(TAB_TABLE_SIZE), TabSet());
    // Types that open with their own captions get them now; the others one empty tab. The
    // main panel's, the shop's and the assist settings' captions come later; a type whose
    // captions have not come yet still shows one empty tab, so a tab index always names one.
    for (int32_t type = 0; type < TAB_TABLE_SIZE; ++type) tabNameTable[size_t(type)] = ONE_EMPTY_TAB;
    const std::pair<int32_t, const TabSet*> fixed[] = {
        {CONTENT_BOX, &tabNamesType2},      {CONTENT_ZONES, &tabNamesType3},  {CONTENT_WORLD_MAP, &tabNamesType4},
        {CONTENT_COMBINE, &tabNamesType12}, {CONTENT_TRADE, &tabNamesType13}, {CONTENT_COMPANION, &tabNamesType21},
    };
    for (const auto& [type, set] : fixed) {
        // An empty set is skipped, which leaves the one empty tab in place.
        if (!set->empty()) tabNameTable[size_t(type)] = *set;
    }
    if (!mainTabNames.empty()) tabNameTable[CONTENT_MAIN] = mainTabNames;
    shopKind = -1;
    stepAnchor = -1;
    animationMode = -1;
    animationStarted = true;
    panelInputEnabled = true;
    // setType reads the remembered tabs and takes -1 as nothing remembered.
    resetRememberedTabs();
    // The listener is still null here; create() sets it once the panel has its shared pointer.
    closeCommand = std::make_shared<Command>(std::string(), nullptr, ACTION_HIDE, nullptr);
    // May still be null when the panel is made before loadImages, which then hands the image to
    // the main panel.
    closeCommand->image = closeImage;
    closeCommand->width = 16;
    closeCommand->height = 16;
    closeCommand->playsSound = false;
    popupItem.reset();
}

int32_t SidePanel::screenWidthNow() { return GameCanvas::screenWidth; }

SidePanel::TabName SidePanel::tabCaption(const std::vector<std::string>& lines) { return captionOf(lines); }

// Strictly less: with a base width of 180 a screen of 360 does not hold two panels, one of 361
// does. The 10 extra pixels of style 1 are not counted.
bool SidePanel::twoPanelsFit() { return 2 * basePanelWidth < GameCanvas::screenWidth; }

bool dropsSelectionAfterUse() { return GameCanvas::isTouch && Main::isMobile(); }

// Does not look at the row count: where 0 is returned, an empty list also has row 0 selected, so
// code that uses selectedRow must check it against the list.
int32_t SidePanel::startSelection() { return dropsSelectionAfterUse() ? -1 : 0; }

// Grades 1 to 6 have a colour as 0xRRGGBB. For any other grade the -1 means no colour and must not
// be passed on as one.
int32_t SidePanel::gradeColour(int32_t grade) {
    switch (grade) {
        case 1: return 0x2A8600;
        case 2: return 0x6C0099;
        case 3: return 0xBF4E02;
        case 4: return 0x135D9A;
        case 5: return 0xCAA200;
        case 6: return 0xB10000;
        default: return -1;
    }
}

void SidePanel::loadFrameImages() {
    for (size_t set = 0; set < slotFrameImages.size(); ++set) {
        for (size_t frame = 0; frame < slotFrameImages[set].size(); ++frame) {
            // Images already there are kept, so a repeated call fills only the gaps. Set 3, frame
            // 5 is loaded from the prefix followed by "3_5".
            if (slotFrameImages[set][frame]) continue;
            slotFrameImages[set][frame] = Image::loadImage(std::string(PanelAssets::SLOT_FRAME_PREFIX) +
                                                           std::to_string(set) + "_" + std::to_string(frame));
        }
    }
}

void SidePanel::loadImages() {
    loadFrameImages();
    // Style 2 unless the player's setting says otherwise. The value decides the panel's width in
    // setType and the inventory's layout in setupInventoryList, so it has to be known before
    // either runs.
    panelStyle = platform::Preferences::getInt(PANEL_STYLE_KEY, 2);
    // TileMap::loadedWorldRegion is not touched here; layoutWorldMap goes by that value alone when
    // it decides whether to load.
    worldMapImage = Image::loadImage(std::string(PanelAssets::WORLD_MAP_PREFIX) + std::to_string(TileMap::worldRegion) +
                                     PanelAssets::WORLD_MAP_SUFFIX);
    markerImage = Image::loadImage(PanelAssets::MARKER);
    closeImage = Image::loadImage(PanelAssets::CLOSE);
    for (size_t i = 0; i < currencyIcons.size(); ++i) {
        currencyIcons[i] = Image::loadImage(std::string(PanelAssets::CURRENCY_PREFIX) + std::to_string(i));
    }
    shopImage = Image::loadImage(PanelAssets::SHOP);
    plusMark = Image::loadImage(PanelAssets::PLUS_MARK);
    minusMark = Image::loadImage(PanelAssets::MINUS_MARK);
    starImages = {Image::loadImage(PanelAssets::STAR_EMPTY), Image::loadImage(PanelAssets::STAR_FILLED),
                  Image::loadImage(PanelAssets::STAR_SECOND), Image::loadImage(PanelAssets::STAR_MARKED)};
    arrowImage = Image::loadImage(PanelAssets::ARROW);
    frameImage = Image::loadImage(PanelAssets::FRAME);
    gaugeBackImage = Image::loadImage(PanelAssets::GAUGE_BACK);
    gaugeFillImage = Image::loadImage(PanelAssets::GAUGE_FILL);
    pointerImage = Image::loadImage(PanelAssets::POINTER);
    // The main panel may exist already (the canvas makes it first): its close button
    // takes the image now.
    if (main) main->closeCommand->image = closeImage;
}

// Task 11 gives the captions for four tabs, task 12 those for five. A negative id gets the four as
// well and switches the world map off. Only the table changes here; the tabs in use follow at the
// next setType.
void SidePanel::setMainTabsForTask(int32_t taskId) {
    worldMapEnabled = taskId >= 0;
    const SidePanelPtr panel = mainPanel();
    panel->mainTabNames = captionSet(taskId < 12 ? UiText::mainTabCaptions4 : UiText::mainTabCaptions5);
    panel->tabNameTable[CONTENT_MAIN] = panel->mainTabNames.empty() ? ONE_EMPTY_TAB : panel->mainTabNames;
}

bool SidePanel::isSecondPanel() const { return secondPanel.get() == this; }

// Gives a method the shared pointer to its own panel. Whatever is not the main panel gets
// secondPanel as it stands, so this is meant for those two only. The main panel is created if
// there is none.
SidePanelPtr SidePanel::selfPtr() { return mainPanel().get() == this ? mainPanel() : secondPanel; }

bool SidePanel::pointerInside() const { return GameCanvas::isPointerIn(panelX, panelY, panelWidth, panelHeight); }

// Lays the panel out at the left (side 0) or right (side 1) edge. contentType must be set before
// the call, because it selects the captions and the remembered tab. Another side leaves the
// content area and the slide values as they were.
void SidePanel::setType(int32_t side) {
    shopKind = -1;
    // Comes first, since the content width, the slide and the tab width are all derived from it.
    panelWidth = basePanelWidth + (panelStyle == 1 ? 10 : 0);
    position = side;
    panelX = 0;
    panelY = 0;
    panelHeight = GameCanvas::screenHeight;
    rowHeight = 24;
    if (side == 0) {
        contentHeight = GameCanvas::screenHeight - 96;
        contentX = 2;
        contentY = CONTENT_TOP;
        contentWidth = panelWidth - 4;
        slideTarget = 0;
        // Hidden to the left; it slides in.
        slideOffset = panelWidth - 4;
    } else if (side == 1) {
        contentWidth = panelWidth - 4;
        contentHeight = GameCanvas::screenHeight - 96;
        contentY = CONTENT_TOP;
        // On a screen of 480 with a panel width of 180, contentX is 304, panelX 302 and the slide
        // target 300.
        contentX = GameCanvas::screenWidth - panelWidth + 4;
        panelX = GameCanvas::screenWidth - panelWidth + 2;
        slideTarget = GameCanvas::screenWidth - panelWidth;
        // Beyond the right edge; it slides in from there.
        slideOffset = -(panelWidth + GameCanvas::screenWidth);
    }
    tabIndex = 0;
    // Types 27 and 28 have no captions of their own: they keep one empty tab.
    const bool hasEntry = contentType >= 0 && contentType < int32_t(tabNameTable.size());
    // A type outside the table, or one whose set is empty, ends up with one empty tab, so the
    // count below is at least 1.
    tabNames = hasEntry ? tabNameTable[size_t(contentType)] : ONE_EMPTY_TAB;
    if (tabNames.empty()) tabNames = ONE_EMPTY_TAB;
    const int32_t count = tabCount();
    // Up to four tabs are wider: a panel of 180 gives 40 each, 160 for four. Five get 35 each, 175
    // together, which still fits into the content width of 176.
    tabWidth = count <= 4 ? panelWidth / 5 + 4 : panelWidth / 5 - 1;
    tabBarX = contentX + contentWidth / 2 - (count * tabWidth) / 2;
    // Selection and scroll are kept per tab and start afresh with each setType. Both arrays get
    // the new count, so the tab index chosen below is valid for them.
    tabSelection.assign(size_t(count), startSelection());
    tabScroll.assign(size_t(count), 0);
    const bool remembered = contentType >= 0 && contentType < int32_t(rememberedTab.size());
    const int32_t r = remembered ? rememberedTab[size_t(contentType)] : -1;
    if (r != -1) tabIndex = r;
    // A remembered tab may no longer exist: index 4 with four tabs now becomes 3.
    tabIndex = std::clamp(tabIndex, 0, count - 1);
    touchScroll.reset();
}

// Brings a stored scroll that is too far down to the end of the list: 300 with a maxScroll of 200
// gives 200. maxScroll must be computed before the call. Target and offset get the same value, so
// the list does not glide there.
void SidePanel::fitStoredScroll() {
    const int32_t s = tabScroll.empty() ? 0 : tabScroll[size_t(tabIndex)];
    scrollTarget = scrollOffset = std::clamp(s, 0, std::max(0, maxScroll));
}

// Differs from fitStoredScroll in what it does with a value out of range: 300 with a maxScroll of
// 200 goes back to the top, not to 200.
void SidePanel::resetStoredScroll() {
    const int32_t s = tabScroll.empty() ? 0 : tabScroll[size_t(tabIndex)];
    scrollTarget = scrollOffset = (s < 0 || s > maxScroll) ? 0 : s;
}

void SidePanel::openMainPanel() {
    contentType = CONTENT_MAIN;
    setType(0);
    // setType has already restored the remembered tab, so the matching list is set up at once. Tab
    // 0 needs no list here. The options are the last tab: index 3 with four tabs, 4 with five,
    // where 3 is the clan.
    switch (tabIndex) {
        case 1: setupInventoryList(true); break;
        case 2: setupSkillsList(); break;
        case 3:
            if (mainHasFiveTabs()) {
                openClanTab();
            } else {
                setupOptionsList();
            }
            break;
        case 4: setupOptionsList(); break;
        default: break;
    }
}

void SidePanel::setupOptionsList() {
    // The texts are rebuilt before they are counted, as the number of rows comes from them.
    SoundManager::getInstance()->buildOptionTexts();
    rowCount = int32_t(optionTexts.size());
    rowHeight = 24;
    selectedRow = startSelection();
    maxScroll = std::max(0, rowCount * 24 - contentHeight);
    fitStoredScroll();
}

void SidePanel::setupSkillsList() {
    const CharacterPtr own = Character::myCharacter();
    rowHeight = 30;
    const int32_t skills = own->classTemplate ? int32_t(own->classTemplate->skillTemplates.size()) : 0;
    // Six rows are added to the skills, so a character without a class template has a list of 6.
    rowCount = skills + 6;
    maxScroll = std::max(0, 30 * rowCount - contentHeight);
    fitStoredScroll();
    selectedRow = startSelection();
}

// With resetSelection false the selected row is kept, for a refresh of an open list; style 1
// selects the starting row either way. The styles differ in how rows are counted, and the common
// end needs the maxScroll each has computed.
void SidePanel::setupInventoryList(bool resetSelection) {
    const CharacterPtr own = Character::myCharacter();
    const int32_t worn = int32_t(own->equipment.size());
    const int32_t carried = int32_t(own->bag.size());
    const int32_t n = worn + carried;
    switch (panelStyle) {
        case 1:
            rowHeight = 28;
            rowCount = n;
            // Worn items take one line each, carried ones five to a line with at least five lines:
            // 10 worn and 30 carried give 16 lines of 28, or 448 pixels, less the content height.
            maxScroll = std::max(0, 28 * (worn + std::max(5, carried / 5)) - contentHeight);
            resetStoredScroll();
            selectedRow = startSelection();
            return;
        case 2:
            rowCount = n;
            maxScroll = std::max(0, (25 * n - contentHeight) / 5);
            break;
        case 3:
            rowCount = n;
            maxScroll = std::max(0, 24 * n - contentHeight);
            break;
        default: {
            // Pages hold 20 items. 45 items give last = 2 and three pages; 40 give last = 1, as
            // the remainder 0 must not open an empty page; none give -1 and a page count of 0.
            const int32_t last = n / 20 - (n % 20 == 0 ? 1 : 0);
            inventoryPageCount = int8_t(last + 1);
            // With no items at all there is no last page; the page stays 0, never -1.
            if (inventoryPage > last) inventoryPage = std::max(0, last);
            // One row more than the page has items: with 45 items the last page has 6 rows, the
            // others 21. A page that is exactly full has 21 too.
            rowCount = (n % 20 != 0 && inventoryPage == last) ? n % 20 + 1 : 21;
            rowHeight = 24;
            maxScroll = std::max(0, rowCount * 24 - contentHeight);
            break;
        }
    }
    resetStoredScroll();
    if (resetSelection) selectedRow = startSelection();
}

// Compares the first option of the item with that of the first worn item of the same type and
// returns the difference. No item or no options array gives -1, an item that cannot be worn 0.
// These early returns leave compareNotWorse untouched, so it speaks for the item only when a
// comparison took place.
int32_t SidePanel::compareWithWorn(const ItemPtr& item) {
    if (!item) return -1;
    if (!item->isWearable()) return 0;
    if (!item->options) return -1;
    const ItemOptionPtr option = firstOption(*item);
    int32_t value = 0;
    if (option) {
        // Options 22 and 23 count as 6 and 7 in thousands.
        const int32_t id = option->templateId();
        // Multiplied in 64 bits and then limited: a parameter of 3000000 would give 3000000000,
        // more than an int32_t holds, and becomes 2147483647.
        value = id == 22 || id == 23 ? int32_t(std::clamp<int64_t>(int64_t(option->param) * 1000, INT32_MIN, INT32_MAX)) : option->param;
    }
    const int32_t type = item->itemTemplate ? item->itemTemplate->itemType : -1;
    for (const ItemPtr& worn : Character::myCharacter()->equipment) {
        // A worn item without an options array is passed over; one with an empty array
        // counts as 0.
        if (!worn || !worn->options || !worn->itemTemplate || worn->itemTemplate->itemType != type) continue;
        const ItemOptionPtr wornOption = firstOption(*worn);
        // A worn item with no option counts as 0. With 120 against 100 the result is 20 and
        // compareNotWorse is true; equal values give 0 and also count as not worse.
        const int32_t result = int32_t(std::clamp<int64_t>(int64_t(value) - (wornOption ? wornOption->param : 0), INT32_MIN, INT32_MAX));
        compareNotWorse = result >= 0;
        return result;
    }
    // Nothing of this type is worn, so the whole value is the gain.
    compareNotWorse = true;
    return value;
}

// An action id that the table does not know is passed over silently.
void SidePanel::perform(int32_t actionId, const ObjectPtr& param) {
    if (const PanelActionRow* row = PanelActionTable::find(actionId)) row->action(*this, param);
}

// Gives code outside this source the same filling-in of captions that the tables here use.
SidePanel::TabSet SidePanel::tabSetOf(const std::vector<std::vector<std::string>>& lists) { return captionSet(lists); }

SidePanel::TabName SidePanel::tabNameOf(const std::vector<std::string>& lines) { return captionOf(lines); }

}  // namespace rpg
