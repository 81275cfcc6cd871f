/*
 * Runs one training tick at a time: Update goes through a fixed order of steps and returns as soon
 * as one has used up the tick. Potions come first, then pickStep works through a list of map
 * items, then the focused monster is kept or replaced, and attack selects a skill and strikes or
 * moves. Switches, thresholds and filter lists are read from AutoTrainCommands, while the pick
 * list and the pause are statics here that carry over between ticks. Steps that need time set a
 * pause, and Update does nothing until it has run out.
 */
#include "assist/AutoTrain.h"

#include <algorithm>
#include <string>

#include "app/GameCanvas.h"
#include "store/SystemUtil.h"
#include "assist/AutoAttack.h"
#include "assist/AutoTrainCommands.h"
#include "assist/AutoTrainTexts.h"
#include "assist/MapTravel.h"
#include "core/StaticReset.h"
#include "data/TileMap.h"
#include "model/Character.h"
#include "model/ItemTemplate.h"
#include "model/MapItem.h"
#include "model/Monster.h"
#include "model/MonsterTemplate.h"
#include "model/MoveStep.h"
#include "model/Skill.h"
#include "model/SkillTemplate.h"
#include "core/GameMath.h"
#include "requests/RequestService.h"
#include "screens/GameScreen.h"
#include "screens/TimedEffectIcon.h"

