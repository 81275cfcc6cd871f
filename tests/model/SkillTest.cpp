#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Fault.h"
#include "app/GameCanvas.h"
#include "store/SystemUtil.h"
#include "fx/SmallImageStore.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "model/CharacterClassTemplate.h"
#include "model/Skill.h"
#include "model/SkillTemplate.h"
#include "model/SkillTable.h"
#include "platform/RecordingRenderer.h"
#include "support/TestFixture.h"

namespace rpg {
namespace {

using platform::RecordedCall;
using Point = std::pair<int, int>;
using Rect = std::array<int, 4>;

// --- texts -----------------------------------------------------------------------------

TEST(SkillTextTest, PercentTextShowsTenthsOnlyWhenThereAreAny) {
    const struct {
        int16_t value;
        const char* text;
    } rows[] = {{125, "12.5%"}, {120, "12%"}, {5, "0.5%"}, {0, "0%"}, {999, "99.9%"}, {1000, "100%"}, {2500, "100%"}};
    for (const auto& r : rows) {
        Skill skill;
        skill.percentValue = r.value;
        EXPECT_EQ(skill.percentText(), r.text) << r.value;
    }
}

TEST(SkillTextTest, CooldownTextShowsSecondsWithTenthsOrHundredths) {
    const struct {
        int32_t ms;
        const char* text;
    } rows[] = {{0, "0"},       {1000, "1"},      {1500, "1.5"},   {1250, "1.25"}, {500, "0.5"},
                {12000, "12"},  {2010, "2.01"},   {1990, "1.99"},
                // Hundredths below ten keep their leading zero.
                {1050, "1.05"}, {30090, "30.09"}};
    for (const auto& r : rows) {
        Skill skill;
        skill.cooldownMs = r.ms;
        EXPECT_EQ(skill.cooldownText(), r.text) << r.ms;
    }
}

// --- records ---------------------------------------------------------------------------

class SkillRecordTest : public test::RpgTest {};

TEST_F(SkillRecordTest, TemplatePredicatesFollowTheType) {
    SkillTemplate t;
    for (int8_t type = 0; type <= 5; ++type) {
        t.type = type;
        EXPECT_EQ(t.isTypeOne(), type == 1);
        EXPECT_EQ(t.isTypeTwo(), type == 2);
        EXPECT_EQ(t.isTypeThree(), type == 3);
        EXPECT_EQ(t.isTypeFour(), type == 4);
    }
}

TEST_F(SkillRecordTest, ATemplateAndItsLevelsFreeEachOtherWhenNothingElseHoldsThem) {
    std::weak_ptr<SkillTemplate> watchTemplate;
    std::weak_ptr<Skill> watchLevel;
    {
        auto classTemplate = std::make_shared<CharacterClassTemplate>(0, "Knight");
        auto skillTemplate = std::make_shared<SkillTemplate>();
        auto level = std::make_shared<Skill>();
        level->id = 40;
        level->skillTemplate = skillTemplate;
        skillTemplate->levels.push_back(level);
        classTemplate->skillTemplates.push_back(skillTemplate);
        SkillTable::add(level);
        watchTemplate = skillTemplate;
        watchLevel = level;
        EXPECT_EQ(skillTemplate->level(0), level);
        EXPECT_EQ(skillTemplate->level(1), nullptr);
        EXPECT_EQ(skillTemplate->level(-1), nullptr);
    }
    // The table keeps the level, and the level its template.
    ASSERT_FALSE(watchLevel.expired());
    ASSERT_FALSE(watchTemplate.expired());
    SkillTable::resetStatics();
    EXPECT_TRUE(watchLevel.expired());
    EXPECT_TRUE(watchTemplate.expired());
}

// --- icon paint ------------------------------------------------------------------------

constexpr int ZOOM = 2;
constexpr int CX = 100, CY = 60;  // the icon centre
constexpr int16_t ICON_ID = 321;

// The icon on the recording renderer at zoom 2, where the fonts are engine fonts whose
// texts are recorded as they are.
class SkillIconTest : public test::RecordingTest {
protected:
    void SetUp() override {
        test::RecordingTest::SetUp();
        CanvasGraphics::zoom = ZOOM;
        GameFont::createFonts();
        icon = Image::createImage(16 * ZOOM, 14 * ZOOM);  // 16 x 14 logical pixels
        SmallImageStore::setImage(ICON_ID, icon);
        skillTemplate = std::make_shared<SkillTemplate>();
        skillTemplate->iconId = ICON_ID;
        skill.skillTemplate = skillTemplate;
    }

