/*
 * Decides what the own character does with the map object in focus: strike, talk, pick up, open a
 * menu or walk closer. A tap is turned into world coordinates and findObjectAt picks the object
 * there; the tap then sets the focus, walks, or goes through approachObject, which fires the
 * action. attackFocus returns true when the attack may go ahead; when the target is out of reach
 * it sets a moveStep together with an arrivalCommand, so the action is tried again on arrival.
 * walkTo and approachObject leave a marker position that updateWalkMarker consumes on its next
 * call.
 */
#include <cstdlib>
#include <memory>
#include <string>

#include "screens/ChatInputBox.h"
#include "fx/ImageEffect.h"
#include "text/UiText.h"
#include "screens/NpcDialog.h"
#include "fx/Info.h"
#include "fx/InfoPanel.h"
#include "ui/Command.h"
#include "app/GameCanvas.h"
#include "app/Main.h"
#include "ui/WrappedTextEntry.h"
#include "screens/NoticeBox.h"
#include "data/TileMap.h"
#include "model/BossMonster70.h"
#include "model/BossMonster72.h"
#include "model/Character.h"
#include "model/CharacterClassTemplate.h"
#include "model/Clan.h"
#include "model/ItemTemplate.h"
#include "model/MapItem.h"
#include "model/Monster.h"
#include "model/MonsterTemplate.h"
#include "model/MoveStep.h"
#include "model/Npc.h"
#include "model/Skill.h"
#include "model/SkillTemplate.h"
#include "core/GameMath.h"
#include "net/Log.h"
#include "requests/RequestService.h"
#include "panel/SidePanel.h"
#include "screens/GameScreen.h"
#include "screens/RewardListPanel.h"
#include "screens/VirtualJoystick.h"

