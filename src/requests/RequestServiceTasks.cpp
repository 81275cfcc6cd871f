// Task, reward, companion and mini-game requests of the RequestService.
#include "core/IntOps.h"
#include "net/Message.h"
#include "requests/RequestService.h"

namespace rpg {

void RequestService::claimAchievement(int32_t index) {
    run("claim achievement", -76, Road::Game, [&](MessageWriter& w) { w.writeByte(index); });
}

// An id of -1 leaves the short out, so kind 1 with id -1 is a one-byte body. An id of 0 is a real
// value and is written.
void RequestService::sendMissionAction(int32_t kind, int32_t id) {
    run("mission action", 127, Road::Game, [&](MessageWriter& w) {
        w.writeByte(kind);
        if (id != -1) w.writeShort(id);
    });
}

void RequestService::requestRewardList() { run("reward list", 103, Road::Game, nullptr); }

// This index goes as an int, while the one in claimAchievement goes as a byte.
void RequestService::claimReward(int32_t claimIndex) {
    run("claim reward", 105, Road::Game, [&](MessageWriter& w) { w.writeInt(claimIndex); });
}

// The second byte is left out when toByte gives 0 for the value, so a value of 0 looks the same on
// the wire as no value. The test uses the converted value, not the raw int.
void RequestService::sendCatchGameStep(int32_t kind, int32_t value) {
    run("catch game step", -127, Road::Game, [&](MessageWriter& w) {
        w.writeByte(kind);
        if (toByte(value) != 0) w.writeByte(value);
    });
}

void RequestService::requestOwnText(int32_t value) {
    run("own text", 112, Road::Game, [&](MessageWriter& w) { w.writeByte(value); });
}

void RequestService::requestCompanion() { run("companion", -107, Road::Game, nullptr); }

void RequestService::sendPanelChoice108(int32_t value) {
    run("panel choice 108", -108, Road::Game, [&](MessageWriter& w) { w.writeByte(value); });
}

void RequestService::sendSystemListChoice69() { run("system list choice", 69, Road::Game, nullptr); }

}  // namespace rpg
