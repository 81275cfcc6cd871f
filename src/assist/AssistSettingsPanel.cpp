/*
 * Fills the side panel with the assist settings page: help, buffs, feature switches, typed values
 * and boss sightings, one tab each. Opening the page sets the mode and the tab captions, then
 * recount works out rows and scrolling from the panel's current tab. Painting and choosing both
 * branch on that same tab index, and a row's number is its index into the tables of texts, icons
 * and flags, so these must keep the same order. A chosen row switches a flag directly, opens an
 * input or shows a small menu, whose entries come back through perform.
 */
#include "assist/AssistSettingsPanel.h"

#include <algorithm>

#include "app/GameCanvas.h"
#include "assist/AssistController.h"
#include "assist/AssistFeatures.h"
#include "assist/AssistInfoList.h"
#include "assist/AssistSettingsInput.h"
#include "assist/AssistSettingsTexts.h"
#include "assist/AutoUseItems.h"
#include "assist/BossNotice.h"
#include "assist/ItemAutomationTexts.h"
#include "core/StaticReset.h"
#include "fx/InfoPanel.h"
#include "fx/OnOffText.h"
#include "fx/SmallImageStore.h"
#include "fx/SoundManager.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "model/Character.h"
#include "model/Item.h"
#include "model/ItemTemplate.h"
#include "panel/SidePanel.h"

