#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Object.h"
#include "core/ObjectVector.h"
#include "gfx/Fwd.h"
#include "ui/ActionListener.h"

namespace rpg {

class CanvasGraphics;

// A world notice that a boss has appeared: the rows at the right edge of the game screen
// with the time since each was seen, the lines to the boss characters on the map, and the
// focus kept on them.
class BossNotice : public Object, public ActionListener {
public:
    static constexpr int32_t MAX_NOTICES = 5;
    // The boss focus looks again at most this often.
    static constexpr int64_t FOCUS_PERIOD_MS = 500;
    // Where the rows begin and how far apart they are at the least; a font taller than the
    // step spaces them by its own line height (rowStep()).
    static constexpr int32_t FIRST_ROW_Y = 37;
    static constexpr int32_t ROW_STEP = 10;
    // The menu's actions.
    static constexpr int32_t ACTION_LIST = 1, ACTION_LINES = 2, ACTION_FOCUS = 3;

    // Reads the boss and the map from an appearance text; a text without the map keeps
    // both empty (see parses()).
    explicit BossNotice(std::string text);

    // The newest notices, oldest first, at most MAX_NOTICES.
    static ObjectVector<std::shared_ptr<BossNotice>> notices;

    std::string text;
    std::string bossName;
    std::string mapText;
    // The index of mapText in the server's map names, -1 when it names none.
    int32_t mapId = -1;
    // Milliseconds since 1970 when the notice arrived.
    int64_t seenAt = 0;

    // Whether the text split into a boss and a map.
    bool parses() const { return parsed_; }

    static bool showList;
    static bool drawLines;
    static bool autoFocus;
    static int64_t lastAutoFocus;

    // Whether the text is a notice of the list: it begins with one of the three prefixes.
    static bool isNoticeText(const std::string& text);
    // A notice made of the text joins the list, dropping the oldest past MAX_NOTICES; a
    // text that is no notice, or names no map, changes nothing.
    static void offer(const std::string& text);

    // The menu of the three switches, each caption with its flag's state.
    static void showMenu();
    // On every tick: with the focus on, at most every FOCUS_PERIOD_MS, the first kind-5
    // character on the map whose name does not begin with the excluded prefix is focused.
    static void autoFocusTick();
    // The rows, then the lines to the bosses.
    static void paintNotices(CanvasGraphics& g);
    // The row's text at `now`.
    std::string rowText(int64_t now) const;
    // The row's font: by the map the boss is on and whether it is in sight.
    GameFontPtr rowFont() const;
    // The step from one row to the next: ROW_STEP, or the rows' outlined line height when
    // that is taller, so that rows never write over one another.
    static int32_t rowStep();
    // Where the first row stands: FIRST_ROW_Y, or below the seconds of the question at the
    // top right while it shows, which are counted under its button where the rows begin.
    static int32_t firstRowY();
    // The first y below the rows shown (firstRowY() when none are).
    static int32_t rowsBottom();
    // The left end of the widest row shown (the screen's width when none are).
    static int32_t rowsLeft();

    void perform(int32_t actionId, const ObjectPtr& param) override;

    static void resetStatics();

private:
    static std::shared_ptr<BossNotice> instance;
    static void paintRows(CanvasGraphics& g);
    static void paintLines(CanvasGraphics& g);
    bool parsed_ = false;
};

// One sighting of a boss: when it appeared and where, when it was killed and by what.
class BossSighting : public Object {
public:
    // What a line shows for a value that is missing.
    static constexpr const char* NONE_TEXT = "-";
    static constexpr const char* BLANK_TEXT = "";

    std::string name;
    // The map as the notice wrote it; none for a sighting made from a kill text.
    std::optional<std::string> mapText;
    // Milliseconds since 1970 when the notice arrived.
    std::optional<int64_t> appearTime;
    std::optional<int64_t> deathTime;
    std::string extraText = BLANK_TEXT;

    // The local time of day and the time elapsed since, in seconds below a minute, else
    // in minutes; the none text without a time.
    std::string appearLine() const;
    std::string deathLine() const;
    std::string mapLine() const;
    std::string extraLine() const;

    // The elapsed part of a time line at `now`: whole seconds below 60, else whole minutes.
    static std::string elapsedText(int64_t since, int64_t now);
    // `millis` in local time as "HH:mm" and as "ss", from our own digits.
    static std::string hourMinuteText(int64_t millis);
    static std::string secondText(int64_t millis);

private:
    static std::string timeLine(const std::optional<int64_t>& at);
};

// Every boss name the notices told of, with its sightings (newest first); names keep the
// order in which they were first seen. The server's texts feed it for the whole run, so it
// keeps at most MAX_BOSSES names and MAX_SIGHTINGS sightings of each.
class BossTracker {
public:
    static constexpr size_t MAX_BOSSES = 100;
    static constexpr size_t MAX_SIGHTINGS = 50;

    using Entry = std::pair<std::string, std::vector<std::shared_ptr<BossSighting>>>;
    static std::vector<Entry> sightings;

    // Every world notice text, before the game screen handles it: a kill text puts the
    // death on the boss's newest sighting, an appearance text adds a sighting; then an
    // open boss list or sightings list of the main panel is recounted.
    static void onNoticeText(const std::string& text);

    // The list of a name, made empty at the end when the name is new.
    static std::vector<std::shared_ptr<BossSighting>>& sightingsOf(const std::string& name);
    static void resetStatics();

private:
    // The list of a name, made when the name is new and there is room for it; else null.
    static std::vector<std::shared_ptr<BossSighting>>* listFor(const std::string& name);
    static void takeKill(const std::string& text);
    static void takeAppearance(const std::string& text);
    static void recountOpenList();
};

}  // namespace rpg
