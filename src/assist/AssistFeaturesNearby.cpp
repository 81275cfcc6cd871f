// The nearby-player list of the assist features: rebuilt every tick, grouped by name tag,
// painted at the right edge, and a tap on a row jumps to that player.
#include <unicode/uchar.h>

#include <algorithm>

#include "store/FormatUtil.h"
#include "app/GameCanvas.h"
#include "assist/AssistController.h"
#include "assist/AssistTexts.h"
#include "assist/AssistFeatures.h"
#include "assist/BossNotice.h"
#include "assist/EdgeWaypointMover.h"
#include "core/Utf8.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "model/Character.h"
#include "requests/RequestService.h"
#include "screens/GameScreen.h"
#include "screens/ChatInputBox.h"
#include "screens/Menu.h"

namespace rpg {

namespace {
// Searching backwards from position 0 can only match at the very start, so the rest of a long name
// is never scanned; an empty prefix matches every text.
bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

bool hasMarkerPrefix(const std::string& name) {
    return startsWith(name, AssistFeatures::NAME_MARKER_A) || startsWith(name, AssistFeatures::NAME_MARKER_B);
}

bool tapCompleted() { return GameCanvas::pointerUp && GameCanvas::pointerReleased; }
}  // namespace

// Starts from an empty list each time, so a character that has left GameScreen::characters drops
// out at the next rebuild. Null entries, marked characters, empty names and the two excluded names
// are left out; the painting and tap code index the result directly.
void AssistFeatures::rebuildNearbyPlayers() {
    nearbyPlayers.removeAllElements();
    for (int32_t i = 0; i < GameScreen::characters.size(); ++i) {
        const CharacterPtr& c = GameScreen::characters.elementRef(i);
        if (!c || c->nameMarkA || c->nameMarkB || c->name.empty() || hasMarkerPrefix(c->name)) continue;
        if (c->name == EXCLUDED_NAME_A || c->name == EXCLUDED_NAME_B) continue;
        nearbyPlayers.addElement(c);
    }
    groupByTag();
}

// The tag runs from the start of the name through the closing mark, both marks included: with "["
// and "]" as marks, "[AB]Kim" would give "[AB]". A name that doesn't open with a tag, or never
// closes it, gives the empty string, so groupByTag treats all such names as one group.
std::string AssistFeatures::nameTag(const Character& character) {
    if (!startsWith(character.name, TAG_OPEN)) return "";
    const size_t close = character.name.find(TAG_CLOSE);
    if (close == std::string::npos) return "";
    return character.name.substr(0, close + std::string(TAG_CLOSE).size());
}

void AssistFeatures::groupByTag() {
    // One or two entries are already grouped whatever their tags, so the work starts at three.
    if (nearbyPlayers.size() < 3) return;
    // Each entry's tag once; then each group in the order of its first member.
    std::vector<std::pair<CharacterPtr, std::string>> rest;
    for (int32_t i = 0; i < nearbyPlayers.size(); ++i) {
        const CharacterPtr c = nearbyPlayers.elementAt(i);
        if (c) rest.emplace_back(c, nameTag(*c));
    }
    ObjectVector<CharacterPtr> grouped;
    std::vector<bool> taken(rest.size(), false);
    // Every entry before i is already taken, so the inner scan can begin at i itself. Tags A,
    // none, A, B, none come out as A, A, none, none, B; within a group the earlier order is kept.
    for (size_t i = 0; i < rest.size(); ++i) {
        if (taken[i]) continue;
        for (size_t j = i; j < rest.size(); ++j) {
            if (taken[j] || rest[j].second != rest[i].second) continue;
            taken[j] = true;
            grouped.addElement(rest[j].first);
        }
    }
    nearbyPlayers = std::move(grouped);
}

// The name is decoded before its first character is tested, so a capital outside ASCII counts too.
// A name that opens with a digit or a bracket fails the test, and paintNearbyList then uses the
// race font without a line.
bool AssistFeatures::hasProperName(const Character& character) {
    const std::string& name = character.name;
    if (character.nameMarkA || character.nameMarkB || name.empty() || hasMarkerPrefix(name)) return false;
    if (name == EXCLUDED_NAME_A) return false;
    const std::u32string codePoints = Utf8::decode(name);
    return !codePoints.empty() && u_isupper(UChar32(codePoints.front()));
}

// Flags 1 to 11 index the label table from 0, so flag 1 reads entry 0; anything outside gives an
// empty label.
std::string AssistFeatures::teamFlagLabel(int32_t flag) {
    if (flag < 1 || flag > 11) return "";
    return std::string(FLAG_LABEL_OPEN) + AssistTexts::TEAM_FLAG_LABELS[size_t(flag - 1)] + FLAG_LABEL_CLOSE;
}

// Flags 1 to 8 have a colour, while 9 to 11 have only a label. No colour is -1 and not 0, because
// flag 8 is black, which is 0x000000.
int32_t AssistFeatures::teamFlagColour(int32_t flag) {
    static constexpr std::array<int32_t, 8> colours = {0x71F4FC, 0xFF0000, 0xA641E0, 0xE3BE18,
                                                       0x61C32A, 0xE761E0, 0xEA6B17, 0x000000};
    return flag >= 1 && flag <= 8 ? colours[size_t(flag - 1)] : -1;
}

void AssistFeatures::paintTeamFlag(CanvasGraphics& g, const Character& character, int32_t x, int32_t y) {
    const int32_t colour = teamFlagColour(character.team);
    if (colour < 0) return;
    g.setColor(colour);
    g.fillRect(x, y, 7, 7);
}

// Both the painting and the tap test start from this value, so a change here moves the rows and
// their touch areas together. With the boss rows ending at 60 the list starts at 85; with them
// ending at 110 it starts at 110.
int32_t AssistFeatures::nearbyListTop() {
    if (!BossNotice::showList || EdgeWaypointMover::isSpecialMap()) return 35;
    // Below the boss rows, however tall their font makes them.
    return std::max(85, BossNotice::rowsBottom());
}

void AssistFeatures::paintNearbyList(CanvasGraphics& g) {
    const bool zoomOne = CanvasGraphics::zoom == 1;
    // The row size is kept in static fields because updateNearbyTaps measures its touch areas with
    // it.
    nearbyRowWidth = zoomOne ? 132 : 150;
    nearbyRowHeight = zoomOne ? 9 : 7;
    const int32_t W = GameCanvas::screenWidth, width = nearbyRowWidth, height = nearbyRowHeight;
    const CharacterPtr me = Character::myCharacter();
    const CharacterPtr focus = me->focusCharacter;
    int32_t y = nearbyListTop();
    for (int32_t i = 0; i < nearbyPlayers.size(); ++i) {
        const CharacterPtr c = nearbyPlayers.elementAt(i);
        if (!c) continue;
        // A row below the screen shows nothing of itself (its outlined text reaches two pixels
        // above it): only its line to the player, which lies in the world, is drawn. A crowd
        // lists more players than the screen has rows for.
        const bool rowShown = y - 2 < GameCanvas::screenHeight;
        if (rowShown) {
            g.setColorAlpha(0x000000, 0.5f);
            g.fillRect(W - width, y + 2, width - 2, height);
            paintTeamFlag(g, *c, W - width - 9, y + 2);
        }
        // The text is built only when a font is about to draw it, so rows off the screen cost no
        // formatting. Numbering starts at 1.
        const auto row = [&] {
            return std::to_string(i + 1) + ROW_NUMBER_SEPARATOR + c->name + ROW_HP_SEPARATOR +
                   FormatUtil::formatThousands(c->hp) + ROW_END;
        };
        // The focus is matched by name, not by pointer, so an entry with the focused character's
        // name gets the red line too.
        const bool focused = focus && focus->name == c->name;
        if (focused || hasProperName(*c)) {
            g.setColor(focused ? 0xD80000 : 0xF9FF4A);
            g.drawLine(me->x - GameScreen::cameraX, me->y - GameScreen::cameraY + 1, c->x - GameScreen::cameraX,
                       c->y - GameScreen::cameraY);
            if (const GameFontPtr font = AssistController::highlightFont(); font && rowShown) {
                font->drawString(g, row(), W - width + 2, y, GameFont::ALIGN_LEFT);
            }
        } else if (const GameFontPtr font = AssistController::raceFont(c->classIndex); font && rowShown) {
            const GameFontPtr outline = AssistController::outlineFont();
            if (CanvasGraphics::zoom > 1 && outline) {
                font->drawStringOutline(g, row(), W - width, y - 1, GameFont::ALIGN_LEFT, outline);
            } else {
                font->drawString(g, row(), W - width, y, GameFont::ALIGN_LEFT);
            }
        }
        // This step has to equal the one in updateNearbyTaps: at zoom 1 with the top at 35, rows
        // start at 35, 45, 55.
        y += height + 1;
    }
}

// Does nothing while the chat box or a menu is open, so a touch meant for those doesn't move the
// player. The first row under the pointer wins and ends the search.
void AssistFeatures::updateNearbyTaps() {
    if (!GameCanvas::isTouch || ChatInputBox::isShown() || (GameCanvas::menu && GameCanvas::menu->isOpen)) return;
    const int32_t W = GameCanvas::screenWidth, width = nearbyRowWidth, height = nearbyRowHeight;
    const int32_t base = nearbyListTop();
    for (int32_t i = 0; i < nearbyPlayers.size(); ++i) {
        const int32_t y = base + i * (height + 1);
        if (!GameCanvas::isPointerIn(W - width, y, width, height)) continue;
        // With the boss list beside it a mere touch could be meant for that list.
        if (BossNotice::showList && !tapCompleted()) continue;
        jumpToPlayer(nearbyPlayers.elementAt(i));
        return;
    }
}

// sendPosition takes no arguments, so the coordinates are set before each of the two calls. The
// player ends one unit below the target's y, with the target focused and the pending move step
// dropped.
void AssistFeatures::jumpToPlayer(const CharacterPtr& c) {
    if (!c) return;
    const CharacterPtr me = Character::myCharacter();
    me->x = c->x;
    me->y = c->y;
    RequestService::getInstance().sendPosition();
    me->y = c->y + 1;
    RequestService::getInstance().sendPosition();
    me->setFocus(c);
    me->moveStep.reset();
    GameCanvas::resetPointer();
}

}  // namespace rpg
