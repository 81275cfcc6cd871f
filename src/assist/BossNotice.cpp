/*
 * Turns boss announcements into two separate records and shows the first of them on the game
 * screen. offer parses a text into a BossNotice and keeps it in a capped list, which paintNotices
 * draws as rows at the right edge; the row geometry methods repeat the painter's arithmetic and
 * must change with it. onNoticeText feeds BossTracker, which keeps sightings per boss name, newest
 * first, and refreshes an open side panel. The lines and the automatic focus use neither record:
 * they scan the characters on the map for the boss fight mode. State is static and goes back to
 * its defaults through the two resetStatics methods.
 */
#include "assist/BossNotice.h"

#include <algorithm>
#include <ctime>
#include <exception>

#include "store/FormatUtil.h"
#include "app/GameCanvas.h"
#include "store/SystemUtil.h"
#include "assist/AssistController.h"
#include "assist/AssistTexts.h"
#include "assist/BossNoticeTexts.h"
#include "assist/ItemAutomationTexts.h"
#include "core/StaticReset.h"
#include "core/Utf8.h"
#include "data/TileMap.h"
#include "fx/InfoPanel.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "model/Character.h"
#include "core/GameMath.h"
#include "panel/SidePanel.h"
#include "screens/CountdownPopup.h"
#include "screens/GameScreen.h"
#include "ui/Command.h"
#include "screens/Menu.h"

