/*
 * Shows a collection five entries at a time over the running game screen, with a preview, a title
 * and a scrolling description for the selected one. setEntries stores the full list and derives
 * the owned one; fillPage turns the current page of the shown list into entry ids. Each update
 * looks the selected id up again to get the entry that painting, scrolling and claiming then use,
 * so a new selection takes effect there on the next update. The lists, page ids, description state
 * and images are static, while page, selection and press state belong to the single instance.
 */
#include "screens/MissionListScreen.h"

#include <algorithm>
#include <exception>
#include <string>

#include "app/GameCanvas.h"
#include "core/StaticReset.h"
#include "fx/FrameImage.h"
#include "fx/SmallImageStore.h"
#include "fx/SoundManager.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "net/Log.h"
#include "requests/RequestService.h"
#include "screens/GameScreen.h"
#include "screens/NpcDialog.h"
#include "screens/ScreensAssets.h"
#include "text/UiText.h"
#include "screens/ChatInputBox.h"
#include "screens/Menu.h"
#include "screens/NoticeBox.h"

namespace rpg {

namespace {
StaticReset missionListReset(StartupRank::Screens, &MissionListScreen::resetStatics);

using G = CanvasGraphics;
namespace sa = ScreensAssets;

constexpr int32_t TOP_LEFT = G::TOP | G::LEFT;
constexpr int32_t CENTRED = G::HCENTER | G::VCENTER;
// The slots' places on the arc, from the panel's top-left.
constexpr std::array<int32_t, MissionListScreen::PAGE_SLOTS> SLOT_DX = {25, 57, 86, 115, 147};
// Pairs with SLOT_DX by index and y grows downwards: slot 2 at (86, 117) is the highest, slots 1
// and 3 at 157 the lowest.
constexpr std::array<int32_t, MissionListScreen::PAGE_SLOTS> SLOT_DY = {137, 157, 117, 157, 137};
constexpr std::array<int32_t, 2> ARROW_DX = {34, 159};
constexpr int32_t ARROW_DY = 177;
constexpr std::array<int32_t, 3> BUTTON_DX = {12, 92, 172};
constexpr int32_t BUTTON_DY = 197;
// The preview's feet point and clip, the title line's centre, the number line, the level
// bar and the kind badge.
constexpr int32_t PREVIEW_DX = 73, PREVIEW_DY = 114;
// The clip covers x 30 to 170 and y 13 to 122 within the panel, so the feet point at (73, 114)
// lies inside it near the bottom.
constexpr int32_t PREVIEW_CLIP_DX = 30, PREVIEW_CLIP_DY = 13, PREVIEW_CLIP_W = 140, PREVIEW_CLIP_H = 109;
constexpr int32_t TITLE_DX = 100, TITLE_DY = 15;
// The _UP values count upwards from the middle of the screen, not from the panel's top. The panel
// starts 109 above that middle, so 82 up is 27 below the panel's top; changing panelY() alone
// would pull these parts away from the panel.
constexpr int32_t NUMBER_DX = 30, NUMBER_UP = 82;
constexpr int32_t LEVEL_FRAME_DX = 36, LEVEL_FRAME_UP = 70;
constexpr int32_t LEVEL_FILL_DX = 38, LEVEL_FILL_WIDTH = 7;
constexpr int32_t BADGE_DX = 48, BADGE_UP = 68;
// The icon's centre in a slot.
constexpr int32_t ICON_INSET = 14;

SoundManager& sound() { return *SoundManager::getInstance(); }

// Guards the kind before it is used as a frame index, since both kind strips are loaded with
// KINDS. An entry of another kind is drawn without its badge or frame.
bool validKind(int32_t kind) { return kind >= 0 && kind < MissionListScreen::KINDS; }

// A missing image measures 0, so the bars computed from it come out empty and need no check of
// their own.
int32_t widthOf(const ImagePtr& image) { return image ? image->getWidth() : 0; }
int32_t heightOf(const ImagePtr& image) { return image ? image->getHeight() : 0; }

void drawTopLeft(CanvasGraphics& g, const ImagePtr& image, int32_t x, int32_t y) {
    if (image) g.drawImage(image, x, y, TOP_LEFT);
}

void drawFrame(CanvasGraphics& g, const FrameImagePtr& strip, int32_t frame, int32_t x, int32_t y) {
    if (strip && strip->ready()) strip->drawFrame(g, frame, x, y, G::TRANS_NONE, TOP_LEFT);
}
}  // namespace

std::shared_ptr<MissionListScreen> MissionListScreen::instance;
ObjectVector<CollectionEntryPtr> MissionListScreen::allEntries;
ObjectVector<CollectionEntryPtr> MissionListScreen::ownedEntries;
int32_t MissionListScreen::ownedCount = 0;
int32_t MissionListScreen::totalCount = 0;
bool MissionListScreen::showAllEntries = true;
// Holds entry ids, not list positions. Each use looks the id up in the shown list, so a slot whose
// entry has gone from that list paints as empty.
std::array<int32_t, MissionListScreen::PAGE_SLOTS> MissionListScreen::pageSlots = {-1, -1, -1, -1, -1};
// In pixels: how far the text is scrolled, and how much of its area has opened so far.
int32_t MissionListScreen::descriptionScroll = 0;
int32_t MissionListScreen::descriptionOpenHeight = 0;
ImagePtr MissionListScreen::panelImage, MissionListScreen::titleImage, MissionListScreen::progressImage,
    MissionListScreen::tabMarkImage, MissionListScreen::levelFrameImage, MissionListScreen::levelFillImage,
    MissionListScreen::descriptionImage, MissionListScreen::arrowImage;
// In the order of BUTTON_DX: tab, claim, back.
std::array<ImagePtr, 3> MissionListScreen::buttonImages;
FrameImagePtr MissionListScreen::badgeStrip, MissionListScreen::kindFrameStrip, MissionListScreen::markStrip,
    MissionListScreen::sparkleStrip;

// Dropping the instance along with the images matters: the images are loaded by the constructor,
// so the next getInstance() builds a new screen and loads them again.
void MissionListScreen::resetStatics() {
    instance.reset();
    allEntries.removeAllElements();
    ownedEntries.removeAllElements();
    ownedCount = totalCount = 0;
    showAllEntries = true;
    pageSlots.fill(EMPTY_SLOT);
    descriptionScroll = descriptionOpenHeight = 0;
    for (ImagePtr* image : {&panelImage, &titleImage, &progressImage, &tabMarkImage, &levelFrameImage,
                            &levelFillImage, &descriptionImage, &arrowImage}) {
        image->reset();
    }
    for (ImagePtr& image : buttonImages) image.reset();
    for (FrameImagePtr* strip : {&badgeStrip, &kindFrameStrip, &markStrip, &sparkleStrip}) strip->reset();
}

std::shared_ptr<MissionListScreen> MissionListScreen::getInstance() {
    if (!instance) instance = std::make_shared<MissionListScreen>();
    return instance;
}

// Asks without creating: before the first getInstance() the answer is false and no images are
// loaded.
bool MissionListScreen::isCurrent() {
    return instance && GameCanvas::currentScreen == std::static_pointer_cast<Screen>(instance);
}

MissionListScreen::MissionListScreen() { loadImages(); }

// Fills statics from an instance constructor, so constructing another screen would load and
// replace the images for all of them.
void MissionListScreen::loadImages() {
    panelImage = Image::loadImage(sa::MISSION_PANEL);
    titleImage = Image::loadImage(sa::MISSION_TITLE);
    progressImage = Image::loadImage(sa::MISSION_PROGRESS);
    buttonImages = {Image::loadImage(sa::MISSION_TAB_BUTTON), Image::loadImage(sa::MISSION_CLAIM_BUTTON),
                    Image::loadImage(sa::MISSION_BACK_BUTTON)};
    tabMarkImage = Image::loadImage(sa::MISSION_TAB_MARK);
    levelFrameImage = Image::loadImage(sa::MISSION_LEVEL_FRAME);
    levelFillImage = Image::loadImage(sa::MISSION_LEVEL_FILL);
    descriptionImage = Image::loadImage(sa::MISSION_DESCRIPTION);
    arrowImage = Image::loadImage(sa::MISSION_ARROW);
    badgeStrip = FrameImage::load(sa::MISSION_BADGES, KINDS);
    kindFrameStrip = FrameImage::load(sa::MISSION_KIND_FRAMES, KINDS);
    markStrip = FrameImage::load(sa::MISSION_MARKS, MARK_FRAMES);
    sparkleStrip = FrameImage::load(sa::MISSION_SPARKLE, sa::MISSION_SPARKLE_FRAMES);
}

// ---- geometry ----

int32_t MissionListScreen::panelX() { return GameCanvas::screenWidth / 2 - 120; }
// Together with panelX() this centres a 240 x 218 area: on a 320 x 240 screen the panel starts at
// (40, 11).
int32_t MissionListScreen::panelY() { return GameCanvas::screenHeight / 2 - 109; }
// Equals 119 pixels right of the panel's left edge; descriptionY() is 29 below its top.
int32_t MissionListScreen::descriptionX() { return GameCanvas::screenWidth / 2 - 1; }
int32_t MissionListScreen::descriptionY() { return GameCanvas::screenHeight / 2 - 80; }
// The index is not checked here: callers must pass 0 to PAGE_SLOTS - 1. The arrow and button
// helpers below have the same rule for their own tables.
int32_t MissionListScreen::slotX(int32_t slot) { return panelX() + SLOT_DX[size_t(slot)]; }
int32_t MissionListScreen::slotY(int32_t slot) { return panelY() + SLOT_DY[size_t(slot)]; }
int32_t MissionListScreen::arrowX(int32_t arrow) { return panelX() + ARROW_DX[size_t(arrow)]; }
int32_t MissionListScreen::arrowY() { return panelY() + ARROW_DY; }
int32_t MissionListScreen::buttonX(int32_t button) { return panelX() + BUTTON_DX[size_t(button)]; }
int32_t MissionListScreen::buttonY() { return panelY() + BUTTON_DY; }

// ---- the lists and the pages ----

void MissionListScreen::setEntries(const ObjectVector<CollectionEntryPtr>& list, int32_t owned, int32_t total) {
    allEntries = list;
    setCounts(owned, total);
    page = 1;
    // A new collection opens on the middle slot, whereas toggleTab() starts at the first.
    selectedSlot = 2;
    // The first tab and the new owned list before the page is filled: a collection that
    // comes while the second tab shows fills its slots from the new entries.
    showAllEntries = true;
    buildOwnedList();
    // Rounds up: 11 entries make (11 + 4) / 5 = 3 pages. An empty list makes 0 pages while page
    // stays 1, which still fills five empty slots.
    pageCount = (allEntries.size() + PAGE_SLOTS - 1) / PAGE_SLOTS;
    fillPage();
}

// Changes the figures only and rebuilds no list; the progress bar follows on the next update.
void MissionListScreen::setCounts(int32_t owned, int32_t total) {
    ownedCount = owned;
    totalCount = total;
}

// Keeps the order of the full list and skips null entries. It runs when a collection is set, not
// when the tab is toggled, so an entry whose owned flag changes later joins the second tab only
// after another call.
void MissionListScreen::buildOwnedList() {
    ObjectVector<CollectionEntryPtr> owned;
    for (int32_t i = 0; i < allEntries.size(); ++i) {
        const CollectionEntryPtr& entry = allEntries.elementRef(i);
        if (entry && entry->owned == 1) owned.addElement(entry);
    }
    ownedEntries = std::move(owned);
}

// The one place where the tab picks the list; paging, lookup and painting all go through it and so
// agree. The result refers to the static list itself, not to a copy.
const ObjectVector<CollectionEntryPtr>& MissionListScreen::shownList() {
    return showAllEntries ? allEntries : ownedEntries;
}

// With both at 0 the description opens again from its first line.
void MissionListScreen::resetDescription() { descriptionScroll = descriptionOpenHeight = 0; }

void MissionListScreen::fillPage() {
    const ObjectVector<CollectionEntryPtr>& list = shownList();
    for (int32_t i = 0; i < PAGE_SLOTS; ++i) {
        // Page 3 reads positions 10 to 14. On a short last page this asks past the end of the list
        // and relies on getting a null entry there, which becomes an empty slot.
        const CollectionEntryPtr entry = list.elementAt((page - 1) * PAGE_SLOTS + i);
        pageSlots[size_t(i)] = entry ? entry->id : EMPTY_SLOT;
    }
    resetDescription();
    // Sounds on every fill, which is why callers that may leave the page unchanged compare it
    // first.
    sound().playMissionA();
}

void MissionListScreen::toggleTab() {
    selectedSlot = 0;
    page = 1;
    // The tab must flip before the pages are counted, because shownList() depends on it.
    showAllEntries = !showAllEntries;
    pageCount = (shownList().size() + PAGE_SLOTS - 1) / PAGE_SLOTS;
    fillPage();
}

// Moves one page and stops at either end, where nothing is refilled and no sound plays. The
// selected slot keeps its place on the new page.
void MissionListScreen::changePage(int32_t direction) {
    pageCount = (shownList().size() + PAGE_SLOTS - 1) / PAGE_SLOTS;
    const int32_t before = page;
    if (direction > 0 && page < pageCount) ++page;
    if (direction < 0 && page > 1) --page;
    if (page != before) fillPage();
}

// Steps through the slots and runs over onto the neighbouring page: left from slot 0 of page 2
// lands on slot 4 of page 1. At the outer ends nothing changes. Empty slots can be selected too.
void MissionListScreen::moveSelection(int32_t direction) {
    const int32_t beforeSlot = selectedSlot, beforePage = page;
    if (direction < 0) {
        if (selectedSlot > 0) {
            --selectedSlot;
        } else if (page > 1) {
            --page;
            selectedSlot = PAGE_SLOTS - 1;
        }
    } else {
        if (selectedSlot < PAGE_SLOTS - 1) {
            ++selectedSlot;
        } else if (page < pageCount) {
            ++page;
            selectedSlot = 0;
        }
    }
    // A step within the page restarts the description silently; only a page change goes through
    // fillPage() and its sound.
    if (selectedSlot != beforeSlot) resetDescription();
    if (page != beforePage) fillPage();
}

void MissionListScreen::scrollDescription(int32_t lines) {
    if (!selectedEntry) return;
    // Positive lines move further down the text. The clamp needs maxScroll() to be at least 0.
    descriptionScroll = std::clamp(descriptionScroll + lines * LINE_STEP, 0, selectedEntry->maxScroll());
}

void MissionListScreen::pressButton(int32_t button) {
    if (button == BUTTON_TAB) {
        toggleTab();
    } else if (button == BUTTON_CLAIM) {
        // Only sends the request; nothing in the lists changes here. The id comes from the entry
        // found by the last update, and without one nothing is sent.
        if (selectedEntry) RequestService::getInstance().sendMissionAction(CLAIM_KIND, selectedEntry->id);
    } else if (button == BUTTON_BACK) {
        // Coming back is no new arrival on the map. Set only here: a map that arrives while
        // the list shows is one, and its entry tells the server.
        GameScreen::overlayScreenShown = true;
        GameScreen::getInstance()->switchToMe();
    }
    // Plays for each button, also for a claim with no entry selected.
    sound().playMissionB();
}

// ---- the screen ----

void MissionListScreen::switchToMe() {
    // The world goes on underneath, its camera standing where it is.
    GameScreen::cameraFrozen = true;
    // paint() draws the game screen beneath this one, so both of its flags are set before the
    // switch.
    GameScreen::hudHidden = true;
    Screen::switchToMe();
}

// An exception is logged and ends this tick's update only, so the next tick tries again.
void MissionListScreen::update() {
    try {
        descriptionOpenHeight = std::min(descriptionOpenHeight + DESCRIPTION_OPEN_STEP,
                                         CollectionEntry::DESCRIPTION_VISIBLE);
        // Looked up again on each tick, so an entry is not kept after its slot or list has
        // changed.
        selectedEntry = CollectionEntry::findEntry(shownList(), pageSlots[size_t(selectedSlot)]);
        // An entry whose id happens to equal the empty marker must not count as selected.
        if (pageSlots[size_t(selectedSlot)] == EMPTY_SLOT) selectedEntry.reset();
        GameScreen::getInstance()->update();
        // A ten-tick hop for the selected slot: ticks 0, 2 and 4 take bounce to -1, -2 and -3,
        // tick 5 holds it, and ticks 6 to 9 put it back to 0. Negative values lift the slot.
        if (GameCanvas::tickCount % 10 > 5) {
            bounce = 0;
        } else if (GameCanvas::tickCount % 2 == 0) {
            --bounce;
        }
        // Comes after the lookup, as the level fill is read from selectedEntry.
        updateEntryFigures();
    } catch (const std::exception& e) {
        Log::error(std::string("mission list update: ") + e.what());
    }
}

void MissionListScreen::updateEntryFigures() {
    const int32_t fillHeight = heightOf(levelFillImage);
    levelFill = 0;
    if (selectedEntry && selectedEntry->progressMax != 0) {
        // Whole percent, rounded down: 3 of 8 gives 37, which fills 18 pixels of a 50-pixel image.
        // The clamp keeps progress above its maximum from overfilling the bar.
        const int32_t percent = selectedEntry->progress * 100 / selectedEntry->progressMax;
        levelFill = std::clamp(fillHeight * percent / 100, 0, fillHeight);
    }
    // An empty collection has made no progress (and is no division by zero).
    progressWidth = 0;
    if (!allEntries.isEmpty()) {
        // The share is of the entries in the full list, whichever tab shows; totalCount plays no
        // part.
        const int32_t percent = ownedCount * 100 / allEntries.size();
        progressWidth = std::clamp(widthOf(progressImage) * percent / 100, 0, widthOf(progressImage));
    }
}

void MissionListScreen::updateKey() {
    // Returns before the clearing at the end, so keys and a release made during the wait notice
    // are left as they are.
    if (NoticeBox::noticeVisible && NoticeBox::noticeIsWait) return;
    const bool menuOpen = GameCanvas::menu && GameCanvas::menu->isOpen;
    // An open chat box or menu keeps the pointer from the list behind it; the keys below still
    // act.
    if (!ChatInputBox::isShown() && !menuOpen) handleListPointer();
    // Reads a key and clears it at once, so one press acts once. The range check lets a key code
    // outside the table count as not pressed.
    const auto take = [](int32_t key) {
        auto& pressed = GameCanvas::keysPressed;
        if (key < 0 || key >= GameCanvas::KEY_COUNT || !pressed[size_t(key)]) return false;
        pressed[size_t(key)] = false;
        return true;
    };
    if (take(Screen::downKey())) scrollDescription(1);
    if (take(Screen::upKey())) scrollDescription(-1);
    if (take(GameScreen::leftKey())) moveSelection(-1);
    if (take(GameScreen::rightKey())) moveSelection(1);
    if (take(Screen::fireKey())) pressButton(BUTTON_CLAIM);
    // Back wins when both soft keys are down, so the tab does not toggle on a screen being left.
    if (take(RIGHT_SOFT_KEY)) {
        pressButton(BUTTON_BACK);
    } else if (take(LEFT_SOFT_KEY)) {
        pressButton(BUTTON_TAB);
    }
    // Drops whatever was not taken, so no key or release carries over into the next tick.
    GameCanvas::clearKeysPressed();
    GameCanvas::pointerReleased = false;
}

void MissionListScreen::handleListPointer() {
    const bool down = GameCanvas::pointerDown, released = GameCanvas::pointerReleased;
    // The touch box starts BUTTON_BOX_LEAD pixels left of and above the drawn corner; arrows and
    // buttons share it.
    const auto inBox = [](int32_t x, int32_t y) {
        return GameCanvas::isPointerIn(x - BUTTON_BOX_LEAD, y - BUTTON_BOX_LEAD, BUTTON_BOX, BUTTON_BOX);
    };
    if (down || released) {
        if (released) {
            for (int32_t i = 0; i < PAGE_SLOTS; ++i) {
                // Skipping the selected slot means a second tap on it neither restarts its
                // description nor plays the sound.
                if (i == selectedSlot || !GameCanvas::isPointerIn(slotX(i), slotY(i), SLOT_SIZE, SLOT_SIZE)) continue;
                selectedSlot = i;
                // The page has not changed; the call is for the description reset and the sound
                // that come with it.
                fillPage();
                break;
            }
        }
        for (int32_t a = 0; a < 2; ++a) {
            const bool over = inBox(arrowX(a), arrowY());
            // Held over the arrow it only looks pressed; the page changes on a release over it, so
            // sliding off cancels.
            arrowPressed[size_t(a)] = down && over;
            if (released && over) changePage(a == ARROW_PREVIOUS ? -1 : 1);
        }
        for (int32_t b = 0; b < 3; ++b) {
            const bool over = inBox(buttonX(b), buttonY());
            buttonPressed[size_t(b)] = down && over;
            // The back button leaves the screen: nothing after it acts on this one.
            if (released && over) {
                pressButton(b);
                if (b == BUTTON_BACK) return;
            }
        }
    }
    if (!down) {
        arrowPressed.fill(false);
        buttonPressed.fill(false);
        // Forgets the last drag position, so the next touch does not scroll by the distance
        // between two touches.
        dragY.reset();
        return;
    }
    const int32_t x = descriptionX(), bottom = descriptionY() + CollectionEntry::DESCRIPTION_VISIBLE;
    const int32_t px = GameCanvas::pointerX, py = GameCanvas::pointerY;
    // The drag area reaches from the top of the screen to the description's foot. Leaving it ends
    // the drag, and coming back starts a new one without a jump.
    if (px < x || px > x + CollectionEntry::DESCRIPTION_WIDTH || py < 0 || py > bottom) {
        dragY.reset();
        return;
    }
    if (dragY) {
        const int32_t most = selectedEntry ? selectedEntry->maxScroll() : 0;
        // Text follows the finger: moving up from 100 to 94 adds 6 to the scroll. The first tick
        // of a touch has no earlier position and only records one.
        descriptionScroll = std::clamp(descriptionScroll + (*dragY - py), 0, most);
    }
    dragY = py;
}

// ---- paint ----

std::string MissionListScreen::titleLine(const CollectionEntry& entry) {
    // Level 0 leaves out the level part; paintSlots() gives such entries the not-obtained mark.
    if (entry.level > 0) {
        return UiText::collectionTitleLevelPart + std::to_string(entry.level) + UiText::collectionTitleNamePart +
               entry.name;
    }
    return UiText::collectionTitleNamePart + entry.name;
}

void MissionListScreen::paint(CanvasGraphics& g) {
    try {
        GameScreen::getInstance()->paint(g);
        // Clears the view state the game screen's painting may leave, since the panel is placed in
        // plain screen coordinates.
        GameCanvas::resetView(g);
        paintPanel(g);
        if (selectedEntry) paintSelected(g);
        paintDescription(g);
        paintArrows(g);
        paintSlots(g);
    } catch (const std::exception& e) {
        Log::error(std::string("mission list paint: ") + e.what());
    }
    // Stands outside the try so that an exception thrown while a clip is set does not leave that
    // clip in force.
    GameCanvas::resetView(g);
}

void MissionListScreen::paintPanel(CanvasGraphics& g) {
    const int32_t px = panelX(), py = panelY();
    drawTopLeft(g, panelImage, px, py);
    if (titleImage) {
        g.drawImage(titleImage, px + PANEL_WIDTH / 2, py, CENTRED);
        const int32_t left = px + PANEL_WIDTH / 2 - widthOf(titleImage) / 2;
        // The title is centred on the panel's top edge, so its own corner lies half its height
        // above; the progress bar is placed from that corner and is drawn only with the title.
        const int32_t top = py - heightOf(titleImage) / 2;
        if (progressImage && progressWidth > 0) {
            const int32_t x = left + sa::MISSION_PROGRESS_LEFT, y = top + sa::MISSION_PROGRESS_TOP;
            // The clip uncovers the full-size image from the left, so the bar grows without being
            // stretched.
            g.setClip(x, y, progressWidth, heightOf(progressImage));
            drawTopLeft(g, progressImage, x, y);
            GameCanvas::resetView(g);
        }
    }
    for (int32_t b = 0; b < 3; ++b) {
        drawTopLeft(g, buttonImages[size_t(b)], buttonX(b), buttonY() + (buttonPressed[size_t(b)] ? 1 : 0));
    }
    if (tabMarkImage) {
        // Flipped while the owned list shows. It is placed on the claim button and sinks one pixel
        // with it.
        g.drawRegion(tabMarkImage, 0, 0, TAB_MARK_SIZE, TAB_MARK_SIZE,
                     showAllEntries ? G::TRANS_NONE : G::TRANS_MIRROR_ROT180, buttonX(BUTTON_CLAIM),
                     buttonY() + (buttonPressed[BUTTON_CLAIM] ? 1 : 0), TOP_LEFT);
    }
}

void MissionListScreen::paintSelected(CanvasGraphics& g) {
    const int32_t px = panelX(), py = panelY(), H = GameCanvas::screenHeight;
    // Needs a selected entry; paint() checks for one before calling.
    CollectionEntry& entry = *selectedEntry;
    g.setClip(px + PREVIEW_CLIP_DX, py + PREVIEW_CLIP_DY, PREVIEW_CLIP_W, PREVIEW_CLIP_H);
    entry.paintPreview(g, px + PREVIEW_DX, py + PREVIEW_DY);
    GameCanvas::resetView(g);
    if (const GameFontPtr& font = GameFont::slot(TITLE_FONT)) {
        font->drawString(g, titleLine(entry), px + TITLE_DX, py + TITLE_DY, GameFont::ALIGN_CENTER);
    }
    if (const GameFontPtr& font = GameFont::slot(NUMBER_FONT)) {
        font->drawString(g, UiText::collectionNumberLabel + std::to_string(entry.number), px + NUMBER_DX,
                         H / 2 - NUMBER_UP, GameFont::ALIGN_LEFT);
    }
    drawTopLeft(g, levelFrameImage, px + LEVEL_FRAME_DX, H / 2 - LEVEL_FRAME_UP);
    if (levelFillImage && levelFill > 0) {
        // The image stands with its foot at the middle of the screen and the clip shows only its
        // lowest levelFill rows, so the bar fills upwards.
        g.setClip(px + LEVEL_FILL_DX, H / 2 - levelFill, LEVEL_FILL_WIDTH, levelFill);
        g.drawImage(levelFillImage, px + LEVEL_FILL_DX, H / 2, G::LEFT | G::BOTTOM);
        GameCanvas::resetView(g);
    }
    if (validKind(entry.kind)) drawFrame(g, badgeStrip, entry.kind, px + BADGE_DX, H / 2 - BADGE_UP);
}

void MissionListScreen::paintDescription(CanvasGraphics& g) {
    const int32_t x = descriptionX(), y = descriptionY();
    if (!selectedEntry) return;
    drawTopLeft(g, descriptionImage, x, y);
    const std::shared_ptr<NpcDialog> bubble = selectedEntry->descriptionBubble;
    if (!bubble || descriptionOpenHeight <= 0) return;
    // The canvas may have changed size since the text was laid out.
    bubble->x = x;
    bubble->y = y;
    // The open part ends at a line's foot, so no line shows only its upper half; while the
    // area opens the lines come in one by one.
    const int32_t step = NpcDialog::LINE_HEIGHT;
    // With a 12-pixel line, 50 pixels open and a scroll of 5, 55 / 12 gives 4 whole lines, 48
    // pixels, less 5 leaves 43 to show.
    const int32_t shown = (descriptionOpenHeight + descriptionScroll) / step * step - descriptionScroll;
    // Until the first whole line is open there is nothing to clip to, and with a scroll the value
    // can be negative.
    if (shown <= 0) return;
    g.setClip(x, y, CollectionEntry::DESCRIPTION_WIDTH, shown);
    bubble->paintRichText(g, descriptionScroll);
    GameCanvas::resetView(g);
}

void MissionListScreen::paintArrows(CanvasGraphics& g) {
    // A single page, or none, needs no arrows.
    if (pageCount <= 1 || !arrowImage) return;
    const int32_t w = widthOf(arrowImage), h = heightOf(arrowImage);
    if (page >= 2) {
        // One image serves both ways: the previous arrow is its mirror image, and each arrow shows
        // only when there is a page on its side.
        g.drawRegion(arrowImage, 0, 0, w, h, G::TRANS_MIRROR, arrowX(ARROW_PREVIOUS),
                     arrowY() + (arrowPressed[ARROW_PREVIOUS] ? 1 : 0), TOP_LEFT);
    }
    if (page < pageCount) {
        drawTopLeft(g, arrowImage, arrowX(ARROW_NEXT), arrowY() + (arrowPressed[ARROW_NEXT] ? 1 : 0));
    }
}

void MissionListScreen::paintSlots(CanvasGraphics& g) {
    const ObjectVector<CollectionEntryPtr>& list = shownList();
    for (int32_t i = 0; i < PAGE_SLOTS; ++i) {
        const bool selected = i == selectedSlot;
        const int32_t x = slotX(i);
        int32_t y = slotY(i);
        if (selected) {
            // Drawn before y changes, so this mark stays in place while everything after it in the
            // slot is lifted and bounces.
            drawFrame(g, markStrip, MARK_BOUNCER, x, y);
            y += bounce - SELECTED_LIFT;
        }
        const int32_t slotId = pageSlots[size_t(i)];
        const CollectionEntryPtr entry = slotId == EMPTY_SLOT ? nullptr : CollectionEntry::findEntry(list, slotId);
        if (!entry) {
            drawFrame(g, markStrip, selected ? MARK_EMPTY_SELECTED : MARK_EMPTY, x, y);
            continue;
        }
        // The order is the layering: kind frame, icon, sparkles, then the marks on top. A later
        // call covers an earlier one.
        if (validKind(entry->kind)) drawFrame(g, kindFrameStrip, entry->kind, x, y);
        SmallImageStore::drawSmallImage(g, entry->iconImage, x + ICON_INSET, y + ICON_INSET, G::TRANS_NONE, CENTRED);
        entry->paintSparkles(g, x, y);
        if (entry->level == 0) drawFrame(g, markStrip, MARK_NOT_OBTAINED, x, y);
        if (selected) drawFrame(g, markStrip, MARK_SELECTED, x, y);
        if (entry->owned == 1) drawFrame(g, markStrip, MARK_OWNED, x, y);
    }
}

}  // namespace rpg
