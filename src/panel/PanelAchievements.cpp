// The achievements (content 9): one row per entry of the own character's list, open, done
// or claimed. A done entry that is not claimed yet carries a claim button at the right end
// of its row; firing it (with keys, or a tap on the row's right 40 pixels) asks the server
// for the reward. The list is the server's: it is replaced whole by each list message.
#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

#include "app/GameCanvas.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "model/AchievementEntry.h"
#include "model/Character.h"
#include "requests/RequestService.h"
#include "panel/PanelContentTable.h"
#include "panel/PanelText.h"
#include "panel/SidePanel.h"
#include "screens/GameScreen.h"
#include "text/UiText.h"

namespace rpg {

namespace {
using G = CanvasGraphics;
using PanelText::ROW_FILL;
using PanelText::SELECTED_ROW_FILL;
using PanelText::ROW_HEIGHT;

// The claim button's part of a row, from its right end.
constexpr int32_t BUTTON_AREA = 40;
constexpr const char* CURRENCY_GAP = " ";

using PanelText::font;
using PanelText::text;

// The rows' texts stand on the pale row fill or the yellow selection, so they take dark,
// plain-weight slots: dark green for titles, the grey of the other lists' second lines, and
// black for the reward. The bright slots (cream, pink, yellow) vanish on both fills, and a
// bold title would run into the reward at the row's right end.
constexpr int32_t TITLE_SLOT = 14;
constexpr int32_t LINE_SLOT = 16;
constexpr int32_t REWARD_SLOT = 11;

// The selected row shows its selection on the row, except a done entry still to claim,
// whose button shows it; a claimed entry that was never done keeps the plain colour.
int32_t rowColour(const AchievementEntry& e, bool selected) {
    if (!selected) return ROW_FILL;
    if (e.claimed) return e.done ? SELECTED_ROW_FILL : ROW_FILL;
    return e.done ? ROW_FILL : SELECTED_ROW_FILL;
}

AchievementEntryPtr entryAt(const Character& own, int32_t index) {
    if (index < 0 || size_t(index) >= own.achievements.size()) return nullptr;
    return own.achievements[size_t(index)];
}

}  // namespace

void SidePanel::openAchievements() {
    const CharacterPtr own = Character::myCharacter();
    contentType = CONTENT_ACHIEVEMENTS;
    setType(0);
    rowHeight = ROW_HEIGHT;
    rowCount = int32_t(own->achievements.size());
    maxScroll = std::max(0, rowCount * rowHeight - contentHeight);
    resetStoredScroll();
    selectedRow = startSelection();
}

void SidePanel::paintAchievements(CanvasGraphics& g) {
    const CharacterPtr own = Character::myCharacter();
    g.setClip(contentX, contentY, contentWidth, contentHeight);
    g.translate(0, -scrollOffset);
    g.setColor(0x000000);
    const auto& entries = own->achievements;
    if (rowCount == 0) {
        const GameFontPtr f10 = font(10);
        const int32_t half = f10 ? f10->getHeight() / 2 : 0;
        text(g, 12, UiText::emptyContentText, contentX + contentWidth / 2, contentY + contentHeight / 2 - half,
             GameFont::ALIGN_CENTER);
    } else if (int32_t(entries.size()) == rowCount) {
        const int32_t x = contentX + 5;
        const int32_t rightX = contentX + contentWidth - 5;
        const int32_t buttonX = contentX + contentWidth - 20;
        for (int32_t i = 0; i < rowCount; ++i) {
            const AchievementEntryPtr& e = entries[size_t(i)];
            if (!e) continue;
            const int32_t y = contentY + rowHeight * i;
            const bool selected = i == selectedRow;
            g.setColor(rowColour(*e, selected));
            g.fillRect(contentX, y, contentWidth, rowHeight - 1);
            const std::string reward = std::to_string(e->reward) + CURRENCY_GAP + UiText::achievementCurrencyCaption;
            if (!e->done) {
                text(g, TITLE_SLOT, e->title, x, y, GameFont::ALIGN_LEFT);
                text(g, REWARD_SLOT, reward, rightX, y, GameFont::ALIGN_RIGHT);
                text(g, LINE_SLOT, e->text, x, y + 11, GameFont::ALIGN_LEFT);
            } else if (e->claimed) {
                // A taken reward greys the whole row.
                text(g, LINE_SLOT, e->title, x, y, GameFont::ALIGN_LEFT);
                text(g, LINE_SLOT, e->text, x, y + 11, GameFont::ALIGN_LEFT);
            } else {
                text(g, TITLE_SLOT, e->title, x, y, GameFont::ALIGN_LEFT);
                text(g, LINE_SLOT, UiText::panelRewardLabel + reward, x, y + 11, GameFont::ALIGN_LEFT);
                if (selected) {
                    text(g, 6, UiText::achievementClaimCaption, buttonX, y + 6, GameFont::ALIGN_CENTER);
                    text(g, 5, UiText::achievementClaimCaption, buttonX, y + 6, GameFont::ALIGN_CENTER);
                } else {
                    g.drawImage(GameScreen::smallButtonImage, buttonX, y + (rowHeight - 1) / 2, G::HCENTER | G::VCENTER);
                    text(g, 5, UiText::achievementClaimCaption, buttonX, y + 6, GameFont::ALIGN_CENTER);
                }
            }
        }
    }
    g.translate(0, scrollOffset);
    paintScrollArrows(g);
}

void SidePanel::fireAchievements() {
    const AchievementEntryPtr e = entryAt(*Character::myCharacter(), selectedRow);
    if (!e || !e->canClaim()) return;
    // A tap claims only on the button, the row's right end; the fire key always claims (the
    // canvas takes touches on every layout, so the pointer's last place says nothing then).
    if (fireByPointer && GameCanvas::pointerX <= contentX + contentWidth - BUTTON_AREA) return;
    RequestService::getInstance().claimAchievement(selectedRow);
}

namespace {

void paintList(SidePanel& panel, CanvasGraphics& g) { panel.paintAchievements(g); }
void fire(SidePanel& panel) { panel.fireAchievements(); }

constexpr int32_t ANY = PanelContentTable::ANY_TAB;

const PanelContentRow rows[] = {
    {SidePanel::CONTENT_ACHIEVEMENTS, ANY, &paintList, nullptr, &fire, nullptr, nullptr, "the achievements"},
};

}  // namespace

PanelContentRowSpan achievementsPanelContents() { return {rows, std::size(rows)}; }

}  // namespace rpg
