// The requests of the feature window: its data, its claims and its activation.

#include "net/MessageWriter.h"
#include "requests/RequestService.h"

namespace rpg {

namespace {
// Both commands are split by their first byte. Under 109, 1 asks for the data, 2 claims a level
// reward and 3 activates; under 110, 0 asks for the options and 1 claims one.
constexpr int32_t FEATURE_DATA = 109;
constexpr int32_t FEATURE_OPTIONS = 110;
}  // namespace

void RequestService::requestFeatureData() {
    run("feature data", FEATURE_DATA, Road::Game, [](MessageWriter& w) { w.writeByte(1); });
}

// The level takes 16 bits and the choice one byte: the second reward of level 20 goes out as 2,
// 20, 1.
void RequestService::claimLevelReward(int32_t level, int32_t which) {
    run("feature level reward", FEATURE_DATA, Road::Game, [&](MessageWriter& w) {
        w.writeByte(2);
        w.writeShort(level);
        w.writeByte(which);
    });
}

void RequestService::activateFeature() {
    run("feature activation", FEATURE_DATA, Road::Game, [](MessageWriter& w) { w.writeByte(3); });
}

void RequestService::requestFeatureOptions() {
    run("feature options", FEATURE_OPTIONS, Road::Game, [](MessageWriter& w) { w.writeByte(0); });
}

// The leading 1 marks a claim; the kind after it names the reward.
void RequestService::claimOptionReward(int32_t kind) {
    run("feature option reward", FEATURE_OPTIONS, Road::Game, [&](MessageWriter& w) {
        w.writeByte(1);
        w.writeByte(kind);
    });
}

}  // namespace rpg
