// The main panel's skills tab (content 0, tab 2): the header with the point totals, the five
// base stats with what the next raise costs, the note row, and one row per skill of the own
// class; the row actions that buy stat raises (one, ten or a hundred at a time) and open a
// skill's menu with its info bubble, and the panel actions those menus fire.
//
// Every value here comes from the server: the stat values are 64-bit and their costs are
// computed with wrapping 64-bit arithmetic, and the class's skill list and level tables are
// read by checked index.
#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include "store/FormatUtil.h"
#include "app/GameCanvas.h"
#include "app/Main.h"
#include "assist/AssistFeatures.h"
#include "assist/AssistMenuTexts.h"
#include "core/IntOps.h"
#include "core/StaticReset.h"
#include "fx/SmallImageStore.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "model/AmountText.h"
#include "model/Character.h"
#include "model/CharacterClassTemplate.h"
#include "model/Skill.h"
#include "model/SkillTemplate.h"
#include "core/GameMath.h"
#include "requests/RequestService.h"
#include "panel/PanelActionTable.h"
#include "panel/PanelAssets.h"
#include "panel/PanelContentTable.h"
#include "panel/PanelText.h"
#include "panel/SidePanel.h"
#include "screens/GameScreen.h"
#include "screens/NpcDialog.h"
#include "text/UiText.h"
#include "ui/Command.h"
#include "screens/Menu.h"

