#include "dispatch/AchievementMessages.h"

#include <memory>
#include <string>
#include <vector>

#include "model/AchievementEntry.h"
#include "model/Character.h"
#include "net/Message.h"
#include "net/MessageReader.h"
#include "panel/SidePanel.h"

namespace rpg {

namespace {
// Between an entry's number and its name in the title.
constexpr const char* TITLE_SEPARATOR = ". ";
constexpr int8_t LIST = 0;
constexpr int8_t CLAIMED = 1;
}  // namespace

void readAchievementList(Message& message) {
    MessageReader& r = message.getReader();
    const int8_t sub = r.readByte();
    const CharacterPtr own = Character::myCharacter();
    if (sub == LIST) {
        const int32_t count = r.readByte();
        // No entries: the old list stays and nothing opens.
        if (count < 1) return;
        // Read whole before it replaces the old list: a short message changes nothing.
        std::vector<AchievementEntryPtr> entries;
        for (int32_t n = 1; n <= count; ++n) {
            std::string title = std::to_string(n) + TITLE_SEPARATOR + r.readUTF();
            std::string text = r.readUTF();
            const int32_t reward = r.readShort();
            const bool done = r.readBoolean();
            const bool claimed = r.readBoolean();
            entries.push_back(std::make_shared<AchievementEntry>(std::move(title), std::move(text), reward, done, claimed));
        }
        // The skills tab's note follows the entries only in some lists; without it the note
        // row is empty.
        OptText note;
        int16_t icon = 0;
        if (r.available() > 0) {
            icon = r.readShort();
            note = r.readUTF();
        }
        own->achievements = std::move(entries);
        SidePanel::skillsNoteText = note;
        SidePanel::skillsNoteIcon = icon;
        const SidePanelPtr panel = SidePanel::mainPanel();
        panel->openAchievements();
        panel->show();
    } else if (sub == CLAIMED) {
        const int32_t index = r.readUnsignedByte();
        if (size_t(index) < own->achievements.size() && own->achievements[size_t(index)]) {
            own->achievements[size_t(index)]->claimed = true;
        }
    }
}

}  // namespace rpg
