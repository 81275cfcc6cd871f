#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace rpg {

class MapItem;
class Monster;
class Skill;

enum class PickItemMode : int32_t { CanNotPickItem = 0, PickItemNormal = 1, PickItemVelmo = 2, PickItemTanSat = 3 };

// The automatic training loop of the own character: potions at set thresholds, picking up
// the map items that pass the filters, keeping or choosing a target, moving to it, choosing
// the skill and attacking. Its settings are the training commands'.
class AutoTrain {
public:
    // The timed effect icon of the training aid.
    static constexpr int32_t TRAINING_AID_ICON = 4387;
    // Closer than this on both axes a map item is picked where it lies.
    static constexpr int32_t PICK_REACH = 60;
    // A goal at least this far on either axis is reached by a jump.
    static constexpr int32_t JUMP_GAP = 20;
    // Within this distance of its target the character strikes.
    static constexpr int32_t STRIKE_REACH = 48;
    static constexpr int32_t COLUMN_STEP = 24;
    // Templates with more HP than this keep their respawn waits while elites are avoided.
    static constexpr int32_t STRONG_TEMPLATE_HP = 3000;
    static constexpr std::array<int8_t, 5> freeSkillIds = {0, 9, 2, 17, 4};
    static constexpr std::array<int8_t, 5> bannedSkillIds = {10, 11, 14, 23, 7};

    static std::vector<std::shared_ptr<MapItem>> pickCandidates;
    static int32_t pickIndex;
    static bool picking;
    static bool paused;
    static int64_t pauseStart;
    static int64_t pauseLength;

    static void Update();
    static PickItemMode pickMode(const MapItem& item);
    static bool passesItemFilters(const MapItem& item);
    static bool passesMonsterFilters(const Monster& monster);
    static bool isTargetable(const Monster& monster);
    static bool isRespawnCandidate(Monster& monster);
    static std::shared_ptr<Monster> nearestTarget();
    static std::shared_ptr<Monster> nextRespawn();
    static int64_t manaCost(const Skill& skill);
    static bool isSkillUsable(Skill& skill);
    static std::shared_ptr<Skill> chooseSkill();
    static bool aidActive();

    // The ground tile of column x nearest the own height; -1 when the column has none.
    static int32_t groundNear(int32_t x);
    // The highest ground between the goal column and the own column; (-1, map height) when
    // no column with ground lies between.
    static std::pair<int32_t, int32_t> highestGroundBetween(int32_t goalX);
    static void jumpTo(int32_t x, int32_t y);
    static void walkTo(int32_t x, int32_t y);
    static void pauseTraining(int64_t ms);
    static bool isTrainingPaused();

    static void resetStatics();
};

}  // namespace rpg