namespace rpg {

// Only 0 stands for the settings page; with any other value recount and paintTab do nothing.
int32_t AssistSettingsPanel::mode = 0;
std::shared_ptr<AssistSettingsPanel> AssistSettingsPanel::instance_;

namespace {
using T = AssistSettingsTexts;
using G = CanvasGraphics;

StaticReset settingsPanelReset(StartupRank::Assist, &AssistSettingsPanel::resetStatics);

constexpr int32_t BLACK = 0x000000;
constexpr int32_t VALUE_ROW = 0xE7DFD2;
constexpr int32_t SELECTED_VALUE_ROW = 0xF9FF4A;
constexpr int32_t VALUE_CORNER = 5;

void say(const std::string& text) { InfoPanel::getInstance()->showMessage(text, 0); }

void draw(CanvasGraphics& g, const GameFontPtr& font, const std::string& text, int32_t x, int32_t y,
          int32_t align = GameFont::ALIGN_LEFT) {
    if (font) font->drawString(g, text, x, y, align);
}

// The flag a switch row shows; rows 13 and 14 show the picture's and the music's.
bool& featureFlag(int32_t row) {
    switch (row) {
        case 0: return AssistFeatures::skillBarRefreshOn;
        case 1: return AssistFeatures::silentZoneList;
        case 2: return AssistFeatures::comboLoopOn;
        case 3: return AssistFeatures::idleHopOn;
        case 4: return AssistFeatures::idleWalkOn;
        case 5: return AssistFeatures::autoBuffOn;
        case 6: return AssistFeatures::autoChatOn;
        case 7: return AssistFeatures::serverChatOn;
        case 8: return AssistFeatures::companionGuardOn;
        case 9: return AssistFeatures::autoRemoveOn;
        case 10: return AssistController::centreLogo;
        case 11: return AssistController::showClock;
        case 12: return AssistController::showMarquee;
        case AssistSettingsPanel::ROW_BACKGROUND: return AssistFeatures::customBackgroundOn;
        default: return AssistFeatures::musicOn;
    }
}

int32_t rowCountOf(int32_t tab) {
    switch (tab) {
        // The help lines are painted at their own pitch, not one to a row, so this count only
        // serves as a length for scrolling: 20 lines count as 17 rows.
        case AssistSettingsPanel::TAB_HELP: return T::HELP_LINE_COUNT / 2 + 7;
        case AssistSettingsPanel::TAB_BUFFS: return T::BUFF_COUNT;
        case AssistSettingsPanel::TAB_FEATURES: return T::FEATURE_COUNT;
        case AssistSettingsPanel::TAB_VALUES: return T::KIND_COUNT;
        case AssistSettingsPanel::TAB_BOSSES: return int32_t(BossTracker::sightings.size());
        default: return 0;
    }
}

// A row whose top is at y shows in the list area scrolled by the panel's offset.
bool rowShows(const SidePanel& p, int32_t y, int32_t height) {
    // A row partly above the area still shows: with the content at 50 and rows 20 high, a row
    // whose scrolled top is 35 is painted, one at 29 is not.
    return y - p.scrollOffset >= p.contentY - height && y - p.scrollOffset <= p.contentY + p.contentHeight;
}

void paintHelp(SidePanel& p, CanvasGraphics& g) {
    const GameFontPtr font = AssistSettingsPanel::listFont();
    for (int32_t i = 0; i < T::HELP_LINE_COUNT; ++i) {
        const int32_t y = p.contentY + 6 + AssistSettingsPanel::HELP_LINE_PITCH * i;
        if (!rowShows(p, y, AssistSettingsPanel::HELP_LINE_PITCH)) continue;
        draw(g, font, T::HELP_LINES[size_t(i)], p.contentX + 5, y);
    }
}

// Each row of the list that shows, with its top.
template <typename PaintRow>
void forShownRows(const SidePanel& p, int32_t count, PaintRow&& paintRow) {
    // The y handed on is not scrolled, since paintTab has already shifted the graphics by the
    // offset; only the test for showing takes the offset off.
    for (int32_t i = 0; i < count; ++i) {
        const int32_t y = p.contentY + i * p.rowHeight;
        if (rowShows(p, y, p.rowHeight)) paintRow(i, y);
    }
}

// The row at y under black at half strength.
void dimRow(const SidePanel& p, CanvasGraphics& g, int32_t y) {
    // One pixel short both ways, which leaves a thin line between neighbouring rows.
    g.fillRectAlpha(p.contentX, y, p.contentWidth - 1, p.rowHeight - 1, BLACK, 0);
}

void paintBuffs(SidePanel& p, CanvasGraphics& g) {
    using P = AssistSettingsPanel;
    // Every row's fill first: the status line reaches a little below its row with our fonts,
    // and the next row's fill would cut it.
    forShownRows(p, T::BUFF_COUNT, [&](int32_t i, int32_t y) {
        dimRow(p, g, y);
        // A kept buff is dimmed a second time, which makes its row darker than the others: two
        // layers at half strength leave a quarter of what is behind.
        if (P::buffKept(T::BUFF_ICONS[size_t(i)])) dimRow(p, g, y);
    });
    forShownRows(p, T::BUFF_COUNT, [&](int32_t i, int32_t y) {
        const int32_t x = p.contentX;
        const int32_t icon = T::BUFF_ICONS[size_t(i)];
        const bool kept = P::buffKept(icon);
        const std::string caption = T::BUFF_CAPTIONS[size_t(i)];
        // At zoom 1 the caption is drawn in the small font without an outline; at other zooms it
        // has one, with the list font as the outline.
        if (CanvasGraphics::zoom == 1) {
            draw(g, P::smallCaptionFont(), caption, x + 30, y);
        } else if (const GameFontPtr font = P::captionFont()) {
            font->drawStringOutline(g, caption, x + 30, y, GameFont::ALIGN_LEFT, P::listFont());
        }
        SmallImageStore::drawSmallImage(g, icon, x + 2, y + 2, 0, G::TOP | G::LEFT);
        const int32_t n = P::buffCount(icon);
        // Being kept goes before the count: a kept buff reads as active even when none of its item
        // is left in the bag.
        if (kept) {
            draw(g, P::highlightFont(), T::BUFF_ACTIVE, x + 30, y + 11);
        } else if (n < 1) {
            // Light, as the dimmed row is dark: the list font's brown would not read on it.
            draw(g, P::plainFont(), T::BUFF_NONE, x + 30, y + 11);
        } else {
            draw(g, P::accentFont(), T::BUFF_COUNT_LABEL + std::to_string(n), x + 30, y + 11);
        }
    });
}

void paintFeatures(SidePanel& p, CanvasGraphics& g) {
    using P = AssistSettingsPanel;
    forShownRows(p, T::FEATURE_COUNT, [&](int32_t i, int32_t y) {
        const std::string state = OnOffText::statusText(featureFlag(i));
        const std::string status = T::STATUS_PREFIX + state;
        dimRow(p, g, y);
        // The look of the row follows the text, not the flag: both this second dimming and the
        // accent font below depend on ON_MARKER, so it has to stay the wording OnOffText gives for
        // a flag that is on.
        if (status.find(T::ON_MARKER) != std::string::npos) dimRow(p, g, y);
        const int32_t x = p.contentX + 5;
        // Players count from 1: row 0 is shown as number 1.
        draw(g, P::captionFont(), std::to_string(i + 1) + T::NUMBER_JOINER + T::FEATURE_LABELS[size_t(i)], x, y);
        draw(g, state == T::ON_MARKER ? P::accentFont() : P::plainFont(), status, x, y + 11);
    });
}

void paintValues(SidePanel& p, CanvasGraphics& g) {
    using P = AssistSettingsPanel;
    // Built anew at each painting, so a value just typed shows at once. The scroll length comes
    // from KIND_COUNT and chooseValue takes the row as the kind, so the list needs one row for
    // each kind, in the order of the kinds.
    const std::vector<AssistInfoRow> rows = AssistInfoList::rows();
    forShownRows(p, int32_t(rows.size()), [&](int32_t i, int32_t y) {
        const bool selected = i == p.selectedRow;
        g.setColor(selected ? SELECTED_VALUE_ROW : VALUE_ROW);
        g.fillRoundRect(p.contentX, y, p.contentWidth - 1, p.rowHeight - 1, VALUE_CORNER);
        draw(g, selected ? P::highlightFont() : P::listFont(), rows[size_t(i)].text, p.contentX + p.contentWidth / 2,
             y + 5, GameFont::ALIGN_CENTER);
    });
}
}  // namespace

std::shared_ptr<AssistSettingsPanel> AssistSettingsPanel::instance() {
    // Made at the first call, and again at the first call after resetStatics has dropped it.
    if (!instance_) instance_ = std::make_shared<AssistSettingsPanel>();
    return instance_;
}

void AssistSettingsPanel::resetStatics() {
    mode = 0;
    instance_.reset();
}

const std::vector<std::array<OptText, 2>>& AssistSettingsPanel::tabCaptions() {
    // Filled once, at the first call, and then kept for the whole run; callers get a reference to
    // the same list.
    static const std::vector<std::array<OptText, 2>> captions = [] {
        std::vector<std::array<OptText, 2>> out;
        for (const auto& [first, second] : T::TAB_CAPTIONS) out.push_back({std::string(first), std::string(second)});
        return out;
    }();
    return captions;
}

GameFontPtr AssistSettingsPanel::listFont() { return GameFont::ofStyle(5); }
GameFontPtr AssistSettingsPanel::accentFont() { return GameFont::ofStyle(13); }
GameFontPtr AssistSettingsPanel::plainFont() { return GameFont::ofStyle(18); }
GameFontPtr AssistSettingsPanel::highlightFont() { return GameFont::ofStyle(16); }
GameFontPtr AssistSettingsPanel::captionFont() { return GameFont::ofStyle(3); }
GameFontPtr AssistSettingsPanel::smallCaptionFont() { return GameFont::ofStyle(9); }

void AssistSettingsPanel::openSettings(int32_t openMode) {
    SidePanel::mainPanel()->contentType = SidePanel::CONTENT_ASSIST;
    // Set before showSettings, which reads it to decide whether to build the page.
    mode = openMode;
    showSettings();
}

void AssistSettingsPanel::showSettings() {
    const SidePanelPtr panel = SidePanel::mainPanel();
    SoundManager::getInstance()->buildOptionTexts();
    panel->setType(0);
    // For another mode the work ends with the panel's type set. For the settings page the captions
    // go into the table and setType runs again with them in place; recount comes last, so its row
    // count and selection are the ones that stand.
    if (mode != 0) return;
    panel->tabNameTable[size_t(SidePanel::CONTENT_ASSIST)] = tabCaptions();
    panel->setType(0);
    recount(*panel);
}

void AssistSettingsPanel::recount(SidePanel& panel) {
    if (mode != 0) return;
    // Depends on the current tab, so it has to run again whenever the tab changes.
    panel.rowCount = rowCountOf(panel.tabIndex);
    panel.rowHeight = ROW_HEIGHT;
    panel.selectedRow = SidePanel::startSelection();
    // Never negative: 10 rows of 24 in an area 200 high can scroll by 40, while 5 rows fit and
    // cannot scroll.
    panel.maxScroll = std::max(0, panel.rowCount * ROW_HEIGHT - panel.contentHeight);
    panel.fitStoredScroll();
}

void AssistSettingsPanel::paintTab(SidePanel& panel, CanvasGraphics& g) {
    if (mode != 0) return;
    // Handed over before the clip and the shift are set, as the panel paints this list by itself.
    if (panel.tabIndex == TAB_BOSSES) {
        panel.paintBossList(g);
        return;
    }
    g.setClip(panel.contentX, panel.contentY, panel.contentWidth, panel.contentHeight);
    // From here to the matching translate below, rows are drawn at their unscrolled places. The
    // shift has to be undone before the arrows are painted, or they would move with the list.
    g.translate(0, -panel.scrollOffset);
    switch (panel.tabIndex) {
        case TAB_HELP: paintHelp(panel, g); break;
        case TAB_BUFFS: paintBuffs(panel, g); break;
        case TAB_FEATURES: paintFeatures(panel, g); break;
        case TAB_VALUES: paintValues(panel, g); break;
        default: break;
    }
    g.translate(0, panel.scrollOffset);
    panel.paintScrollArrows(g);
}

void AssistSettingsPanel::rowChosen(SidePanel& panel) {
    // Handed on unchecked: chooseBuff, chooseFeature and chooseValue each pass over a row outside
    // their own range. The help tab has nothing to choose.
    const int32_t row = panel.selectedRow;
    switch (panel.tabIndex) {
        case TAB_BUFFS: chooseBuff(row); break;
        case TAB_FEATURES: chooseFeature(row); break;
        case TAB_VALUES: chooseValue(row); break;
        case TAB_BOSSES: panel.openBossSightings(); break;
        default: break;
    }
}

int32_t AssistSettingsPanel::buffCount(int32_t icon) {
    // Counts by icon, the same number that paintBuffs shows under the caption.
    return AutoUseItems::bagItemCount(icon, ItemAutomationTexts::ICON_MODE);
}

bool AssistSettingsPanel::buffKept(int32_t icon) {
    return std::any_of(AutoUseItems::buffList.begin(), AutoUseItems::buffList.end(),
                       [icon](const BuffIconEntry& entry) { return entry.iconID == icon; });
}

void AssistSettingsPanel::chooseBuff(int32_t row) {
    if (row < 0 || row >= T::BUFF_COUNT) return;
    // Asked before the list is touched, so a buff can be switched on or off only while its item is
    // in the bag.
    if (buffCount(T::BUFF_ICONS[size_t(row)]) < 1) {
        say(T::BUFF_NO_ITEM);
        return;
    }
    // Empty bag cells are passed over, and the first item of the buff's name is the one
    // kept: a second stack of it would switch the buff straight back off.
    const std::string caption = T::BUFF_CAPTIONS[size_t(row)];
    for (const ItemPtr& item : Character::myCharacter()->bag) {
        if (!item || !item->itemTemplate || item->itemTemplate->name != caption) continue;
        AutoUseItems::toggleBuff(item);
        return;
    }
}

void AssistSettingsPanel::chooseFeature(int32_t row) {
    if (row < 0 || row >= T::FEATURE_COUNT) return;
    // This row and the music row leave before the flag is flipped: each opens a menu with a choice
    // of file beside the switch, and the switch itself is done in perform.
    if (row == ROW_BACKGROUND) {
        AssistSettingsInput::showBackgroundMenu();
        return;
    }
    if (row == ROW_MUSIC) {
        AssistSettingsInput::showMusicMenu();
        return;
    }
    bool& flag = featureFlag(row);
    flag = !flag;
    // Called after the flip, so it finds the new value, and on switching off as well as on.
    if (row == 2) AssistFeatures::startComboLoop();
    // Both idle features share one anchor, the place where the player stands at the moment of the
    // switch; switching either of them moves it for both.
    if (row == 3 || row == 4) {
        const CharacterPtr me = Character::myCharacter();
        AssistFeatures::idleAnchorX = me->x;
        AssistFeatures::idleAnchorY = me->y;
    }
    // A row beyond the end of the reports is switched without a message. The flag is a reference
    // and already holds the new state here.
    if (row < int32_t(T::FEATURE_REPORTS.size())) say(T::FEATURE_REPORTS[size_t(row)] + OnOffText::Status(flag));
}

void AssistSettingsPanel::chooseValue(int32_t row) {
    // The one value that is a list: its row opens a menu, and typing an id starts from the entry
    // there.
    if (row == AssistSettingsInput::KIND_REMOVAL) {
        AssistSettingsInput::showRemovalListMenu();
    } else if (row >= 0 && row < T::KIND_COUNT) {
        AssistSettingsInput::openInput(row);
    }
}

void AssistSettingsPanel::perform(int32_t actionId, const ObjectPtr&) {
    // Ids 1 to 6 open the inputs of kinds 0 to 5, so the ACTION_ constants have to lie outside
    // that range. The later kinds are opened from their rows by chooseValue.
    if (actionId >= 1 && actionId <= 6) {
        AssistSettingsInput::openInput(actionId - 1);
        return;
    }
    switch (actionId) {
        case ACTION_CLEAR_REMOVALS:
            AssistFeatures::removalList.clear();
            // The stored list comes back at the next start: it goes empty as well.
            AssistFeatures::saveRemovalList();
            say(T::REMOVAL_CLEARED);
            break;
        case ACTION_PICK_PICTURE: AssistFeatures::pickBackgroundPicture(); break;
        case ACTION_SWITCH_PICTURE:
            // Both flags are flipped, not set, so they keep whatever relation they had before;
            // code that changes one of them alone would turn that relation round.
            AssistFeatures::customBackgroundOn = !AssistFeatures::customBackgroundOn;
            AssistFeatures::hideMap = !AssistFeatures::hideMap;
            break;
        case ACTION_PICK_MUSIC: AssistFeatures::pickMusicFile(); break;
        case ACTION_SHOW_REMOVALS:
            // An empty list opens no dialog.
            if (AssistFeatures::removalList.empty()) break;
            if (GameCanvas* canvas = GameCanvas::instance.get()) canvas->showOkDialog(AssistInfoList::removalIds());
            break;
        case ACTION_SWITCH_MUSIC: AssistFeatures::toggleMusic(); break;
        default: break;
    }
}

}  // namespace rpg