namespace rpg {

ObjectVector<std::shared_ptr<BossNotice>> BossNotice::notices;
bool BossNotice::showList = true;
bool BossNotice::drawLines = false;
bool BossNotice::autoFocus = false;
int64_t BossNotice::lastAutoFocus = 0;
std::shared_ptr<BossNotice> BossNotice::instance;

// One entry per boss name in the order the names first came up, each with its sightings, newest at
// the front.
std::vector<BossTracker::Entry> BossTracker::sightings;

namespace {
using B = BossNoticeTexts;

StaticReset bossNoticeReset(StartupRank::Assist, &BossNotice::resetStatics);
StaticReset bossTrackerReset(StartupRank::Assist, &BossTracker::resetStatics);

// The kind of character that every player may attack: the bosses.
constexpr int32_t BOSS_FIGHT_MODE = 5;
// The boxes behind the rows.
constexpr int32_t ROW_BOX_WIDTH = 25, ROW_BOX_HEIGHT = 9, ROW_BOX_COLOUR = 0x298861;
constexpr float ROW_BOX_ALPHA = 0.5f;
// The font styles of a row: the boss is on this map and in sight, on this map, elsewhere.
constexpr int32_t HERE_STYLE = 7, ELSEWHERE_STYLE = 11;
// The assist settings' tab that lists the boss names.
constexpr int32_t BOSS_LIST_TAB = 4;
const platform::Rgba FOCUSED_LINE{0, 1, 0, 1};
const platform::Rgba OTHER_LINE{1, 0, 0, 1};

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

std::string replaced(std::string text, const char* from, const char* to) {
    return FormatUtil::replaceAll(text, from, to);
}

// The pieces between the separators, empty ones kept.
std::vector<std::string> pieces(const std::string& text) { return GameMath::split(text, B::SEPARATOR); }

// Pads on the left up to the width, so 7 at width 2 becomes "07"; a longer number is left whole.
std::string digits(int value, size_t width) {
    std::string s = std::to_string(value);
    while (s.size() < width) s.insert(0, FormatUtil::LEADING_ZERO);
    return s;
}

std::tm localOf(int64_t millis) {
    // Whole seconds, rounded down also before 1970.
    int64_t seconds = millis / 1000;
    // Integer division rounds towards zero, so a negative time with a remainder needs one second
    // less: -1500 ms gives -1 and is corrected to -2.
    if (millis % 1000 < 0) --seconds;
    const std::time_t t = std::time_t(seconds);
    std::tm local{};
    // Fills the caller's own struct in the local time zone, where plain localtime would hand out a
    // shared buffer.
    localtime_r(&t, &local);
    return local;
}

void say(const std::string& text) { InfoPanel::getInstance()->showMessage(text, 0); }

std::string captionOf(const char* label, bool on) { return label + ItemAutomationTexts::stateWord(on); }

bool isBoss(const CharacterPtr& c) { return c && c->fightMode == BOSS_FIGHT_MODE; }

// Goes by the exact name alone and does not look at the fight mode.
bool onMap(const std::string& name) {
    for (int32_t i = 0; i < GameScreen::characters.size(); ++i) {
        const CharacterPtr& c = GameScreen::characters.elementRef(i);
        if (c && c->name == name) return true;
    }
    return false;
}
}  // namespace

// ---- the notices ----

BossNotice::BossNotice(std::string noticeText) : text(std::move(noticeText)), seenAt(SystemUtil::currentTimeMillis()) {
    std::string s = replaced(text, B::CUT_1, B::BLANK);
    // Both sight phrases become the separator, so one split serves either wording: the boss name
    // lands in piece 0 and the map name in piece 1.
    s = replaced(s, B::SIGHT_PHRASE_1, B::SEPARATOR);
    s = replaced(s, B::SIGHT_PHRASE_2, B::SEPARATOR);
    const std::vector<std::string> parts = pieces(s);
    // Leaves before parsed_ is set, and offer then drops the notice.
    if (parts.size() < 2) return;
    bossName = Utf8::trim(parts[0]);
    mapText = Utf8::trim(parts[1]);
    // The index in mapNames is the map id, and the first equal name wins. Without an equal name
    // mapId keeps its initial value, yet the notice still counts as parsed and gets its row.
    for (size_t i = 0; i < TileMap::mapNames.size(); ++i) {
        if (TileMap::mapNames[i] == mapText) {
            mapId = int32_t(i);
            break;
        }
    }
    parsed_ = true;
}

bool BossNotice::isNoticeText(const std::string& text) {
    for (const char* prefix : B::PREFIXES) {
        if (startsWith(text, prefix)) return true;
    }
    return false;
}

void BossNotice::offer(const std::string& text) {
    if (!isNoticeText(text)) return;
    auto notice = std::make_shared<BossNotice>(text);
    // A notice that names no map records nothing.
    if (!notice->parses()) return;
    // New notices go to the end, so index 0 is the oldest and the one to go when the list is over
    // its limit.
    notices.addElement(std::move(notice));
    while (notices.size() > MAX_NOTICES) notices.removeElementAt(0);
}

// The age is worked out anew from seenAt on each call. The caller passes the time in, so that the
// rows of one paint share the same instant.
std::string BossNotice::rowText(int64_t now) const {
    return bossName + B::ROW_SEPARATOR + mapText + B::ROW_SEPARATOR + BossSighting::elapsedText(seenAt, now) +
           B::ROW_END;
}

void BossNotice::paintNotices(CanvasGraphics& g) {
    if (showList) paintRows(g);
    if (drawLines) paintLines(g);
}

int32_t BossNotice::rowStep() {
    // A line height and the outline's pixel above and below it.
    int32_t step = ROW_STEP;
    // The tallest of the three row fonts sets one step for all rows, whichever font a row uses,
    // which lets rowsBottom multiply instead of adding up heights. A font 14 high asks for a step
    // of 16; ROW_STEP is the least.
    for (const GameFontPtr& font :
         {GameFont::ofStyle(HERE_STYLE), GameFont::ofStyle(ELSEWHERE_STYLE), AssistController::highlightFont()}) {
        if (font) step = std::max(step, font->getHeight() + 2);
    }
    return step;
}

int32_t BossNotice::firstRowY() {
    const std::shared_ptr<GameScreen> screen = GameScreen::instance;
    const std::shared_ptr<CountdownPopup> question = screen ? screen->yesNoPopup : nullptr;
    // A race's bar at the top centre reaches down past the first row with its captions.
    const int32_t below = std::max(FIRST_ROW_Y, GameScreen::versusBarBottom() + 2);
    // A popup without lines or without a yes button does not push the rows down.
    if (!question || question->lines.empty() || !question->yesCommand) return below;
    const GameFontPtr count = GameFont::darkTextFont();
    // The seconds stand 5 below the button, ringed by a pixel.
    const int32_t countBottom = question->yesCommand->y + question->yesCommand->height + 5 +
                                (count ? count->getHeight() : 0) + 1;
    // With the button at y 40, 20 high, and a count font of 12, the count ends at 40 + 20 + 5 + 12
    // + 1 = 78, and the rows start there unless the bar already pushes them lower.
    return std::max(below, countBottom);
}

// Has to agree with paintRows, which also skips null entries without moving down. Two notices with
// a first row at 30 and a step of 14 end at 58. A hidden list takes no room, so the plain first
// row position comes back.
int32_t BossNotice::rowsBottom() {
    if (!showList) return FIRST_ROW_Y;
    int32_t shown = 0;
    for (int32_t i = 0; i < notices.size(); ++i) {
        if (notices.elementRef(i)) ++shown;
    }
    return firstRowY() + shown * rowStep();
}

GameFontPtr BossNotice::rowFont() const {
    // The map is compared first, so the characters are searched just for notices about the current
    // map. The result can be null; rowsLeft and paintRows both check for it.
    if (mapId != TileMap::mapId) return GameFont::ofStyle(ELSEWHERE_STYLE);
    return onMap(bossName) ? AssistController::highlightFont() : GameFont::ofStyle(HERE_STYLE);
}

int32_t BossNotice::rowsLeft() {
    int32_t left = GameCanvas::screenWidth;
    if (!showList) return left;
    const int64_t now = SystemUtil::currentTimeMillis();
    for (int32_t i = 0; i < notices.size(); ++i) {
        const std::shared_ptr<BossNotice>& notice = notices.elementRef(i);
        if (!notice) continue;
        if (const GameFontPtr font = notice->rowFont()) {
            // Mirrors the right-aligned drawing in paintRows: 2 pixels of margin, the text, then 1
            // for the outline. On a screen 320 wide a text of 100 starts at 320 - 2 - 100 - 1 =
            // 217. With no rows the screen width is returned, meaning nothing is covered.
            left = std::min(left, GameCanvas::screenWidth - 2 - font->stringWidth(notice->rowText(now)) - 1);
        }
    }
    return left;
}

void BossNotice::paintRows(CanvasGraphics& g) {
    const int32_t width = GameCanvas::screenWidth;
    const int64_t now = SystemUtil::currentTimeMillis();
    const int32_t step = rowStep();
    // The rows stand over the sky and the waterfall in any colour: an outline keeps each
    // readable there.
    const GameFontPtr outline = AssistController::outlineFont();
    int32_t y = firstRowY();
    for (int32_t i = 0; i < notices.size(); ++i) {
        const std::shared_ptr<BossNotice>& notice = notices.elementRef(i);
        if (!notice) continue;
        // Drawn before the text, which would otherwise lie under the box.
        if (AssistController::bossRowBoxes) {
            g.setColorAlpha(ROW_BOX_COLOUR, ROW_BOX_ALPHA);
            g.fillRect(width - ROW_BOX_WIDTH, y, ROW_BOX_WIDTH, ROW_BOX_HEIGHT);
        }
        const GameFontPtr font = notice->rowFont();
        if (font) font->drawStringEffect(g, notice->rowText(now), width - 2, y - 2, GameFont::ALIGN_RIGHT, outline);
        // Moves down even when the row had no font, since rowsBottom counts that notice too.
        y += step;
    }
}

void BossNotice::paintLines(CanvasGraphics& g) {
    const CharacterPtr me = Character::myCharacter();
    if (!me) return;
    // Map coordinates become screen coordinates by taking off the camera position: x 500 with the
    // camera at 420 is drawn at 80.
    const int32_t fromX = me->x - GameScreen::cameraX;
    const int32_t fromY = me->y - GameScreen::cameraY;
    for (int32_t i = 0; i < GameScreen::characters.size(); ++i) {
        const CharacterPtr& c = GameScreen::characters.elementRef(i);
        if (!isBoss(c)) continue;
        // Picks the colour by comparing pointers, so just the very character in focus gets the
        // focused colour, not a namesake.
        g.setColorRgb(c == me->focusCharacter ? FOCUSED_LINE : OTHER_LINE);
        g.drawLine(fromX, fromY, c->x - GameScreen::cameraX, c->y - GameScreen::cameraY);
    }
}

void BossNotice::autoFocusTick() {
    if (!autoFocus) return;
    const int64_t now = SystemUtil::currentTimeMillis();
    if (now - lastAutoFocus < FOCUS_PERIOD_MS) return;
    // Stamped before the search, so a search that finds no boss also waits a full period before
    // the next one.
    lastAutoFocus = now;
    for (int32_t i = 0; i < GameScreen::characters.size(); ++i) {
        const CharacterPtr& c = GameScreen::characters.elementRef(i);
        // The first boss in character order that lacks the excluded prefix is taken. The present
        // focus is not consulted, so a target chosen by hand is replaced at the next period.
        if (!isBoss(c) || startsWith(c->name, B::EXCLUDED_PREFIX)) continue;
        Character::myCharacter()->setFocus(c);
        return;
    }
}

void BossNotice::showMenu() {
    // This object only receives the menu's actions: it is never put into notices, so it has no
    // row. It is made at the first opening and then reused.
    if (!instance) instance = std::make_shared<BossNotice>(std::string());
    ObjectVector<CommandPtr> commands;
    // Captions are built at each opening and show the switches as they are at that moment.
    commands.addElement(std::make_shared<Command>(captionOf(B::MENU_LIST, showList), instance, ACTION_LIST, nullptr));
    commands.addElement(std::make_shared<Command>(captionOf(B::MENU_LINES, drawLines), instance, ACTION_LINES, nullptr));
    commands.addElement(std::make_shared<Command>(captionOf(B::MENU_FOCUS, autoFocus), instance, ACTION_FOCUS, nullptr));
    if (GameCanvas::menu) GameCanvas::menu->startAt(commands);
}

void BossNotice::perform(int32_t actionId, const ObjectPtr&) {
    using T = AssistTexts;
    const auto flip = [](bool& flag, const char* wasOn, const char* wasOff) {
        // The message is picked from the old value, before the flip: with the list shown, wasOn
        // holds the "off" text and is said, then the flag becomes false. Swapping these two lines
        // would announce the opposite.
        say(flag ? wasOn : wasOff);
        flag = !flag;
    };
    switch (actionId) {
        case ACTION_LIST: flip(showList, T::BOSS_LIST_OFF, T::BOSS_LIST_ON); break;
        case ACTION_LINES: flip(drawLines, T::BOSS_LINES_OFF, T::BOSS_LINES_ON); break;
        case ACTION_FOCUS: flip(autoFocus, T::BOSS_FOCUS_OFF, T::BOSS_FOCUS_ON); break;
        default: break;
    }
}

void BossNotice::resetStatics() {
    notices.removeAllElements();
    showList = true;
    drawLines = autoFocus = false;
    lastAutoFocus = 0;
    // The next showMenu makes a new receiver.
    instance.reset();
}

// ---- the sightings ----

std::string BossSighting::elapsedText(int64_t since, int64_t now) {
    // Both divisions drop the remainder: 59999 ms is 59 seconds, and 125000 ms is 125 seconds,
    // shown as 2 minutes. There is no larger unit, so two hours read as 120 minutes.
    const int64_t seconds = (now - since) / 1000;
    return seconds >= 60 ? std::to_string(seconds / 60) + B::MINUTES_UNIT : std::to_string(seconds) + B::SECONDS_UNIT;
}

std::string BossSighting::hourMinuteText(int64_t millis) {
    const std::tm t = localOf(millis);
    return digits(t.tm_hour, 2) + FormatUtil::MINUTES_SECONDS_SEPARATOR + digits(t.tm_min, 2);
}

std::string BossSighting::secondText(int64_t millis) { return digits(localOf(millis).tm_sec, 2); }

std::string BossSighting::timeLine(const std::optional<int64_t>& at) {
    // A time that was never recorded, such as the death of a boss not yet reported killed, shows
    // the placeholder.
    if (!at) return NONE_TEXT;
    // The clock is read here, so the same sighting gives an older age each time the line is built
    // later.
    return hourMinuteText(*at) + B::FIRST_JOINER + secondText(*at) + B::SECOND_JOINER +
           elapsedText(*at, SystemUtil::currentTimeMillis()) + B::CLOSING;
}

std::string BossSighting::appearLine() const { return timeLine(appearTime); }

std::string BossSighting::deathLine() const { return timeLine(deathTime); }

// Both an absent map and a blank one show the placeholder. The map is absent when a kill created
// the sighting, because takeKill never sets it.
std::string BossSighting::mapLine() const { return mapText && *mapText != BLANK_TEXT ? *mapText : NONE_TEXT; }

std::string BossSighting::extraLine() const { return extraText != BLANK_TEXT ? extraText : NONE_TEXT; }

// ---- the tracker ----

std::vector<std::shared_ptr<BossSighting>>& BossTracker::sightingsOf(const std::string& name) {
    for (Entry& entry : sightings) {
        if (entry.first == name) return entry.second;
    }
    // Adding a name can move the whole vector, so references and pointers to another boss's list,
    // from here or from listFor, must not be kept across a call that may add one.
    sightings.emplace_back(name, std::vector<std::shared_ptr<BossSighting>>{});
    return sightings.back().second;
}

std::vector<std::shared_ptr<BossSighting>>* BossTracker::listFor(const std::string& name) {
    for (Entry& entry : sightings) {
        if (entry.first == name) return &entry.second;
    }
    // The limit holds back new names only; a known boss is found above and still gets its
    // sightings. Null tells the caller to drop the notice.
    if (sightings.size() >= MAX_BOSSES) return nullptr;
    return &sightingsOf(name);
}

void BossTracker::onNoticeText(const std::string& text) {
    // The kill marker is looked for anywhere in the text and comes first, so a text that has both
    // the marker and an appearance prefix is taken as a kill.
    if (text.find(B::KILL_MARKER) != std::string::npos) {
        takeKill(text);
    } else if (startsWith(text, B::PREFIX_3) || startsWith(text, B::PREFIX_2)) {
        takeAppearance(text);
    }
    // Runs for every text, including one that matched neither form.
    recountOpenList();
}

void BossTracker::takeKill(const std::string& text) {
    std::string s = replaced(text, B::KILL_PHRASE_1, B::SEPARATOR);
    s = replaced(s, B::KILL_PHRASE_2, B::BLANK);
    const std::vector<std::string> parts = pieces(s);
    if (parts.size() < 2) return;
    // The order is the reverse of an appearance: here the boss name is the second piece, and the
    // first goes to extraText.
    const std::string key = Utf8::trim(parts[1]);
    std::vector<std::shared_ptr<BossSighting>>* list = listFor(key);
    if (!list) return;
    // A kill of a boss with no recorded appearance still needs a sighting to hold the death time,
    // so an empty one is made with no appearance time.
    if (list->empty()) list->push_back(std::make_shared<BossSighting>());
    // The front is the newest sighting because takeAppearance inserts there. After appearances at
    // 10:00 and 11:00, a kill at 11:20 marks the one from 11:00; a further kill with no appearance
    // in between overwrites its death time and extra text.
    BossSighting& newest = *list->front();
    newest.extraText = Utf8::trim(parts[0]);
    newest.name = key;
    newest.deathTime = SystemUtil::currentTimeMillis();
}

void BossTracker::takeAppearance(const std::string& text) {
    // The cut phrase must open the text; with neither at the start nothing is recorded.
    const char* cut = startsWith(text, B::CUT_1) ? B::CUT_1 : startsWith(text, B::CUT_2) ? B::CUT_2 : nullptr;
    if (!cut) return;
    std::string s = replaced(text, cut, B::BLANK);
    s = replaced(s, B::SIGHT_PHRASE_1, B::SEPARATOR);
    s = replaced(s, B::SIGHT_PHRASE_2, B::SEPARATOR);
    const std::vector<std::string> parts = pieces(s);
    if (parts.size() < 2) return;
    auto sighting = std::make_shared<BossSighting>();
    sighting->name = Utf8::trim(parts[0]);
    sighting->mapText = Utf8::trim(parts[1]);
    // Marks that nothing is known yet, so extraLine shows the placeholder until takeKill fills it
    // in.
    sighting->extraText = BossSighting::BLANK_TEXT;
    sighting->appearTime = SystemUtil::currentTimeMillis();
    // The name is read from the sighting here, so this has to come before the move below, which
    // leaves the pointer null.
    std::vector<std::shared_ptr<BossSighting>>* list = listFor(sighting->name);
    if (!list) return;
    list->insert(list->begin(), std::move(sighting));
    // The oldest sighting goes once a boss has been seen that often.
    if (list->size() > MAX_SIGHTINGS) list->pop_back();
}

void BossTracker::recountOpenList() {
    const SidePanelPtr panel = SidePanel::mainPanel();
    if (!panel || !panel->isShown) return;
    // Only the list on display is refreshed: the boss names in the assist tab or the sightings
    // view. With the panel closed nothing is done.
    if (panel->contentType == SidePanel::CONTENT_ASSIST && panel->tabIndex == BOSS_LIST_TAB) {
        panel->refreshBossList();
    } else if (panel->contentType == SidePanel::CONTENT_BOSS_SIGHTINGS) {
        panel->refreshBossSightings();
    }
}

void BossTracker::resetStatics() { sightings.clear(); }

}  // namespace rpg
