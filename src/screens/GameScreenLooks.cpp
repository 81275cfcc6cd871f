// The look table the server fills on request (teamIcons), the group and flag bytes of the
// characters resolved against it, and the selected skill of a stored record.

#include "model/Character.h"
#include "model/Skill.h"
#include "model/TeamIcon.h"
#include "net/Log.h"
#include "requests/RequestService.h"
#include "screens/GameScreen.h"

namespace rpg {

namespace {
// The request that asks for the table's entries of one key.
constexpr int32_t LOOK_TABLE_REQUEST = 2;

void askForLook(int8_t key) {
    if (Log::debugWrites()) Log::info("look table entry asked for " + std::to_string(key));
    RequestService::getInstance().sendPanelChoice103(LOOK_TABLE_REQUEST, key);
}

CharacterPtr ownOrListed(int32_t characterId) {
    const CharacterPtr own = Character::myCharacter();
    if (own && own->charId == characterId) return own;
    return GameScreen::findCharacter(characterId);
}
}  // namespace

bool GameScreen::savedOptionFlag = false;
int8_t GameScreen::gaugeValue = 0;
std::array<TouchScrollList, 2> GameScreen::hudScrollLists;
int8_t GameScreen::serverModeByte = 0;

void GameScreen::applyGroupNumber(int32_t characterId, int8_t groupNumber) {
    if (teamIcons.isEmpty()) {
        askForLook(groupNumber);
        return;
    }
    const CharacterPtr c = ownOrListed(characterId);
    if (!c) return;
    if (!Character::hasTeamIcon(groupNumber)) askForLook(groupNumber);
}

void GameScreen::applyFlagImage(int32_t characterId, int8_t flagType) {
    if (teamIcons.isEmpty()) {
        askForLook(flagType);
        return;
    }
    const CharacterPtr c = ownOrListed(characterId);
    if (!c) return;
    bool found = false;
    for (int32_t i = 0; i < teamIcons.size(); ++i) {
        const std::shared_ptr<TeamIcon> icon = teamIcons.elementAt(i);
        if (!icon || icon->team != flagType) continue;
        // The last record of the type wins.
        c->teamIcon = icon->iconId;
        found = true;
    }
    if (!found) askForLook(flagType);
}

void GameScreen::selectSkillFromBytes(const ByteArray& bytes) {
    setCurrentSkill(std::vector<int8_t>(bytes.begin(), bytes.end()));
}

}  // namespace rpg
