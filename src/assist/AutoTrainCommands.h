#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/IntOps.h"
#include "core/Utf8.h"

namespace rpg {

class Monster;

// Every setting of the automatic training and the typed chat commands that change them,
// the argument parsers those commands use, the training's per-tick hook and the two hooks
// through which every monster keeps its death counter. Nothing here is stored.
class AutoTrainCommands {
public:
    static constexpr std::array<int8_t, 5> defaultSkillIds = {0, 2, 17, 4, 13};
    static constexpr std::array<int16_t, 10> defaultSkipItemIds = {225, 353, 354, 355, 356,
                                                                    357, 358, 359, 360, 362};
    // The death counter runs 0..MAX_DEATH_COUNT and then starts again at 0.
    static constexpr int32_t MAX_DEATH_COUNT = 10;
    // Row 13 also picks these two item templates.
    static constexpr int16_t EXTRA_PICK_A = 77;
    static constexpr int16_t EXTRA_PICK_B = 861;
    // Row 23 with a threshold set: both become this.
    static constexpr int32_t DEFAULT_POTION_PERCENT = 20;

    static bool trainOn;
    static bool pickOn;
    static bool instantMove;
    static bool avoidElites;
    static bool useHighGroundStep;
    static bool pickOwnOnly;
    static bool limitPickTries;
    static int32_t maxPickTries;
    static int32_t hpPotionPercent;
    static int32_t mpPotionPercent;
    static std::vector<int32_t> monsterIds;
    static std::vector<int32_t> monsterTemplateIds;
    static std::vector<int8_t> skillIds;
    static std::vector<int16_t> pickItemIds;
    static std::vector<int16_t> skipItemIds;
    static std::vector<int8_t> pickItemTypes;
    static std::vector<int8_t> skipItemTypes;

    // True when the line was one of the commands and has been handled.
    static bool Chat(const std::string& text);
    // One step of the automatic training; the assist driver calls it while no journey runs.
    static void Update();
    // A monster starts to die (called before its state changes).
    static void countMonsterDeath(Monster& monster);
    // At the start of each monster update: an elite's counter never builds up.
    static void clearEliteDeathCount(Monster& monster);

    // The text starts with the word and the rest is a decimal number of type N (white
    // space around it and a sign allowed).
    template <typename N>
    static bool isCommandWithArg(const std::string& text, const std::string& word) {
        return argOf<N>(text, word).has_value();
    }
    template <typename N>
    static N commandArg(const std::string& text, const std::string& word) {
        return argOf<N>(text, word).value_or(N(0));
    }
    // The text starts with the word and the rest, split at single spaces, begins with n
    // int32 pieces (the first directly after the word).
    static bool isCommandWithArgs(const std::string& text, const std::string& word, int32_t n);
    static std::vector<int32_t> commandArgs(const std::string& text, const std::string& word, int32_t n);

    // A value present is removed (its first occurrence), a missing one appended; true when
    // it was added.
    template <typename V>
    static bool toggle(std::vector<V>& list, V value) {
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (*it == value) {
                list.erase(it);
                return false;
            }
        }
        list.push_back(value);
        return true;
    }

    static void resetStatics();

private:
    template <typename N>
    static std::optional<N> argOf(const std::string& text, const std::string& word) {
        static_assert(std::is_integral_v<N> && sizeof(N) <= sizeof(int32_t));
        if (text.rfind(word, 0) != 0) return std::nullopt;
        const std::optional<int32_t> v = tryParseInt(Utf8::trim(text.substr(word.size())));
        if (!v || *v < std::numeric_limits<N>::min() || *v > std::numeric_limits<N>::max()) return std::nullopt;
        return N(*v);
    }
};

}  // namespace rpg