namespace rpg {

namespace {

// The first task's early steps keep its two guide NPCs silent: template 4 up to step 3,
// template 3 up to step 2.
bool guideNpcSilent(int32_t templateId) {
    // Only task 0 silences anyone, and having no task silences nobody. At step 3 template 4 is
    // still silent while template 3 already answers; from step 4 both answer.
    const auto task = Character::myCharacter()->taskRecord;
    if (!task || task->taskId != 0) return false;
    return (task->stepIndex <= 3 && templateId == 4) || (task->stepIndex <= 2 && templateId == 3);
}
// Skill template ids with a rule of their own here.
constexpr int32_t PICK_UP_SKILL = 6;
constexpr int32_t STRIKE_AT_ONCE_SKILL = 20;
// The monster move kind that flies.
constexpr int8_t FLYING_MOVE_KIND = 4;
// The map whose NPC focus is walked to instead of approached.
constexpr int32_t WALK_TO_NPC_MAP = 51;

bool groundAt(int32_t x, int32_t y) { return TileMap::tileTypeAt(x, y, TileMap::T_GROUND); }

// Equal positions count as facing left, -1.
int32_t faceToward(int32_t fromX, int32_t toX) { return fromX < toX ? 1 : -1; }

// The two large bosses keep their attackers farther off.
bool isFarStandBoss(const Monster& m) {
    return dynamic_cast<const BossMonster70*>(&m) || dynamic_cast<const BossMonster72*>(&m);
}

// 20 to 39 pixels, on the side of the own character.
int32_t randomStandOffset(int32_t ownX, int32_t otherX) {
    const int32_t r = 20 + GameMath::randomBelow(20);
    return ownX > otherX ? r : -r;
}

// A null on either side never matches, so an empty focus is not mistaken for the tapped object.
bool sameObject(const std::shared_ptr<MapObject>& a, const std::shared_ptr<Object>& b) {
    return a && b && static_cast<const Object*>(a.get()) == b.get();
}

// The range marker: its image effects and the ticks between two.
constexpr int32_t RANGE_MARKER_TARGET = 135;
constexpr int32_t RANGE_MARKER_OTHER = 136;
constexpr int32_t RANGE_MARKER_COOLDOWN = 10;
}  // namespace

// The focus kinds are tried in a fixed order: monster, NPC, character, item. Each of the first
// three branches returns on every path, so a later focus is ignored while an earlier one is set.
bool GameScreen::attackFocus() {
    const CharacterPtr me = Character::myCharacter();
    // Walks the own character to P and acts again on arrival.
    auto walkToward = [&](int32_t px, int32_t py) {
        // The step and the command belong together: without the command the character would arrive
        // and do nothing. The lambda returns false so that callers can return its result directly.
        me->moveStep = std::make_shared<MoveStep>(px, py);
        me->arrivalCommand = std::make_shared<Command>("", APPROACH_ACTION);
        clearKeys();
        return false;
    };
    auto strike = [] {
        clearKeys();
        return true;
    };
    // A null focus counts as not blocked. A blocked one also loses its moveStep and repeatAttack
    // inside isBlockedAbove, so this check does more than answer.
    if (isBlockedAbove(me->focusCharacter) || isBlockedAbove(me->focusMonster) || isBlockedAbove(me->focusNpc)) {
        return false;
    }
    if (ChatInputBox::isShown() || (NoticeBox::noticeVisible && NoticeBox::noticeIsWait) || Character::inputBlocked) {
        return false;
    }
    const SkillPtr skill = me->currentSkill;
    const SkillTemplatePtr t = skill ? skill->skillTemplate : nullptr;
    // Without a skill the id is -1, which matches none of the special skill ids below.
    const int32_t templateId = t ? t->id : -1;
    const int32_t type = t ? t->type : 0;
    // Stands before the skillPaint test and the monster branch, so the pick-up skill takes the
    // focused item even when a monster is in focus too.
    if (templateId == PICK_UP_SKILL && me->focusItem) {
        pickUpFocusItem();
        return false;
    }
    // Type 2 skills need no target, so this comes before the test for an empty focus and the
    // usability check alone decides. With an NPC in focus the talk branch below still runs.
    if (type == 2 && !me->focusNpc && templateId != PICK_UP_SKILL) return checkSkillUsable();
    if (me->skillPaint) return false;
    if (!me->focusMonster && !me->focusNpc && !me->focusCharacter && !me->focusItem) return false;

    if (me->focusMonster) {
        const MonsterPtr m = me->focusMonster;
        // A boss pausing before it moves is let go.
        if (Monster::isBoss(m) && m->monsterState == Monster::PAUSE) {
            me->focusMonster.reset();
            me->moveStep.reset();
        }
        attackingMonster = true;
        // The focus is tested again because the boss case above may just have cleared it; m still
        // holds the monster.
        if (!me->focusMonster || !canAttackMonster(m)) return false;
        if (letterChallengeMonster || !skill || type == 3 || type == 4 || m->monsterState == Monster::DEAD ||
            m->monsterState == Monster::DYING || !checkSkillUsable()) {
            return false;
        }
        me->direction = faceToward(me->x, m->x);
        const int32_t dx = std::abs(me->x - m->x);
        const int32_t dy = std::abs(me->y - m->y);
        me->vx = 0;
        // The range is a box, tested on each axis by itself, not a straight-line distance.
        if (dx > skill->rangeX || dy > skill->rangeY) {
            const int32_t margin = isFarStandBoss(*m) ? 50 : 20;
            int32_t standX = m->x;
            if (dx > skill->rangeX) {
                // The stand point lies inside the range by the margin. With rangeX 100, margin 20,
                // the monster at 300 and the own character at 500, it is 300 + 100 - 20 = 380, so
                // dx is 80 on arrival. When only dy is too large, the walk goes to the monster's
                // own x.
                standX = me->x > m->x ? m->x + skill->rangeX - margin : m->x - skill->rangeX + margin;
            }
            return walkToward(standX, m->y);
        }
        // This skill skips all the positioning below and leaves the keys as they are.
        if (templateId == STRIKE_AT_ONCE_SKILL) return true;
        const std::shared_ptr<MonsterTemplate> mt = m->templ();
        const bool flies = mt && mt->moveKind == FLYING_MOVE_KIND;
        // Positioning beside the monster is skipped only for a flying one that is more than 30
        // pixels above or below and farther away vertically than horizontally.
        if (dx >= dy || dy <= 30 || !flies) {
            const bool longRange = skill->rangeX >= 101;
            const int32_t c = longRange ? 60 : 20;
            // Leaves an afterimage at the old place, since at this distance the code below may
            // move the character in one jump.
            if (longRange && dx <= 19) me->showAfterimage(me->x, me->y, 10);
            const int32_t side = me->x > m->x ? c : -c;
            if (dx > c) return strike();
            // No floor beside the monster: strike from here.
            if (groundAt(me->x, me->y + 3) && !groundAt(m->x + side, me->y + 3)) return strike();
            // Short-range skills always end here, as dx is at most 20 by now; only a long-range
            // skill with dx from 30 to 60 walks away instead. Example: monster at 300, own x 310,
            // side 20: the character jumps to 320, or to 350 for a far-stand boss.
            if (dx < 30) {
                me->x = m->x + side + (isFarStandBoss(*m) ? (side > 0 ? 30 : -30) : 0);
                me->direction = faceToward(me->x, m->x);
                // The jump is reported before returning true, so the position goes out ahead of
                // whatever the caller does for the strike.
                RequestService::getInstance().sendPosition();
                return strike();
            }
            // Too close for the skill: step away to gain distance.
            return walkToward(me->x + side, me->y);
        }
        // Goes to the flying monster's height with x moved by only one pixel, to close the
        // vertical gap first.
        return walkToward(me->x + me->direction, m->y);
    }

    if (me->focusNpc) {
        const NpcPtr n = me->focusNpc;
        if (n->actionState == Character::STATE_HIDDEN) return false;
        me->direction = faceToward(me->x, n->x);
        n->direction = faceToward(n->x, me->x);
        // Y grows downward, so this puts the character 40 pixels above the NPC whenever the
        // heights differ by more than 40: with the NPC at 300, both 200 and 360 become 260.
        if (std::abs(me->y - n->y) > 40) me->y = n->y - 40;
        if (std::abs(me->x - n->x) <= 59) {
            clearKeys();
            // Within reach the keys are cleared either way, but the menu is requested only while
            // the cooldown has run out and the NPC is not a silent guide.
            if (talkCooldown <= 0 && !guideNpcSilent(n->templateId())) {
                talkCooldown = 50;
                NoticeBox::showWait();
                RequestService::getInstance().sendPosition();
                RequestService::getInstance().requestNpcMenu(n->templateId());
            }
            return false;
        }
        // The offset of 20 to 39 pixels lies within the talk reach of 59, so the retry on arrival
        // talks instead of walking again.
        return walkToward(n->x + randomStandOffset(me->x, n->x), me->y);
    }

    if (me->focusCharacter) {
        const CharacterPtr target = me->focusCharacter;
        if (letterChallengeMonster) return false;
        me->direction = faceToward(me->x, target->x);
        const int32_t dx = std::abs(me->x - target->x);
        const int32_t dy = std::abs(me->y - target->y);
        if (me->canAttackCharacter(target) || type == 2) {
            if (!skill || !checkSkillUsable()) return false;
            me->direction = faceToward(me->x, target->x);
            me->vx = 0;
            if (dx <= skill->rangeX && dy <= skill->rangeY) {
                if (templateId == STRIKE_AT_ONCE_SKILL) return true;
                const bool longRange = skill->rangeX >= 61;
                const int32_t f = longRange ? 60 : 20;
                if (longRange && dx <= 19) me->showAfterimage(me->x, me->y, 10);
                const int32_t side = me->x > target->x ? f : -f;
                const bool noFloor = groundAt(me->x, me->y + 3) && !groundAt(target->x + side, me->y + 3);
                // A missing floor prevents only the jump, not the strike. With f 60, the target at
                // 300 and the own character at 345, the character moves to 360 and then strikes.
                if (dx <= f && !noFloor) {
                    me->x = target->x + side;
                    me->direction = faceToward(me->x, target->x);
                    RequestService::getInstance().sendPosition();
                }
                return strike();
            }
            int32_t offset = 0;
            // Stops 20 pixels inside the range: with rangeX 100 and the character 150 to the
            // right, the offset is 80. If only the height is out of range the offset stays 0.
            if (dx > skill->rangeX) offset = me->x > target->x ? skill->rangeX - 20 : -(skill->rangeX - 20);
            return walkToward(target->x + offset, target->y);
        }
        // A character who may not be attacked gets the menu when close. The walk below ends 20 to
        // 39 pixels away at the same height, which is inside this box.
        if (dx <= 59 && dy <= 39) {
            buildCharacterMenu();
            return false;
        }
        return walkToward(target->x + randomStandOffset(me->x, target->x), target->y);
    }

    // Only an item focus can get this far: the other kinds have returned and an empty focus was
    // turned away earlier.
    pickUpFocusItem();
    return false;
}

bool GameScreen::canAttackMonster(const MonsterPtr& monster) const {
    if (!monster) return false;
    const CharacterPtr me = Character::myCharacter();
    // Fight mode 5 on the own side allows every monster and skips all the tests below.
    if (me->fightMode == 5) return true;
    // In a fight, ordinary monsters and the own pet are off limits; another's pet goes on to the
    // owner test.
    if (me->isInFightMode() && (!monster->isPet || monster == me->petMonster)) return false;
    for (int32_t i = 0; i < characters.size(); ++i) {
        const CharacterPtr owner = characters.elementAt(i);
        // A monster whose id equals a character's id is judged by that character: it may be
        // attacked when the character may, or when the character is in fight mode 5. Without such
        // a match the answer is true.
        if (!owner || owner->charId != monster->monsterId) continue;
        if (owner->fightMode != 5) return me->canAttackCharacter(owner);
        break;
    }
    return true;
}

bool GameScreen::isBlockedAbove(const std::shared_ptr<MapObject>& object) {
    if (!object) return false;
    const CharacterPtr me = Character::myCharacter();
    const int32_t top = object->getY();
    // A smaller y is higher up, so an object level with the character or below it is never
    // blocked.
    if (top >= me->y) return false;
    // Probes the column at the character's own x, not the line to the object, every 5 pixels: from
    // y 200 to a top of 188 it tests 200, 195 and 190. A hit also cancels the walk and the
    // repeated attack.
    for (int32_t y = me->y; y >= top; y -= 5) {
        if (TileMap::tileTypeAt(me->x, y, TileMap::T_CEILING)) {
            repeatAttack = 0;
            me->moveStep.reset();
            return true;
        }
    }
    return false;
}

void GameScreen::approachObject(const std::shared_ptr<MapObject>& object) {
    if (!object) return;
    const CharacterPtr me = Character::myCharacter();
    if (RewardListPanel::isShown()) return;
    // While letterChallengeMonster is set, only the focused NPC can be approached.
    if (letterChallengeMonster && !sameObject(object, me->focusNpc)) return;
    if (isBlockedAbove(object)) return;
    showRangeMarker(object);
    me->moveStep.reset();
    me->vx = 0;
    me->vy = 0;
    object->stopMoving();
    repeatAttack = 10;
    fireAction(0, 1);
    // updateWalkMarker looks up the object at this position on its next call, so the position and
    // the pending flag must be set together.
    walkMarkerX = object->getX();
    walkMarkerY = object->getY();
    walkMarkerPending = true;
}

std::shared_ptr<MapObject> GameScreen::findObjectAt(int32_t x, int32_t y) {
    const CharacterPtr me = Character::myCharacter();
    std::shared_ptr<MapObject> best;
    int32_t bestSum = 0;
    bool monsterHit = false;
    auto hits = [&](MapObject& o) {
        const int32_t ox = o.getX(), oy = o.getY(), w = o.getWidth(), h = o.getHeight();
        // The object's y is its bottom edge, and the box is widened by 30 on every side. An object
        // at (100, 200) sized 40 by 60 is hit for x from 50 to 150 and y from 110 to 230.
        return x >= ox - w / 2 - 30 && x <= ox + w / 2 + 30 && y >= oy - h - 30 && y <= oy + 30;
    };
    auto consider = [&](const std::shared_ptr<MapObject>& o) {
        const int32_t sum = std::abs(x - o->getX()) + std::abs(y - o->getY());
        // Distance is the sum of both axes. Only a strictly smaller sum replaces the best, so on a
        // tie the earlier kind stays: monsters, then NPCs, items and characters.
        if (!best || sum < bestSum) {
            best = o;
            bestSum = sum;
        }
    };
    for (int32_t i = 0; i < monsters.size(); ++i) {
        const MonsterPtr m = monsters.elementAt(i);
        if (!m || m->isGone() || (m->isPet && m == me->petMonster) || !hits(*m)) continue;
        monsterHit = true;
        consider(m);
    }
    for (int32_t i = 0; i < npcs.size(); ++i) {
        const NpcPtr n = npcs.elementAt(i);
        if (!n || n->isGone() || !hits(*n)) continue;
        // With no monster hit, the first NPC hit wins at once, even if an item or a character is
        // nearer to the point.
        if (!monsterHit) return n;
        consider(n);
    }
    for (int32_t i = 0; i < mapItems.size(); ++i) {
        const MapItemPtr item = mapItems.elementAt(i);
        if (item && !item->isGone() && hits(*item)) consider(item);
    }
    for (int32_t i = 0; i < characters.size(); ++i) {
        const CharacterPtr c = characters.elementAt(i);
        if (c && !c->isGone() && hits(*c)) consider(c);
    }
    return best;
}

namespace {
// In a fight, a tap on a bystander (not fighting, not in any fight mode) walks there.
bool isBystanderTap(const Character& me, const std::shared_ptr<MapObject>& object) {
    // Needs a focused opponent; without one a tap on a character selects as usual.
    if (!me.isInFightMode() || !me.focusCharacter) return false;
    const auto other = std::dynamic_pointer_cast<Character>(object);
    // NPCs are ruled out separately, so one that also passes the Character cast is not walked to
    // as a bystander.
    if (!other || std::dynamic_pointer_cast<Npc>(object)) return false;
    if (other == me.focusCharacter || sameObject(object, me.focusCharacter->petMonster)) return false;
    return other->fightMode != 5 && !other->isInFightMode();
}
}  // namespace

// Returns true only when the tap started an approach; walking and changing the focus both return
// false.
bool GameScreen::tapWorld() {
    const int32_t wx = GameCanvas::pointerX + cameraX;
    const int32_t wy = GameCanvas::pointerY + cameraY;
    const std::shared_ptr<MapObject> object = findObjectAt(wx, wy);
    if (!object) return false;
    const CharacterPtr me = Character::myCharacter();
    if (isBystanderTap(*me, object)) {
        walkTo(wx, wy);
        return false;
    }
    // On mobile the first tap focuses a monster or item and a second tap on the same one
    // approaches it.
    if ((sameObject(object, me->focusMonster) || sameObject(object, me->focusItem)) && Main::isMobile()) {
        approachObject(object);
        return true;
    }
    if (TileMap::mapId == WALK_TO_NPC_MAP && sameObject(object, me->focusNpc)) {
        walkTo(wx, wy);
        return false;
    }
    // The focus stays as it is while a skill, projectile or dart of the own character is still
    // set.
    if (!me->skillPaint && !me->projectile && !me->dart) me->setFocus(object);
    return false;
}

void GameScreen::doubleTapWorld() {
    if (tapBlocked) return;
    // Uses the camera position kept in tapCameraX and tapCameraY, where tapWorld uses the current
    // camera.
    const int32_t wx = tapCameraX + GameCanvas::pointerX;
    const int32_t wy = tapCameraY + GameCanvas::pointerY;
    const CharacterPtr me = Character::myCharacter();
    const std::shared_ptr<MapObject> object = findObjectAt(wx, wy);
    if (object) {
        const auto monster = std::dynamic_pointer_cast<Monster>(object);
        // A monster that may not be attacked falls through to the plain walk at the end, as does
        // the focused NPC on the walk-to map.
        if (!monster || canAttackMonster(monster)) {
            if (isBlockedAbove(object)) return;
            if (letterChallengeMonster && !sameObject(object, me->focusNpc)) return;
            if (isBystanderTap(*me, object)) {
                walkTo(wx, wy);
                return;
            }
            if (!(TileMap::mapId == WALK_TO_NPC_MAP && sameObject(object, me->focusNpc))) {
                approachObject(object);
                return;
            }
        }
    } else {
        if (tapMapPopup(wx, wy) || tapInfoBubble(wx, wy)) return;
        if (Main::isPC) return;
    }
    walkTo(wx, wy);
}

void GameScreen::walkTo(int32_t x, int32_t y) {
    if (joystick && joystick->isActive()) return;
    if (RewardListPanel::isShown()) return;
    const CharacterPtr me = Character::myCharacter();
    const int32_t w = TileMap::pixelWidth;
    // Near an edge the walk goes to the edge itself.
    if (w - 48 < x && x < w) {
        // The target becomes the map's border: on a map 1000 wide, x 960 walks to 1000 and x 30
        // walks to 0. Neither edge case sets the walk marker or looks for ground.
        me->moveStep = std::make_shared<MoveStep>(w, y);
        return;
    }
    if (0 < x && x < 48) {
        me->moveStep = std::make_shared<MoveStep>(0, y);
        return;
    }
    walkMarkerX = x;
    walkMarkerY = y;
    me->hoverTicks = 0;
    // A character who can fly and has mana needs no floor nearby, so the search stays short:
    // offsets 0, 24 and 48 down, then 0 and 24 up. Anyone else gets 1000 pixels more in each
    // direction.
    const int32_t extra = me->canFly && me->mp > 0 ? 0 : 1000;
    // A tap below the character and less than 12 pixels to the side starts no walk.
    if (y > me->y && std::abs(x - me->x) < 12) return;
    bool ground = false;
    for (int32_t offset = 0; offset < extra + 60 && walkMarkerY + offset < TileMap::pixelHeight - 24; offset += 24) {
        if (groundAt(walkMarkerX, walkMarkerY + offset)) {
            // Snaps to the top of the ground tile so that the character ends up standing on it.
            // The upward search below starts from the height left here.
            walkMarkerY = TileMap::tileTop(walkMarkerY + offset);
            ground = true;
            break;
        }
    }
    for (int32_t offset = 0; offset < extra + 40; offset += 24) {
        if (groundAt(walkMarkerX, walkMarkerY - offset)) {
            walkMarkerY = TileMap::tileTop(walkMarkerY - offset);
            ground = true;
            break;
        }
    }
    walkMarkerPending = true;
    if (!ground && walkMarkerY < me->y - 50) me->hoverTicks = 20;
    repeatAttack = 0;
    if (me->caught) me->clearLink();
    me->moveStep = std::make_shared<MoveStep>(walkMarkerX, walkMarkerY);
    me->direction = me->x > walkMarkerX ? -1 : 1;
    // A plain walk drops the command of an earlier approach; otherwise that action would still run
    // on arrival here.
    me->arrivalCommand.reset();
    attackingMonster = false;
}

void GameScreen::pickUpFocusItem() {
    const CharacterPtr me = Character::myCharacter();
    const MapItemPtr item = me->focusItem;
    if (!item) return;
    me->direction = faceToward(me->x, item->x);
    // The reach is 40 pixels sideways, inclusive, but under 40 in height. Farther away, the
    // character walks to the item and tries again on arrival.
    if (std::abs(me->x - item->x) > 40 || std::abs(me->y - item->y) >= 40) {
        me->moveStep = std::make_shared<MoveStep>(item->x, item->y);
        me->arrivalCommand = std::make_shared<Command>("", APPROACH_ACTION);
        clearKeys();
        return;
    }
    clearKeys();
    if (item->itemTemplate && item->itemTemplate->templateId == SPECIAL_ITEM_TEMPLATE) {
        openSpecialItemDialog();
    } else {
        RequestService::getInstance().pickUpItem(item->mapItemId);
    }
}

void GameScreen::showRangeMarker(const std::shared_ptr<MapObject>& target) {
    if (!target || approachEffectCooldown > 0) return;
    // The cooldown starts before the kind of target is known, so a target that gets no marker also
    // holds back the next one. updateWalkMarker counts it down.
    approachEffectCooldown = RANGE_MARKER_COOLDOWN;
    const CharacterPtr me = Character::myCharacter();
    const int32_t gap = std::abs(me->x - target->getX());
    // The limits belong to the nearer class: a gap of 80 gives 1, 81 gives 2, 400 gives 3 and 401
    // gives 4.
    const int32_t distanceClass = gap <= 80 ? 1 : gap <= 200 ? 2 : gap <= 400 ? 3 : 4;
    Log::info("range marker " + std::to_string(distanceClass));
    int32_t marker = 0;
    if (sameObject(target, me->focusMonster) ||
        (sameObject(target, me->focusCharacter) && me->canAttackCharacter(me->focusCharacter))) {
        marker = RANGE_MARKER_TARGET;
    } else if (sameObject(target, me->focusNpc) || sameObject(target, me->focusItem) ||
               sameObject(target, me->focusCharacter)) {
        marker = RANGE_MARKER_OTHER;
    } else {
        return;
    }
    ImageEffect::playAt(marker, target->getX(), target->getY(), distanceClass);
}

void GameScreen::buildCharacterMenu() {
    repeatAttack = 0;
    clearKeys();
    const CharacterPtr me = Character::myCharacter();
    const CharacterPtr focus = me->focusCharacter;
    const SidePanelPtr panel = SidePanel::mainPanel();
    // A command list that already has entries is left alone, so repeated calls do not add the same
    // entries twice.
    if (!focus || focus->charId < 0 || me->charId < 0 || panel->commandList.size() > 0) return;
    // No listener: this screen's perform answers them.
    const auto add = [&panel](const std::string& caption, int32_t action, const ObjectPtr& param) {
        panel->commandList.addElement(std::make_shared<Command>(caption, action, param));
    };
    const auto caption = [](size_t i) { return i < UiText::gameActionCaptions.size() ? UiText::gameActionCaptions[i] : std::string(); };
    // Without a task the value is -1, which fails every task threshold below.
    const int32_t task = me->taskRecord ? me->taskRecord->taskId : -1;
    if (task >= 2) {
        add(UiText::gameActionCaption11112, 11112, focus);
        add(UiText::gameActionCaption11113, 11113, focus);
    }
    if (me->clan && (me->clanRole == 0 || me->clanRole == 1) && focus->clanId == -1) add(caption(4), 110391, nullptr);
    if (!focus->isDead() && task >= 14) add(caption(0), 2003, nullptr);
    if (me->clan && me->clan->id == focus->clanId && focus->actionState != Character::STATE_DEAD && task >= 14) {
        add(caption(1), 2004, nullptr);
    }
    if (!me->classTemplate) return;
    for (const SkillTemplatePtr& skillTemplate : me->classTemplate->skillTemplates) {
        if (!skillTemplate) continue;
        const SkillPtr learned = me->findLearnedSkill(skillTemplate->id);
        // Offers learned type 2 skills with at least one point; the command carries the learned
        // skill, not the template.
        if (learned && learned->skillTemplate && learned->skillTemplate->type == 2 && learned->point > 0) {
            add(skillTemplate->name, 12004, learned);
        }
    }
}

void GameScreen::updateWalkMarker() {
    // Counts down on every call, before the early return, so the cooldown runs out even when no
    // marker is pending.
    if (approachEffectCooldown > 0) approachEffectCooldown -= 1;
    if (!walkMarkerPending) return;
    walkMarkerPending = false;
    const std::shared_ptr<MapObject> there = findObjectAt(walkMarkerX, walkMarkerY);
    const bool focusedNpcOnMap51 =
        TileMap::mapId == 51 && there && there == std::static_pointer_cast<MapObject>(Character::myCharacter()->focusNpc);
    // The effect marks bare ground: an object at the spot suppresses it, except the focused NPC on
    // map 51, which is walked to.
    if (!there || focusedNpcOnMap51) ImageEffect::playAt(134, walkMarkerX, walkMarkerY, 1);
}

bool GameScreen::tapInfoBubble(int32_t, int32_t) {
    // On touch layouts a tap on the bubble of another player's line answers him.
    if (!GameCanvas::isTouch) return false;
    const std::shared_ptr<InfoPanel> second = InfoPanel::getSecond();
    const Info& queue = *second->info;
    if (!queue.current || !queue.current->sender || queue.lines.empty() || queue.messages.isEmpty()) return false;
    // The bubble lies in screen space, relative to the panel's current position, so the pointer is
    // tested directly and the world coordinates passed in are ignored.
    if (!GameCanvas::isPointerIn(second->currentX + queue.boxX, second->currentY + queue.boxY, queue.boxW, queue.boxH)) {
        return false;
    }
    ChatInputBox::getInstance()->restoreChatForm();
    ChatInputBox::getInstance()->open(self(), UiText::privateMessageTitle);
    return true;
}

void GameScreen::openSpecialItemDialog() {
    // The guide speaks with the own class's head; choosing the first entry picks the item up.
    const int32_t head = InfoPanel::getInstance()->classHead(Character::myCharacter()->classIndex);
    // This speaker exists only for the dialog and is not added to the map's NPC list;
    // itemRequestId ties its menu to the special item.
    const NpcPtr speaker = std::make_shared<Npc>(SPECIAL_ITEM_SPEAKER, 0, -100, 100, SPECIAL_ITEM_SPEAKER, head);
    speaker->itemRequestId = SPECIAL_ITEM_TEMPLATE;
    showNpcMenu({UiText::yesCaption, UiText::noCaption}, speaker);
    NpcDialog::createIconBubble(SPECIAL_ITEM_QUESTION, NpcDialog::LONG_TICKS, speaker, SPECIAL_ITEM_ICON);
}

}  // namespace rpg
