/*
 * Keeps the shared list of clan notices and draws the text of a single row. New entries enter
 * through addNotice, which matches them by notice id and holds the list at its limit. The age on a
 * row is the stored ageSeconds, so updateAge has to run before paintNotice for the shown time to
 * be current. Both drawing and ageing work on one entry and leave the list alone.
 */
#include "panel/NoticeEntry.h"

#include "store/FormatUtil.h"
#include "store/SystemUtil.h"
#include "core/StaticReset.h"
#include "gfx/GameFont.h"
#include "panel/SidePanel.h"
#include "text/UiText.h"

namespace rpg {

ObjectVector<NoticeEntryPtr> NoticeEntry::notices;

namespace {
StaticReset noticeEntryReset(StartupRank::Panel, &NoticeEntry::resetStatics);

void drawText(CanvasGraphics& g, int32_t style, const std::string& text, int32_t x, int32_t y, int32_t align) {
    if (const GameFontPtr& font = GameFont::slot(style)) font->drawString(g, text, x, y, align);
}
}  // namespace

void NoticeEntry::resetStatics() { notices.removeAllElements(); }

// With ids 7, 8, 9 in the list and none finished, an entry with id 8 takes index 1, or index 0
// with moveToFront, and position is then ignored. An entry with id 5 lands after 9 for position -1
// and before 7 for other values. A null entry changes nothing.
void NoticeEntry::addNotice(const NoticeEntryPtr& entry, int32_t position, bool moveToFront) {
    if (!entry) return;
    bool replaced = false;
    // A finished request met on the way leaves; the scan does not step back, so the entry
    // that moves into its place is not looked at in this pass.
    for (int32_t i = 0; i < notices.size(); ++i) {
        const NoticeEntryPtr& e = notices.elementRef(i);
        if (!e) continue;
        if (e->noticeId == entry->noticeId) {
            notices.removeElementAt(i);
            notices.insertElementAt(entry, moveToFront ? 0 : i);
            replaced = true;
            break;
        }
        if (e->isFinishedRequest()) notices.removeElementAt(i);
    }
    if (!replaced) {
        if (position == -1) {
            notices.addElement(entry);
        } else {
            notices.insertElementAt(entry, 0);
        }
    }
    // A call adds at most one entry, so removing one from the end is enough to hold the limit.
    if (notices.size() > MAX_NOTICES) notices.removeElementAt(notices.size() - 1);
}

// Sent at second 1000000100 and read at 1000000190500 ms, the age is 90. Without a sent time,
// ageSeconds keeps its former value.
void NoticeEntry::updateAge() {
    if (sentTime == 0) return;
    ageSeconds = int32_t(uint32_t(uint64_t(SystemUtil::currentTimeMillis() / 1000 - sentTime)));
}

int32_t NoticeEntry::roleFontStyle(int32_t role) {
    switch (role) {
        case 0: return 1;
        case 1: return 7;
        case 2: return 6;
        default: return 5;
    }
}

void NoticeEntry::paintNotice(CanvasGraphics& g, int32_t x, int32_t y) const {
    const int32_t nameStyle = roleFontStyle(senderRole);
    const std::string age = FormatUtil::formatDurationShort(ageSeconds) + AGE_SEPARATOR + UiText::clanNoticeAgeCaption;
    switch (kind) {
        case KIND_MESSAGE: {
            drawText(g, nameStyle, senderName, x + 3, y + 1, GameFont::ALIGN_LEFT);
            // front() on an empty vector is undefined, so a message without lines draws an empty
            // text.
            std::string first = messageLines.empty() ? std::string() : messageLines.front();
            if (messageLines.size() > 1) first += MORE_LINES_MARK;
            drawText(g, altFont != 0 ? 15 : 14, first, x + 3, y + 11, GameFont::ALIGN_LEFT);
            drawText(g, 14, age, x + SidePanel::mainPanel()->contentWidth - 3, y + 1, GameFont::ALIGN_RIGHT);
            break;
        }
        case KIND_REQUEST:
            drawText(g, nameStyle,
                     senderName + COUNT_OPENING + std::to_string(currentCount) + COUNT_SEPARATOR +
                         std::to_string(requiredCount) + COUNT_CLOSING,
                     x + 3, y + 1, GameFont::ALIGN_LEFT);
            drawText(g, 16, UiText::clanRequestLabel + AGE_SEPARATOR + age, x + 3, y + 11, GameFont::ALIGN_LEFT);
            break;
        case KIND_INVITATION:
            drawText(g, nameStyle, senderName, x + 3, y + 1, GameFont::ALIGN_LEFT);
            drawText(g, 16, UiText::clanInvitationLabel, x + 3, y + 11, GameFont::ALIGN_LEFT);
            break;
        default: break;
    }
}

}  // namespace rpg
