/*
 * Holds the reward panel's state and runs its layout, scrolling, actions and text wrapping.
 * Opening requests fresh data, picks a tab from the groups held at that moment and builds the tab,
 * row and item lists for it; the image sizes read in the constructor feed the rectangles those
 * lists use. On each tick updateScrolling takes the canvas's wheel and pointer flags, lends them
 * to one list after another, and puts back the release only if no list used it up. The canvas
 * flags, activeList and the per-step members are therefore shared state, and the order of the list
 * updates matters.
 */
#include "screens/RewardListPanel.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

#include "store/FormatUtil.h"
#include "app/GameCanvas.h"
#include "core/StaticReset.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "model/Character.h"
#include "model/Item.h"
#include "model/ItemTemplate.h"
#include "net/Log.h"
#include "requests/RequestService.h"
#include "panel/SidePanel.h"
#include "screens/NpcDialog.h"
#include "screens/ScreensAssets.h"

namespace rpg {

namespace {
StaticReset rewardListReset(StartupRank::Screens, &RewardListPanel::resetStatics);

// Empty until the first getInstance and again after resetStatics. isShown tests it directly, so
// asking whether the panel is open never loads its images.
std::shared_ptr<RewardListPanel> instance;

// A claim image 0 that is missing still leaves this much room for the button.
constexpr int32_t MISSING_BUTTON_WIDTH = 40;
// Breaks inside a word: each ends the line there. The longer one is looked for first.
constexpr std::string_view LINE_BREAKS[] = {"\r\n", "\n", "\r"};
constexpr const char* WRAP_FAILURE = "text wrap: needs a width above 0 and a font";

// A missing image counts as size 0, so the layout sums still work without it.
int32_t widthOf(const ImagePtr& image) { return image ? image->getWidth() : 0; }
int32_t heightOf(const ImagePtr& image) { return image ? image->getHeight() : 0; }

std::vector<std::string> splitAtSpaces(const std::string& text) {
    std::vector<std::string> words;
    size_t start = 0;
    while (start <= text.size()) {
        // A search that finds no space gives npos; capping it at the text's length makes the last
        // word end there. Uncapped, end + 1 would wrap to 0 and the loop would start again.
        const size_t end = std::min(text.find(' ', start), text.size());
        // Neighbouring spaces give an empty stretch, which is dropped: "a  b" yields "a" and "b".
        if (end > start) words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

// The pieces of a word between its line breaks; a break at either end gives an empty piece.
std::vector<std::string> splitAtBreaks(const std::string& word) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        size_t best = std::string::npos, bestLength = 0;
        for (std::string_view brk : LINE_BREAKS) {
            const size_t at = word.find(brk, start);
            // The earliest break wins, and on a tie the one tried first stays. In "a\r\nb" both
            // "\r\n" and "\r" are found at 1; keeping the longer gives "a" and "b", with no empty
            // piece between them.
            if (at < best) {
                best = at;
                bestLength = brk.size();
            }
        }
        if (best == std::string::npos) break;
        pieces.push_back(word.substr(start, best - start));
        start = best + bestLength;
    }
    pieces.push_back(word.substr(start));
    return pieces;
}

// Ends the current line: stores it without its trailing spaces and empties it for the next one. A
// line of nothing but spaces is stored as an empty string.
void closeLine(std::vector<std::string>& lines, std::string& line) {
    const size_t end = line.find_last_not_of(' ');
    lines.push_back(end == std::string::npos ? std::string() : line.substr(0, end + 1));
    line.clear();
}
}  // namespace

std::vector<RewardGroupPtr> RewardListPanel::rewardGroups;

std::shared_ptr<RewardListPanel> RewardListPanel::getInstance() {
    if (!instance) instance = std::make_shared<RewardListPanel>();
    return instance;
}

bool RewardListPanel::isShown() { return instance && instance->shown; }

// Drops the data and the panel together. The next getInstance builds a new panel, which reloads
// the images and starts with group 0 selected.
void RewardListPanel::resetStatics() {
    rewardGroups.clear();
    instance.reset();
}

RewardListPanel::RewardListPanel() {
    // Must come before the position is worked out, since it sets bgW and bgH. A 300 wide
    // background on a 480 wide screen then starts at 240 - 150 = 90.
    loadImages();
    panelX = GameCanvas::screenWidth / 2 - bgW / 2;
    panelY = GameCanvas::screenHeight / 2 - bgH / 2;
}

void RewardListPanel::loadImages() {
    namespace A = ScreensAssets;
    background = Image::loadImage(A::REWARD_BACKGROUND);
    itemCell = Image::loadImage(A::REWARD_ITEM_CELL);
    for (size_t i = 0; i < 2; ++i) {
        tabImages[i] = Image::loadImage(A::REWARD_TAB + std::to_string(i));
        claimImages[i] = Image::loadImage(A::REWARD_CLAIM + std::to_string(i));
    }
    closeImage = Image::loadImage(A::REWARD_CLOSE);
    helpButton = Image::loadImage(A::REWARD_HELP_BUTTON);
    helpTitle = Image::loadImage(A::REWARD_HELP_TITLE);
    claimedStamp = Image::loadImage(A::REWARD_STAMP);
    rowBackground = Image::loadImage(A::REWARD_ROW);
    openButton = Image::loadImage(A::REWARD_OPEN_BUTTON);
    bgW = widthOf(background);
    bgH = heightOf(background);
    cellW = widthOf(itemCell);
    cellH = heightOf(itemCell);
    // Image 0 of each pair gives the size for both, so the two states of a tab or button are laid
    // out alike.
    tabW = widthOf(tabImages[0]);
    tabH = heightOf(tabImages[0]);
    btnW = claimImages[0] ? widthOf(claimImages[0]) : MISSING_BUTTON_WIDTH;
    btnH = heightOf(claimImages[0]);
    closeW = widthOf(closeImage);
    helpW = widthOf(helpButton);
    helpH = heightOf(helpButton);
    titleW = widthOf(helpTitle);
    titleH = heightOf(helpTitle);
    stampW = widthOf(claimedStamp);
    rowW = widthOf(rowBackground);
    rowH = heightOf(rowBackground);
}

// ---- layout --------------------------------------------------------------------------------

int32_t RewardListPanel::listHeight() const { return bgH - rowH / 2 - 60; }
RewardListPanel::Rect RewardListPanel::tabArea() const { return {panelX + 23, panelY + 60, tabW + 2, listHeight()}; }
RewardListPanel::Rect RewardListPanel::rowArea() const { return {panelX + tabW + 35, panelY + 60, rowW, listHeight()}; }
// Lies inside rowArea: it starts 5 further right and stops btnW + 10 short of the row's right end,
// which leaves the claim button outside the strip.
RewardListPanel::Rect RewardListPanel::itemArea() const {
    return {panelX + tabW + 40, panelY + 60, rowW - btnW - 15, listHeight()};
}
RewardListPanel::Rect RewardListPanel::boxArea() const {
    return {panelX + 23 + tabW / 2 - helpW / 2, panelY + 35 - helpH, bgW / 2, bgH - 30};
}
// Placed relative to boxArea: 5 in from its left and right sides and 39 below its top. A change to
// one rectangle needs the same change in the other.
RewardListPanel::Rect RewardListPanel::infoListArea() const {
    return {panelX + tabW / 2 - helpW / 2 + 28, panelY - helpH + 74, bgW / 2 - 10, bgH - 110};
}

RewardGroupPtr RewardListPanel::selected() const {
    // The sign is tested before the cast, because a negative index would turn into a huge size_t.
    // The groups can be replaced while an index is kept, so callers must expect null.
    if (selectedGroup < 0 || size_t(selectedGroup) >= rewardGroups.size()) return nullptr;
    return rewardGroups[size_t(selectedGroup)];
}

int32_t RewardListPanel::groupValue(int32_t groupIndex) {
    const std::vector<int32_t>& values = Character::myCharacter()->groupValues;
    return groupIndex >= 0 && size_t(groupIndex) < values.size() ? values[size_t(groupIndex)] : 0;
}

bool RewardListPanel::isClaimed(int32_t rewardIndex) {
    // The message keeps only the last group's states: an index past them is not claimed.
    const std::vector<int32_t>& states = Character::myCharacter()->entryStates;
    return rewardIndex >= 0 && size_t(rewardIndex) < states.size() && states[size_t(rewardIndex)] != 0;
}

RewardButton RewardListPanel::buttonFor(const RewardGroup& group, const RewardRow& row, int32_t value) {
    // Special rows are decided before the claimed state is looked at, so they never get the stamp,
    // and they use "at least" even in a group of kind 2.
    if (row.special != 0) return value >= row.threshold ? RewardButton::Reached : RewardButton::Unreached;
    if (isClaimed(row.rewardIndex)) return RewardButton::Stamp;
    // With a value of 7 and a threshold of 5, a row is reached in an ordinary group but not in one
    // of kind 2, which needs exactly 5.
    const bool reached = group.kind == 2 ? value == row.threshold : value >= row.threshold;
    return reached ? RewardButton::Reached : RewardButton::Unreached;
}

// ---- the lists -----------------------------------------------------------------------------

void RewardListPanel::buildTabScroll() {
    // A new list object drops the old scroll position. Without groups it is left without a setup.
    tabScroll = std::make_shared<TouchScrollList>();
    if (!rewardGroups.empty()) {
        const Rect a = tabArea();
        tabScroll->setup(int32_t(rewardGroups.size()), tabH + 5, a.x, a.y, a.w, a.h, true, 1);
    }
    GameCanvas::resetPointer();
}

void RewardListPanel::buildRowScroll() {
    rowScroll = std::make_shared<TouchScrollList>();
    const RewardGroupPtr group = selected();
    if (group && !group->rows.empty()) {
        const Rect a = rowArea();
        rowScroll->setup(int32_t(group->rows.size()), rowH + 5, a.x, a.y, a.w, a.h, true, 1);
    }
    GameCanvas::resetPointer();
}

// One sideways list serves the item strips of all rows, so it is sized for the longest: rows with
// 3 and 7 item slots give 7. Null rows are skipped, but empty item slots count.
void RewardListPanel::buildItemScroll() {
    itemScroll = std::make_shared<TouchScrollList>();
    maxItemsPerRow = 0;
    const RewardGroupPtr group = selected();
    if (group) {
        for (const RewardRowPtr& row : group->rows) {
            if (row) maxItemsPerRow = std::max(maxItemsPerRow, int32_t(row->items.size()));
        }
    }
    if (group && !group->rows.empty()) {
        itemScroll->setup(maxItemsPerRow, cellW + 5, panelX + tabW + 40, panelY + 60, rowW - btnW - 20, listHeight(),
                          false, maxItemsPerRow);
    }
    GameCanvas::resetPointer();
}

void RewardListPanel::buildInfoScroll() {
    GameCanvas::resetPointer();
    infoScroll = std::make_shared<TouchScrollList>();
    infoScroll->reset();
    // Without an item or its options the list stays empty, just reset.
    if (!infoItem || !infoItem->options) return;
    const int32_t options = int32_t(infoItem->options->size());
    const GameFontPtr optionFont = GameFont::ofStyle(OPTION_STYLE);
    const GameFontPtr small = GameFont::ofStyle(SMALL_STYLE);
    int32_t descriptionLines = 0;
    if (infoItem->itemTemplate && small) {
        descriptionLines = int32_t(wrapText(infoItem->itemTemplate->description, bgW / 2 - 12, small.get()).size());
    }
    // The entry size handed to setup: a font height of 12, 4 options and 3 description lines give
    // 19.
    const int32_t size = (optionFont ? optionFont->getHeight() : 0) + options + descriptionLines;
    const Rect a = infoListArea();
    infoScroll->setup(options, size, a.x, a.y, a.w, a.h, true, 1);
}

void RewardListPanel::updateScrolling() {
    if (!shown) return;
    const int32_t wheel = GameCanvas::wheelDelta;
    // The wheel's value is this frame's: taken once, it is not taken again.
    GameCanvas::wheelDelta = 0;
    // True only on the step where the pointer goes down. A touch held for three steps counts as a
    // press on the first alone, so a list is claimed once per touch.
    const bool pressedNow = GameCanvas::pointerDown && !pointerWasDown;
    pointerWasDown = GameCanvas::pointerDown;
    if (pressedNow) touchDragged = false;
    if (GameCanvas::pointerDragging) touchDragged = true;
    // Kept aside because updateList rewrites the canvas's flag for each list in turn.
    stepReleased = GameCanvas::pointerReleased;
    releaseTaken = false;
    try {
        // An open information box takes all the scrolling; the lists beneath it are not updated at
        // all.
        if (infoShown) {
            if (infoScroll) updateList(*infoScroll, infoListArea(), wheel, pressedNow);
        } else {
            // The strips must come after the rows. A press on a strip also lies in the row area,
            // so the rows claim it first and the strip then takes it over; in the other order the
            // strip would never hold the pointer.
            if (tabScroll) updateList(*tabScroll, tabArea(), wheel, pressedNow);
            if (rowScroll) updateList(*rowScroll, rowArea(), wheel, pressedNow);
            if (itemScroll) updateList(*itemScroll, itemArea(), wheel, pressedNow);
        }
    } catch (const std::exception& failure) {
        // A failure in one list ends this step's list updates but not the tick: the release flag
        // is still settled below.
        Log::error(std::string("reward list: ") + failure.what());
    }
    // A release that ended a list's drag is that list's; one the lists took for a tap stays
    // for the paint to act on.
    GameCanvas::pointerReleased = stepReleased && !releaseTaken;
}

// touchDragged is cleared only by the next press, so it still describes the touch after its
// release. The distance is checked per axis, and exactly DRAG_DISTANCE still counts as a tap.
bool RewardListPanel::releaseIsTap() const {
    // The release point is checked as well: a touch may go down, move and come up between
    // two scroll steps.
    return !touchDragged && std::abs(GameCanvas::pointerX - GameCanvas::dragOriginX) <= GameCanvas::DRAG_DISTANCE &&
           std::abs(GameCanvas::pointerY - GameCanvas::dragOriginY) <= GameCanvas::DRAG_DISTANCE;
}

namespace {
// One axis's spring back: below 0 half the way back, past the end by half the overshoot and
// a little more.
void springBack(int32_t& offset, int32_t& target, int32_t max) {
    if (offset < 0) {
        offset += -offset / 2;
    } else if (offset > max) {
        // The extra 6 makes each step at least 3, so the list cannot stall just past its end. With
        // max 100, an offset of 110 moves by 16 / 2 = 8 to 102, then by 4 to 98, back inside.
        offset -= (offset - max + 6) / 2;
    } else {
        return;
    }
    // A target left outside the ends would pull the list out again once it glides.
    target = std::clamp(target, 0, max);
}

// Offset and target move together, otherwise the list would glide back to its old target. A
// positive step goes towards the start: with step 25, an offset of 60 becomes 35 and one of 10
// stops at 0.
void wheelScroll(int32_t& offset, int32_t& target, int32_t max, int32_t step) {
    offset = std::clamp(offset - step, 0, max);
    target = std::clamp(target - step, 0, max);
}
}  // namespace

// Advances one list by a step: first touch, then spring back or free motion, then the wheel. It
// changes the canvas's pointer flags on the way, so updateScrolling saves the release before the
// first call and sets the flag anew after the last.
void RewardListPanel::updateList(TouchScrollList& list, const Rect& area, int32_t wheel, bool pressedNow) {
    const bool in = GameCanvas::isPointerIn(area.x, area.y, area.w, area.h);
    // A press inside claims the pointer for this list until the release, even if the finger leaves
    // the area.
    if (in && pressedNow) activeList = &list;
    // The item strips lie inside the rows and scroll across them: while a strip holds the
    // pointer the rows follow it too, each list along its own axis.
    const bool underStrip = &list == rowScroll.get() && activeList != nullptr && activeList == itemScroll.get();
    ScrollPick pick;
    if (activeList == &list || (activeList == nullptr && in) || underStrip) {
        // Every list that follows the pointer sees the release, so that each ends its touch.
        GameCanvas::pointerReleased = stepReleased;
        pick = list.updateTouch();
        // A tap is for the paint to act on; only the end of a drag is the list's own.
        if (stepReleased && !GameCanvas::pointerReleased && !pick.picked) releaseTaken = true;
    } else {
        // Another list has the pointer: this one only goes on with its motion, and a drag it
        // had begun is over.
        const bool down = GameCanvas::pointerDown, used = GameCanvas::pointerUsed;
        const bool released = GameCanvas::pointerReleased;
        // With the flags down, updateTouch sees no touch and cannot react to one that belongs to
        // another list. They are put back afterwards for the lists still to come.
        GameCanvas::pointerDown = GameCanvas::pointerUsed = GameCanvas::pointerReleased = false;
        list.dragging = false;
        list.dragTicks = 0;
        pick = list.updateTouch();
        GameCanvas::pointerDown = down;
        GameCanvas::pointerUsed = used;
        GameCanvas::pointerReleased = released;
    }
    // Given up only in the owner's own turn and after its updateTouch. The rows, updated before
    // the strip, therefore still find the strip active on the release step and end their touch
    // too.
    if (!GameCanvas::pointerDown && activeList == &list) activeList = nullptr;
    if (!pick.dragging) {
        // Noted before the spring back changes the offsets, so a list that started the step
        // outside its ends gets no free motion in it, even if the spring has just brought it
        // inside. An axis with a maximum of 0 cannot scroll and is left out.
        const bool outY = list.maxY > 0 && (list.shownY < 0 || list.shownY > list.maxY);
        const bool outX = list.maxX > 0 && (list.shownX < 0 || list.shownX > list.maxX);
        if (list.maxY > 0) springBack(list.shownY, list.targetY, list.maxY);
        if (list.maxX > 0) springBack(list.shownX, list.targetX, list.maxX);
        // Inside its ends a list flings and glides as usual.
        if (!outY && !outX) list.updateMotion();
    }
    // The wheel turns the list under the pointer, pressed or not.
    if (wheel != 0 && (in || GameCanvas::isHoverIn(area.x, area.y, area.w, area.h))) {
        const int32_t step = wheel * WHEEL_STEP;
        if (list.maxY > 0) wheelScroll(list.shownY, list.targetY, list.maxY, step);
        if (list.maxX > 0) wheelScroll(list.shownX, list.targetX, list.maxX, step);
    }
}

// ---- actions -------------------------------------------------------------------------------

void RewardListPanel::perform(int32_t actionId, const ObjectPtr&) {
    if (actionId == ACTION_OPEN) {
        RequestService::getInstance().requestRewardList();
        // Picks the first group that has a tab. If there is none, the earlier selection stays.
        // This has to precede the builders below, since the row and item lists are made for
        // selected().
        for (size_t i = 0; i < rewardGroups.size(); ++i) {
            if (rewardGroups[i] && rewardGroups[i]->kind > 0) {
                selectedGroup = int32_t(i);
                break;
            }
        }
        shown = true;
        // A raw pointer to one of the lists about to be replaced. An old address left here would
        // match none of the new lists and keep them from following the pointer.
        activeList = nullptr;
        buildTabScroll();
        buildRowScroll();
        buildItemScroll();
    } else if (actionId == ACTION_MAIN_PANEL) {
        const SidePanelPtr panel = SidePanel::mainPanel();
        panel->openMainPanel();
        panel->show();
    }
}

// Leaves the lists and the selected tab alone; the next opening builds the tab, row and item lists
// anew.
void RewardListPanel::closePanel() {
    infoItem.reset();
    infoShown = false;
    shown = false;
    activeList = nullptr;
    GameCanvas::resetPointer();
}

void RewardListPanel::openItemInfo(const ItemPtr& item) {
    infoItem = item;
    infoShown = true;
    // The side panel's item information counts the stars; its own bubble stays as it was.
    const SidePanelPtr panel = SidePanel::mainPanel();
    // This copy keeps the side panel's current bubble alive while showItemInfo works, so that it
    // can be put back once the star counts are read.
    const std::shared_ptr<NpcDialog> before = panel->infoPopup;
    panel->showItemInfo(item);
    infoStars = panel->infoPopup ? panel->infoPopup->starCount : 0;
    infoFilledStars = panel->infoPopup ? panel->infoPopup->filledStars : 0;
    panel->infoPopup = before;
    // Comes after infoItem is set, because the list is measured from that item's options and
    // description.
    buildInfoScroll();
}

void RewardListPanel::paintOpenButton(CanvasGraphics& g) {
    if (!openButton) return;
    // On a 480 wide screen the button starts at 480 - 46 - 30 = 404. tapOpenButton tests a square
    // built from the same constants, so the two must change together.
    g.drawImage(openButton, GameCanvas::screenWidth - OPEN_BUTTON_RIGHT - OPEN_BUTTON_SIZE, OPEN_BUTTON_TOP,
                CanvasGraphics::TOP | CanvasGraphics::LEFT);
}

bool RewardListPanel::tapOpenButton() {
    if (shown || !GameCanvas::pointerReleased ||
        !GameCanvas::isPointerIn(GameCanvas::screenWidth - OPEN_BUTTON_RIGHT - OPEN_BUTTON_SIZE, OPEN_BUTTON_TOP,
                                 OPEN_BUTTON_SIZE, OPEN_BUTTON_SIZE)) {
        return false;
    }
    // The release is used up before the panel opens, so the same tap cannot also act on something
    // inside it.
    GameCanvas::resetPointer();
    perform(ACTION_OPEN, nullptr);
    return true;
}

// ---- text ----------------------------------------------------------------------------------

std::vector<std::string> RewardListPanel::wrapText(const std::string& text, int32_t width, GameFont* font) {
    // Empty text returns before the checks, so it gives no lines and never throws, whatever the
    // width or font.
    if (text.empty()) return {};
    if (width <= 0 || font == nullptr) throw std::invalid_argument(WRAP_FAILURE);
    std::vector<std::string> lines;
    std::string line;
    for (const std::string& word : splitAtSpaces(text)) {
        const std::vector<std::string> pieces = splitAtBreaks(word);
        for (size_t k = 0; k < pieces.size(); ++k) {
            const std::string& piece = pieces[k];
            // Measured with a joining space in front. A piece that does not fit closes the line
            // before it, but is still added to the empty line, so an overlong word is kept whole.
            if (font->stringWidth(line + " " + piece) <= width) {
                // Only a word's first piece can follow other text on its line. Later pieces come
                // after a break, which has already emptied the line.
                if (k == 0 && !line.empty()) line += ' ';
            } else if (!line.empty()) {
                closeLine(lines, line);
            }
            line += piece;
            // A break on an empty line adds nothing, so blank lines vanish: "a\n\nb" gives two
            // lines, "a" and "b".
            if (k + 1 < pieces.size() && !line.empty()) closeLine(lines, line);
        }
    }
    if (!line.empty()) closeLine(lines, line);
    return lines;
}

}  // namespace rpg
