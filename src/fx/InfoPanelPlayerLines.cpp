// The second info panel's lines from other players: each goes into the side panel's message
// history, and pops up over the world while the history's switch allows it.
#include <memory>
#include <string>

#include "fx/Info.h"
#include "fx/InfoPanel.h"
#include "model/Character.h"
#include "panel/SidePanel.h"
#include "screens/InfoMessage.h"

namespace rpg {

namespace {
// How the sender leads the line in the bubble.
constexpr const char* BUBBLE_NAME_SEPARATOR = ": ";
}  // namespace

void InfoPanel::addPlayerInfo(const std::string& text, const std::shared_ptr<Character>& sender, bool altFont) {
    targetId = sender ? sender->charId : -1;
    const std::string name = sender ? sender->name : std::string();
    // The history keeps the line as three parts: the sender, an empty middle, the line.
    auto entry = std::make_shared<InfoMessage>(name + SidePanel::MESSAGE_PART_SEPARATOR +
                                               SidePanel::MESSAGE_PART_SEPARATOR + text);
    entry->displayTicks = PLAYER_LINE_TICKS;
    entry->sender = sender;
    entry->altFont = altFont;
    SidePanel::mainPanel()->addMessage(entry);
    if (!SidePanel::showPrivateMessages) return;
    const InfoMessagePtr newestBefore = info->messages.lastElement();
    showMessage(name + BUBBLE_NAME_SEPARATOR + text, 0);
    // A line equal to the newest one is not queued again.
    const InfoMessagePtr shown = info->messages.lastElement();
    if (!shown || shown == newestBefore) return;
    // The bubble's line carries its sender, so the answer goes to him.
    shown->sender = sender;
    shown->altFont = altFont;
    shown->displayTicks = PLAYER_LINE_TICKS;
}

}  // namespace rpg
