#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Object.h"

namespace rpg {

class CanvasGraphics;

// A countdown in whole seconds shown on the game screen: either an icon of an effect on the
// own character (in Character::timedIcons) or a server text followed by the time left (in
// GameScreen::timedTexts). A text line of id 14 is drawn as a thin progress bar instead.
class TimedEffectIcon : public Object, public std::enable_shared_from_this<TimedEffectIcon> {
public:
    static constexpr int16_t PROGRESS_BAR_ID = 14;
    static constexpr const char* MINUTES_SUFFIX = "m";
    static constexpr const char* SECONDS_SUFFIX = "s";
    static constexpr const char* LINE_SEPARATOR = " ";
    static constexpr int32_t BAR_BACK_COLOUR = 0x808080;
    static constexpr int32_t BAR_FILL_COLOUR = 0xFFFFFF;

    // An icon of the small image `id` lasting `seconds`.
    TimedEffectIcon(int32_t id, int32_t seconds);
    // An empty entry, to be made a text line by setTextLine.
    TimedEffectIcon() = default;

    // A seconds value of -1 makes the line endless. Only the low byte of the id is kept.
    void setTextLine(int32_t id, const std::string& text, int32_t seconds);
    // A new count from now; the total the percent is taken against stays.
    void restart(int32_t seconds);
    // One tick: counts at most one second, and takes the entry out of its list once it has
    // run out (an endless line stays).
    void step();

    void paintIcon(CanvasGraphics& g, int32_t x, int32_t y);
    void paintTextLine(CanvasGraphics& g, int32_t x, int32_t y);
    // The time as the icon writes it under itself.
    std::string iconTimeText() const;
    // The time as a text line writes it after its text; empty once run out or endless.
    std::string lineTimeText() const;

    static bool hasIcon(int32_t id);
    static std::shared_ptr<TimedEffectIcon> findIcon(int32_t id);
    static bool hasTextLine(int32_t id);
    static std::shared_ptr<TimedEffectIcon> findTextLine(int32_t id);

    int16_t iconId = 0;
    int32_t secondsPart = 0;
    int32_t minutesPart = 0;
    int64_t lastTick = 0;
    int64_t secondMark = 0;
    bool isTextLine = false;
    bool endless = false;
    std::string lineText;
    bool isProgressBar = false;
    int32_t totalSeconds = 0;
    int32_t secondsLeft = 0;
    int32_t percentLeft = 100;

private:
    void startCount(int32_t seconds);
};

}  // namespace rpg
