/*
 * Builds the text rows of the settings' value tab from the current state of AssistFeatures,
 * AssistController and the platform host. It keeps no state of its own: each call to rows() loads
 * the stored texts first, then reads every value afresh. Labels, values and ids are tied together
 * only by their position, the input kind.
 */
#include "assist/AssistInfoList.h"

#include <cstdio>

#include "app/Main.h"
#include "assist/AssistController.h"
#include "assist/AssistFeatures.h"
#include "assist/AssistSettingsTexts.h"
#include "platform/Host.h"

namespace rpg {

namespace {
using T = AssistSettingsTexts;

constexpr float START_TIME_SCALE = 1.0f;

std::string joined(std::initializer_list<size_t> joiners) {
    std::string out;
    for (const size_t j : joiners) out += T::JOINERS[j];
    return out;
}
}  // namespace

// Separators go only between ids, so an empty list gives an empty string and a single id stands
// alone.
std::string AssistInfoList::removalIds() {
    std::string out;
    for (size_t i = 0; i < AssistFeatures::removalList.size(); ++i) {
        if (i > 0) out += T::LIST_SEPARATOR;
        out += std::to_string(AssistFeatures::removalList[i].IdItemRemove);
    }
    return out;
}

float AssistInfoList::timeScale() {
    const platform::Host* host = Main::host();
    return host ? host->timeScale() : START_TIME_SCALE;
}

int32_t AssistInfoList::frameRate() {
    const platform::Host* host = Main::host();
    return host ? host->targetFrameRate() : platform::Host::DEFAULT_FRAME_RATE;
}

std::string AssistInfoList::scaleText(float scale) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", double(scale));
    return buffer;
}

std::vector<AssistInfoRow> AssistInfoList::rows() {
    AssistFeatures::loadStoredTexts();
    AssistController::getInstance();
    const std::string numberJoin = joined({0, 5, 0});
    const std::string textJoin = joined({3, 0});
    const std::string nameJoin = joined({3});
    // The order must follow T::ROW_LABELS, since the loop below pairs them by index: the removal
    // ids at index 4 get label 4 and id 904.
    const std::string values[T::KIND_COUNT] = {
        numberJoin + std::to_string(AssistController::moveSpeed),
        numberJoin + scaleText(timeScale()),
        textJoin + AssistFeatures::autoChatText,
        textJoin + AssistFeatures::serverChatText,
        numberJoin + removalIds(),
        nameJoin + AssistFeatures::zoneSearchName,
        numberJoin + std::to_string(AssistFeatures::valueLimit),
        nameJoin + AssistController::marqueeText,
        numberJoin + std::to_string(frameRate()),
    };
    std::vector<AssistInfoRow> out;
    out.reserve(T::KIND_COUNT);
    for (int32_t k = 0; k < T::KIND_COUNT; ++k) {
        out.push_back({std::string(T::ROW_LABELS[size_t(k)]) + values[k], std::string(), true, FIRST_ID + k});
    }
    return out;
}

}  // namespace rpg
