#include "assist/BossNotice.h"

#include <ctime>

#include "app/SystemUtil.h"
#include "core/StaticReset.h"

namespace rpg {

ObjectVector<std::shared_ptr<BossNotice>> BossNotice::notices;
bool BossNotice::showList = false;
bool BossNotice::autoFocus = false;
bool BossNotice::drawLines = false;

std::vector<BossTracker::Entry> BossTracker::sightings;

namespace {
StaticReset bossNoticeReset(StartupRank::Assist, &BossNotice::resetStatics);
StaticReset bossTrackerReset(StartupRank::Assist, &BossTracker::resetStatics);

constexpr const char* FIRST_JOINER = " (";
constexpr const char* CLOSING_TEXT = " ago)";
constexpr const char* MINUTES_UNIT = " min";
constexpr const char* SECONDS_UNIT = " s";

std::string twoDigits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }
}  // namespace

void BossNotice::resetStatics() {
    notices.removeAllElements();
    showList = autoFocus = drawLines = false;
}

void BossNotice::showMenu() {}

void BossNotice::autoFocusTick() {}

void BossNotice::paintNotices(CanvasGraphics&) {}

std::string BossSighting::elapsedText(int64_t since, int64_t now) {
    const int64_t seconds = (now - since) / 1000;
    return seconds >= 60 ? std::to_string(seconds / 60) + MINUTES_UNIT : std::to_string(seconds) + SECONDS_UNIT;
}

std::string BossSighting::timeLine(const std::optional<int64_t>& at) {
    if (!at) return NONE_TEXT;
    const std::time_t seconds = std::time_t(*at / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    return twoDigits(local.tm_hour) + ":" + twoDigits(local.tm_min) + ":" + twoDigits(local.tm_sec) + FIRST_JOINER +
           elapsedText(*at, SystemUtil::currentTimeMillis()) + CLOSING_TEXT;
}

std::string BossSighting::appearLine() const { return timeLine(appearTime); }

std::string BossSighting::deathLine() const { return timeLine(deathTime); }

std::string BossSighting::mapLine() const { return mapText && *mapText != BLANK_TEXT ? *mapText : NONE_TEXT; }

std::string BossSighting::extraLine() const { return extraText != BLANK_TEXT ? extraText : NONE_TEXT; }

std::vector<std::shared_ptr<BossSighting>>& BossTracker::sightingsOf(const std::string& name) {
    for (Entry& entry : sightings) {
        if (entry.first == name) return entry.second;
    }
    sightings.emplace_back(name, std::vector<std::shared_ptr<BossSighting>>{});
    return sightings.back().second;
}

void BossTracker::resetStatics() { sightings.clear(); }

}  // namespace rpg