namespace rpg {

std::vector<std::shared_ptr<MapItem>> AutoTrain::pickCandidates;
int32_t AutoTrain::pickIndex = 0;
bool AutoTrain::picking = false;
bool AutoTrain::paused = false;
int64_t AutoTrain::pauseStart = 0;
int64_t AutoTrain::pauseLength = 0;

namespace {
StaticReset autoTrainLoopReset(StartupRank::Assist, &AutoTrain::resetStatics);

using C = AutoTrainCommands;

template <typename V, typename W>
bool holds(const std::vector<V>& list, W value) {
    return std::find(list.begin(), list.end(), V(value)) != list.end();
}

template <typename V, size_t N>
bool holds(const std::array<V, N>& list, int32_t value) {
    return std::find(list.begin(), list.end(), V(value)) != list.end();
}

int32_t skillId(const Skill& s) { return s.skillTemplate ? s.skillTemplate->id : -1; }

int64_t squaredGap(int64_t ax, int64_t ay, int64_t bx, int64_t by) { return (ax - bx) * (ax - bx) + (ay - by) * (ay - by); }

// One axis is enough: gaps of 19 and 19 are near, gaps of 20 and 0 are far.
bool farFrom(const Character& me, int32_t x, int32_t y) {
    return std::abs(int64_t(x) - me.x) >= AutoTrain::JUMP_GAP || std::abs(int64_t(y) - me.y) >= AutoTrain::JUMP_GAP;
}

// Waiting is a pause of 1 ms: the next tick goes on.
void wait() { AutoTrain::pauseTraining(1); }

int64_t pickPause() { return C::maxPickTries < 2 ? 1 : 500; }

// Step 5; true when the tick ends here.
bool pickStep(bool aid) {
    if (!C::pickOn || (C::trainOn && aid)) return false;
    if (AutoTrain::picking) {
        if (AutoTrain::pickIndex >= int32_t(AutoTrain::pickCandidates.size())) {
            AutoTrain::picking = false;
            return true;
        }
        const std::shared_ptr<MapItem>& c = AutoTrain::pickCandidates[size_t(AutoTrain::pickIndex)];
        switch (AutoTrain::pickMode(*c)) {
            case PickItemMode::CanNotPickItem: ++AutoTrain::pickIndex; return true;
            case PickItemMode::PickItemNormal:
            case PickItemMode::PickItemVelmo:
                RequestService::getInstance().pickUpItem(c->mapItemId);
                // Only in training does a request count as a try and move on to the next
                // candidate; pickMode compares that count with maxPickTries.
                if (C::trainOn) {
                    ++c->pickTries;
                    ++AutoTrain::pickIndex;
                }
                AutoTrain::pauseTraining(pickPause());
                return true;
            case PickItemMode::PickItemTanSat:
                RequestService::getInstance().pickUpItem(c->mapItemId);
                AutoTrain::pauseTraining(pickPause());
                return true;
        }
        return true;
    }
    AutoTrain::pickCandidates.clear();
    AutoTrain::pickIndex = 0;
    const auto& items = GameScreen::mapItems;
    for (int32_t i = 0; i < items.size(); ++i) {
        const std::shared_ptr<MapItem>& item = items.elementRef(i);
        if (item && AutoTrain::pickMode(*item) != PickItemMode::CanNotPickItem) AutoTrain::pickCandidates.push_back(item);
    }
    if (AutoTrain::pickCandidates.empty()) return false;
    AutoTrain::picking = true;
    return true;
}

// The skill's lower-cased name holds the ranged word. The current skill is the same tick
// after tick, so the verdict for the last name is kept: a striking tick folds no text.
bool rangedByName(const std::string& name) {
    static std::string lastName;
    static bool lastRanged = false;
    static bool known = false;
    if (!known || name != lastName) {
        lastName = name;
        lastRanged = MapTravel::lowerCase(name).find(AutoTrainTexts::RANGED_SKILL_WORD) != std::string::npos;
        known = true;
    }
    return lastRanged;
}

// Step 14: strike the focused monster with the best skill.
void attack(Character& me) {
    const std::shared_ptr<GameScreen> screen = GameScreen::instance;
    if (me.skillSteps() != nullptr) return wait();
    const SkillPtr skill = AutoTrain::chooseSkill();
    // chooseSkill can return one of freeSkillIds while its cooldown warning still stands, so the
    // flag is tested once more here.
    if (!skill || skill->cooldownWarned) return wait();
    const MonsterPtr f = me.focusMonster;
    if (!f || !screen) return wait();
    f->x = f->homeX;
    f->y = f->homeY;
    if (skill != me.currentSkill) screen->selectSkill(skill, 1);
    if (GameMath::distance(f->homeX, f->homeY, me.x, me.y) <= AutoTrain::STRIKE_REACH) {
        const std::shared_ptr<MonsterTemplate> t = f->templ();
        if (GameCanvas::tickCount % 50 == 0 && t && t->moveKind == MonsterTemplate::MOVE_FLY) {
            AutoTrain::jumpTo(f->homeX, f->homeY + 1);
        }
        const SkillPtr current = me.currentSkill;
        const SkillTemplate* ct = current ? current->skillTemplate.get() : nullptr;
        const bool ranged = ct && (ct->iconId == 539 || ct->iconId == 540 || rangedByName(ct->name));
        if (!ranged) {
            screen->approachObject(f);
            return wait();
        }
        AutoAttack::attackStep();
    } else if (!C::instantMove) {
        AutoTrain::jumpTo(f->homeX, f->homeY);
        wait();
    } else if (farFrom(me, f->homeX, f->homeY)) {
        AutoTrain::jumpTo(f->homeX, f->homeY);
    }
}
}  // namespace

void AutoTrain::resetStatics() {
    pickCandidates.clear();
    pickIndex = 0;
    picking = paused = false;
    pauseStart = pauseLength = 0;
}

bool AutoTrain::aidActive() { return TimedEffectIcon::hasIcon(TRAINING_AID_ICON); }

// An item must pass all four lists. An empty list lets everything through, a filled pick list
// admits only its own entries, and a skip list refuses its entries even if a pick list names them.
// Without a template an item is checked as id -1 and type -1.
bool AutoTrain::passesItemFilters(const MapItem& i) {
    const int16_t id = i.itemTemplate ? i.itemTemplate->templateId : int16_t(-1);
    const int8_t type = i.itemTemplate ? i.itemTemplate->itemType : int8_t(-1);
    if (!C::pickItemIds.empty() && !holds(C::pickItemIds, id)) return false;
    if (!C::skipItemIds.empty() && holds(C::skipItemIds, id)) return false;
    if (!C::pickItemTypes.empty() && !holds(C::pickItemTypes, type)) return false;
    if (!C::skipItemTypes.empty() && holds(C::skipItemTypes, type)) return false;
    return true;
}

// Refusals come first, then reach, then the ways to get a distant item. Owner -1 passes
// pickOwnOnly for anyone. With maxPickTries 10 an item with 10 tries still passes and one with 11
// is refused.
PickItemMode AutoTrain::pickMode(const MapItem& i) {
    const CharacterPtr me = Character::myCharacter();
    if ((C::pickOwnOnly && i.ownerId != -1 && i.ownerId != me->charId) ||
        (C::limitPickTries && C::maxPickTries < i.pickTries) || !passesItemFilters(i)) {
        return PickItemMode::CanNotPickItem;
    }
    if (std::abs(int64_t(me->x) - i.targetX) < PICK_REACH && std::abs(int64_t(me->y) - i.targetY) < PICK_REACH) {
        return PickItemMode::PickItemNormal;
    }
    if (aidActive()) return PickItemMode::PickItemVelmo;
    if (C::trainOn) return PickItemMode::PickItemTanSat;
    return PickItemMode::CanNotPickItem;
}

bool AutoTrain::passesMonsterFilters(const Monster& m) {
    return (C::monsterIds.empty() || holds(C::monsterIds, m.monsterId)) &&
           (C::monsterTemplateIds.empty() || holds(C::monsterTemplateIds, m.templateId));
}

bool AutoTrain::isTargetable(const Monster& m) {
    if (m.monsterState < Monster::STAND || m.hp <= 0 || m.isPet) return false;
    if (C::avoidElites && m.eliteLevel != 0 && !aidActive()) return false;
    return passesMonsterFilters(m);
}

// Tells whether a monster's return can be waited for. With elites avoided and no aid active,
// templates of STRONG_TEMPLATE_HP or more go through the extra checks below; a missing template
// counts as 0 HP and is accepted.
bool AutoTrain::isRespawnCandidate(Monster& m) {
    if (m.isPet || !passesMonsterFilters(m)) return false;
    const std::shared_ptr<MonsterTemplate> t = m.templ();
    if (!C::avoidElites || aidActive() || (t ? t->hp : 0) < STRONG_TEMPLATE_HP) return true;
    // An ordinary monster is refused while it lies dead with a full death count, the very state
    // the elite branch below searches for.
    if (m.eliteLevel == 0) return !(m.deathCount == C::MAX_DEATH_COUNT && m.monsterState < Monster::STAND);
    const auto& list = GameScreen::monsters;
    for (int32_t i = 0; i < list.size(); ++i) {
        const MonsterPtr& n = list.elementRef(i);
        if (n && n->deathCount == C::MAX_DEATH_COUNT && n->monsterState < Monster::STAND) {
            // The elite takes over the death time of the monster with the full count, so
            // nextRespawn ranks it by that moment.
            m.lastDeathTime = n->lastDeathTime;
            return true;
        }
    }
    return false;
}

MonsterPtr AutoTrain::nearestTarget() {
    const CharacterPtr me = Character::myCharacter();
    MonsterPtr best;
    int64_t bestGap = 0;
    const auto& list = GameScreen::monsters;
    for (int32_t i = 0; i < list.size(); ++i) {
        const MonsterPtr& m = list.elementRef(i);
        if (!m || !isTargetable(*m)) continue;
        const int64_t gap = squaredGap(m->homeX, m->homeY, me->x, me->y);
        if (!best || gap < bestGap) {
            best = m;
            bestGap = gap;
        }
    }
    return best;
}

MonsterPtr AutoTrain::nextRespawn() {
    const int64_t now = SystemUtil::currentTimeMillis();
    MonsterPtr best;
    const auto& list = GameScreen::monsters;
    for (int32_t i = 0; i < list.size(); ++i) {
        const MonsterPtr& m = list.elementRef(i);
        // The candidate test must run before the time is read, since it may rewrite lastDeathTime.
        if (!m || !isRespawnCandidate(*m) || m->lastDeathTime >= now) continue;
        // The monster that died longest ago is expected first; on equal times the earlier list
        // entry stays.
        if (!best || m->lastDeathTime < best->lastDeathTime) best = m;
    }
    return best;
}

// Kind 2 costs a flat 1 MP, kind 1 a percentage of maximum MP, and the others the plain value:
// manaUse 15 of kind 1 with 1250 maximum MP costs 187.
int64_t AutoTrain::manaCost(const Skill& s) {
    const int32_t kind = s.skillTemplate ? s.skillTemplate->manaUseKind : 0;
    if (kind == 2) return 1;
    if (kind == 1) return s.manaUse * Character::myCharacter()->maxMp / 100;
    return s.manaUse;
}

// Clears an expired cooldown warning as a side effect. A skill still cooling down passes if it
// carries no warning or is one of freeSkillIds; the ban and the MP check apply in either case.
bool AutoTrain::isSkillUsable(Skill& s) {
    const int64_t now = SystemUtil::currentTimeMillis();
    const int32_t id = skillId(s);
    // The warning goes once the cooldown plus 50 ms is over: with a cooldown of 500 it still
    // stands 550 ms after the last use and is cleared at 551.
    if (int64_t(s.cooldownMs) + 50 < now - s.lastUseMs) {
        s.cooldownWarned = false;
    } else if (s.cooldownWarned && !holds(freeSkillIds, id)) {
        return false;
    }
    if (holds(bannedSkillIds, id)) return false;
    return Character::myCharacter()->mp >= manaCost(s);
}

SkillPtr AutoTrain::chooseSkill() {
    const CharacterPtr me = Character::myCharacter();
    SkillPtr best;
    for (const int8_t id : C::skillIds) {
        const SkillPtr s = me->findLearnedSkill(id);
        if (!s || !isSkillUsable(*s)) continue;
        const int32_t bestId = best ? skillId(*best) : -1;
        // The longest cooldown wins, and equal cooldowns keep the earlier entry of skillIds.
        const bool longer = best && best->cooldownMs < s->cooldownMs;
        bool replaces = !best || longer;
        // Skill 9 replaces 0 and skill 17 replaces 2 whatever their cooldowns, but only if the
        // lower one is the best so far, so it has to stand earlier in skillIds.
        if (id == 9) replaces = replaces || bestId == 0;
        if (id == 17) replaces = replaces || bestId == 2;
        if (replaces) best = s;
    }
    return best;
}

int32_t AutoTrain::groundNear(int32_t x) {
    const int32_t ownY = Character::myCharacter()->y;
    int32_t best = -1;
    int64_t bestGap = 0;
    // The scan starts at 24, so -1 can't be a real result. With own y 130 and ground at 120 and
    // 144 the gaps are 10 and 14, and 120 is returned; equal gaps keep the upper tile.
    for (int32_t y = COLUMN_STEP; y < TileMap::pixelHeight; y += COLUMN_STEP) {
        if (!TileMap::tileTypeAt(x, y, TileMap::T_GROUND)) continue;
        const int64_t gap = std::abs(int64_t(y) - ownY);
        if (best < 0 || gap < bestGap) {
            best = y;
            bestGap = gap;
        }
    }
    return best;
}

std::pair<int32_t, int32_t> AutoTrain::highestGroundBetween(int32_t goalX) {
    const int32_t ownX = Character::myCharacter()->x;
    // Columns run from the goal towards the character, whose own column is left out: from goal 160
    // to own 100 they are 160, 136 and 112. If goal and own x are equal, no column is looked at.
    const int32_t step = goalX < ownX ? COLUMN_STEP : -COLUMN_STEP;
    std::pair<int32_t, int32_t> best{-1, TileMap::pixelHeight};
    bool found = false;
    for (int64_t x = goalX; step > 0 ? x < ownX : x > ownX; x += step) {
        // A column without ground offers no place to stand: it is never the goal.
        const int32_t ground = groundNear(int32_t(x));
        if (ground < 0) continue;
        if (!found || ground < best.second) {
            best = {int32_t(x), ground};
            found = true;
        }
    }
    return best;
}

// Two positions are sent, the goal and then the point one pixel lower, and the character is left
// at y + 1. The fields must be set before each send because sendPosition takes no coordinates.
void AutoTrain::jumpTo(int32_t x, int32_t y) {
    const CharacterPtr me = Character::myCharacter();
    RequestService& requests = RequestService::getInstance();
    me->x = x;
    me->y = y;
    requests.sendPosition();
    me->y = y + 1;
    requests.sendPosition();
}

void AutoTrain::walkTo(int32_t x, int32_t y) {
    const CharacterPtr me = Character::myCharacter();
    int32_t gx = x, gy = y;
    if (C::useHighGroundStep) {
        const auto [cx, cy] = highestGroundBetween(x);
        const bool onFoot = me->actionState == Character::STATE_STAND || me->actionState == Character::STATE_RUN;
        // The high ground replaces the goal only if it lies above the goal and, for a character on
        // foot, above the character too. On foot at y 350 with the goal at 400, ground at 336 is
        // taken, while ground at 360 leaves the goal as it was.
        if (!(cy >= y || (cy >= me->y && onFoot))) {
            gx = cx;
            gy = cy;
        }
    }
    me->moveStep = std::make_shared<MoveStep>(gx, gy);
}

void AutoTrain::pauseTraining(int64_t ms) {
    paused = true;
    pauseStart = SystemUtil::currentTimeMillis();
    pauseLength = ms;
}

// Asking is what ends a pause: the flag drops on the first call at or after the full length, so no
// timer is needed.
bool AutoTrain::isTrainingPaused() {
    if (paused && SystemUtil::currentTimeMillis() - pauseStart >= pauseLength) paused = false;
    return paused;
}

void AutoTrain::Update() {
    if (isTrainingPaused()) return;
    const CharacterPtr me = Character::myCharacter();
    if (me->actionState == Character::STATE_DEAD || me->hp <= 0) return;
    const std::shared_ptr<GameScreen> screen = GameScreen::instance;
    if (!screen) return;
    // A threshold of p drinks at HP or MP of p percent or less; 0 thus at MP 0.
    if (GameScreen::potionCount > 0 &&
        (me->maxHp * C::hpPotionPercent / 100 >= me->hp || me->maxMp * C::mpPotionPercent / 100 >= me->mp)) {
        screen->usePotion();
    }
    const bool aid = aidActive();
    if (pickStep(aid)) return;
    if (!C::trainOn) return;
    AutoAttack::attackStep();
    // Training adds a fixed floor of 10 percent beside the commands' thresholds: with 1500 maximum
    // HP it drinks at 150 or less, even when both settings are 0.
    if (me->maxHp * 10 / 100 >= me->hp || me->maxMp * 10 / 100 >= me->mp) screen->usePotion();
    if (me->chargingHold) return wait();
    me->focusNpc.reset();
    me->focusCharacter.reset();
    // A focus set on a monster still to respawn is dropped here on the next tick unless the
    // monster has become targetable, so the search for a living target starts afresh each time.
    if (me->focusMonster && !isTargetable(*me->focusMonster)) me->focusMonster.reset();
    if (!me->focusMonster) {
        const MonsterPtr t = nearestTarget();
        me->focusMonster = t;
        if (aid) {
            if (!t) return wait();
            // With instant movement the jump uses up the tick and the strike follows on a later
            // one. Otherwise one position is sent and the attack below still runs in this tick.
            if (C::instantMove) {
                if (farFrom(*me, t->homeX, t->homeY)) jumpTo(t->homeX, t->homeY);
                return;
            }
            me->x = t->homeX;
            me->y = t->homeY;
            RequestService::getInstance().sendPosition();
        } else if (!t) {
            if (const MonsterPtr r = nextRespawn()) {
                me->focusMonster = r;
                if (C::instantMove) {
                    if (farFrom(*me, r->homeX, r->homeY)) jumpTo(r->homeX, r->homeY);
                    return;
                }
                walkTo(r->homeX, r->homeY);
            }
            return wait();
        }
    }
    attack(*me);
}

}  // namespace rpg
