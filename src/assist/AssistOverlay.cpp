// The assist overlay: what the assist layer shows over the world and the HUD.
#include <algorithm>
#include <ctime>
#include <string>

#include "store/FormatUtil.h"
#include "app/GameCanvas.h"
#include "app/Main.h"
#include "store/SystemUtil.h"
#include "assist/AssistController.h"
#include "assist/AssistFeatures.h"
#include "assist/AssistTexts.h"
#include "assist/AutoAttack.h"
#include "assist/AutoTrainCommands.h"
#include "assist/BossNotice.h"
#include "assist/SpecialMapCollector.h"
#include "assist/TrainingSpotKeeper.h"
#include "core/IntOps.h"
#include "core/Utf8.h"
#include "data/MapEntry.h"
#include "data/TileMap.h"
#include "fx/AnimatedLogo.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "model/Character.h"
#include "model/HarvestNpc.h"
#include "model/Item.h"
#include "model/ItemTemplate.h"
#include "model/Monster.h"
#include "model/MonsterTemplate.h"
#include "model/Npc.h"
#include "model/NpcTemplate.h"
#include "platform/Host.h"
#include "screens/GameScreen.h"
#include "screens/LoginScreen.h"
#include "screens/StartMenuScreen.h"

namespace rpg {

namespace {
using T = AssistTexts;
using A = AssistController;
using G = CanvasGraphics;

// Read from the canvas at every call and not kept, so all positions worked out below follow the
// canvas size of the moment.
int32_t W() { return GameCanvas::screenWidth; }
int32_t H() { return GameCanvas::screenHeight; }

// The left column of lines: the map line, the clock under it, then the status lines. They
// stand 10 pixels apart, or a line height apart where the font is taller than that, so that
// no line touches the next.
constexpr int32_t MAP_LINE_Y = 80;
// The taller of the status and highlight fonts decides, plus one pixel of gap: fonts up to 9 high
// keep the step at 10, one 12 high makes it 13. A null font is left out, so with neither present
// the step is 10.
int32_t lineStep() {
    int32_t step = 10;
    for (const GameFontPtr& font : {A::statusFont(), A::highlightFont()}) {
        if (font) step = std::max(step, font->getHeight() + 1);
    }
    return step;
}
// With a step of 10 the clock stands at 90 and the status lines start at 100; with a step of 13
// these become 93 and 106.
int32_t clockLineY() { return std::max(90, MAP_LINE_Y + lineStep()); }
// The clock's line stays reserved even while the clock is off, so switching it does not move the
// status lines.
int32_t statusLinesTop() { return std::max(100, MAP_LINE_Y + 2 * lineStep()); }

void text(CanvasGraphics& g, const GameFontPtr& font, const std::string& s, int32_t x, int32_t y,
          int32_t align = GameFont::ALIGN_LEFT) {
    // A null font draws nothing, so callers pass their fonts on without checking them.
    if (font) font->drawString(g, s, x, y, align);
}

void outlined(CanvasGraphics& g, const GameFontPtr& font, const std::string& s, int32_t x, int32_t y, int32_t align,
              const GameFontPtr& outline) {
    if (!font) return;
    // Only the main font is required: without an outline font the text still appears, drawn
    // plainly.
    if (outline) font->drawStringOutline(g, s, x, y, align, outline);
    else font->drawString(g, s, x, y, align);
}

std::string thousands(int64_t value) { return FormatUtil::formatThousands(value); }

// A null image measures 0, which lets paintLogoLine take both sizes before it knows whether there
// is a logo.
int32_t widthOf(const ImagePtr& image) { return image ? G::getImageWidth(image) : 0; }
int32_t heightOf(const ImagePtr& image) { return image ? G::getImageHeight(image) : 0; }

void paintAssistButtons(CanvasGraphics& g) {
    const std::shared_ptr<GameScreen> screen = GameScreen::instance;
    // With no game screen the pressed id is -1, which is meant to match neither button.
    const int32_t pressed = screen ? screen->pressedButton : -1;
    const int32_t y = A::anchorY() + G::keyboardOffsetY + 17;
    const struct {
        int32_t x, id;
        const ImagePtr& icon;
    } buttons[] = {{A::anchorX() - 60, A::BUTTON_1_ID, A::assistButtonIcon1},
                   {A::anchorX() - 20, A::BUTTON_2_ID, A::assistButtonIcon2}};
    // The world button goes down first and the icon over it, both centred on the same point. A
    // missing icon leaves the bare button.
    for (const auto& b : buttons) {
        g.drawImage(pressed == b.id ? GameScreen::imgWorldButtonPressed : GameScreen::imgWorldButton, b.x, y,
                    G::HCENTER | G::VCENTER);
        if (b.icon) g.drawImage(b.icon, b.x, y, G::HCENTER | G::VCENTER);
    }
}

void paintLogoLine(CanvasGraphics& g) {
    const ImagePtr& logo = LoginScreen::logoImage;
    const int32_t w = widthOf(logo), h = heightOf(logo);
    // Three outcomes: without centreLogo the image stands at the top, or nothing is drawn if there
    // is none; with it the image stands above the middle, so that a height of 240 and a logo 40
    // high give y 100 - 80 + 25 = 45; with centreLogo but no image the animated logo and the web
    // link line take its place.
    if (!A::centreLogo) {
        if (logo) g.drawImage(logo, (W() - w) / 2, 3, 0);
    } else if (logo) {
        g.drawImage(logo, (W() - w) / 2, (H() - h) / 2 - 2 * h + 25, 0);
    } else {
        AnimatedLogo::paintLogoRaised(g, W() / 2, 25, G::HCENTER | G::VCENTER);
        outlined(g, A::statusFont(), StartMenuScreen::webLink, W() / 2, 3, GameFont::ALIGN_CENTER, A::outlineFont());
    }
}

void paintMarquee(CanvasGraphics& g) {
    // Counted and cut in code points, not bytes, so a partly typed line never ends inside a
    // multi-byte character.
    const std::u32string codePoints = Utf8::decode(A::marqueeText);
    const int32_t length = int32_t(codePoints.size());
    // One more character every 20 ticks. A tick can be painted more than once, and marqueeTick
    // makes sure it advances the text only once.
    if (imod(GameCanvas::tickCount, 20) == 0 && GameCanvas::tickCount != A::marqueeTick) {
        A::marqueeTick = GameCanvas::tickCount;
        // The remainder by length + 1 lets the count reach the whole text before it starts over: 5
        // characters run 0, 1, 2, 3, 4, 5, 0. The remainder by 256 caps it, so of a text of 300
        // characters at most 255 are shown.
        A::marqueeShown = imod(imod(A::marqueeShown + 1, length + 1), 256);
    }
    // The text can be replaced by a shorter one between two steps: with 8 characters shown and a
    // new text of 3, typing starts again from none instead of asking for more than there is.
    if (A::marqueeShown > length) A::marqueeShown = 0;
    text(g, A::statusFont(), Utf8::encode(codePoints, size_t(A::marqueeShown)), W() / 2, 3, GameFont::ALIGN_CENTER);
}

void paintClock(CanvasGraphics& g) {
    const std::time_t seconds = std::time_t(SystemUtil::currentTimeMillis() / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    // For a four-digit year the format gives 19 characters and the closing zero makes 20, so the
    // buffer has room to spare.
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", &local);
    outlined(g, A::statusFont(), T::CLOCK_LABEL + std::string(buffer), 5, clockLineY(), GameFont::ALIGN_LEFT,
             A::outlineFont());
}

GameFontPtr trainingLineFont() {
    const platform::Host* host = Main::host();
    // Without a host the time scale counts as 1.
    return A::trainingLineFont(GameCanvas::tickCount, host ? host->timeScale() : 1.0f);
}

// The running y moves down only when a line is drawn, so a switched-off feature leaves no gap. The
// lines about characters come first, and the feature lines therefore shift as those come and go.
int32_t paintStatusLines(CanvasGraphics& g) {
    const CharacterPtr me = Character::myCharacter();
    const int32_t step = lineStep();
    int32_t y = statusLinesTop();
    for (int32_t i = 0; i < GameScreen::characters.size(); ++i) {
        const CharacterPtr& c = GameScreen::characters.elementRef(i);
        if (!c) continue;
        // This test and the next are independent: one character can take two lines, one for whom
        // it has in focus and one as a boss.
        if (const CharacterPtr target = c->focusCharacter) {
            const std::string line =
                c->name + (target == me ? std::string(T::FIGHTS_YOU) : std::string(T::FIGHTS_OTHER) + target->name);
            text(g, A::statusFont(), line, 5, y);
            y += step;
        }
        if (c->form == 1 && c->classIndex == 2) {
            // Widened to 64 bits before subtracting, so two distant positions cannot overflow.
            // Only the horizontal distance counts, and exactly 900 is still near: a boss at x 1400
            // is near a player at 500, one at 1401 is far.
            const int64_t dx = int64_t(c->x) - me->x;
            const std::string line = c->name + T::BOSS_SEPARATOR + thousands(c->maxHp) + T::BOSS_HP +
                                     AssistFeatures::teamFlagLabel(c->team) +
                                     ((dx > 900 || dx < -900) ? T::BOSS_FAR : T::BOSS_NEAR);
            text(g, A::highlightFont(), line, 5, y);
            y += step;
        }
    }
    // Captures y by reference, so every call leaves it at the next free line, carrying on from
    // where the character lines ended.
    const auto line = [&](const GameFontPtr& font, const char* s) {
        text(g, font, s, 5, y);
        y += step;
    };
    // Two switches share this one line: it appears once even when both are on.
    if (TrainingSpotKeeper::keeperActive || AutoTrainCommands::trainOn) line(trainingLineFont(), T::TRAINING_LINE);
    if (AssistFeatures::autoReviveOn) line(A::statusFont(), T::REVIVE_LINE);
    if (AutoAttack::autoAttackOn) line(A::statusFont(), T::ATTACK_LINE);
    if (BossNotice::drawLines) line(A::statusFont(), T::BOSS_LINES_LINE);
    if (BossNotice::autoFocus) line(A::statusFont(), T::BOSS_FOCUS_LINE);
    if (SpecialMapCollector::collectorOn) line(A::statusFont(), T::COLLECTOR_LINE);
    if (AssistFeatures::autoReloginOn) line(A::statusFont(), T::RELOGIN_LINE);
    return y;
}

void paintComboPanel(CanvasGraphics& g) {
    const CharacterPtr me = Character::myCharacter();
    const ItemPtr& item = AssistFeatures::comboItem;
    const GameFontPtr font = A::highlightFont();
    const int32_t x = W() / 2;
    // The name needs both the item and its template, while the count below needs the item alone.
    text(g, font, item && item->itemTemplate ? item->itemTemplate->name : std::string(T::COMBO_NO_ITEM), x, 72,
         GameFont::ALIGN_CENTER);
    text(g, font, item ? T::COMBO_CURRENT + std::to_string(AssistFeatures::comboCurrent) : T::COMBO_NO_CURRENT, x, 82,
         GameFont::ALIGN_CENTER);
    text(g, font, T::COMBO_TARGET + std::to_string(AssistFeatures::combineTargetCount) + T::COMBO_TARGET_SUFFIX, x, 92,
         GameFont::ALIGN_CENTER);
    // The amount is shown without its sign: -1500 reads the same as 1500.
    const int64_t gold = me->gold < 0 ? -me->gold : me->gold;
    text(g, font, T::COMBO_GOLD + thousands(gold), x, 102, GameFont::ALIGN_CENTER);
    text(g, font, T::COMBO_CURRENCY + thousands(me->secondCurrency), x, 112, GameFont::ALIGN_CENTER);
    text(g, font, T::COMBO_STONES + thousands(AssistFeatures::countItem457()), x, 122, GameFont::ALIGN_CENTER);
}

// The order is a contract with both stat painters: each index picks the label of the same index in
// STAT_LABELS, and the last entry is the stat points.
std::array<int64_t, 4> overlayStats(const Character& c) {
    return {c.shownStatA, c.shownStatB, c.shownStatC, c.statPoints};
}

void paintOwnStats(CanvasGraphics& g) {
    const std::array<int64_t, 4> stats = overlayStats(*Character::myCharacter());
    text(g, A::titleFont(), T::OWN_STATS_TITLE, 5, 130);
    // The title stands at 130 and the four values follow at 140, 150, 160 and 170.
    for (size_t i = 0; i < stats.size(); ++i) {
        text(g, A::statsFont(), T::STAT_LABELS[i] + thousands(stats[i]), 5, 140 + int32_t(i) * 10);
    }
}

void paintCompanionStats(CanvasGraphics& g, int32_t x) {
    const CharacterPtr companion = Character::companionCharacter();
    const std::array<int64_t, 4> stats = overlayStats(*companion);
    const GameFontPtr font = A::statsFont();
    text(g, A::titleFont(), T::COMPANION_STATS_TITLE, x, 130);
    text(g, font, T::STAT_LABELS[0] + thousands(stats[0]), x, 140);
    text(g, font, T::STAT_LABELS[1] + thousands(stats[1]), x, 150);
    // The stat points share the third value's line behind a separator, which frees y 170 for the
    // HP.
    text(g, font, T::STAT_LABELS[2] + thousands(stats[2]) + T::STAT_SEPARATOR + std::to_string(stats[3]), x, 160);
    text(g, font, T::HP_LABEL + thousands(companion->hp), x, 170);
    text(g, font, T::MP_LABEL + thousands(companion->mp), x, 180);
    text(g, font, T::RESERVE_LABEL + std::to_string(companion->reserveGold), x, 190);
}

// Both paintMapLines and clearOfTopRows take the line from here, so the width kept clear is the
// width of the text drawn.
std::string mapLine() {
    const CharacterPtr me = Character::myCharacter();
    return TileMap::mapName + T::MAP_SEPARATOR + std::to_string(TileMap::zoneId) + T::MAP_ZONE + T::MAP_X +
           std::to_string(me->x) + T::MAP_Y + std::to_string(me->y);
}

// The top of a box of the top HUD (columns left to right, `height` tall from `top`) kept
// clear of the map line at the left and the boss rows at the right: where they reach under
// it, it goes down below them.
int32_t clearOfTopRows(int32_t left, int32_t right, int32_t top, int32_t height) {
    // Boxes that merely touch do not count as overlapping. A box from 58 to 85 that shares columns
    // with a map line from 80 to 90 is moved to top 90; the captured top then holds the new value
    // for the next test.
    const auto keepBelow = [&](int32_t boxLeft, int32_t boxRight, int32_t boxTop, int32_t boxBottom) {
        if (boxLeft < right && left < boxRight && top < boxBottom && boxTop < top + height) top = boxBottom;
    };
    const GameFontPtr status = A::statusFont();
    // The line starts at x 5, and 2 pixels of margin are added behind it.
    const int32_t mapRight = 5 + (status ? status->stringWidth(mapLine()) + 2 : 0);
    const int32_t rowsTop = BossNotice::firstRowY() - 2, rowsBottom = BossNotice::rowsBottom();
    // Two passes, because dodging the boss rows can push the box onto the map line, already tested
    // in that pass. With rows from 60 to 78 and the map line from 80 to 90, a box 25 tall at 50
    // goes to 78 first and to 90 in the second pass. The top only grows and there are two
    // obstacles, so two passes are enough.
    for (int i = 0; i < 2; ++i) {
        keepBelow(0, mapRight, MAP_LINE_Y, MAP_LINE_Y + lineStep());
        // Skipped while the rows' bottom is not below their first y, that is, while they take up
        // no height.
        if (rowsBottom > rowsTop + 2) keepBelow(BossNotice::rowsLeft(), W(), rowsTop, rowsBottom);
    }
    return top;
}

// The focused character's bar stands centred at y 70, its name 12 above it, clear of the map
// line and the boss rows.
int32_t targetBarY(int32_t barX, int32_t barWidth, int32_t barHeight) {
    const GameFontPtr name = A::highlightFont();
    const int32_t above = std::max(12, name ? name->getHeight() : 0);
    // The box tested covers the name, the bar and its rim of 3 pixels; adding the name's height
    // back turns the box's top into the bar's y. Unhindered that gives 70. With fonts at most 9
    // high and the map line in the way the box moves from 58 to 90, and the bar to 102.
    return clearOfTopRows(barX - 3, barX + barWidth + 3, 70 - above, above + barHeight + 3) + above;
}

// A centred line of the target info, its top at y, clear of them the same way.
int32_t targetLineY(int32_t y, int32_t width, int32_t height) {
    return clearOfTopRows(W() / 2 - width / 2 - 3, W() / 2 + width / 2 + 3, y, height);
}

void paintMapLines(CanvasGraphics& g) {
    outlined(g, A::statusFont(), mapLine(), 5, MAP_LINE_Y, GameFont::ALIGN_LEFT, A::outlineFont());
    // Shows 0 until Main exists.
    const int32_t frames = Main::main ? Main::main->max : 0;
    outlined(g, A::statusFont(), T::FPS_LABEL + std::to_string(frames), 85, 30, GameFont::ALIGN_LEFT,
             A::secondOutlineFont());
}
}  // namespace

GameFontPtr AssistController::trainingLineFont(int32_t tickCount, float timeScale) {
    const int32_t scale = f2i(double(timeScale));
    // Dividing the tick by the time scale keeps the blink at about the same pace however fast the
    // ticks run. At scale 1 ticks 0 to 4 take the status font and 5 to 9 the blink font; at scale
    // 2 each font holds for 10 ticks. A scale that converts to 0 would divide by zero, so the
    // status font stays on instead.
    const int32_t q = scale == 0 ? 0 : idiv(tickCount, scale);
    const int32_t phase = imod(q, 10);
    return phase >= 0 && phase <= 4 ? statusFont() : blinkFont();
}

// Later parts cover earlier ones where they meet, which puts the boss notices on top of all the
// rest.
void AssistController::paintAssistOverlay(CanvasGraphics& g) {
    paintAssistButtons(g);
    paintLogoLine(g);
    if (showMarquee) paintMarquee(g);
    if (showClock) paintClock(g);
    paintStatusLines(g);
    if (AssistFeatures::comboLoopOn) paintComboPanel(g);
    if (showOwnStats) paintOwnStats(g);
    // The companion's column makes room for the player's own: on a canvas 320 wide it starts at 69
    // beside it, and at 5 when alone.
    if (showCompanionStats) paintCompanionStats(g, showOwnStats ? W() / 5 + 5 : 5);
    paintMapLines(g);
    paintTargetInfo(g);
    if (AssistFeatures::showNearbyList) AssistFeatures::paintNearbyList(g);
    BossNotice::paintNotices(g);
}

// One target is described at most: a monster with a template wins over an NPC, and an NPC over a
// character. A monster without a template is passed over and the search goes on, but an NPC
// without one ends it with nothing drawn.
void AssistController::paintTargetInfo(CanvasGraphics& g) {
    const CharacterPtr me = Character::myCharacter();
    const GameFontPtr font = highlightFont();
    if (const MonsterPtr m = me->focusMonster; m && m->templ()) {
        // The HP of a fallen monster is 0 here as in the status panel, though its record may
        // hold the HP it comes back with.
        const std::string line = m->templ()->name + T::TARGET_SEPARATOR + thousands(m->shownHp()) + T::TARGET_JOIN +
                                 thousands(m->maxHp) + T::TARGET_END;
        const int32_t y = font ? targetLineY(62, font->stringWidth(line), font->getHeight()) : 62;
        text(g, font, line, W() / 2, y, GameFont::ALIGN_CENTER);
        return;
    }
    if (const NpcPtr npc = me->focusNpc) {
        const std::shared_ptr<NpcTemplate>& t = npc->npcTemplate;
        if (!t) return;
        text(g, font, t->name.value_or(""), W() / 2, 70, GameFont::ALIGN_CENTER);
        // An NPC's kind is its template id; kind 4 is the harvest NPC, whose counts the game
        // screen keeps.
        if (const std::shared_ptr<HarvestNpc>& harvest = GameScreen::harvestNpc;
            t->templateId == MapEntry::HARVEST_TEMPLATE && harvest) {
            text(g, font,
                 std::to_string(harvest->pieceCount) + T::PROGRESS_SEPARATOR + std::to_string(harvest->pieceMax),
                 W() / 2, 80, GameFont::ALIGN_CENTER);
        }
        return;
    }
    const CharacterPtr c = me->focusCharacter;
    if (!c) return;
    const int32_t barY = targetBarY(W() / 2 - 75, 150, 12);
    paintHpBar(g, W() / 2 - 75, barY, 150, 12, c->hp, c->maxHp, c->name);
    // Five pixels below the bar's 12, so the first line clears the rim of 3 around it.
    int32_t y = barY + 17;
    const auto line = [&](const std::string& s) {
        text(g, font, s, W() / 2, y, GameFont::ALIGN_CENTER);
        y += 10;
    };
    // Several states can hold at once. Each takes its own line, and those that do not hold leave
    // no gap; the indexes tie the tests to the order of TARGET_STATES.
    if (c->statusImmobileA) line(T::TARGET_STATES[0]);
    if (c->caught) line(T::TARGET_STATES[1]);
    if (c->statusMarked) line(T::TARGET_STATES[2]);
    if (c->heldInPlace != 0) line(T::TARGET_STATES[3]);
    if (c->statusCounting) line(T::TARGET_STATES[4] + std::to_string(c->statusCountTicks) + T::TARGET_COUNT_SUFFIX);
    if (c->statusGlow) line(T::TARGET_STATES[5]);
}

void AssistController::paintHpBar(CanvasGraphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int64_t value,
                                  int64_t maximum, const std::string& name) {
    // Painted from the outside in: a rim 3 pixels wide, a dark bed 1 pixel wide, then the fill.
    // Each covers the middle of the one before, so the order cannot change.
    g.setColor(0x808080);
    g.fillRoundRect(x - 3, y - 3, w + 6, h + 6, 12);
    g.setColor(0x2B2B2B);
    g.fillRoundRect(x - 1, y - 1, w + 2, h + 2, 10);
    // A maximum of 0 counts as empty and avoids the division. The clamp below keeps the fill
    // inside the bar when the value is above the maximum or negative, while the figures are still
    // written as they are.
    float r = maximum == 0 ? 0.0f : float(value) / float(maximum);
    r = r < 0.0f ? 0.0f : r > 1.0f ? 1.0f : r;
    // Each limit belongs to the lower colour: 51 of 100 is green, 50 yellow, 25 red.
    g.setColor(r > 0.5f ? 0x00FF00 : r > 0.25f ? 0xFFFF00 : 0xFF0000);
    const int32_t filled = f2i(double(r) * double(w));
    // Half of a bar 150 wide fills 75 pixels; a share too small for one pixel draws no fill at
    // all.
    if (filled > 0) g.fillRoundRect(x, y, filled, h, 8);
    // The name's foot reaches into the bar's rim: drawn after the bar, it stays whole.
    outlined(g, highlightFont(), name, W() / 2, y - 12, GameFont::ALIGN_CENTER, outlineFont());
    // Name and figures are centred on the screen, not on x and w, so they sit on the bar only if
    // the caller centres it, as paintTargetInfo does.
    outlined(g, statusFont(), thousands(value) + T::HP_BAR_SEPARATOR + thousands(maximum), W() / 2, y + h / 2 - 5,
             GameFont::ALIGN_CENTER, thirdOutlineFont());
}

}  // namespace rpg
