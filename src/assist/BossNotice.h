#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Object.h"
#include "core/ObjectVector.h"

namespace rpg {

class CanvasGraphics;

// A world notice about a boss, kept for the boss list of the assist layer.
// TODO(assist-settings): the boss name, map and time read from the text, and the list's display.
class BossNotice : public Object {
public:
    explicit BossNotice(std::string text) : text(std::move(text)) {}

    // The latest boss notices, oldest first; the game screen keeps at most five.
    static ObjectVector<std::shared_ptr<BossNotice>> notices;

    std::string text;

    // The boss list beside the nearby players, the focus on a boss that appears, and the
    // lines drawn to the bosses on the map.
    static bool showList;
    static bool autoFocus;
    static bool drawLines;
    // TODO(assist-settings): the boss notices' menu.
    static void showMenu();
    // TODO(assist-settings): the focus on a boss that appears.
    static void autoFocusTick();
    // TODO(assist-settings): the notices and their lines on the overlay.
    static void paintNotices(CanvasGraphics& g);

    static void resetStatics();
};

// One sighting of a boss: when it appeared and where, when it was killed and by what.
// TODO(assist-settings): the sightings made from the server's notice texts (BossTracker's
// onNoticeText); only the record and the four texts the side panel shows are here.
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

    // The time of day and the time elapsed since, in seconds below a minute, else in
    // minutes; the none text without a time.
    std::string appearLine() const;
    std::string deathLine() const;
    std::string mapLine() const;
    std::string extraLine() const;

    // The elapsed part of a time line at `now`: whole seconds below 60, else whole minutes.
    static std::string elapsedText(int64_t since, int64_t now);

private:
    static std::string timeLine(const std::optional<int64_t>& at);
};

// Every boss name the notices told of, with its sightings (newest first); names keep the
// order in which they were first seen.
class BossTracker {
public:
    using Entry = std::pair<std::string, std::vector<std::shared_ptr<BossSighting>>>;
    static std::vector<Entry> sightings;

    // The list of a name, made empty at the end when the name is new.
    static std::vector<std::shared_ptr<BossSighting>>& sightingsOf(const std::string& name);
    static void resetStatics();
};

}  // namespace rpg
