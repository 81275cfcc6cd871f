/*
 * Empties, in place, the static lists of several screens and those of the main side panel, so code
 * that reaches them by name finds them empty but present. Nothing is sent or stored, and a second
 * call changes nothing more.
 */
#include "app/LoginLists.h"

#include "app/GameCanvas.h"
#include "assist/BossNotice.h"
#include "panel/SidePanel.h"
#include "screens/GameScreen.h"
#include "screens/MissionListScreen.h"
#include "screens/RewardListPanel.h"

namespace rpg {

void LoginLists::clear() {
    BossNotice::notices.removeAllElements();
    GameScreen::worldNotices.removeAllElements();
    GameCanvas::noticeQueue.removeAllElements();
    // The text is held apart from the queue, so emptying the queue would leave it set.
    GameCanvas::noticeText.reset();
    const SidePanelPtr panel = SidePanel::mainPanel();
    panel->playerList.removeAllElements();
    panel->secondPlayerList.removeAllElements();
    panel->rankingList.removeAllElements();
    panel->serverItemList.removeAllElements();
    panel->messageHistory.removeAllElements();
    panel->ownOffer.removeAllElements();
    panel->partnerOffer.removeAllElements();
    MissionListScreen::allEntries.removeAllElements();
    MissionListScreen::ownedEntries.removeAllElements();
    RewardListPanel::rewardGroups.clear();
}

}  // namespace rpg
