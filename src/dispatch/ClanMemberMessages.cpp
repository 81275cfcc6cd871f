/*
 * Applies changes to the own clan's member list and fills the choice of clan icons. Both readers
 * take a sub-code byte first, and it decides how the rest of the body is laid out. Member rows
 * come from the shared readClanMember without the fourth figure and go into the side panel's list,
 * whose visible rows are rebuilt after an add or a removal just while the clan tab shows. Icon
 * sets go into a static list that is rebuilt for every offer.
 */
#include <iterator>
#include <memory>
#include <string>

#include "app/GameCanvas.h"
#include "core/Fault.h"
#include "dispatch/ClanRecords.h"
#include "dispatch/MessageFamilies.h"
#include "model/AnimatedImageSet.h"
#include "model/Character.h"
#include "model/Clan.h"
#include "net/Log.h"
#include "net/Message.h"
#include "net/MessageReader.h"
#include "panel/ClanMember.h"
#include "panel/SidePanel.h"
#include "screens/NoticeBox.h"

namespace rpg {

namespace {

constexpr const char* MEMBER_UPDATE_TEXT = "clan member update ";

using Members = ObjectVector<ClanMemberPtr>;

// -52: the own clan's member list, one row at a time. Removing and replacing need the list
// a clan message made: without it they fail as a null access.
void readMemberUpdate(Message& message) {
    MessageReader& r = message.getReader();
    const int8_t sub = r.readByte();
    const SidePanelPtr panel = SidePanel::mainPanel();
    switch (sub) {
        case 0: {
            // The row is read in full before the list is touched, so a body that ends early adds
            // nothing.
            const ClanMemberPtr member = readClanMember(message, false);
            if (!panel->ownClanMembers) panel->ownClanMembers = std::make_shared<Members>();
            panel->ownClanMembers->addElement(member);
            if (panel->showsClanTab()) panel->refreshClanRows();
            break;
        }
        case 1: {
            const int8_t index = r.readByte();
            Members& members = deref(panel->ownClanMembers);
            members.removeElementAt(index);
            if (panel->showsClanTab()) {
                // The count must drop before the refresh, so that the rows are rebuilt without the
                // removed member.
                panel->rowCount -= 1;
                panel->refreshClanRows();
            }
            break;
        }
        case 2: {
            const ClanMemberPtr member = readClanMember(message, false);
            Members& members = deref(panel->ownClanMembers);
            for (int32_t i = 0; i < members.size(); ++i) {
                const ClanMemberPtr& old = members.elementRef(i);
                // Empty slots are passed over, and the first row with the same id is replaced in
                // place, so the order of the list stays.
                if (!old || old->id != member->id) continue;
                const CharacterPtr me = Character::myCharacter();
                // The own role is kept on the character as well as in the row; readClanNotice
                // tests the character's copy, so both must change together.
                if (member->id == me->charId) me->clanRole = member->role;
                members.setElementAt(member, i);
                return;
            }
            break;
        }
        default: return;
    }
    // Reached after an add, a removal, or a replacement whose id matched no row; a successful
    // replacement has already returned.
    Log::info(MEMBER_UPDATE_TEXT + std::to_string(sub));
}

// -46: the image sets a clan may take as its icon (1 and 3), or the own clan's icon and
// motto (4, which needs the own clan).
void readClanIcons(Message& message) {
    MessageReader& r = message.getReader();
    NoticeBox::hide();
    const int8_t sub = r.readByte();
    if (sub == 1 || sub == 3) {
        GameCanvas::closeDialog();
        // Emptied first, so the list holds the sets of this offer and not those of an earlier one.
        AnimatedImageSet::setList.removeAllElements();
        const int32_t count = r.readUnsignedByte();
        for (int32_t i = 0; i < count; ++i) {
            auto set = std::make_shared<AnimatedImageSet>(r.readUnsignedByte());
            set->name = r.readUTF();
            set->priceA = r.readInt();
            set->priceB = r.readInt();
            // A set named twice is asked for once and keeps the later name and prices.
            if (AnimatedImageSet::containsSet(set->id)) {
                if (const AnimatedImageSetPtr known = AnimatedImageSet::findSet(set->id)) {
                    known->name = set->name;
                    known->priceA = set->priceA;
                    known->priceB = set->priceB;
                }
            } else {
                AnimatedImageSet::addSetAndRequest(set);
            }
        }
        // A character without a clan still gets the list filled, but no picker opens.
        if (Character::myCharacter()->clan) SidePanel::mainPanel()->openClanIconPicker();
    } else if (sub == 4) {
        // Resolved before the reads, so without a clan the message fails with its icon byte and
        // text still unread.
        Clan& clan = deref(Character::myCharacter()->clan);
        clan.iconSetId = r.readUnsignedByte();
        clan.slogan = r.readUTF();
    }
}

const MessageRow rows[] = {
    {-52, Stage::Main, &readMemberUpdate, "Clan member list update: add (0), remove by index (1), replace by member id (2)"},
    {-46, Stage::Main, &readClanIcons, "Clan icon image sets with names and prices, request -62 per new set, icon picker (1, 3); own clan icon byte and text (4)"},
};

}  // namespace

MessageRowSpan clanMemberMessages() { return {rows, std::size(rows)}; }

}  // namespace rpg
