/*
 * Shows a window with two tabs, level rewards in columns that scroll sideways and goals in rows
 * that scroll up and down, and sends the player's claims to the server. Opening it asks for both
 * lists; the answers fill the shared featureData, after which the scroll limits are worked out
 * again. Each tick handles dragging before taps, because the drag flags decide whether a release
 * still counts as a tap. Painting and tapping calculate their positions separately from the same
 * corner and scroll offsets, so a change of layout has to be made in both. Claims do not alter
 * featureData here; the window changes when the server's next data is read.
 */
#include "screens/ExtraFeatureWindow.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <functional>
#include <string>

#include "app/GameCanvas.h"
#include "core/Fault.h"
#include "core/StaticReset.h"
#include "dispatch/MessageHandler.h"
#include "fx/InfoPanel.h"
#include "fx/SmallImageStore.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "screens/MapPopup.h"
#include "model/ItemTemplate.h"
#include "model/TemplateTableById.h"
#include "net/Message.h"
#include "net/MessageReader.h"
#include "requests/RequestService.h"
#include "screens/ScreensAssets.h"
#include "text/UiText.h"
#include "ui/UiPainter.h"

namespace rpg {

namespace {
StaticReset extraFeatureWindowReset(StartupRank::Screens, &ExtraFeatureWindow::resetStatics);

// Font styles of the window's texts.
constexpr int32_t TITLE_STYLE = 5;
constexpr int32_t LEVEL_STYLE = 5;
// The tab captions take the plain face, smaller than the bold one; set at the boxes' top
// + 6 their ink ended on the boxes' bottom frame, so they stand 2 px higher, clear of both
// frames at every zoom.
constexpr int32_t TAB_STYLE = 12;
constexpr int32_t TAB_CAPTION_TOP = 199;
constexpr int32_t TEXT_STYLE = 5;
// A small face with every letter at each zoom (the small faces of the digit set would
// show only a word's capital at zoom 1).
constexpr int32_t SMALL_STYLE = 14;
constexpr int32_t BAR_TEXT_STYLE = 3, BAR_TEXT_OUTLINE_STYLE = 0;
// A reward's count stands on its cell's corner, light over a dark edge, to read over the frame.
constexpr int32_t COUNT_STYLE = 3;
constexpr int32_t COUNT_EDGE_STYLE = 5;
constexpr int32_t HEADER_STYLE = 14;
// The blinking captions alternate between these every 10 ticks.
constexpr int32_t BLINK_STYLE_A = 1;
constexpr int32_t BLINK_STYLE_B = 6;
constexpr const char* PROGRESS_SEPARATOR = "/";

constexpr int32_t BAR_BACK = 0x333333;
constexpr int32_t BAR_FILL = 0x00FF00;
constexpr int32_t BAR_WIDTH = 120;
// The flashing edge of a reward that can be claimed: yellow around the upper one, red around the
// lower.
constexpr int32_t FIRST_MARK = 0xFFFF00;
constexpr int32_t SECOND_MARK = 0xFF0000;
constexpr int32_t OPTION_FILL = 0xECE5D8;
constexpr int32_t OPTION_OUTLINE = 0xBCAAA4;
constexpr int32_t ROW_ODD = 0xEFE7DB;
constexpr int32_t ROW_EVEN = 0xF8F3EC;
constexpr int32_t ROW_LINE = 0xD7CCC8;

// The content area, relative to the window's corner.
constexpr int32_t C_X = 10, C_Y = 35, C_W = 430, C_H = 150;
// The scroll cues' middle, between a column's first status word and its second reward.
constexpr int32_t CUE_Y = 113;

constexpr auto text = &GameFont::drawInStyle;

// Ten ticks in one style, ten in the other.
int32_t blinkStyle() { return GameCanvas::tickCount % 20 < 10 ? BLINK_STYLE_A : BLINK_STYLE_B; }

// Edges included.
bool inside(int32_t px, int32_t py, int32_t x, int32_t y, int32_t w, int32_t h) {
    return px >= x && px <= x + w && py >= y && py <= y + h;
}

// Tests where the press began and not where the pointer is now. tickFeatureWindow() clears
// pointerUsed at its end, after the drag methods have seen the press.
bool pressedInContent() {
    return GameCanvas::pointerUsed &&
           inside(GameCanvas::pressX, GameCanvas::pressY, ExtraFeatureWindow::windowX + C_X,
                  ExtraFeatureWindow::windowY + C_Y, C_W, C_H);
}

// A hit on the release consumes it: nothing after it in the same tick sees the release.
bool tapped(int32_t x, int32_t y, int32_t w, int32_t h) {
    if (!GameCanvas::pointerReleased || !GameCanvas::isPointerIn(x, y, w, h)) return false;
    GameCanvas::pointerReleased = false;
    return true;
}

void info(const std::string& line) { InfoPanel::getInstance()->showMessage(line, 0); }

// Eases the shown offset a quarter of the way to the wanted one.
void ease(int32_t& target, int32_t& shown, int32_t max) {
    // The clamped target is written back, so dragging past the end stores no extra distance that
    // would have to be dragged back first.
    target = std::clamp(target, 0, std::max(0, max));
    // The shift rounds down. From 0 towards 100 the steps are 25, 18, 14 and so on, and the
    // movement rests at 97, where 3 >> 2 is 0; on the way back the last steps are -1 and reach the
    // target exactly.
    shown += (target - shown) >> 2;
}
}  // namespace

// Null until the first answer arrives, and the tabs then show the no-data text. It outlives
// closing the window.
std::shared_ptr<ExtraFeatureData> ExtraFeatureWindow::featureData;
bool ExtraFeatureWindow::shown = false;
int32_t ExtraFeatureWindow::currentTab = 0;
int32_t ExtraFeatureWindow::windowWidth = WIDTH;
int32_t ExtraFeatureWindow::windowHeight = HEIGHT;
int32_t ExtraFeatureWindow::windowX = 0;
int32_t ExtraFeatureWindow::windowY = 0;
// Each tab has the offset on view, the offset wanted and the largest one allowed. Input moves the
// wanted one, and ease() lets the shown one follow.
int32_t ExtraFeatureWindow::levelScroll = 0;
int32_t ExtraFeatureWindow::levelScrollTarget = 0;
int32_t ExtraFeatureWindow::levelScrollMax = 0;
int32_t ExtraFeatureWindow::optionScroll = 0;
int32_t ExtraFeatureWindow::optionScrollTarget = 0;
int32_t ExtraFeatureWindow::optionScrollMax = 0;
// Set by a press inside the content area, so a level drag goes on when the pointer leaves that
// area. The goals tab has no such flag and checks the pointer's present position instead.
bool ExtraFeatureWindow::levelDragging = false;
bool ExtraFeatureWindow::levelDragMoved = false;
bool ExtraFeatureWindow::optionDragMoved = false;
int32_t ExtraFeatureWindow::levelDragStartX = 0;
int32_t ExtraFeatureWindow::optionDragStartY = 0;
int32_t ExtraFeatureWindow::previousPointerX = 0;
int32_t ExtraFeatureWindow::previousPointerY = 0;
ImagePtr ExtraFeatureWindow::closeImage;

// Goes further than opening the window does: the received data and the loaded close icon are
// dropped too.
void ExtraFeatureWindow::resetStatics() {
    featureData.reset();
    shown = false;
    currentTab = 0;
    windowWidth = WIDTH;
    windowHeight = HEIGHT;
    windowX = windowY = 0;
    levelScroll = levelScrollTarget = levelScrollMax = 0;
    optionScroll = optionScrollTarget = optionScrollMax = 0;
    levelDragging = levelDragMoved = optionDragMoved = false;
    levelDragStartX = optionDragStartY = 0;
    previousPointerX = previousPointerY = 0;
    closeImage.reset();
}

// Called on opening, on each tick and on each paint, so that taps and drawing use the same corner
// after the screen size changed.
void ExtraFeatureWindow::recentre() {
    windowX = (GameCanvas::screenWidth - WIDTH) / 2;
    windowY = (GameCanvas::screenHeight - HEIGHT) / 2;
}

void ExtraFeatureWindow::openExtraFeatureWindow() {
    shown = true;
    currentTab = 0;
    windowWidth = WIDTH;
    windowHeight = HEIGHT;
    levelDragging = levelDragMoved = optionDragMoved = false;
    levelScroll = levelScrollTarget = levelScrollMax = 0;
    optionScroll = optionScrollTarget = optionScrollMax = 0;
    levelDragStartX = optionDragStartY = 0;
    // Starts from the pointer's present place; an old position would count as movement.
    previousPointerX = GameCanvas::pointerX;
    previousPointerY = GameCanvas::pointerY;
    recentre();
    // Loaded on first opening and kept. If loading gave no image, the next opening tries again.
    if (!closeImage) closeImage = Image::loadImage(ScreensAssets::FEATURE_CLOSE_ICON);
    // The limits were set to zero above. Data kept from an earlier opening needs them back at
    // once, before any answer comes.
    updateLevelBounds();
    updateOptionBounds();
    // What came before shows until the answers replace it.
    RequestService& requests = RequestService::getInstance();
    requests.requestFeatureData();
    requests.requestFeatureOptions();
}

// Data and scroll offsets stay; the next opening resets the offsets itself.
void ExtraFeatureWindow::closeFeatureWindow() {
    shown = false;
    levelDragging = levelDragMoved = optionDragMoved = false;
}

// ---- messages ------------------------------------------------------------------------------

namespace {
// The window's messages end here: a failure is logged and what was read stays.
void readGuarded(Message& message, const std::function<void(MessageReader&)>& read) {
    // Fault has its own handler so that its kind gets into the report; other exceptions are
    // reported as "Error". Neither goes on to the caller, which can therefore bring the scroll
    // limits up to date after a failed read as well.
    try {
        read(message.getReader());
    } catch (const Fault& fault) {
        MessageHandler::reportDropped(message, faultKindName(fault.kind()), fault.what());
    } catch (const std::exception& failure) {
        MessageHandler::reportDropped(message, "Error", failure.what());
    }
}
}  // namespace

void ExtraFeatureWindow::handleFeatureData(Message& message) {
    readGuarded(message, [](MessageReader& r) {
        // Any first byte other than 0 leaves the rest of the message unread and the present data
        // untouched.
        if (r.readByte() == 0) readFeatureData(r);
    });
    // Stands outside the guarded read: a read that broke off may have left a shorter list, and the
    // offsets have to fit it.
    updateLevelBounds();
}

void ExtraFeatureWindow::readFeatureData(MessageReader& r) {
    // Whichever of the two answers comes first creates the object. Each fills its own part, so
    // neither wipes out what the other brought.
    if (!featureData) featureData = std::make_shared<ExtraFeatureData>();
    ExtraFeatureData& data = *featureData;
    // Written straight into the shared data, so level, progress and activation are already new
    // when the entry count is rejected below.
    data.level = r.readShort();
    data.progress = r.readInt();
    data.activated = r.readBoolean();
    // A negative count is taken as zero and empties the list.
    const int32_t n = std::max<int32_t>(0, r.readShort());
    // The count is the server's: it must fit in what is left before anything is made.
    if (int64_t(n) * ENTRY_BYTES > r.available()) throw Fault(FaultKind::EndOfBody, "feature entries");
    // Reached after the size check, so a rejected count leaves the earlier entries in place.
    data.entries.clear();
    data.entries.reserve(size_t(n));
    for (int32_t i = 0; i < n; ++i) {
        ExtraFeatureEntry e;
        // The order of these reads is the order in the message. ENTRY_BYTES in the check above
        // stands for exactly these fields and has to follow when one is added or removed.
        e.requiredLevel = r.readShort();
        e.itemId = r.readShort();
        e.itemCount = r.readInt();
        e.taken = r.readBoolean();
        e.secondItemId = r.readShort();
        e.secondCount = r.readInt();
        e.secondTaken = r.readBoolean();
        // Added once complete, so a read that fails midway leaves whole entries in the list.
        data.entries.push_back(e);
    }
}

void ExtraFeatureWindow::readFeatureOptions(Message& message) {
    readGuarded(message, [](MessageReader& r) {
        if (!featureData) featureData = std::make_shared<ExtraFeatureData>();
        ExtraFeatureData& data = *featureData;
        // One unsigned byte, so at most 255 options.
        const int32_t n = r.readUnsignedByte();
        // Names differ in length, so passing this check does not prove that all the options fit. A
        // read that runs out later is caught by readGuarded(), and the options read until then
        // stay.
        if (int64_t(n) * OPTION_BYTES > r.available()) throw Fault(FaultKind::EndOfBody, "feature options");
        data.options.clear();
        data.options.reserve(size_t(n));
        for (int32_t i = 0; i < n; ++i) {
            ExtraFeatureOption o;
            o.kind = r.readByte();
            o.name = r.readUTF();
            o.goal = r.readInt();
            o.amount = r.readInt();
            o.progress = r.readInt();
            o.claimed = r.readBoolean();
            data.options.push_back(std::move(o));
        }
    });
    updateOptionBounds();
}

void ExtraFeatureWindow::updateLevelBounds() {
    const int64_t entries = featureData ? int64_t(featureData->entries.size()) : 0;
    // Worked out in 64 bits, since the server decides how many entries there are. Columns that fit
    // give a negative result, which becomes 0: no scrolling.
    levelScrollMax = featureData ? int32_t(std::max<int64_t>(0, entries * COLUMN_STEP - WIDTH + 40)) : 0;
    // A shorter list can leave the old offsets beyond the new end; both are pulled back at once
    // instead of easing there.
    levelScrollTarget = std::clamp(levelScrollTarget, 0, levelScrollMax);
    levelScroll = std::clamp(levelScroll, 0, levelScrollMax);
}

void ExtraFeatureWindow::updateOptionBounds() {
    const int64_t options = featureData ? int64_t(featureData->options.size()) : 0;
    // The same for rows, against the window's height. Without data the limit comes out as 0.
    optionScrollMax = int32_t(std::max<int64_t>(0, options * ROW_STEP - HEIGHT + 75));
    optionScrollTarget = std::clamp(optionScrollTarget, 0, optionScrollMax);
    optionScroll = std::clamp(optionScroll, 0, optionScrollMax);
}

// ---- input ---------------------------------------------------------------------------------

void ExtraFeatureWindow::tickFeatureWindow() {
    // Comes first, because the drag and tap tests below measure from windowX and windowY.
    recentre();
    // Remembered now, since tapped() clears pointerReleased when it hits.
    const bool released = GameCanvas::pointerReleased;
    if (featureData && currentTab == 0) dragLevelTab();
    if (featureData && currentTab == 1) dragOptionTab();
    // After the drag methods, which set the moved flags for this tick, and before those flags are
    // cleared.
    handleFeatureTaps();
    if (released) levelDragMoved = optionDragMoved = false;
    // Stored after the drag methods have taken the difference to the last tick.
    previousPointerX = GameCanvas::pointerX;
    previousPointerY = GameCanvas::pointerY;
    // The window had the whole tick: nothing of it is left for the world afterwards.
    GameCanvas::pointerUsed = false;
    GameCanvas::lastKeyCode = 0;
    GameCanvas::clearKeysPressed();
}

void ExtraFeatureWindow::dragLevelTab() {
    const bool released = GameCanvas::pointerReleased;
    if (pressedInContent()) {
        levelDragging = true;
        levelDragMoved = false;
        // Both anchors move to the present pointer position, so a new press does not scroll by the
        // distance from the last one.
        levelDragStartX = previousPointerX = GameCanvas::pointerX;
    }
    if (levelDragging && GameCanvas::pointerDown) {
        // Small trembling up to DRAG_SLOP still counts as a tap, though the content already
        // follows it.
        if (std::abs(GameCanvas::pointerX - levelDragStartX) > DRAG_SLOP) levelDragMoved = true;
        // The columns follow at half speed: a pointer 20 px further left adds 10 to the wanted
        // offset.
        if (GameCanvas::pointerX != previousPointerX) levelScrollTarget += (previousPointerX - GameCanvas::pointerX) / 2;
    }
    // The moved flag is kept here, because the release still has to be judged by it in
    // handleFeatureTaps().
    if (!GameCanvas::pointerDown) levelDragging = false;
    if (GameCanvas::keysPressed[4]) {
        // Used up here, so that one key press scrolls by one KEY_STEP.
        GameCanvas::keysPressed[4] = false;
        levelScrollTarget -= KEY_STEP;
    } else if (GameCanvas::keysPressed[6]) {
        GameCanvas::keysPressed[6] = false;
        levelScrollTarget += KEY_STEP;
    }
    ease(levelScrollTarget, levelScroll, levelScrollMax);
    // On the release tick the flag has to survive until the taps are handled; on idle ticks it is
    // cleared.
    if (!GameCanvas::pointerDown && !released) levelDragMoved = false;
}

void ExtraFeatureWindow::dragOptionTab() {
    const bool released = GameCanvas::pointerReleased;
    if (pressedInContent()) {
        optionDragMoved = false;
        optionDragStartY = previousPointerY = GameCanvas::pointerY;
    }
    // Scrolling pauses while the pointer is outside the content area. previousPointerY is brought
    // up to date each tick all the same, so coming back in causes no jump.
    if (GameCanvas::pointerDown && GameCanvas::isPointerIn(windowX + C_X, windowY + C_Y, C_W, C_H)) {
        if (std::abs(GameCanvas::pointerY - optionDragStartY) > DRAG_SLOP) optionDragMoved = true;
        // The rows follow at full speed: 10 px up adds 10.
        optionScrollTarget += previousPointerY - GameCanvas::pointerY;
    }
    ease(optionScrollTarget, optionScroll, optionScrollMax);
    if (!GameCanvas::pointerDown && !released) optionDragMoved = false;
}

// Close button and tabs are tested first and work without data. A hit on any of them or on the
// activation button ends the handling, so one release does one thing.
void ExtraFeatureWindow::handleFeatureTaps() {
    if (!GameCanvas::pointerReleased) return;
    const int32_t x = windowX, y = windowY;
    // The area starts 4 px left of the icon and 2 px above it, which makes the small icon easier
    // to hit.
    if (tapped(x + CLOSE_X - 4, y + 5, 22, 22)) {
        closeFeatureWindow();
        return;
    }
    // The same rectangle that paintFeatureWindow() draws for this tab. Switching leaves each tab's
    // scroll offset alone.
    if (tapped(x + 10, y + 195, 60, 20)) {
        currentTab = 0;
        return;
    }
    if (tapped(x + 75, y + 195, 60, 20)) {
        currentTab = 1;
        return;
    }
    if (!featureData) return;
    if (!featureData->activated && tapped(x + ACTIVATE_X + 5, y + 8, ACTIVATE_WIDTH - 5, 20)) {
        // The activated flag is not set here; the caption stays until a later answer brings the
        // new state.
        RequestService::getInstance().activateFeature();
        return;
    }
    // A release that ended a drag claims nothing.
    if (currentTab == 1 && !optionDragMoved) tapOptionRow();
    if (currentTab == 0 && !levelDragMoved) tapLevelColumn();
}

void ExtraFeatureWindow::tapOptionRow() {
    const int32_t x = windowX, y = windowY;
    // Rows scrolled out of the content area are not there to be tapped.
    if (!GameCanvas::isPointerIn(x + C_X, y + C_Y, C_W, C_H)) return;
    const std::vector<ExtraFeatureOption>& options = featureData->options;
    for (size_t i = 0; i < options.size(); ++i) {
        // Rows are painted at their place less optionScroll, so the same offset is taken off here.
        // The area is 28 px high inside a row painted 36 px high.
        if (!tapped(x + 15, y - optionScroll + 40 + ROW_STEP * int32_t(i), 420, 28)) continue;
        const ExtraFeatureOption& o = options[i];
        // Asked first: a claimed goal usually has its progress met as well and would otherwise be
        // claimed again.
        if (o.claimed) {
            info(UiText::featureAlreadyClaimedInfo);
        } else if (o.progress >= o.goal) {
            // The option is named by its kind and not by its row, so the order of the list does
            // not matter to the request.
            RequestService::getInstance().claimOptionReward(o.kind);
        } else {
            info(UiText::featureGoalOpenInfo);
        }
        return;
    }
}

void ExtraFeatureWindow::tapLevelColumn() {
    const int32_t x = windowX, y = windowY;
    const ExtraFeatureData& data = *featureData;
    // The required level identifies the entry to the server, and which is 0 for the upper reward
    // and 1 for the lower.
    auto claim = [&](const ExtraFeatureEntry& e, int32_t which) {
        if (data.level >= e.requiredLevel) {
            RequestService::getInstance().claimLevelReward(e.requiredLevel, which);
        } else {
            info(UiText::featureLevelTooLowInfo + std::to_string(e.requiredLevel));
        }
    };
    for (size_t i = 0; i < data.entries.size(); ++i) {
        // The area from t - 43 to t - 3 is the 40 px around the column's painted centre: for
        // column 0 unscrolled that is x + 17 to x + 57, with the centre at x + 37.
        const int32_t t = x + 60 + COLUMN_STEP * int32_t(i) - levelScroll;
        // Columns pushed towards an edge stop taking taps. Column 0 drops out when it is scrolled
        // by more than 15 px.
        if (t - 40 < x + 5 || t > x + 430) continue;
        const ExtraFeatureEntry& e = data.entries[i];
        // 50 px take in the 34 px cell and the status word below it.
        if (tapped(t - 43, y + 60, 40, 50)) {
            if (e.taken) {
                info(UiText::featureAlreadyTakenInfo);
            } else {
                claim(e, 0);
            }
            return;
        }
        if (tapped(t - 43, y + 121, 40, 50)) {
            // The missing activation is reported before anything else about the lower reward; the
            // level is checked last, in claim().
            if (!data.activated) {
                info(UiText::featureNeedsActivationInfo);
            } else if (e.secondTaken) {
                info(UiText::featureAlreadyTakenInfo);
            } else {
                claim(e, 1);
            }
            return;
        }
    }
}

// ---- paint ---------------------------------------------------------------------------------

void ExtraFeatureWindow::resetClip(CanvasGraphics& g) {
    // Opens the clip to the screen plus 200 px above it. The height grows by the same 200, so the
    // lower edge stays at the screen's bottom.
    g.setClip(0, -200, GameCanvas::screenWidth, GameCanvas::screenHeight + 200);
}

void ExtraFeatureWindow::paintFeatureWindow(CanvasGraphics& g) {
    if (!shown) return;
    recentre();
    const int32_t x = windowX, y = windowY;
    MapPopup::paintBox(g, x, y, WIDTH, HEIGHT, 0, true);
    text(g, TITLE_STYLE, UiText::featureWindowTitle, x + WIDTH / 2, y + 8, GameFont::ALIGN_CENTER);
    if (currentTab == 1) {
        paintOptionTab(g);
    } else {
        paintLevelTab(g);
    }
    // The tab boxes and captions lie below the content area and would be cut off by its clip.
    resetClip(g);
    MapPopup::paintBox(g, x + 10, y + 195, 60, 20, currentTab == 0 ? 1 : 0, true);
    MapPopup::paintBox(g, x + 75, y + 195, 60, 20, currentTab == 1 ? 1 : 0, true);
    text(g, TAB_STYLE, UiText::featureLevelsTab, x + 40, y + TAB_CAPTION_TOP, GameFont::ALIGN_CENTER);
    text(g, TAB_STYLE, UiText::featureGoalsTab, x + 105, y + TAB_CAPTION_TOP, GameFont::ALIGN_CENTER);
    if (closeImage) g.drawImage(closeImage, x + CLOSE_X, y + 7, CanvasGraphics::TOP | CanvasGraphics::LEFT);
}

void ExtraFeatureWindow::paintLevelTab(CanvasGraphics& g) {
    const int32_t x = windowX, y = windowY;
    if (!featureData) {
        text(g, TEXT_STYLE, UiText::featureNoDataText, x + WIDTH / 2, y + HEIGHT / 2, GameFont::ALIGN_CENTER);
        return;
    }
    const ExtraFeatureData& data = *featureData;
    MapPopup::paintBox(g, x + C_X, y + C_Y, C_W, C_H, 1, true);
    text(g, LEVEL_STYLE, UiText::featureLevelLabel + std::to_string(data.level), x + 15, y + 15, GameFont::ALIGN_LEFT);
    g.setColor(BAR_BACK);
    g.fillRect(x + 70, y + 19, BAR_WIDTH, 8);
    g.setColor(BAR_FILL);
    // Progress counts to 100 on a bar of 120 px, so 50 fills 60 px. A value of 130 fills the bar
    // and no more, while the figures still read 130/100. The product is made in 64 bits because
    // progress is a full int from the server.
    const int64_t fill = std::clamp<int64_t>(int64_t(data.progress) * BAR_WIDTH / 100, 0, BAR_WIDTH);
    if (fill > 0) g.fillRect(x + 70, y + 19, int32_t(fill), 8);
    // White with a black outline: the figures stand on the bar's dark grey and its green alike.
    const GameFontPtr figures = GameFont::ofStyle(BAR_TEXT_STYLE);
    if (figures) {
        figures->drawStringOutline(g, std::to_string(data.progress) + PROGRESS_SEPARATOR + "100", x + 130, y + 17,
                                   GameFont::ALIGN_CENTER, GameFont::ofStyle(BAR_TEXT_OUTLINE_STYLE));
    }
    if (data.activated) {
        text(g, TEXT_STYLE, UiText::featureActivatedText, x + ACTIVATE_X + ACTIVATE_WIDTH / 2, y + 15,
             GameFont::ALIGN_CENTER);
    } else {
        MapPopup::paintBox(g, x + ACTIVATE_X, y + 12, ACTIVATE_WIDTH, 20, 0, true);
        text(g, blinkStyle(), UiText::featureActivateCaption, x + ACTIVATE_X + ACTIVATE_WIDTH / 2, y + 16,
             GameFont::ALIGN_CENTER);
    }
    // Set before the translation, so the visible area stays in place while the columns move under
    // it.
    g.setClip(x + C_X, y + C_Y, C_W, C_H);
    g.translate(-levelScroll, 0);
    for (size_t i = 0; i < data.entries.size(); ++i) {
        // Worked out without the offset, since the translation adds it when drawing. The
        // visibility test below has to subtract it by hand.
        const int32_t cx = x + 37 + COLUMN_STEP * int32_t(i);
        // Columns wholly outside the window are not drawn.
        if (cx - levelScroll + 20 < x || cx - levelScroll - 20 > x + WIDTH) continue;
        paintColumn(g, data.entries[i], cx);
    }
    // Taken back before the cues, which are placed at the window's fixed edges.
    g.translate(levelScroll, 0);
    paintLevelCues(g, int32_t(data.entries.size()));
    resetClip(g);
}

void ExtraFeatureWindow::paintLevelCues(CanvasGraphics& g, int32_t columns) {
    // A column cut by the content area's edge is the row going on: an arrowhead at that edge,
    // between the two reward rows, says so.
    if (columns <= 0) return;
    const int32_t x = windowX, midY = windowY + CUE_Y;
    // The right edge of the last column: its centre plus half a step, less the offset. The right
    // cue shows while that lies beyond the content area.
    const int64_t lastRight = int64_t(x) + 37 + int64_t(COLUMN_STEP) * (columns - 1) + COLUMN_STEP / 2 - levelScroll;
    if (lastRight > x + C_X + C_W) UiPainter::paintScrollCue(g, x + C_X + C_W - 3, midY, true);
    // Any offset above 0 means that something is hidden on the left.
    if (levelScroll > 0) UiPainter::paintScrollCue(g, x + C_X + 2, midY, false);
}

void ExtraFeatureWindow::paintColumn(CanvasGraphics& g, const ExtraFeatureEntry& e, int32_t cx) {
    const ExtraFeatureData& data = *featureData;
    const int32_t y = windowY;
    const bool levelReached = data.level >= e.requiredLevel;
    // Five ticks on, five ticks off, so the mark flashes twice as fast as the blinking captions
    // change.
    const bool blinkOn = GameCanvas::tickCount % 10 <= 4;
    text(g, TEXT_STYLE, UiText::featureColumnLabel + std::to_string(e.requiredLevel), cx, y + 45,
         GameFont::ALIGN_CENTER);
    // Draws one reward. The mark is a 38 px square under a 34 px box, so 2 px of it show on each
    // side.
    auto cell = [&](bool reachable, int32_t mark, int32_t top, int16_t itemId, int32_t count) {
        if (reachable && blinkOn) {
            g.setColor(mark);
            g.fillRect(cx - 19, top - 2, 38, 38);
        }
        MapPopup::paintBox(g, cx - 17, top, 34, 34, reachable ? 1 : 0, true);
        // An item id without a template leaves the box empty; the count is drawn regardless.
        if (const ItemTemplatePtr t = TemplateTableById::get(itemId)) {
            SmallImageStore::drawSmallImage(g, t->iconId, cx, top + 17, CanvasGraphics::TRANS_NONE,
                                            CanvasGraphics::HCENTER | CanvasGraphics::VCENTER);
        }
        // A single item carries no number.
        if (count > 1) {
            if (const GameFontPtr face = GameFont::ofStyle(COUNT_STYLE)) {
                face->drawStringEffect(g, UiText::featureCountPrefix + std::to_string(count), cx + 15, top + 24,
                                       GameFont::ALIGN_RIGHT, GameFont::ofStyle(COUNT_EDGE_STYLE));
            }
        }
    };
    // The upper reward depends on the level and on not being taken; activation plays no part in
    // it.
    cell(levelReached && !e.taken, FIRST_MARK, y + 60, e.itemId, e.itemCount);
    // Taken wins over locked, so a reward already received keeps that word whatever the level is
    // now.
    const std::string& firstStatus =
        e.taken ? UiText::featureTakenText : (!levelReached ? UiText::featureLockedText : UiText::featureClaimText);
    text(g, SMALL_STYLE, firstStatus, cx, y + 96, GameFont::ALIGN_CENTER);
    // The lower reward needs the activation as well, matching the tests in tapLevelColumn().
    cell(levelReached && data.activated && !e.secondTaken, SECOND_MARK, y + 121, e.secondItemId, e.secondCount);
    // The level is named before the activation here, so a column not yet reached reads as locked
    // even when the activation is missing too.
    const std::string& secondStatus =
        e.secondTaken ? UiText::featureTakenText
                      : (!levelReached ? UiText::featureLockedText
                                       : (data.activated ? UiText::featureClaimText : UiText::featureNeedsActivationText));
    text(g, SMALL_STYLE, secondStatus, cx, y + 157, GameFont::ALIGN_CENTER);
}

void ExtraFeatureWindow::paintOptionTab(CanvasGraphics& g) {
    const int32_t x = windowX, y = windowY;
    if (!featureData) {
        text(g, TEXT_STYLE, UiText::featureNoDataText, x + WIDTH / 2, y + HEIGHT / 2, GameFont::ALIGN_CENTER);
        return;
    }
    g.setColor(OPTION_FILL);
    g.fillRect(x + C_X, y + C_Y, C_W, C_H);
    g.setColor(OPTION_OUTLINE);
    g.drawRect(x + C_X, y + C_Y, C_W, C_H);
    g.setClip(x + C_X, y + C_Y, C_W, C_H);
    const std::vector<ExtraFeatureOption>& options = featureData->options;
    for (size_t i = 0; i < options.size(); ++i) {
        // The row's lower line. Its top is 36 px higher, which puts row 0 unscrolled at y + 41,
        // just inside the content area that starts at y + 35.
        const int32_t b = y - optionScroll + 77 + ROW_STEP * int32_t(i);
        // A row whose top is above y - 3 ends above y + 33 and so lies clear of the content area;
        // one that starts below y + 185 is past its lower edge. Rows cut by an edge are drawn and
        // clipped.
        if (b - 36 < y - 3 || b - 36 > y + 185) continue;
        const ExtraFeatureOption& o = options[i];
        g.setColor(i % 2 == 1 ? ROW_ODD : ROW_EVEN);
        g.fillRect(x + 12, b - 36, 426, 36);
        g.setColor(ROW_LINE);
        g.drawLine(x + 16, b, x + 434, b);
        text(g, TEXT_STYLE, o.name, x + 20, b - 31, GameFont::ALIGN_LEFT);
        text(g, SMALL_STYLE, UiText::featureRewardLabel + std::to_string(o.amount) + UiText::featureRewardSuffix,
             x + 20, b - 16, GameFont::ALIGN_LEFT);
        text(g, SMALL_STYLE, std::to_string(o.progress) + PROGRESS_SEPARATOR + std::to_string(o.goal), x + 345, b - 16,
             GameFont::ALIGN_LEFT);
        // The same three cases, in the same order, as the answers to a tap in tapOptionRow(); the
        // blinking caption stands for the one that sends a claim.
        if (o.claimed) {
            // Nothing is left to take (a tap on the row only says so): it shows, still, as a
            // taken level reward does instead of calling for a claim.
            text(g, HEADER_STYLE, UiText::featureTakenText, x + 400, b - 24, GameFont::ALIGN_CENTER);
        } else if (o.progress < o.goal) {
            text(g, HEADER_STYLE, UiText::featureNotDoneText, x + 400, b - 24, GameFont::ALIGN_CENTER);
        } else {
            text(g, blinkStyle(), UiText::featureClaimText, x + 400, b - 24, GameFont::ALIGN_CENTER);
        }
    }
    resetClip(g);
}

}  // namespace rpg
