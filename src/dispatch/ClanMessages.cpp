/*
 * Fills the own clan's record, the side panel's member and clan lists, and the notice list from
 * four messages. It also supplies the member and notice readers that several of those messages
 * share. Fields are read strictly in body order, because a skipped or added read shifts everything
 * behind it. The panel's view flags choose between clan list, notices and members, and rows are
 * rebuilt or the tab reopened just while the clan tab shows. A bad notice is dropped inside its
 * own reader, whereas a failed read elsewhere ends the message.
 */
#include <exception>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "store/FormatUtil.h"
#include "app/GameCanvas.h"
#include "dispatch/ClanRecords.h"
#include "dispatch/MessageFamilies.h"
#include "gfx/GameFont.h"
#include "model/Character.h"
#include "model/Clan.h"
#include "net/Log.h"
#include "net/Message.h"
#include "net/MessageReader.h"
#include "panel/ClanMember.h"
#include "panel/NoticeEntry.h"
#include "panel/SidePanel.h"
#include "screens/GameScreen.h"
#include "text/UiText.h"
#include "screens/NoticeBox.h"

namespace rpg {

namespace {

constexpr const char* OWN_CLAN_TEXT = "own clan ";
constexpr const char* NOTICE_FAILED_TEXT = "clan notice not read, message ";
constexpr const char* OWN_CLAN_DONE_TEXT = "own clan read";
// A kind-0 notice wraps once it is this much narrower than the panel.
constexpr int32_t WRAP_MARGIN = 60;
// Wrapped lines may be wider than the limit that triggers wrapping: on a panel 200 wide, text over
// 140 is wrapped to lines of up to 190.
constexpr int32_t WRAP_INSET = 10;
constexpr int32_t WRAP_FONT = 10;

using Members = ObjectVector<ClanMemberPtr>;

// Refreshes run only while the clan tab shows: another content's rows stay its own, and
// opening the tab sets its rows up anew.
void refreshIfShown(SidePanel& panel) {
    if (panel.showsClanTab()) panel.refreshClanRows();
}

// -53: the own clan, its members and its notices.
void readOwnClan(Message& message) {
    MessageReader& r = message.getReader();
    NoticeBox::hide();
    const int32_t id = r.readInt();
    Log::info(OWN_CLAN_TEXT + std::to_string(id));
    const CharacterPtr me = Character::myCharacter();
    const SidePanelPtr panel = SidePanel::mainPanel();
    // An id of -1 means no clan, and nothing more is read. The member lists are emptied in place
    // rather than dropped, so a later member update still finds a list.
    if (id == -1) {
        me->clan = nullptr;
        NoticeEntry::notices.removeAllElements();
        if (panel->ownClanMembers) panel->ownClanMembers->removeAllElements();
        if (panel->otherClanMembers) panel->otherClanMembers->removeAllElements();
        if (GameScreen::instance && GameCanvas::currentScreen == GameScreen::instance && panel->showsClanTab()) {
            panel->openClanTab();
        }
        return;
    }
    panel->infoPopup = nullptr;
    panel->closeIconPicker();
    // An existing record is overwritten field by field, so whoever shares the pointer sees the new
    // values.
    if (!me->clan) me->clan = std::make_shared<Clan>();
    Clan& clan = *me->clan;
    clan.id = id;
    clan.name = r.readUTF();
    clan.slogan = r.readUTF();
    clan.iconSetId = r.readUnsignedByte();
    clan.textA = r.readUTF();
    clan.textB = r.readUTF();
    // This byte also drives the member loop below, so it must equal the number of rows in the
    // body, from 0 to 255.
    clan.memberCount = r.readUnsignedByte();
    clan.memberMax = r.readUnsignedByte();
    // The role has to be set before the notices are read, since an invitation gets its buttons by
    // it.
    me->clanRole = r.readByte();
    clan.valueB = r.readInt();
    clan.valueA = r.readByte();
    // A new list replaces the old one, so members of a former clan cannot remain; rows are added
    // as they are read.
    panel->ownClanMembers = std::make_shared<Members>();
    for (int32_t i = 0; i < clan.memberCount; ++i) panel->ownClanMembers->addElement(readClanMember(message, true));
    const int32_t notices = r.readUnsignedByte();
    // Position -1 appends, which keeps the notices in the order of the body.
    for (int32_t i = 0; i < notices; ++i) readClanNotice(message, -1);
    if ((panel->showingClanList || panel->showingNotices || panel->showingMembers) && panel->showsClanTab()) {
        panel->openClanTab();
    }
    Log::info(OWN_CLAN_DONE_TEXT);
}

// -51: one notice, at the front. The notice view recounts its rows at every paint.
void readOneNotice(Message& message) {
    NoticeBox::hide();
    readClanNotice(message, 0);
}

// -50: the members of a listed clan.
void readOtherMembers(Message& message) {
    MessageReader& r = message.getReader();
    NoticeBox::hide();
    const SidePanelPtr panel = SidePanel::mainPanel();
    panel->otherClanMembers = std::make_shared<Members>();
    // The count is a signed byte; zero or a negative value leaves the new list empty.
    const int32_t count = r.readByte();
    for (int32_t i = 0; i < count; ++i) panel->otherClanMembers->addElement(readClanMember(message, false));
    panel->showingMembers = true;
    // The three view flags are kept exclusive: whichever view is switched on, the other two are
    // switched off.
    panel->showingClanList = panel->showingNotices = false;
    if (panel->showsClanTab()) {
        // The view has two rows besides the members, so 5 members give 7 rows.
        panel->rowCount = panel->otherClanMembers->size() + 2;
        panel->refreshClanRows();
    }
}

// -47: the clans of a search.
void readClanList(Message& message) {
    MessageReader& r = message.getReader();
    NoticeBox::hide();
    const SidePanelPtr panel = SidePanel::mainPanel();
    const int32_t count = r.readByte();
    // With no result the list is reset and a text is set instead; the view still switches to the
    // clan list below.
    if (count <= 0) {
        panel->clanMessage = UiText::clanNoneFoundText;
        panel->clanList.reset();
    } else {
        // The clans gather in a local vector and move to the panel once all are read, so a body
        // that ends early leaves the former list and view flags alone.
        std::vector<ClanPtr> clans;
        clans.reserve(size_t(count));
        for (int32_t i = 0; i < count; ++i) {
            auto clan = std::make_shared<Clan>();
            clan->id = r.readInt();
            clan->name = r.readUTF();
            clan->slogan = r.readUTF();
            clan->iconSetId = r.readUnsignedByte();
            clan->textA = r.readUTF();
            clan->textB = r.readUTF();
            clan->memberCount = r.readUnsignedByte();
            clan->memberMax = r.readUnsignedByte();
            clan->createdAt = r.readInt();
            clans.push_back(std::move(clan));
        }
        panel->clanList = std::move(clans);
    }
    panel->showingClanList = true;
    panel->showingNotices = panel->showingMembers = false;
    refreshIfShown(*panel);
}

const MessageRow rows[] = {
    {-53, Stage::Main, &readOwnClan, "Own clan record, member rows and clan notices"},
    {-51, Stage::Main, &readOneNotice, "One clan notice inserted at the front"},
    {-50, Stage::Main, &readOtherMembers, "Members of a listed clan into the side panel member view"},
    {-47, Stage::Main, &readClanList, "Clan list (search result): Clan records into the side panel clan list view"},
};

}  // namespace

// The reads follow the record's layout and cannot be reordered. The member is returned only when
// complete, so callers never store a half-read row.
ClanMemberPtr readClanMember(Message& message, bool withFourthValue) {
    MessageReader& r = message.getReader();
    auto member = std::make_shared<ClanMember>();
    member->id = r.readInt();
    member->headPart = r.readShort();
    member->icon = r.readShort();
    member->bodyPart = r.readShort();
    member->legPart = r.readShort();
    member->name = r.readUTF();
    member->role = r.readByte();
    member->infoText = r.readUTF();
    member->rowValue = r.readInt();
    member->value2 = r.readInt();
    member->value3 = r.readInt();
    // The fourth figure sits before the date, so a wrong flag shifts the date and every later row
    // by four bytes.
    if (withFourthValue) member->value4 = r.readInt();
    member->dateText = FormatUtil::formatDateTime(r.readInt());
    return member;
}

void readClanNotice(Message& message, int32_t position) {
    // The catch surrounds a single notice, so the loop in readOwnClan goes on from wherever the
    // reader stopped.
    try {
        MessageReader& r = message.getReader();
        auto notice = std::make_shared<NoticeEntry>();
        notice->kind = r.readByte();
        notice->noticeId = r.readInt();
        notice->senderId = r.readInt();
        notice->senderName = r.readUTF();
        notice->senderRole = r.readByte();
        // Widened to 64 bits before the base is added, so the sum cannot overflow an int.
        notice->sentTime = int64_t(r.readInt()) + NoticeEntry::TIME_BASE;
        // Cleared for each notice and set again below by kind, so after a batch the last notice to
        // get this far decides the marker.
        GameScreen::newsMarker = false;
        bool moveToFront = false;
        const CharacterPtr me = Character::myCharacter();
        const SidePanelPtr panel = SidePanel::mainPanel();
        switch (notice->kind) {
            case NoticeEntry::KIND_MESSAGE: {
                const std::string text = r.readUTF();
                GameScreen::newsMarker = true;
                const GameFontPtr& font = GameFont::slot(WRAP_FONT);
                // Without a font the width cannot be measured, and the text stays one line.
                if (font && font->stringWidth(text) > SidePanel::basePanelWidth - WRAP_MARGIN) {
                    notice->messageLines = font->wrapToArray(text, SidePanel::basePanelWidth - WRAP_INSET);
                } else {
                    notice->messageLines = {text};
                }
                notice->altFont = r.readByte();
                break;
            }
            case NoticeEntry::KIND_REQUEST:
                notice->currentCount = r.readByte();
                notice->requiredCount = r.readByte();
                moveToFront = r.readByte() == 1;
                if (moveToFront) GameScreen::newsMarker = true;
                // The answer button is for others than the sender and only while the request is
                // open: 3 of 5 shows it, 5 of 5 does not.
                if (notice->senderId != me->charId && notice->currentCount < notice->requiredCount) {
                    notice->buttons = {UiText::clanRequestAnswerButton};
                }
                if (panel->infoPopup) panel->setPopupCount(notice->currentCount, notice->requiredCount);
                break;
            case NoticeEntry::KIND_INVITATION:
                // Only a character whose own role is 0 may answer, so others get neither buttons
                // nor marker.
                if (me->clanRole == 0) {
                    GameScreen::newsMarker = true;
                    notice->buttons = {UiText::yesCaption, UiText::noCaption};
                }
                break;
            default: break;
        }
        // The alert waits for the player only in the world, and not while the tab shows.
        const bool inWorld = GameScreen::instance && GameCanvas::currentScreen == GameScreen::instance;
        // This runs after the switch because it overrides a marker that the kinds above may have
        // set.
        if (!inWorld || (panel->isShown && panel->contentType == SidePanel::CONTENT_MAIN &&
                         panel->tabIndex == SidePanel::MAIN_TAB_CLAN)) {
            GameScreen::newsMarker = false;
        }
        NoticeEntry::addNotice(notice, position, moveToFront);
    } catch (const std::exception&) {
        Log::info(NOTICE_FAILED_TEXT + std::to_string(message.command));
    }
}

MessageRowSpan clanMessages() { return {rows, std::size(rows)}; }

}  // namespace rpg