    // The skill used `elapsed` ms ago, painted at the icon centre.
    void paintAfter(int32_t cooldownMs, int64_t elapsed) {
        skill.cooldownMs = cooldownMs;
        skill.lastUseMs = SystemUtil::currentTimeMillis() - elapsed;
        renderer.clear();
        skill.paintIcon(CX, CY, *g);
    }

    bool isIcon(const RecordedCall& c) const { return c.op == RecordedCall::Op::DrawTexture && c.texture == icon->texture(); }
    uint32_t fillRgb(const RecordedCall& c) const { return renderer.readPixels(c.texture).at(0, 0) >> 8; }

    // The border points the shading lines reach from the centre, in logical pixels.
    std::vector<Point> shadedPoints() const {
        std::vector<Point> points;
        for (const RecordedCall& c : renderer.draws()) {
            if (c.op != RecordedCall::Op::DrawTexture || isIcon(c) || fillRgb(c) == 0) continue;
            float ex, ey;
            if (c.transform.angle != 0) {
                // A slanted line: a one-pixel bar from the centre, turned about it.
                const float a = c.transform.angle * float(M_PI) / 180.0f;
                ex = c.rect.x + c.rect.w * std::cos(a);
                ey = c.rect.y + c.rect.w * std::sin(a);
            } else if (c.rect.h == ZOOM) {  // horizontal, from the centre
                ex = c.rect.x == CX * ZOOM ? c.rect.x + c.rect.w : c.rect.x;
                ey = c.rect.y;
            } else {  // vertical
                ex = c.rect.x;
                ey = c.rect.y == CY * ZOOM ? c.rect.y + c.rect.h : c.rect.y;
            }
            points.emplace_back(int(std::lround(ex / ZOOM)), int(std::lround(ey / ZOOM)));
        }
        std::sort(points.begin(), points.end());
        return points;
    }

    // The black bars along the border, in logical pixels.
    std::vector<Rect> bars() const {
        std::vector<Rect> out;
        for (const RecordedCall& c : renderer.draws()) {
            if (c.op == RecordedCall::Op::DrawTexture && !isIcon(c) && fillRgb(c) == 0) {
                out.push_back({int(c.rect.x) / ZOOM, int(c.rect.y) / ZOOM, int(c.rect.w) / ZOOM, int(c.rect.h) / ZOOM});
            }
        }
        return out;
    }

    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const RecordedCall& c : renderer.draws()) {
            if (c.op == RecordedCall::Op::DrawText) out.push_back(c.text);
        }
        return out;
    }

    // The 84 border pixels walked clockwise from the top centre: right along the top, down
    // the right edge, left along the bottom, up the left edge and along the top to the centre.
    static std::vector<Point> clockwiseBorder() {
        const int l = CX - 11, r = CX + 10, t = CY - 11, b = CY + 10;
        std::vector<Point> walk;
        for (int x = CX; x < r; ++x) walk.emplace_back(x, t);
        for (int y = t; y < b; ++y) walk.emplace_back(r, y);
        for (int x = r - 1; x >= l; --x) walk.emplace_back(x, b);
        for (int y = b - 1; y >= t; --y) walk.emplace_back(l, y);
        for (int x = l; x < CX; ++x) walk.emplace_back(x, t);
        return walk;
    }
    // The last `cooling` pixels of the walk: the part still cooling down.
    static std::vector<Point> coolingPart(int cooling) {
        std::vector<Point> walk = clockwiseBorder();
        std::vector<Point> part(walk.end() - cooling, walk.end());
        std::sort(part.begin(), part.end());
        return part;
    }

    ImagePtr icon;
    SkillTemplatePtr skillTemplate;
    Skill skill;
};

TEST_F(SkillIconTest, AnIconWhoseCooldownHasPassedIsDrawnPlainAndClearsTheWarning) {
    skill.cooldownWarned = true;
    paintAfter(3000, 3000);
    auto d = renderer.draws();
    ASSERT_EQ(d.size(), 1u);
    ASSERT_TRUE(isIcon(d[0]));
    // Centred on (100, 60): 16 x 14 logical pixels.
    EXPECT_EQ(d[0].rect, (platform::RectF{92 * ZOOM, 53 * ZOOM, 16 * ZOOM, 14 * ZOOM}));
    EXPECT_FALSE(skill.cooldownWarned);
}

