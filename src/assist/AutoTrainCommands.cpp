#include "assist/AutoTrainCommands.h"

#include "core/StaticReset.h"

namespace rpg {

bool AutoTrainCommands::trainOn = false;

namespace {
StaticReset autoTrainReset(StartupRank::Assist, &AutoTrainCommands::resetStatics);
}

void AutoTrainCommands::resetStatics() { trainOn = false; }

bool AutoTrainCommands::Chat(const std::string&) { return false; }

void AutoTrainCommands::Update() {}

}  // namespace rpg
