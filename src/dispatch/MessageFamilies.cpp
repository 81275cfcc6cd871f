/*
 * Gathers the rows of every message family into the one list from which the dispatch table is
 * built.
 */
#include "dispatch/MessageFamilies.h"

namespace rpg {

// A family missing here never gets its commands dispatched. Should two rows claim the same command
// and stage, the family listed earlier keeps it.
std::vector<MessageRowSpan> allMessageFamilies() {
    return {
        bossMessages(),
        characterPostMessages(),
        characterStateMessages(),
        characterUpdateMessages(),
        clanMemberMessages(),
        clanMessages(),
        combatMessages(),
        combineMessages(),
        gameDataMessages(),
        harvestMessages(),
        imageSetMessages(),
        itemMessages(),
        loginMessages(),
        mapDataMessages(),
        mapEntityMessages(),
        missionMessages(),
        monsterMessages(),
        npcMessages(),
        ownCharacterMessages(),
        panelListMessages(),
        playerListMessages(),
        preStageMessages(),
        rewardMessages(),
        smallWorldMessages(),
        tradeMessages(),
        worldNoticeMessages(),
    };
}

}  // namespace rpg
