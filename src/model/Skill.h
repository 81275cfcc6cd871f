#pragma once

#include <cstdint>
#include <string>

#include "core/Object.h"
#include "gfx/Fwd.h"
#include "model/Fwd.h"

namespace rpg {

// One learnable level of a skill. The SkillTable keeps every level received, by `id`.
class Skill : public Object {
public:
    // The icon box is 22 x 22 pixels around the icon's centre; the border it shades while
    // cooling down is 84 pixels long.
    static constexpr int32_t ICON_HALF = 11;
    static constexpr int32_t COOLDOWN_BORDER = 84;
    static constexpr int32_t COOLDOWN_SHADE_RGB = 0x298861;
    static constexpr float COOLDOWN_SHADE_ALPHA = 0.7f;

    // The texts of `percentText` and `cooldownText`, and the start of a remaining time
    // under one second on the icon.
    static constexpr const char* FULL_PERCENT_TEXT = "100%";
    static constexpr const char* DECIMAL_MARK = ".";
    static constexpr const char* PERCENT_SUFFIX = "%";
    static constexpr const char* SUBSECOND_PREFIX = "0,";

    // The owning template; null for an empty slot made without one.
    SkillTemplatePtr skillTemplate;
    // Also the index of this skill's animation in the game screen's skill paints.
    int16_t id = 0;
    // The level this record describes; 0 is not learned.
    int32_t point = 0;
    int64_t powerRequired = 0;
    int32_t cooldownMs = 0;
    // Milliseconds since 1970 of the last use.
    int64_t lastUseMs = 0;
    int32_t rangeX = 0;
    int32_t rangeY = 0;
    int32_t maxTargets = 0;
    // Counted by the template's `manaUseKind`.
    int64_t manaUse = 0;
    // Set while the icon shows the cooldown.
    bool cooldownWarned = false;
    int16_t strength = 0;
    int16_t price = 0;
    std::string text;
    // Tenths of a percent.
    int16_t percentValue = 0;

    // `percentValue` as a percent with one decimal, the decimal left out when it is 0;
    // 1000 and above is the full text.
    std::string percentText() const;
    // `cooldownMs` in seconds, then the decimal mark and tenths, or hundredths when the
    // tenths do not say it all; whole seconds alone.
    std::string cooldownText() const;
    // The template's icon centred at (x, y), shaded and framed along the part of its
    // border still cooling down, with the remaining time over it.
    void paintIcon(int32_t x, int32_t y, CanvasGraphics& g);

private:
    // Steps of the icon paint after the cooldown check; a failure here ends the paint.
    void paintCooldown(int32_t x, int32_t y, int64_t elapsed, CanvasGraphics& g);
    static std::string remainingTimeText(int64_t remaining);
    // The small digits font of the remaining time.
    static GameFontPtr iconFont();
};

}  // namespace rpg
