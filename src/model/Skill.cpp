#include "model/Skill.h"

#include <algorithm>

#include "core/Fault.h"
#include "store/FormatUtil.h"
#include "core/IntOps.h"
#include "store/SystemUtil.h"
#include "fx/SmallImageStore.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "model/SkillTemplate.h"

namespace rpg {

std::string Skill::percentText() const {
    if (percentValue >= 1000) return FULL_PERCENT_TEXT;
    std::string text = std::to_string(percentValue / 10);
    if (percentValue % 10 != 0) text += DECIMAL_MARK + std::to_string(percentValue % 10);
    return text + PERCENT_SUFFIX;
}

std::string Skill::cooldownText() const {
    std::string text = std::to_string(cooldownMs / 1000);
    const int32_t rest = cooldownMs % 1000;
    if (rest == 0) return text;
    text += DECIMAL_MARK;
    if (rest % 100 == 0) return text + std::to_string(rest / 100);
    // Hundredths keep their leading zero: 1050 ms is 1.05 seconds, not 1.5.
    const int32_t hundredths = rest / 10;
    return text + (hundredths < 10 ? "0" : "") + std::to_string(hundredths);
}

void Skill::paintIcon(int32_t x, int32_t y, CanvasGraphics& g) {
    SmallImageStore::drawSmallImage(g, deref(skillTemplate).iconId, x, y, CanvasGraphics::TRANS_NONE,
                                    CanvasGraphics::HCENTER | CanvasGraphics::VCENTER);
    const int64_t elapsed = SystemUtil::currentTimeMillis() - lastUseMs;
    if (elapsed >= cooldownMs) {
        cooldownWarned = false;
        return;
    }
    cooldownWarned = true;
    try {
        paintCooldown(x, y, elapsed, g);
    } catch (const Fault&) {
        // A cooldown that cannot be shown (a remaining time too short to write, a cooldown
        // of 0 with a last use in the future) leaves the icon as drawn so far.
    }
}

void Skill::paintCooldown(int32_t x, int32_t y, int64_t elapsed, CanvasGraphics& g) {
    const int64_t remaining = int64_t(cooldownMs) - elapsed;
    // The length of the border still cooling down. A last use later than now (a clock set
    // back, a time from the server) shades the whole border rather than walking a border
    // longer than the box.
    const int32_t cooling =
        toInt(std::min<int64_t>(ldiv64(remaining * COOLDOWN_BORDER, cooldownMs), COOLDOWN_BORDER));
    const int32_t left = x - ICON_HALF, right = x + ICON_HALF - 1;
    const int32_t top = y - ICON_HALF, bottom = y + ICON_HALF - 1;

    // The border is walked clockwise from the top centre; the cooling part is the end of
    // the walk. Each edge piece is one line from the centre to each of its pixels.
    g.setColorAlpha(COOLDOWN_SHADE_RGB, COOLDOWN_SHADE_ALPHA);
    auto topEdge = [&](int32_t from, int32_t to) {
        for (int32_t px = from; px < to; ++px) g.drawLine(x, y, px, top);
    };
    auto rightEdge = [&](int32_t from, int32_t to) {
        for (int32_t py = from; py < to; ++py) g.drawLine(x, y, right, py);
    };
    auto bottomEdge = [&](int32_t from, int32_t to) {
        for (int32_t px = from; px < to; ++px) g.drawLine(x, y, px, bottom);
    };
    auto leftEdge = [&](int32_t from, int32_t to) {
        for (int32_t py = from; py < to; ++py) g.drawLine(x, y, left, py);
    };
    if (cooling > 74) {
        topEdge(x + 84 - cooling, right);
        rightEdge(top, bottom);
        bottomEdge(left, right);
        leftEdge(top, bottom);
        topEdge(left, x);
    } else if (cooling >= 54) {
        rightEdge(y + 63 - cooling, bottom);
        bottomEdge(left, right);
        leftEdge(top, bottom);
        topEdge(left, x);
    } else if (cooling >= 33) {
        bottomEdge(left, x + cooling - 43);
        leftEdge(top, bottom);
        topEdge(left, x);
    } else if (cooling >= 12) {
        leftEdge(top, y + cooling - 22);
        topEdge(left, x);
    } else {
        topEdge(x - cooling, x);
    }

    g.setColor(0x000000);
    if (cooling > 74) {
        g.fillRect(x + 84 - cooling, top, cooling - 74, 1);
        g.fillRect(right, top, 1, 22);
        g.fillRect(left, bottom, 21, 1);
        g.fillRect(left, top, 1, 22);
        g.fillRect(left, top, 11, 1);
    } else if (cooling >= 54) {
        g.fillRect(right, y + 63 - cooling, 1, cooling - 53);
        g.fillRect(left, bottom, 22, 1);
        g.fillRect(left, top, 1, 22);
        g.fillRect(left, top, 11, 1);
    } else if (cooling >= 33) {
        g.fillRect(left, bottom, cooling - 32, 1);
        g.fillRect(left, top, 1, 22);
        g.fillRect(left, top, 11, 1);
    } else if (cooling >= 12) {
        g.fillRect(left, top, 1, cooling - 11);
        g.fillRect(left, top, 11, 1);
    } else {
        g.fillRect(x - cooling, top, cooling, 1);
    }

    deref(iconFont()).drawString(g, remainingTimeText(remaining), x, y - 6, GameFont::ALIGN_CENTER);
}

GameFontPtr Skill::iconFont() { return GameFont::font22; }

std::string Skill::remainingTimeText(int64_t remaining) {
    const std::string grouped = FormatUtil::formatThousands(remaining);
    // Above ten seconds the whole seconds: the first group of the grouped form.
    if (remaining > 10000) return grouped.substr(0, grouped.find(FormatUtil::GROUP_SEPARATOR));
    // Seconds, the separator and the tenths.
    if (remaining > 1000) return grouped.substr(0, 3);
    const std::string digits = std::to_string(remaining);
    if (digits.size() < 2) throwFault(FaultKind::IndexOutOfRange, "remaining time too short to show");
    return SUBSECOND_PREFIX + digits.substr(0, 2);
}

}  // namespace rpg
