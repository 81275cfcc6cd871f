// Combat and skill requests of the RequestService.
#include <string>

#include "core/Fault.h"
#include "model/Character.h"
#include "model/Monster.h"
#include "net/Log.h"
#include "net/Message.h"
#include "requests/RequestService.h"
#include "screens/GameScreen.h"

namespace rpg {

// The lists pick the command, and the kind matters only when both are filled: kind 1 gives -4,
// kind 2 gives 67, any other kind sends nothing. With one list empty any kind but 0 goes out, so
// kind 3 with monsters alone still sends 54.
void RequestService::attack(const std::vector<MonsterPtr>& monsters, const std::vector<CharacterPtr>& characters,
                            int32_t kind) {
    // Logged ahead of the checks, so a call that ends up sending nothing shows in the log too.
    Log::info("attack " + std::to_string(monsters.size()) + " " + std::to_string(characters.size()));
    if (kind == 0) return;
    int32_t command = 0;
    if (!monsters.empty() && !characters.empty()) {
        if (kind == 1) {
            command = -4;
        } else if (kind == 2) {
            command = 67;
        } else {
            return;
        }
    } else if (!monsters.empty()) {
        command = 54;
    } else if (!characters.empty()) {
        command = -60;
    } else {
        return;
    }
    run("attack", command, Road::Game, [&](MessageWriter& w) {
        // Each command has its own layout. 54 and -60 carry no count, just the entries up to the
        // closing direction byte. The mixed form starts with the monster count, which marks where
        // the monster bytes end and the character ints begin: monsters 5 and 9 with character 300
        // go out as 2, 5, 9, then 300 as an int, then the direction.
        if (command == 54) {
            // A pet's id does not fit the byte of a map monster: a 255 marker, then the int.
            for (const MonsterPtr& monster : monsters) {
                if (deref(monster).isPet) {
                    w.writeByte(-1);
                    w.writeInt(monster->monsterId);
                } else {
                    w.writeByte(monster->monsterId);
                }
            }
        } else if (command == -60) {
            for (const CharacterPtr& character : characters) w.writeInt(deref(character).charId);
        } else {
            w.writeByte(int32_t(monsters.size()));
            for (const MonsterPtr& monster : monsters) w.writeByte(deref(monster).monsterId);
            // A null character still takes its place in the list, as id -1.
            for (const CharacterPtr& character : characters) w.writeInt(character ? character->charId : -1);
        }
        w.writeByte(Character::myCharacter()->direction);
    });
}

// Command -45 is shared with sendSkillAim, and the first byte tells the two apart: 20 there, the
// state here.
void RequestService::sendSkillState(int32_t state) {
    run("skill state", -45, Road::Game, [&](MessageWriter& w) { w.writeByte(state); });
}

void RequestService::sendSkillAim(int32_t value, int32_t direction, int32_t targetX, int32_t targetY) {
    run("skill aim", -45, Road::Game, [&](MessageWriter& w) {
        // The own position is read while the message is being built; the direction comes from the
        // caller, unlike in attack, which takes it from the own character.
        const CharacterPtr me = Character::myCharacter();
        w.writeByte(20);
        w.writeByte(value);
        w.writeShort(me->x);
        w.writeShort(me->y);
        w.writeByte(direction);
        w.writeShort(targetX);
        w.writeShort(targetY);
    });
}

void RequestService::selectSkill(int32_t skillTemplateId) {
    run("select skill", 34, Road::Game, [&](MessageWriter& w) { w.writeShort(skillTemplateId); });
}

void RequestService::saveSkillBar(const ByteArray& slots) {
    run("skill bar", -113, Road::Game, [&](MessageWriter& w) {
        // As many bytes as the first bar has slots; a shorter list is not sent.
        for (size_t i = 0; i < GameScreen::skillBar1.size(); ++i) w.writeByte(at(slots, int64_t(i)));
    });
}

void RequestService::requestCharacterInfo(int32_t characterId) {
    run("character info", -79, Road::Game, [&](MessageWriter& w) { w.writeInt(characterId); });
}

void RequestService::requestCharacterActions(int32_t characterId) {
    // newCharacterRequest has already written the sub-code 63, so the fill adds only what follows
    // it. This is why the request goes through runOn and not run, which takes a bare command.
    runOn("character actions", [] { return newCharacterRequest(63); },
          [&](MessageWriter& w) { w.writeInt(characterId); });
}

void RequestService::chooseCharacterAction(int32_t characterId, int32_t actionId) {
    runOn("character action", [] { return newCharacterRequest(64); }, [&](MessageWriter& w) {
        w.writeInt(characterId);
        w.writeShort(actionId);
    });
}

}  // namespace rpg