namespace rpg {

namespace {
using G = CanvasGraphics;
using PanelText::ROW_FILL;
using PanelText::SELECTED_ROW_FILL;

constexpr int32_t NOTE_FILL = 0xFFD084;
constexpr int32_t SELECTED_NOTE_FILL = 0xFFFB84;
constexpr int32_t BAR_BACK = 0x6D646E;
constexpr int32_t BAR_FILL = 0xB6FD36;
// Full width of the progress bar. The fill is percentValue / 20, so a value of 1000 fills all 50
// pixels and 500 fills 25; changing the width means changing that divisor too.
constexpr int32_t BAR_WIDTH = 50;
constexpr int32_t BAR_HEIGHT = 5;
constexpr int32_t NOTE_WRAP_WIDTH = 120;
constexpr int32_t NOTE_LINE_HEIGHT = 12;
// The second lines (costs, requirements, the note) are cyan, which on the light rows reads
// only with a dark ring.
constexpr int32_t SECOND_LINE_STYLE = 12;
// The ring is drawn in another font style than the text itself. paintSkillsHeader uses the same
// ring for its captions.
constexpr int32_t SECOND_LINE_RING = 14;

// Shared by the cost, requirement and note lines so that they keep one look. Code that measures
// such a line has to use the width of SECOND_LINE_STYLE, as the progress bar does.
void secondLine(CanvasGraphics& g, const std::string& s, int32_t x, int32_t y, int32_t align) {
    PanelText::outlinedText(g, SECOND_LINE_STYLE, SECOND_LINE_RING, s, x, y, align);
}
// Skill templates of these ids are learned with another unit than points.
constexpr int32_t SPECIAL_SKILL_FIRST = 24;
// The range is inclusive: ids 24, 25 and 26 are special. Only the unit after the learning price in
// the list depends on it.
constexpr int32_t SPECIAL_SKILL_LAST = 26;
// Skills of this type show progress in place of a price for the next level, and their raise and
// learn actions answer with a text of their own.
constexpr int32_t TRAINED_BY_USE = 4;
// The game screen's action that only closes the command menu.
constexpr int32_t CLOSE_MENU_ACTION = 2;
using PanelAssets::STAT_ICONS;
// STAT_ICONS is indexed directly by the stat row, so one icon too few would read past the table.
// This turns such a mismatch into a build error.
static_assert(PanelAssets::STAT_ICON_COUNT == SidePanel::STAT_ROWS);
// This row differs from the other stats: its value is a percentage, its price comes from a
// threshold table, and it is bought one raise at a time through a question instead of a menu.
constexpr int32_t CRITICAL_ROW = 4;
constexpr int32_t DAMAGE_ROW = 2;
constexpr int32_t ARMOUR_ROW = 3;

// Fixed texts of the rows, the header and the bubbles.
constexpr const char* HEADER_VALUE_PREFIX = "No. ";
constexpr const char* CAPTION_GAP = ": ";
constexpr const char* VALUE_GAP = " ";
constexpr const char* PERCENT = "%";
constexpr const char* GAIN_GAP = ", ";
constexpr const char* GAIN_SIGN = " +";
constexpr const char* PART_GAP = " ";
constexpr const char* AMOUNT_GAP = ": ";
// Runs parallel to the amounts and actions arrays in fireStatRow; entry k of all three must
// describe the same number of raises.
constexpr const char* ROW3_COUNTS[3] = {" x1 ", " x10 ", " x100 "};
constexpr const char* ASSIST_CAPTION = "Raise automatically";
constexpr const char* SECONDS = " s";
constexpr const char* BUBBLE_TITLE = "~2~";
constexpr const char* BUBBLE_EXTRA = "\n";
constexpr const char* BUBBLE_LINE = "\n~-1~";
constexpr const char* BUBBLE_END = "\n";
constexpr const char* BUBBLE_NOTE = "\n~1~";
constexpr const char* BUBBLE_WARNING = "\n~7~";
// Where a skill's description takes the value of a level.
constexpr const char* VALUE_PLACEHOLDER = "#";

using PanelText::font;
using PanelText::text;
using PanelText::textWidth;

// Java's long arithmetic: a server value near the 64-bit edge wraps instead of overflowing.
int64_t add(int64_t a, int64_t b) { return int64_t(uint64_t(a) + uint64_t(b)); }
// The product is formed in unsigned arithmetic because signed overflow is undefined behaviour in
// C++, while unsigned overflow wraps by definition.
int64_t mul(int64_t a, int64_t b) { return int64_t(uint64_t(a) * uint64_t(b)); }

// Gives a plain pointer without ownership, null while no canvas exists. Callers test it and use it
// at once instead of keeping it.
GameCanvas* canvas() { return GameCanvas::instance.get(); }

void showOk(const std::string& s) {
    if (GameCanvas* c = canvas()) c->showOkDialog(s);
}

// The row number is the stat's index throughout this tab: for the value, gain, caption, icon and
// cost, and in the request that raises it. Any row other than 0 to 3 reads the fifth stat.
int64_t statValue(const Character& own, int32_t row) {
    switch (row) {
        case 0: return own.baseStatA;
        case 1: return own.baseStatB;
        case 2: return own.baseStatC;
        case 3: return own.baseStatD;
        default: return own.baseStatE;
    }
}

// The gains of the fourth and fifth stat are never sent, so they stay 0.
int32_t statGain(const Character& own, int32_t row) {
    switch (row) {
        case 0: return own.statStepA;
        case 1: return own.statStepB;
        case 2: return own.statStepC;
        default: return 0;
    }
}

const std::string& statCaption(int32_t row) {
    // Holds pointers, so the texts are read as they are at the time of the call. The row is not
    // checked and has to be 0 to 4.
    const std::string* captions[] = {&UiText::statCaptionA, &UiText::statCaptionB, &UiText::statCaptionC,
                                     &UiText::statCaptionD, &UiText::statCaptionE};
    return *captions[row];
}

// The unit of a yes/no question; the fourth row never asks one.
const std::string& statUnit(int32_t row) {
    // Indexed without a check, so the row must be 0 to 4. The fourth entry repeats the third only
    // to keep the fifth in its place.
    const std::string* units[] = {&UiText::statUnitCaptionA, &UiText::statUnitCaptionB, &UiText::statUnitCaptionC,
                                  &UiText::statUnitCaptionC, &UiText::statUnitCaptionE};
    return *units[row];
}

// The class's skill of a row, or null past the list.
SkillTemplatePtr classSkill(const Character& own, int32_t index) {
    // The index is the list row less FIRST_SKILL_ROW. A character without a class, a row above the
    // skills and a row past the list all give null, which callers treat as a row without a skill.
    if (!own.classTemplate || index < 0) return nullptr;
    const auto& skills = own.classTemplate->skillTemplates;
    return size_t(index) < skills.size() ? skills[size_t(index)] : nullptr;
}

// Passes a null skill through as null, so a lookup can follow classSkill directly. Null for a real
// skill means it has not been learned.
SkillPtr learnedOf(const Character& own, const SkillTemplatePtr& skill) {
    return skill ? own.findLearnedSkill(skill->id) : nullptr;
}

// The level after the learned one, or null: a learned skill at its maximum, or one whose
// level table stops before the next level, counts as fully trained.
SkillPtr nextLevel(const SkillTemplate& skill, const Skill& learned) {
    if (learned.point >= skill.maxPoints) return nullptr;
    // Levels are numbered from 1 but stored from 0, so the learned level's number is the index of
    // the next one. With level 3 learned, level(3) is the entry for level 4.
    return skill.level(learned.point);
}

bool isSpecial(const SkillTemplate& skill) { return skill.id >= SPECIAL_SKILL_FIRST && skill.id <= SPECIAL_SKILL_LAST; }

std::string percentIfRelative(const SkillTemplate& skill) {
    // The mana cost is either an absolute number or a share of the maximum; the sign is added only
    // for the share.
    return skill.manaUseKind == SkillTemplate::MANA_PERCENT_OF_MAX ? PERCENT : "";
}

std::string describe(const SkillTemplate& skill, const Skill& level) {
    // Each placeholder in the description is replaced by the strength of the given level. With a
    // strength of 150, "Deals #% damage" becomes "Deals 150% damage".
    return FormatUtil::replaceAll(skill.description, VALUE_PLACEHOLDER, std::to_string(level.strength));
}

CommandPtr command(SidePanel& panel, const std::string& caption, int32_t action, ObjectPtr param) {
    // The panel goes in as the command's target through its shared pointer, so a menu or dialog
    // holding the command has a valid panel to call.
    return std::make_shared<Command>(caption, panel.selfPtr(), action, std::move(param));
}

void openMenu(SidePanel& panel, const ObjectVector<CommandPtr>& commands) {
    if (!GameCanvas::menu) return;
    // Places the menu just below the selected row, in screen coordinates. With a row height of 24,
    // row 6 and an offset of 100 it opens 24 + 144 - 100 = 68 pixels under the top of the content.
    GameCanvas::menu->startAt(commands, panel.panelX,
                              panel.contentY + panel.rowHeight + panel.rowHeight * panel.selectedRow - panel.scrollOffset);
}

void askOnePurchase(SidePanel& panel, const std::string& costText, int32_t gain, int32_t row) {
    GameCanvas* c = canvas();
    if (!c) return;
    // The question names the cost, the gain and the unit, but the yes command carries no row. Its
    // handler raises the row selected at the time of the answer, which must still be the one asked
    // about.
    const std::string question =
        UiText::statBuyCaption + costText + UiText::statBuyGainCaption + std::to_string(gain) + statUnit(row);
    c->showTwoCommandDialog(question, command(panel, UiText::panelActionCaption9000, SidePanel::ACTION_ADD_STAT_1, nullptr),
                            command(panel, UiText::noCaption, SidePanel::ACTION_DECLINE_B, nullptr));
}

// The stat's own purchase entries share one caption form: the add caption, the gain, the
// stat and the cost.
std::string purchaseCaption(int32_t row, int64_t gain, int64_t cost) {
    // Only the third stat's gain is written as a percentage. The gain is 64-bit because callers
    // multiply the step by 10 or 100 before passing it in.
    return UiText::panelActionCaption9000 + GAIN_SIGN + std::to_string(gain) + (row == DAMAGE_ROW ? PERCENT : "") +
           PART_GAP + statCaption(row) + AMOUNT_GAP + AmountText::shortAmountFine(cost);
}

CommandPtr assistCommand(SidePanel& panel) {
    // The assist features raise the row's statistic on their own, to a value typed next; these
    // rows are the own character's.
    const auto param = std::make_shared<BoxedText>(std::to_string(panel.selectedRow) +
                                                   AssistMenuTexts::STAT_ROW_SEPARATOR + AssistMenuTexts::FALSE_TEXT);
    return std::make_shared<Command>(ASSIST_CAPTION, AssistFeatures::getInstance(), AssistFeatures::ACTION_STAT_RAISE,
                                     param);
}

void fireSkillRow(SidePanel& panel, const Character& own) {
    // Skills start after the stat rows and the note row, so this subtraction has to match the one
    // in paintSkillsTab, or a tap would open a neighbouring skill.
    const SkillTemplatePtr skill = classSkill(own, panel.selectedRow - SidePanel::FIRST_SKILL_ROW);
    if (!skill) return;
    const SkillPtr learned = learnedOf(own, skill);
    ObjectVector<CommandPtr> commands;
    if (learned) {
        const SkillPtr next = nextLevel(*skill, *learned);
        if (!next) {
            // The slot action carries the skill template, while raising and learning carry a
            // level. The handlers cast to exactly those types and do nothing on another, so the
            // parameters cannot be swapped.
            commands.addElement(command(panel, UiText::panelActionCaption9003, SidePanel::ACTION_SKILL_SLOT, skill));
            commands.addElement(std::make_shared<Command>(UiText::skillMaxedCaption, CLOSE_MENU_ACTION, nullptr));
        } else {
            commands.addElement(command(panel, UiText::skillRaiseCaption, SidePanel::ACTION_RAISE_SKILL, next));
            commands.addElement(command(panel, UiText::panelActionCaption9003, SidePanel::ACTION_SKILL_SLOT, skill));
        }
        openMenu(panel, commands);
        panel.showSkillPopup(skill, learned, next);
        return;
    }
    // A skill without levels gives null here. The learn command then carries null and does nothing
    // when chosen, and the bubble leaves out the price and level lines.
    const SkillPtr first = skill->level(0);
    commands.addElement(command(panel, UiText::panelActionCaption9004, SidePanel::ACTION_LEARN_SKILL, first));
    openMenu(panel, commands);
    panel.showSkillPopup(skill, nullptr, first);
}

void notEnough(int32_t row, const std::string& have, const std::string& need) {
    const std::string message = UiText::amountHaveLabel + have + UiText::amountNeedLabel + need;
    GameCanvas* c = canvas();
    if (!c) return;
    // The first stat uses the dialog with a close command, the other rows the one with OK. The
    // numbers arrive as finished text because rows format them differently.
    if (row == 0) {
        c->showCloseDialog(message);
    } else {
        c->showOkDialog(message);
    }
}

void fireStatRow(SidePanel& panel, const Character& own, int32_t row) {
    const int64_t points = own.statPoints;
    // check is the amount that decides whether the row opens at all; one, ten and hundred are the
    // prices shown. For some rows check and one are computed by different formulas, so they are
    // not interchangeable.
    const SidePanel::StatCosts costs = SidePanel::statCosts(row);
    const int32_t gain = statGain(own, row);
    // Ends here for the fifth stat in either case. The code below can therefore rely on the ten
    // and hundred prices, which statCosts does not set for this row.
    if (row == CRITICAL_ROW) {
        if (points >= costs.check) {
            askOnePurchase(panel, AmountText::shortAmount(costs.one), gain, row);
        } else {
            notEnough(row, AmountText::shortAmountFine(points), AmountText::shortAmountFine(costs.check));
        }
        return;
    }
    if (row == ARMOUR_ROW) {
        if (points < costs.check) {
            notEnough(row, FormatUtil::formatThousands(points), FormatUtil::formatThousands(costs.check));
            return;
        }
        UiText::panelListElementQ = UiText::panelActionCaption9000;
        ObjectVector<CommandPtr> commands;
        const int64_t amounts[3] = {costs.one, costs.ten, costs.hundred};
        const int32_t actions[3] = {SidePanel::ACTION_ADD_STAT_1, SidePanel::ACTION_ADD_STAT_10,
                                    SidePanel::ACTION_ADD_STAT_100};
        // The three entries differ only in count, price and action, taken from the same index k of
        // three arrays. The action alone decides how many raises are sent.
        for (int32_t k = 0; k < 3; ++k) {
            commands.addElement(command(panel,
                                        UiText::panelActionCaption9000 + ROW3_COUNTS[k] + statCaption(row) + AMOUNT_GAP +
                                            AmountText::shortAmountFine(amounts[k]),
                                        actions[k], nullptr));
        }
        commands.addElement(assistCommand(panel));
        openMenu(panel, commands);
        panel.showStatPopup(row);
        return;
    }
    if (points < costs.check) {
        notEnough(row, std::to_string(points), std::to_string(costs.one));
        return;
    }
    // Below the price of ten raises there is one possible purchase, so a yes/no question takes the
    // place of the menu and the bubble.
    if (points < costs.ten) {
        askOnePurchase(panel, std::to_string(costs.one), gain, row);
        return;
    }
    ObjectVector<CommandPtr> commands;
    // The entry for a hundred raises and the automatic one appear only when the points cover a
    // hundred. With a price of 30900 for ten and 399000 for a hundred, 50000 points give a menu of
    // two entries.
    const bool hundred = points >= costs.hundred;
    if (hundred) UiText::panelListElementQ = UiText::panelActionCaption9000;
    commands.addElement(command(panel, purchaseCaption(row, gain, costs.one), SidePanel::ACTION_ADD_STAT_1, nullptr));
    // The gain is widened before the multiplication, so a large step from the server cannot
    // overflow 32 bits. A step of 20 shows as 200 here and as 2000 for a hundred raises.
    commands.addElement(
        command(panel, purchaseCaption(row, int64_t(gain) * 10, costs.ten), SidePanel::ACTION_ADD_STAT_10, nullptr));
    if (hundred) {
        commands.addElement(command(panel, purchaseCaption(row, int64_t(gain) * 100, costs.hundred),
                                    SidePanel::ACTION_ADD_STAT_100, nullptr));
        commands.addElement(assistCommand(panel));
    }
    openMenu(panel, commands);
    panel.showStatPopup(row);
}

}  // namespace

// Empty until a note has been received; the note row then shows its band and slot only. Text and
// icon are static and shared by all panels, so they are set and cleared together.
OptText SidePanel::skillsNoteText;
int16_t SidePanel::skillsNoteIcon = 0;

namespace {
// Registers the cleanup that returns both note values to their initial state, so a note does not
// outlive a reset of the static data.
const StaticReset skillsReset(StartupRank::Panel, [] {
    SidePanel::skillsNoteText.reset();
    SidePanel::skillsNoteIcon = 0;
});
}  // namespace

int64_t SidePanel::criticalThreshold(int64_t value) {
    const int64_t last = int64_t(criticalThresholds.size()) - 1;
    // The table is read at min(value, 13); a negative value from the server reads entry 0.
    const int64_t index = value < 0 ? 0 : (value > last ? last : value);
    // The clamp keeps the index inside the table whatever value the server sends, provided the
    // table has at least one entry.
    return criticalThresholds[size_t(index)];
}

SidePanel::StatCosts SidePanel::statCosts(int32_t row) {
    const Character& own = *Character::myCharacter();
    // Reads the stat at the time of the call, so prices follow each change sent by the server. The
    // own character has to exist.
    const int64_t v = statValue(own, row);
    const int64_t factor = own.statCostFactor;
    StatCosts c;
    switch (row) {
        case 0:
        case 1:
            c.check = c.one = add(v, 1000);
            // Sum of ten raises in which each costs 20 more than the one before. At a stat of 2000
            // one raise costs 3000, and ten cost (20 * 3000 + 1800) / 2 = 30900, the same as 10 *
            // 3000 + 20 * 45.
            c.ten = ldiv64(add(mul(20, c.one), 1800), 2);
            // The same series over a hundred raises: at a price of 3000 it gives (600000 + 198000)
            // / 2 = 399000, or 100 * 3000 + 20 * 4950.
            c.hundred = ldiv64(add(mul(200, c.one), 198000), 2);
            break;
        case DAMAGE_ROW:
            c.check = mul(v, factor);
            c.one = mul(v, 100);
            // Here the stat grows by 1 with each raise. At 100 the bracket is (2000 + 90) / 2 =
            // 1045, the sum of 100 to 109, and the server's cost factor scales it.
            c.ten = mul(factor, ldiv64(add(mul(20, v), 90), 2));
            c.hundred = mul(factor, ldiv64(add(mul(200, v), 9900), 2));
            break;
        case ARMOUR_ROW:
            c.check = add(mul(v, 1000), 50000);
            c.one = add(mul(v, 100000), 500000);
            // Ten raises at 100000 per point plus 500000 each, with the stat growing by 1. At 10
            // the first costs 1500000 and ten cost 19500000, which is 10 * 1500000 + 45 * 100000.
            c.ten = add(mul(v, 1000000), 9500000);
            c.hundred = add(mul(v, 10000000), 545000000);
            break;
        default:
            // The fifth stat has a price for a single raise only. ten and hundred are not assigned
            // here, and fireStatRow returns for this row before reading them.
            c.check = c.one = criticalThreshold(v);
            break;
    }
    return c;
}

void SidePanel::paintSkillsHeader(CanvasGraphics& g) {
    const Character& own = *Character::myCharacter();
    const int32_t x0 = panelX + (panelWidth - 50) / 2 + 45;
    const int32_t t = GameCanvas::tickCount;
    // The point lines shiver on the second half of every 20 ticks.
    const int32_t j = t % 20 > 10 ? (t % 4) / 2 : 0;
    text(g, 18, HEADER_VALUE_PREFIX + std::to_string(own.serverValue), x0, 2, GameFont::ALIGN_CENTER);
    // The cyan captions ringed, as every header line, to read on the brown band.
    PanelText::outlinedText(g, 13, SECOND_LINE_RING, UiText::skillsHeaderCaption, x0, 14, GameFont::ALIGN_CENTER);
    // j is 0 or 1, so the two point lines shift by at most one pixel: tick 11 gives 3 / 2 = 1,
    // tick 12 gives 0. The value and the caption above them stay still.
    text(g, 18, FormatUtil::formatThousands(own.statPoints), x0 + j, 26, GameFont::ALIGN_CENTER);
    PanelText::outlinedText(g, 13, SECOND_LINE_RING,
                            UiText::skillsSecondCaption + CAPTION_GAP + FormatUtil::formatThousands(own.secondaryPoints),
                            x0 + j, 38, GameFont::ALIGN_CENTER);
}

void SidePanel::paintSkillsTab(CanvasGraphics& g) {
    const Character& own = *Character::myCharacter();
    g.setClip(contentX, contentY, contentWidth, contentHeight);
    // Rows are placed in list coordinates from here on. The loop uses continue and not return, so
    // the translation back after it is always reached.
    g.translate(0, -scrollOffset);
    // Without a class only the stat rows and the note row are drawn.
    const int32_t skills = own.classTemplate ? int32_t(own.classTemplate->skillTemplates.size()) : 0;
    const int32_t rows = skills + FIRST_SKILL_ROW;
    const int32_t textX = contentX + 35;
    const int32_t rightX = contentX + contentWidth - 5;
    for (int32_t i = 0; i < rows; ++i) {
        const int32_t y = contentY + i * rowHeight;
        // One row of slack above the content keeps a partly visible first row. Skipped rows cost
        // no text formatting, wrapping or skill lookup.
        if (y - scrollOffset < contentY - rowHeight || y - scrollOffset > contentY + contentHeight) continue;
        const bool selected = i == selectedRow;
        if (i == NOTE_ROW) {
            g.setColor(selected ? SELECTED_NOTE_FILL : NOTE_FILL);
        } else {
            g.setColor(selected ? SELECTED_ROW_FILL : ROW_FILL);
        }
        // The band begins at 30 to leave room for the icon slot, which is drawn on each visible
        // row, also where no icon follows.
        g.fillRect(contentX + 30, y, contentWidth - 30, rowHeight - 1);
        g.drawImage(GameScreen::imgSlot, contentX, y, G::TOP | G::LEFT);
        const int32_t iconX = contentX + 4, iconY = y + 4;
        if (i < STAT_ROWS) {
            SmallImageStore::drawSmallImage(g, STAT_ICONS[i], iconX, iconY, G::TRANS_NONE, G::TOP | G::LEFT);
            const int64_t v = statValue(own, i);
            const std::string value = i == CRITICAL_ROW ? std::to_string(v) + PERCENT : FormatUtil::formatThousands(v);
            text(g, 2, statCaption(i) + CAPTION_GAP + UiText::statValueCaption + VALUE_GAP + value, textX, y + 3,
                 GameFont::ALIGN_LEFT);
            // Price of a single raise, by the same formulas as the one field in statCosts. Both
            // places have to change together, or the list and the menu would quote different
            // prices.
            int64_t next = 0;
            switch (i) {
                case 0: next = add(own.baseStatA, 1000); break;
                case 1: next = add(own.baseStatB, 1000); break;
                case DAMAGE_ROW: next = mul(own.baseStatC, 100); break;
                case ARMOUR_ROW: next = add(mul(own.baseStatD, 100000), 500000); break;
                default: next = criticalThreshold(own.baseStatE); break;
            }
            const std::string cost = i == CRITICAL_ROW ? AmountText::shortAmountFine(next) : FormatUtil::formatThousands(next);
            secondLine(g,
                 cost + UiText::skillLineSuffix + GAIN_GAP + UiText::statGainCaption + GAIN_SIGN +
                     std::to_string(statGain(own, i)),
                 textX, y + 15, GameFont::ALIGN_LEFT);
            continue;
        }
        if (i == NOTE_ROW) {
            if (!skillsNoteText) continue;
            SmallImageStore::drawSmallImage(g, skillsNoteIcon, iconX, iconY, G::TRANS_NONE, G::TOP | G::LEFT);
            const GameFontPtr wrap = font(10);
            // Without the font the note cannot be wrapped and is left out; its icon is still
            // drawn.
            const std::vector<std::string> lines = wrap ? wrap->wrapToArray(*skillsNoteText, NOTE_WRAP_WIDTH)
                                                        : std::vector<std::string>{};
            for (size_t k = 0; k < lines.size(); ++k) {
                // Lines follow each other 12 pixels apart, and the row does not grow with the
                // text, so a long note runs on below its own row.
                secondLine(g, lines[k], textX, y + 3 + NOTE_LINE_HEIGHT * int32_t(k), GameFont::ALIGN_LEFT);
            }
            continue;
        }
        const SkillTemplatePtr skill = classSkill(own, i - FIRST_SKILL_ROW);
        if (!skill) continue;
        SmallImageStore::drawSmallImage(g, skill->iconId, iconX, iconY, G::TRANS_NONE, G::TOP | G::LEFT);
        const SkillPtr learned = learnedOf(own, skill);
        // A skill not yet learned gets another name style, and its second line shows the learning
        // price instead of the level and progress.
        if (!learned) {
            text(g, 7, skill->name, textX, y + 3, GameFont::ALIGN_LEFT);
            // A skill without any level has nothing to learn and shows no price.
            if (const SkillPtr first = skill->level(0)) {
                secondLine(g,
                     UiText::skillLearnCaption + VALUE_GAP + AmountText::shortAmountFine(first->powerRequired) +
                         (isSpecial(*skill) ? UiText::skillLearnUnitSpecial : UiText::skillLineSuffix),
                     textX, y + 15, GameFont::ALIGN_LEFT);
            }
            continue;
        }
        text(g, 2, skill->name, textX, y + 3, GameFont::ALIGN_LEFT);
        text(g, 16, UiText::skillLevelLabel + std::to_string(learned->point), rightX, y + 3, GameFont::ALIGN_RIGHT);
        const SkillPtr next = nextLevel(*skill, *learned);
        if (!next) {
            secondLine(g, UiText::skillMaxLevelLabel, textX, y + 15, GameFont::ALIGN_LEFT);
        } else if (skill->type == TRAINED_BY_USE) {
            const std::string caption = UiText::skillProgressCaption + CAPTION_GAP;
            secondLine(g, caption, textX, y + 15, GameFont::ALIGN_LEFT);
            secondLine(g, learned->percentText(), rightX, y + 15, GameFont::ALIGN_RIGHT);
            // The bar starts where the caption ends. Style 12 is the one secondLine draws with;
            // measuring in another would leave a gap or an overlap.
            const int32_t barX = textX + textWidth(12, caption);
            g.setColor(BAR_BACK);
            g.fillRect(barX, y + 19, BAR_WIDTH, BAR_HEIGHT);
            g.setColor(BAR_FILL);
            g.fillRect(barX, y + 19, learned->percentValue / 20, BAR_HEIGHT);
        } else {
            secondLine(g,
                 UiText::skillLevelLabel + std::to_string(learned->point + 1) + GAIN_GAP + UiText::skillNeedsCaption +
                     VALUE_GAP + AmountText::shortAmountFine(next->powerRequired) + UiText::skillLineSuffix,
                 textX, y + 15, GameFont::ALIGN_LEFT);
        }
    }
    g.translate(0, scrollOffset);
    paintScrollArrows(g);
}

// fireStatRow calls this for rows 0 to 3. Any other row would show a cost of 0 and no description,
// and the range test below keeps it from reading past the description table.
void SidePanel::showStatPopup(int32_t row) {
    const Character& own = *Character::myCharacter();
    int64_t cost = 0;
    switch (row) {
        case 0: cost = add(own.baseStatA, 1000); break;
        case 1: cost = add(own.baseStatB, 1000); break;
        case DAMAGE_ROW: cost = mul(own.baseStatC, own.statCostFactor); break;
        case ARMOUR_ROW: cost = add(mul(own.baseStatD, 100000), 500000); break;
        default: break;
    }
    std::string s = std::string(BUBBLE_TITLE) + UiText::statPopupCaption + CAPTION_GAP + std::to_string(cost) +
                    UiText::skillLineSuffix;
    const std::string* descriptions[] = {&UiText::statDescriptionA, &UiText::statDescriptionB,
                                         &UiText::statDescriptionC, &UiText::statDescriptionC};
    if (row >= 0 && row <= ARMOUR_ROW) s += BUBBLE_LINE + *descriptions[row];
    // The bubble shares its fields with the item and character popups. Whatever those left behind
    // is cleared, so that this one shows text alone.
    popupItem.reset();
    popupBodyParts.reset();
    popupCharacter.reset();
    popupIcon = -1;
    const auto bubble = std::make_shared<NpcDialog>();
    infoPopup = bubble;
    placeInfoPopup(*bubble, s);
}

// The two levels together select the content. learned and shown give the current level and what
// the next one brings, learned alone means the maximum is reached, and shown alone describes the
// first level of a skill not yet learned. Both may be null for a skill without levels.
void SidePanel::showSkillPopup(const SkillTemplatePtr& skill, const SkillPtr& learned, const SkillPtr& shown) {
    if (!skill) return;
    std::string s = std::string(BUBBLE_TITLE) + skill->name;
    for (const std::string& line : skill->descriptionLines) s += BUBBLE_EXTRA + line;
    s += BUBBLE_END;
    const auto costText = [&](const Skill& level) {
        return UiText::skillCostCaption + std::to_string(level.manaUse) + percentIfRelative(*skill);
    };
    const auto cooldownText = [&](const Skill& level) {
        return UiText::skillCooldownCaption + CAPTION_GAP + level.cooldownText() + SECONDS;
    };
    if (learned) {
        s += BUBBLE_LINE + UiText::skillLevelLabel + std::to_string(learned->point);
        s += BUBBLE_LINE + describe(*skill, *learned);
        s += BUBBLE_LINE + costText(*learned);
        s += BUBBLE_LINE + cooldownText(*learned);
        s += BUBBLE_END;
        if (!shown) {
            s += BUBBLE_NOTE + UiText::skillMaxLevelLabel;
        } else {
            // A skill trained by use has no price for its next level, so that line is left out;
            // the description of the next level follows either way.
            if (skill->type != TRAINED_BY_USE) {
                s += BUBBLE_WARNING + UiText::skillNextLevelLabel + AmountText::shortAmount(shown->powerRequired) +
                     UiText::skillLineSuffix;
            }
            s += BUBBLE_LINE + describe(*skill, *shown);
        }
    } else {
        s += BUBBLE_WARNING + UiText::skillNotLearnedCaption;
        if (shown) {
            s += BUBBLE_LINE + UiText::skillLearnCaption + VALUE_GAP + AmountText::shortAmount(shown->powerRequired) +
                 UiText::skillLineSuffix;
            s += BUBBLE_LINE + describe(*skill, *shown);
            s += BUBBLE_LINE + costText(*shown);
            s += BUBBLE_LINE + cooldownText(*shown);
        }
    }
    popupItem.reset();
    popupBodyParts.reset();
    popupCharacter.reset();
    const auto bubble = std::make_shared<NpcDialog>();
    infoPopup = bubble;
    placeInfoPopup(*bubble, s);
    popupIcon = 0;
}

void SidePanel::fireSkillsRow() {
    if (selectedRow < 0) return;
    const Character& own = *Character::myCharacter();
    // Checked before the kind of row, so a dead character can neither buy, open a skill menu nor
    // ask for the note.
    if (own.actionState == Character::STATE_DEAD) {
        showOk(UiText::whileDeadText);
        return;
    }
    // The skill rows are open-ended, so they are split off first. What then remains and is not the
    // note row is one of the stat rows, whose number goes straight into the tables above.
    if (selectedRow >= FIRST_SKILL_ROW) {
        fireSkillRow(*this, own);
    } else if (selectedRow == NOTE_ROW) {
        RequestService::getInstance().requestOwnText(0);
    } else {
        fireStatRow(*this, own, selectedRow);
    }
}

namespace {

void paintTab(SidePanel& panel, CanvasGraphics& g) { panel.paintSkillsTab(g); }
void paintHeader(SidePanel& panel, CanvasGraphics& g) {
    panel.paintPortrait(g, Character::myCharacter());
    panel.paintSkillsHeader(g);
}
void fire(SidePanel& panel) { panel.fireSkillsRow(); }

const PanelContentRow rows[] = {
    {SidePanel::CONTENT_MAIN, SidePanel::MAIN_TAB_SKILLS, &paintTab, &paintHeader, &fire, nullptr, nullptr,
     "main panel: the skills tab"},
};

void raise(SidePanel& panel, int32_t count) {
    // The row number doubles as the stat's index in the request. It is read when the command
    // fires, so the selection must still be on the row whose menu or question was answered.
    RequestService::getInstance().raiseStat(panel.selectedRow, count);
    // The same actions are fired by the menu and by the yes/no question, so the dialog is closed
    // here for the second case.
    GameCanvas::closeDialog();
}
void addOne(SidePanel& panel, const ObjectPtr&) { raise(panel, 1); }
void addTen(SidePanel& panel, const ObjectPtr&) { raise(panel, 10); }
void addHundred(SidePanel& panel, const ObjectPtr&) { raise(panel, 100); }

// What a level needs, told in a message; a skill trained by use says so instead.
void tellRequirement(const ObjectPtr& param, const std::string& trainedByUse) {
    // The cast gives null for a missing parameter as well as for one of another type, which covers
    // the learn command of a skill that has no levels.
    const auto level = std::dynamic_pointer_cast<Skill>(param);
    if (!level) return;
    if (level->skillTemplate && level->skillTemplate->type == TRAINED_BY_USE) {
        showOk(trainedByUse);
        return;
    }
    showOk(UiText::skillRequirementPrefix + std::to_string(level->powerRequired) + UiText::skillRequirementMiddle +
           level->text + UiText::skillRequirementSuffix);
}
// Raising and learning send nothing to the server: both tell the player what the level needs, and
// differ only in the text for skills trained by use.
void raiseSkill(SidePanel&, const ObjectPtr& param) { tellRequirement(param, UiText::skillTrainedByUseText); }
void learnSkill(SidePanel&, const ObjectPtr& param) { tellRequirement(param, UiText::skillTrainedByUseLearnText); }

void slotMenu(SidePanel&, const ObjectPtr& param) {
    // Expects the skill template and not a level, as fireSkillRow passes it.
    const auto skill = std::dynamic_pointer_cast<SkillTemplate>(param);
    if (!skill) return;
    const std::shared_ptr<GameScreen> screen = GameScreen::getInstance();
    // Both conditions are needed for the first bar: a touch screen on a desktop build gets the
    // slot menu of the second bar.
    if (GameCanvas::isTouch && Main::isMobile()) {
        screen->showSkillBar1SlotMenu(skill);
    } else {
        screen->showSkillBar2SlotMenu(skill);
    }
}

// The three stat actions serve the menus and the question alike and read the selected row, while
// the skill actions get their subject as the command's parameter.
const PanelActionRow actions[] = {
    {SidePanel::ACTION_ADD_STAT_1, &addOne, "skills tab: one raise of the selected stat"},
    {SidePanel::ACTION_ADD_STAT_10, &addTen, "skills tab: ten raises of the selected stat"},
    {SidePanel::ACTION_ADD_STAT_100, &addHundred, "skills tab: a hundred raises of the selected stat"},
    {SidePanel::ACTION_RAISE_SKILL, &raiseSkill, "skills tab: what the next level of a skill needs"},
    {SidePanel::ACTION_LEARN_SKILL, &learnSkill, "skills tab: what learning a skill needs"},
    {SidePanel::ACTION_SKILL_SLOT, &slotMenu, "skills tab: the skill bar's slot menu for a skill"},
};

}  // namespace

// The table has static storage, so the span, a pointer and a count, can be kept by the caller.
PanelContentRowSpan skillsPanelContents() { return {rows, std::size(rows)}; }

PanelActionRowSpan skillsPanelActions() { return {actions, std::size(actions)}; }

}  // namespace rpg
