#include "screens/Menu.h"

#include <algorithm>
#include <cstdlib>

#include "ui/KeyCodeMap.h"
#include "app/AppAssets.h"
#include "core/Fault.h"
#include "app/GameCanvas.h"
#include "app/Main.h"
#include "fx/MapEffect.h"
#include "screens/NoticeBox.h"
#include "ui/Screen.h"
#include "core/StaticReset.h"
#include "core/Utf8.h"
#include "fx/SoundManager.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "text/UiText.h"
#include "ui/UiPainter.h"
#include "model/Character.h"
#include "screens/NpcDialog.h"
#include "panel/SidePanel.h"

namespace rpg {

int32_t Menu::itemWidth = Menu::ITEM_SPAN;
std::vector<int32_t> Menu::itemY;
int32_t Menu::scrollTarget = 0;
int32_t Menu::scrollPos = 0;
int32_t Menu::scrollMax = 0;
ImagePtr Menu::itemImage;
ImagePtr Menu::selectedItemImage;

namespace {
StaticReset menuReset(StartupRank::Application, &Menu::resetStatics);

// A release this close to both the last position and the start of the touch is a tap.
constexpr int32_t TAP_SLOP = 20;
// A finger that moved more than this over the last two ticks flings the row.
constexpr int32_t FLING_THRESHOLD = 10;
// A touch held still longer than this picks the entry under it.
constexpr int32_t LONG_PRESS_TICKS = 5;
constexpr int32_t CAPTION_LINE_HEIGHT = 14;
constexpr int32_t CAPTION_MARGIN = 10;
constexpr const char* CAPTION_ELLIPSIS = "...";

// A caption line cut short: letters leave its end until it fits the entry with an ellipsis.
std::string withEllipsis(GameFont& font, const std::string& line) {
    const std::u32string points = Utf8::decode(line);
    for (size_t kept = points.size(); kept > 0; --kept) {
        const std::string shortened = Utf8::encode(points.substr(0, kept)) + CAPTION_ELLIPSIS;
        if (font.stringWidth(shortened) <= Menu::ITEM_SPAN - CAPTION_MARGIN) return shortened;
    }
    return CAPTION_ELLIPSIS;
}

// The pieces below belong to screens and panels that do not exist yet; each stands where
// the bar calls them.

// The game screen's special full-screen mode (shown and active): the bar neither paints nor
// handles input while it shows. Open question: which server messages start and stop the
// mode is not known, so nothing turns it on yet.
bool specialModeShows() { return false; }

// The special mode's input flag: the soft keys and a tap outside the bar do nothing while it
// is set. Open question: set and cleared with the mode above, by messages not yet known.
bool gameTookInput() { return false; }

// The menu opening and a choice made: two entry points of one effect.
void playMenuSound() { SoundManager::getInstance()->playMenuOpen(); }
void playSelectSound() { SoundManager::getInstance()->playPanelClose(); }

void hideNotice() { NoticeBox::hide(); }

void clearBubbles() {
    SidePanel::mainPanel()->infoPopup.reset();
    if (SidePanel::secondPanel) SidePanel::secondPanel->infoPopup.reset();
}

int32_t clampScroll(int32_t value) { return std::clamp(value, 0, std::max(0, Menu::scrollMax)); }

// The entry face is 58 pixels wide: a word a little wider than the wrap width still fits on
// it whole, with a pixel to spare on each side.
constexpr int32_t WORD_ROOM = Menu::ITEM_SPAN - 4;

// The caption's lines for an entry: filled word by word to `maxWidth`, breaking only between
// words (and at the caption's own line breaks). A word wider than the wrap width keeps a
// line of its own; only a word too wide for the entry face itself is cut, where it overflows.
std::vector<std::string> wrapCaption(GameFont& font, const std::string& caption, int32_t maxWidth) {
    std::vector<std::string> lines;
    const std::u32string text = Utf8::decode(caption);
    std::u32string line;
    const auto flush = [&] {
        if (!line.empty()) lines.push_back(Utf8::encode(line));
        line.clear();
    };
    const auto addWord = [&](const std::u32string& word) {
        if (word.empty()) return;
        const std::u32string joined = line.empty() ? word : line + U' ' + word;
        if (font.stringWidth(Utf8::encode(joined)) <= maxWidth) {
            line = joined;
            return;
        }
        flush();
        const std::string whole = Utf8::encode(word);
        if (font.stringWidth(whole) <= WORD_ROOM) {
            line = word;
            return;
        }
        for (const std::string& piece : font.wrapToArray(whole, WORD_ROOM)) lines.push_back(piece);
    };
    std::u32string word;
    for (const char32_t c : text) {
        if (c == U' ' || c == U'\n' || c == 8) {
            addWord(word);
            word.clear();
            if (c != U' ') flush();
        } else {
            word += c;
        }
    }
    addWord(word);
    flush();
    return lines;
}
}  // namespace

void Menu::resetStatics() {
    itemWidth = ITEM_SPAN;
    itemY.clear();
    scrollTarget = scrollPos = scrollMax = 0;
    itemImage.reset();
    selectedItemImage.reset();
}

void Menu::loadImages() {
    itemImage = Image::loadImage(AppAssets::MENU_ITEM);
    selectedItemImage = Image::loadImage(AppAssets::MENU_ITEM_SELECTED);
}

int32_t Menu::softBarHeight() { return GameCanvas::screenHeight <= 160 ? 15 : 24; }

std::shared_ptr<Menu> Menu::create() {
    std::shared_ptr<Menu> menu(new Menu());
    menu->selectCommand = std::make_shared<Command>(UiText::selectCaption, menu, 0, nullptr);
    menu->closeCommand = std::make_shared<Command>(UiText::closeCaption, menu, 0, nullptr,
                                                   GameCanvas::screenWidth - 71,
                                                   GameCanvas::screenHeight - Screen::softKeyHeight + 1);
    return menu;
}

void Menu::perform(int32_t, const ObjectPtr&) {}

void Menu::startAt(const ObjectVector<CommandPtr>& commands) { startAt(commands, 0); }

void Menu::startAt(const ObjectVector<CommandPtr>& commands, int32_t openMode, bool secondModeFlag) {
    if (isOpen) return;
    mode = openMode;
    secondMode = secondModeFlag;
    closing = closeAndFire = closeOnly = false;
    slideStep = 0;
    if (commands.size() == 1 && deref(commands.firstElement()).caption == UiText::immediateCaption) {
        // A lone "go on" entry needs no choosing.
        CommandPtr only = commands.firstElement();
        only->performAction();
        NoticeBox::showWait();
        return;
    }
    playMenuSound();
    NpcDialog::dialogOpen.reset();
    NpcDialog::clearMapEffects();
    hideNotice();
    if (commands.isEmpty()) return;

    items = commands;
    itemHeight = ITEM_SPAN;
    itemWidth = ITEM_SPAN;
    const GameFontPtr& wrapFont = GameFont::font15;
    for (const CommandPtr& entry : items) {
        Command& command = deref(entry);
        command.playsSound = false;
        command.captionLines =
            wrapFont ? wrapCaption(*wrapFont, command.caption, itemWidth - CAPTION_MARGIN) : std::vector<std::string>{};
    }
    const int32_t count = items.size();
    const int32_t rowWidth = count * ITEM_SPAN;
    const int32_t spare = GameCanvas::screenWidth - rowWidth;
    menuX = spare < 2 ? 1 : spare / 2;
    menuY = GameCanvas::screenHeight - softBarHeight() - (GameCanvas::isTouch ? 38 : 35);
    itemY.assign(size_t(count), GameCanvas::screenHeight);
    selected = 0;
    isOpen = true;
    scrollTarget = scrollPos = 0;
    scrollMax = std::max(0, rowWidth - GameCanvas::screenWidth);
    hitWidth = std::min(rowWidth - 1, GameCanvas::screenWidth - 2);
    if (GameCanvas::isTouch && Main::isMobile()) selected = -1;
}

void Menu::startAt(const ObjectVector<CommandPtr>& commands, int32_t x, int32_t y) {
    startAt(commands);
    menuX = x;
    // Moved up in steps of 2 until the row fits above the screen bottom.
    const int64_t over = int64_t(y) + ITEM_SPAN - GameCanvas::screenHeight;
    if (over > 0) y = int32_t(y - (over + 1) / 2 * 2);
    menuY = y;
}

bool Menu::isAnimating() const {
    const int32_t count = items.size();
    if (count == 0) return false;
    const int32_t last = at(itemY, count - 1);
    return closing ? last < GameCanvas::screenHeight : last > menuY;
}

void Menu::update() {
    updateScroll();
    ++slideStep;
    const int32_t count = items.size();
    const int32_t bottom = GameCanvas::screenHeight;
    if (closing) {
        for (int32_t i = 0; i < count && i < slideStep; ++i) {
            int32_t& y = at(itemY, i);
            if (y < bottom) y += (bottom - y) / 2 + 2;
        }
        if (count == 0 || at(itemY, count - 1) >= bottom) {
            slideStep = 0;
            finishClose();
        }
    } else {
        for (int32_t i = 0; i < count && i < slideStep; ++i) {
            int32_t& y = at(itemY, i);
            if (y > menuY) y -= std::max(1, (y - menuY) / 2);
        }
        if (count == 0 || at(itemY, count - 1) <= menuY) slideStep = 0;
    }
    if (isAnimating()) return;
    if (fireCountdown > 0) {
        --fireCountdown;
        if (fireCountdown == 0) {
            if (selected < 0) {
                hideNotice();
            } else {
                closing = closeAndFire = true;
                SidePanel::mainPanel()->infoPopup.reset();
            }
        }
    }
}

void Menu::updateScroll() {
    if (flingSpeed != 0 && !dragging) {
        scrollTarget += flingSpeed / 100;
        if (scrollTarget < 0) {
            scrollTarget = 0;
        } else if (scrollTarget > scrollMax) {
            scrollTarget = scrollMax;
        } else {
            scrollPos = scrollTarget;
        }
        flingSpeed = std::abs(9 * flingSpeed) >= 1000 ? flingSpeed * 9 / 10 : 0;
    }
    if (scrollTarget != scrollPos && !dragging) {
        // A quarter of the distance per tick, the fraction carried in sixteenths.
        const int32_t a = scrollRemainder + (scrollTarget - scrollPos) * 4;
        scrollPos += a >> 4;
        scrollRemainder = a & 15;
    }
}

void Menu::finishClose() {
    closing = false;
    isOpen = false;
    hideNotice();
    if (closeOnly) {
        clearBubbles();
        Character::npcDialog.reset();
        return;
    }
    if (!closeAndFire) return;
    clearBubbles();
    if (selected < 0 || selected >= items.size()) return;
    CommandPtr chosen = items.elementAt(selected);
    if (!chosen) return;
    playSelectSound();
    chosen->performAction();
}

bool Menu::pointerOverBar() const { return GameCanvas::isPointerIn(menuX, menuY, hitWidth, ITEM_SPAN); }

void Menu::moveSelection(int32_t step) {
    const int32_t count = items.size();
    selected += step;
    if (selected < 0) selected = count - 1;
    if (selected >= count) selected = 0;
    scrollTarget = clampScroll(ITEM_SPAN * (selected + 1) - GameCanvas::screenWidth / 2);
    if (selected == 0 || selected == count - 1) scrollPos = scrollTarget;
}

void Menu::endDrag() {
    dragging = false;
    dragTicks = 0;
}

void Menu::updateKey() {
    if (specialModeShows() || !isOpen || isAnimating()) return;
    auto& pressed = GameCanvas::keysPressed;
    const bool mobile = Main::isMobile();
    const size_t up = mobile ? 2 : 21, down = mobile ? 8 : 22, left = mobile ? 4 : 23, right = mobile ? 6 : 24;
    const size_t fire = mobile ? 5 : 25;
    if (pressed[up] || pressed[left]) {
        moveSelection(-1);
    } else if (pressed[down] || pressed[right]) {
        moveSelection(1);
    }
    if (pressed[fire]) fireCountdown = KEY_FIRE_TICKS;
    if (pressed[12] && !gameTookInput()) {
        // The select command fires nothing itself (action id 0): the countdown does.
        fireCountdown = KEY_FIRE_TICKS;
        playSelectSound();
    }
    // Escape closes the bar as the right soft key does.
    if ((pressed[13] || pressed[DesktopKeys::ESCAPE_KEY] || closeCommand->hitTest()) && !gameTookInput()) {
        closeOnly = closing = true;
        playSelectSound();
    }

    // A scrolling bubble of the first side panel under the pointer takes it, and this tick's tap.
    const std::shared_ptr<NpcDialog> bubble = SidePanel::mainPanel()->infoPopup;
    const bool bubbleTookPointer =
        bubble && bubble->keyScroll && GameCanvas::isPointerIn(bubble->x, bubble->y, bubble->width + 2, bubble->height);
    if (bubbleTookPointer) bubble->handleInput();

    if (GameCanvas::pointerReleased && !dragging && !gameTookInput() && !bubbleTookPointer && !pointerOverBar()) {
        // A tap outside the bar closes it without firing.
        endDrag();
        GameCanvas::resetPointer();
        closing = closeOnly = true;
        playSelectSound();
        return;
    }

    const int32_t x = GameCanvas::pointerX;
    // A quick click, pressed and released between two ticks, comes as a release alone: its
    // touch starts here and its release below ends it as a tap.
    if (!GameCanvas::pointerDown && !dragging && GameCanvas::pointerReleased && GameCanvas::pointerTapped &&
        pointerOverBar()) {
        pointerHistory.fill(x);
        dragging = true;
        touchedDuringFling = flingSpeed != 0;
        flingSpeed = 0;
        dragStartX = x;
    }
    if (GameCanvas::pointerDown) {
        if (!dragging) {
            if (pointerOverBar()) {
                pointerHistory.fill(x);
                dragging = true;
                touchedDuringFling = flingSpeed != 0;
                flingSpeed = 0;
                dragStartX = x;
            }
        } else {
            ++dragTicks;
            if (dragTicks > LONG_PRESS_TICKS && x == dragStartX && !touchedDuringFling) {
                // A long press picks without firing.
                selected = (scrollTarget + x - menuX) / ITEM_SPAN;
                dragStartX = CONSUMED_DRAG_START;
            }
            if (x != pointerHistory[0] && selected >= 0) selected = -1;
            const int32_t d = x - pointerHistory[0];
            pointerHistory[2] = pointerHistory[1];
            pointerHistory[1] = pointerHistory[0];
            pointerHistory[0] = x;
            scrollTarget = clampScroll(scrollTarget - d);
            // Beyond either end the row follows the finger at half speed.
            const bool outside = scrollPos < 0 || scrollPos > scrollMax;
            scrollPos -= outside ? d / 2 : d;
        }
    } else if (dragging) {
        // The release that ends the touch. A release already taken by someone else still
        // ends the drag, so the next touch starts afresh.
        if (GameCanvas::pointerReleased) {
            const bool tap = std::abs(x - pointerHistory[0]) < TAP_SLOP && std::abs(x - dragStartX) < TAP_SLOP;
            if (tap && !touchedDuringFling) {
                flingSpeed = 0;
                dragStartX = CONSUMED_DRAG_START;
                scrollTarget = scrollPos;
                fireCountdown = TAP_FIRE_TICKS;
                selected = (scrollPos + x - menuX) / ITEM_SPAN;
            } else if (selected < 0 && !touchedDuringFling) {
                if (scrollPos < 0) {
                    scrollTarget = 0;
                } else if (scrollPos > scrollMax) {
                    scrollTarget = scrollMax;
                } else {
                    const int32_t d = x - pointerHistory[2];
                    flingSpeed = d > FLING_THRESHOLD ? -FLING_START_SPEED
                                 : d < -FLING_THRESHOLD ? FLING_START_SPEED
                                                        : 0;
                }
            } else if (dragTicks > LONG_PRESS_TICKS) {
                // The long-pressed entry fires.
                fireCountdown = 1;
            }
        }
        endDrag();
        GameCanvas::pointerReleased = false;
    }
    GameCanvas::clearKeysPressed();
    GameCanvas::clearKeysHeld();
}

Menu::CaptionPlacement Menu::placeCaption(int32_t lines) {
    const int32_t n = std::max(1, lines);
    const int32_t room = ITEM_SPAN - 2 * CAPTION_EDGE;
    // A line takes its pitch, centred about the entry's middle as three lines are.
    const int32_t pitch = std::max(CAPTION_MIN_PITCH, std::min(CAPTION_LINE_HEIGHT, room / n));
    const int32_t shown = n * CAPTION_LINE_HEIGHT <= room ? n : std::min(n, room / pitch);
    return {(ITEM_SPAN - shown * pitch) / 2 + 1, pitch, shown};
}

void Menu::paint(CanvasGraphics& g) {
    if (specialModeShows()) return;
    g.translate(-g.getTranslateX(), -g.getTranslateY());
    g.setClip(0, 0, GameCanvas::screenWidth, GameCanvas::screenHeight);
    g.translate(-scrollPos, 0);
    const GameFontPtr& font = GameFont::font11;
    const int32_t count = items.size();
    for (int32_t i = 0; i < count; ++i) {
        const Command& entry = deref(items.elementAt(i));
        const int32_t left = menuX + ITEM_SPAN * i;
        const int32_t top = at(itemY, i);
        const ImagePtr& background = i == selected ? selectedItemImage : itemImage;
        if (background) g.drawImageTopLeft(background, left + 1, top);
        const std::vector<std::string> single{entry.caption};
        const std::vector<std::string>& lines = entry.captionLines.empty() ? single : entry.captionLines;
        if (!font) continue;
        const CaptionPlacement place = placeCaption(int32_t(lines.size()));
        int32_t y = top + place.firstY;
        for (int32_t k = 0; k < place.shown; ++k) {
            const bool cut = k == place.shown - 1 && place.shown < int32_t(lines.size());
            const std::string line = cut ? withEllipsis(*font, lines[size_t(k)]) : lines[size_t(k)];
            font->drawString(g, line, left + ITEM_SPAN / 2, y, GameFont::ALIGN_CENTER);
            y += place.pitch;
        }
    }
    g.translate(-g.getTranslateX(), -g.getTranslateY());
    paintScrollCues(g);
}

void Menu::paintScrollCues(CanvasGraphics& g) const {
    // An entry cut by a screen edge means the row goes on that way: an arrowhead at the edge,
    // on the cut entry's middle, says so (at scroll 0 nothing else shows that more follows).
    const int32_t count = items.size();
    if (count <= 0) return;
    const int32_t W = GameCanvas::screenWidth;
    // An entry's background spans its slot less a pixel at each side.
    const int64_t rowRight = int64_t(menuX) + int64_t(ITEM_SPAN) * count - 1 - scrollPos;
    if (rowRight > W) {
        const int32_t cut = std::clamp<int32_t>((W - 1 + scrollPos - menuX) / ITEM_SPAN, 0, count - 1);
        UiPainter::paintScrollCue(g, W - 3, at(itemY, cut) + ITEM_SPAN / 2, true);
    }
    if (menuX + 1 - scrollPos < 0) {
        const int32_t cut = std::clamp<int32_t>((scrollPos - menuX) / ITEM_SPAN, 0, count - 1);
        UiPainter::paintScrollCue(g, 2, at(itemY, cut) + ITEM_SPAN / 2, false);
    }
}

}  // namespace rpg
