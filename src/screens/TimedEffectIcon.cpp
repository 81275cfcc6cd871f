/*
 * Counts down timed effects, shown either as an icon with its time or as a text line or progress
 * bar. Each entry keeps its time twice, as total seconds for the bar and as a minute and second
 * pair for the text and for expiry. step() advances both by at most one second per call, so it has
 * to be called more often than once a second to keep time. An entry that runs out takes itself off
 * the shared list it belongs to, unless it is an endless line.
 */
#include "screens/TimedEffectIcon.h"

#include "app/GameCanvas.h"
#include "store/SystemUtil.h"
#include "fx/SmallImageStore.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "model/Character.h"
#include "screens/GameScreen.h"

namespace rpg {

namespace {

// Whole minutes and the seconds beyond them, both truncated toward zero.
int32_t minutesOf(int32_t seconds) { return seconds / 60; }
int32_t secondsOf(int32_t seconds) { return seconds % 60; }

// Serves both lists. Null entries are skipped, and among duplicates the first one wins.
template <typename List>
std::shared_ptr<TimedEffectIcon> firstWithId(List& list, int32_t id) {
    for (int32_t i = 0; i < list.size(); ++i) {
        const std::shared_ptr<TimedEffectIcon> entry = list.elementAt(i);
        if (entry && entry->iconId == id) return entry;
    }
    return nullptr;
}

}  // namespace

TimedEffectIcon::TimedEffectIcon(int32_t id, int32_t seconds) {
    iconId = int16_t(id);
    totalSeconds = seconds;
    startCount(seconds);
    // Derived from iconId, so it has to follow that assignment; setTextLine repeats it for the
    // same reason.
    isProgressBar = iconId == PROGRESS_BAR_ID;
}

// Leaves totalSeconds alone, so after a restart percentLeft is still measured against the length
// set before. Marking the current time gives the first second its full length.
void TimedEffectIcon::startCount(int32_t seconds) {
    secondsLeft = seconds;
    minutesPart = minutesOf(seconds);
    secondsPart = secondsOf(seconds);
    lastTick = secondMark = SystemUtil::currentTimeMillis();
}

void TimedEffectIcon::setTextLine(int32_t id, const std::string& text, int32_t seconds) {
    lineText = text;
    isTextLine = true;
    // A length of -1 means no end: the time text stays blank and step() does not remove the line.
    endless = seconds == -1;
    iconId = int8_t(id);
    totalSeconds = seconds;
    startCount(seconds);
    isProgressBar = iconId == PROGRESS_BAR_ID;
}

void TimedEffectIcon::restart(int32_t seconds) { startCount(seconds); }

void TimedEffectIcon::step() {
    const int64_t now = SystemUtil::currentTimeMillis();
    lastTick = now;
    if (now - secondMark >= 1000) {
        secondMark = now;
        const int32_t before = secondsPart;
        secondsPart -= 1;
        secondsLeft -= 1;
        // A whole minute left counts as 60 seconds of the next lower minute.
        if (before <= 1) {
            // Started with 5 seconds, the entry shows 5, 4, 3, 2, 1; the fifth second then takes
            // minutesPart from 0 to -1, which is the sign of expiry below.
            secondsPart = 60;
            minutesPart -= 1;
        }
        // The check keeps zero and -1 out of the division. 30 seconds left of 40 give 75.
        if (totalSeconds > 0) percentLeft = int32_t(int64_t(secondsLeft) * 100 / totalSeconds);
    }
    if (minutesPart >= 0) return;
    // The list may hold the last reference.
    const std::shared_ptr<TimedEffectIcon> self = shared_from_this();
    // The list shrinks during this call, so a loop that steps its entries must allow for that.
    if (!isTextLine) {
        Character::timedIcons.removeElement(self);
    } else if (!endless) {
        GameScreen::timedTexts.removeElement(self);
    }
}

// Minutes are rounded down: 90 seconds show as 1 minute, and seconds appear only in the last
// minute.
std::string TimedEffectIcon::iconTimeText() const {
    if (minutesPart == 0) return std::to_string(secondsPart) + SECONDS_SUFFIX;
    return std::to_string(minutesPart) + MINUTES_SUFFIX;
}

std::string TimedEffectIcon::lineTimeText() const {
    if (minutesPart < 0 || endless) return "";
    if (minutesPart <= 0) return std::to_string(secondsPart) + SECONDS_SUFFIX;
    return std::to_string(minutesPart) + MINUTES_SUFFIX;
}

void TimedEffectIcon::paintIcon(CanvasGraphics& g, int32_t x, int32_t y) {
    SmallImageStore::drawSmallImage(g, iconId, x, y, 0, CanvasGraphics::HCENTER | CanvasGraphics::VCENTER);
    if (GameFont::font03) {
        GameFont::font03->drawStringEffect(g, iconTimeText(), x, y + 15, GameFont::ALIGN_CENTER, GameFont::font05);
    }
}

void TimedEffectIcon::paintTextLine(CanvasGraphics& g, int32_t x, int32_t y) {
    if (!isProgressBar) {
        if (GameFont::font03) {
            GameFont::font03->drawStringEffect(g, lineText + LINE_SEPARATOR + lineTimeText(), x, y,
                                               GameFont::ALIGN_LEFT, GameFont::font05);
        }
        return;
    }
    if (!Character::ownCharacter) return;
    const int32_t left = GameCanvas::screenWidth / 2 - 40, top = GameCanvas::screenHeight - 80;
    g.setColor(BAR_BACK_COLOUR);
    g.fillRect(left, top, 80, 2);
    if (percentLeft > 0) {
        g.setColor(BAR_FILL_COLOUR);
        // Scales the percentage to the 80-pixel bar: 75 percent fills 60 pixels.
        g.fillRect(left, top, int32_t(int64_t(percentLeft) * 80 / 100), 2);
    }
}

bool TimedEffectIcon::hasIcon(int32_t id) { return findIcon(id) != nullptr; }
std::shared_ptr<TimedEffectIcon> TimedEffectIcon::findIcon(int32_t id) {
    return firstWithId(Character::timedIcons, id);
}
bool TimedEffectIcon::hasTextLine(int32_t id) { return findTextLine(id) != nullptr; }
std::shared_ptr<TimedEffectIcon> TimedEffectIcon::findTextLine(int32_t id) {
    return firstWithId(GameScreen::timedTexts, id);
}

}  // namespace rpg
