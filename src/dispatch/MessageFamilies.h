#pragma once

#include <vector>

#include "dispatch/MessageTable.h"
#include "net/Fwd.h"

namespace rpg {

// The rows of each message family, each defined in the family's own file.
MessageRowSpan bossMessages();
MessageRowSpan characterPostMessages();
MessageRowSpan characterStateMessages();
MessageRowSpan characterUpdateMessages();
MessageRowSpan clanMemberMessages();
MessageRowSpan clanMessages();
MessageRowSpan combatMessages();
MessageRowSpan combineMessages();
MessageRowSpan gameDataMessages();
MessageRowSpan harvestMessages();
MessageRowSpan imageSetMessages();
MessageRowSpan itemMessages();
MessageRowSpan mapDataMessages();
MessageRowSpan mapEntityMessages();
MessageRowSpan missionMessages();
MessageRowSpan monsterMessages();
MessageRowSpan npcMessages();
MessageRowSpan ownCharacterMessages();
MessageRowSpan panelListMessages();
MessageRowSpan playerListMessages();
MessageRowSpan preStageMessages();
MessageRowSpan rewardMessages();
MessageRowSpan smallWorldMessages();
MessageRowSpan tradeMessages();
MessageRowSpan loginMessages();
MessageRowSpan worldNoticeMessages();

// Every family, in no particular order: the dispatch table is built from these.
std::vector<MessageRowSpan> allMessageFamilies();

// A line for the info panel (messages -25 and 94).
void readInfoLine(Message& message);

}  // namespace rpg