TEST_F(SkillIconTest, TheShadedBorderShrinksClockwiseAsTheCooldownRunsOut) {
    EXPECT_EQ(clockwiseBorder().size(), 84u);
    // With a cooldown of 8400 ms every 100 ms is one pixel of the border.
    for (int cooling : {84, 80, 75, 74, 60, 54, 53, 40, 33, 32, 20, 12, 11, 5, 1}) {
        paintAfter(8400, 8400 - 100 * cooling);
        EXPECT_TRUE(skill.cooldownWarned) << cooling;
        EXPECT_TRUE(isIcon(renderer.draws().at(0))) << cooling;
        EXPECT_EQ(shadedPoints(), coolingPart(cooling)) << cooling;
    }
}

TEST_F(SkillIconTest, TheCoolingBorderIsFramedInBlackBars) {
    const int l = CX - 11, r = CX + 10, t = CY - 11, b = CY + 10;
    const struct {
        int cooling;
        std::vector<Rect> bars;
    } rows[] = {
        {84, {{CX, t, 10, 1}, {r, t, 1, 22}, {l, b, 21, 1}, {l, t, 1, 22}, {l, t, 11, 1}}},
        {80, {{CX + 4, t, 6, 1}, {r, t, 1, 22}, {l, b, 21, 1}, {l, t, 1, 22}, {l, t, 11, 1}}},
        {60, {{r, CY + 3, 1, 7}, {l, b, 22, 1}, {l, t, 1, 22}, {l, t, 11, 1}}},
        {40, {{l, b, 8, 1}, {l, t, 1, 22}, {l, t, 11, 1}}},
        {20, {{l, t, 1, 9}, {l, t, 11, 1}}},
        {5, {{CX - 5, t, 5, 1}}},
    };
    for (const auto& row : rows) {
        paintAfter(8400, 8400 - 100 * row.cooling);
        EXPECT_EQ(bars(), row.bars) << row.cooling;
    }
}

TEST_F(SkillIconTest, TheRemainingTimeIsWrittenOverTheIconCentre) {
    const struct {
        int32_t cooldown;
        int64_t elapsed;
        std::vector<std::string> text;
    } rows[] = {
        {20000, 0, {"20"}},         // whole seconds above ten seconds
        {20000, 7655, {"12"}},      // 12345 ms left
        {20000, 10000, {"10,"}},    // ten seconds exactly: the first three characters of 10,000
        {3000, 1800, {"1,2"}},      // 1200 ms: seconds, separator, tenths
        {3000, 2000, {"0,10"}},     // 1000 ms: the prefix and the first two digits
        {3000, 2050, {"0,95"}},
        {3000, 2955, {"0,45"}},     // 45 ms
        {300, 295, {}},             // 5 ms: too short to write; the shading stays
    };
    for (const auto& row : rows) {
        paintAfter(row.cooldown, row.elapsed);
        EXPECT_EQ(texts(), row.text) << row.cooldown - row.elapsed;
        EXPECT_FALSE(shadedPoints().empty());
    }
    // Centred on (x, y - 6) in the small digits font.
    paintAfter(3000, 1800);
    const RecordedCall text = renderer.draws().back();
    ASSERT_EQ(text.op, RecordedCall::Op::DrawText);
    EXPECT_EQ(text.style.align, platform::TextAlign::Centre);
    EXPECT_EQ(text.style.font, GameFont::font22->engineFont());
}

TEST_F(SkillIconTest, ALastUseLaterThanNowShadesTheWholeBorderOnce) {
    paintAfter(1000, -1000000000);
    EXPECT_EQ(shadedPoints(), coolingPart(84));
    EXPECT_EQ(bars().size(), 5u);
    EXPECT_TRUE(skill.cooldownWarned);
}

TEST_F(SkillIconTest, ACooldownThatCannotBeShownEndsThePaintQuietly) {
    // No cooldown and a last use in the future: the shading would divide by zero.
    paintAfter(0, -50);
    auto d = renderer.draws();
    ASSERT_EQ(d.size(), 1u);
    EXPECT_TRUE(isIcon(d[0]));
    EXPECT_TRUE(skill.cooldownWarned);
}

TEST_F(SkillIconTest, AnIconNotYetHeldDrawsOnlyTheCooldown) {
    SmallImageStore::resetStatics();
    paintAfter(8400, 0);
    auto d = renderer.draws();
    EXPECT_TRUE(std::none_of(d.begin(), d.end(), [&](const RecordedCall& c) { return isIcon(c); }));
    EXPECT_EQ(shadedPoints(), coolingPart(84));
}

TEST_F(SkillIconTest, ASkillWithoutTemplateHasNoIconToPaint) {
    Skill empty;
    EXPECT_THROW(empty.paintIcon(CX, CY, *g), Fault);
}

}  // namespace
}  // namespace rpg
