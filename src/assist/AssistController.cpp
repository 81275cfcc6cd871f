#include "assist/AssistController.h"

#include "core/StaticReset.h"

namespace rpg {

bool AssistController::intLongFields = true;
bool AssistController::intSmallFields = true;
std::atomic<bool> AssistController::largeGameDataFrames{true};
bool AssistController::intClientKind = false;
bool AssistController::compactCounts = true;

namespace {
StaticReset assistReset(StartupRank::Assist, &AssistController::resetStatics);
}

void AssistController::resetStatics() {
    intLongFields = true;
    intSmallFields = true;
    largeGameDataFrames = true;
    intClientKind = false;
    compactCounts = true;
}

bool AssistController::Chat(const std::string&) { return false; }

}  // namespace rpg
