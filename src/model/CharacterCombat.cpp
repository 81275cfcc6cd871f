// The own character's focus and fight rules, and what happens to any character that takes
// damage, is hurt or dies; also the small combat operations the game screen and the assist
// features use, and the tick of a caster's hit list.
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "core/Fault.h"
#include "fx/Info.h"
#include "app/GameCanvas.h"
#include "fx/Effect.h"
#include "fx/ImageEffect.h"
#include "screens/Menu.h"
#include "data/TileMap.h"
#include "fx/ImageEffectTemplate.h"
#include "model/Character.h"
#include "model/CharacterEffect.h"
#include "model/CharacterEffectTemplate.h"
#include "model/Item.h"
#include "model/ItemTemplate.h"
#include "model/MapItem.h"
#include "model/Monster.h"
#include "model/Npc.h"
#include "model/Skill.h"
#include "model/SkillHitEffect.h"
#include "model/SkillTemplate.h"
#include "requests/RequestService.h"
#include "screens/GameScreen.h"
#include "text/UiText.h"

namespace rpg {

namespace {

// value - loss, not below 0; a loss from outside never overflows.
int64_t lessBy(int64_t value, int64_t loss) {
    int64_t out = 0;
    // The subtraction overflows only when value and loss differ in sign, so the sign of loss tells
    // which end was passed. A positive loss gives 0 and a negative one gives INT64_MAX. Without
    // overflow, 100 less 150 is -50 and becomes 0, while a negative loss raises the value.
    if (__builtin_sub_overflow(value, loss, &out)) return loss > 0 ? 0 : INT64_MAX;
    return std::max<int64_t>(0, out);
}

constexpr int32_t ITEM_TYPE_POTION = 6;

// Floating-text font kinds of a character's damage and miss texts.
constexpr int32_t FLOAT_FONT_OWN_MISS = 0;
constexpr int32_t FLOAT_FONT_OTHER_MISS = 1;
constexpr int32_t FLOAT_FONT_CRITICAL = 2;
constexpr int32_t FLOAT_FONT_DAMAGE = 6;

// The item type taken from the ground even with a full bag.
constexpr int8_t ROOMLESS_ITEM_TYPE = 9;

}  // namespace

// ---------------------------------------------------------------- focus

void Character::setFocus(const ObjectPtr& object) {
    // A null object, or one of none of the four types below, leaves the present focus as it is.
    if (!object) return;
    if (const MonsterPtr m = std::dynamic_pointer_cast<Monster>(object)) {
        focusMonster = m;
        clearNpcFocus();
        focusCharacter.reset();
        focusItem.reset();
    } else if (const NpcPtr n = std::dynamic_pointer_cast<Npc>(object)) {
        // An NPC is tested first: it is a kind of character.
        focusMonster.reset();
        // The old NPC must be cleared before the new one is stored, or the call would wipe the new
        // focus too.
        clearNpcFocus();
        focusNpc = n;
        focusCharacter.reset();
        focusItem.reset();
    } else if (const CharacterPtr c = std::dynamic_pointer_cast<Character>(object)) {
        focusMonster.reset();
        clearNpcFocus();
        focusCharacter = c;
        focusItem.reset();
    } else if (const MapItemPtr i = std::dynamic_pointer_cast<MapItem>(object)) {
        focusMonster.reset();
        clearNpcFocus();
        focusCharacter.reset();
        focusItem = i;
    }
}

void Character::clearNpcFocus() {
    // For a character other than the own one this does nothing, so its focusNpc stays set.
    if (!isMe || !focusNpc) return;
    const bool menuShown = GameCanvas::menu && GameCanvas::menu->isOpen;
    // An open menu keeps the NPC's dialog alive even though the focus itself goes.
    if (!menuShown) npcDialog.reset();
    focusNpc.reset();
}

void Character::clearFocusExcept(int32_t kind) {
    // The kinds are 0 monster, 1 NPC, 2 character and 3 item. A number outside that range clears
    // nothing, where the tests below would otherwise clear all four.
    if (kind < 0 || kind > 3) return;
    if (kind != 0) focusMonster.reset();
    if (kind != 1) clearNpcFocus();
    if (kind != 2) focusCharacter.reset();
    if (kind != 3) focusItem.reset();
}

void Character::autoFocus() {
    // The previous candidate list is still in place here: while a skill paint, projectile or dart
    // exists, an empty list ends the call and the focus is not touched.
    if ((skillPaint || projectile || dart) && focusCandidates.isEmpty()) return;
    focusCandidates.removeAllElements();
    // The area is in map coordinates, drawn in by 10 at the left, right and top but not at the
    // bottom, with its edges included. With cameraX 100 and a screen width of 320, x from 110 to
    // 410 passes.
    const int32_t left = GameScreen::cameraX + 10;
    const int32_t right = GameScreen::cameraX + GameCanvas::screenWidth - 10;
    const int32_t top = GameScreen::cameraY + 10;
    const int32_t bottom = GameScreen::cameraY + GameScreen::screenHeight;
    const auto inside = [&](int32_t px, int32_t py) { return left <= px && px <= right && top <= py && py <= bottom; };
    for (int32_t i = 0; i < GameScreen::characters.size(); ++i) {
        const CharacterPtr c = GameScreen::characters.elementAt(i);
        if (!c || c->actionState == STATE_HIDDEN || c->notTargetable || !inside(c->x, c->y) || c->charId == -114) {
            continue;
        }
        // The y tested is this character's own, not the candidate's, so on map 129 its own
        // position decides whether other characters are listed.
        if (TileMap::mapId == 129 && y <= 264) continue;
        focusCandidates.addElement(c);
    }
    // In fight mode the list holds characters and attackable monsters. NPCs and items are not
    // collected, so a focus on one is dropped here and cannot serve as the starting point for the
    // step to the next candidate.
    if (isInFightMode()) {
        const std::shared_ptr<GameScreen> screen = GameScreen::instance;
        for (int32_t i = 0; i < GameScreen::monsters.size(); ++i) {
            const MonsterPtr m = GameScreen::monsters.elementAt(i);
            // No area test is made for monsters in this branch; canAttackMonster alone decides.
            if (m && screen && screen->canAttackMonster(m)) focusCandidates.addElement(m);
        }
        clearNpcFocus();
        focusItem.reset();
    } else {
        // Outside fight mode the list runs characters, items, monsters, NPCs, and that order is
        // the order in which repeated calls step through them.
        for (int32_t i = 0; i < GameScreen::mapItems.size(); ++i) {
            const MapObjectPtr item = std::dynamic_pointer_cast<MapObject>(GameScreen::mapItems.elementAt(i));
            if (item && inside(item->getX(), item->getY())) focusCandidates.addElement(item);
        }
        for (int32_t i = 0; i < GameScreen::monsters.size(); ++i) {
            const MonsterPtr m = GameScreen::monsters.elementAt(i);
            if (m && m->monsterState > Monster::DYING && inside(m->x, m->y)) focusCandidates.addElement(m);
        }
        for (int32_t i = 0; i < GameScreen::npcs.size(); ++i) {
            const CharacterPtr n = std::dynamic_pointer_cast<Character>(GameScreen::npcs.elementAt(i));
            if (n && n->actionState != STATE_HIDDEN && inside(n->x, n->y)) focusCandidates.addElement(n);
        }
    }
    // With nothing to choose from, the old focus goes as well, so it can't linger on something
    // that has left the area.
    if (focusCandidates.isEmpty()) {
        focusMonster.reset();
        clearNpcFocus();
        focusCharacter.reset();
        focusItem.reset();
        return;
    }
    // The first focus found, in the order monster, character, NPC, item, marks where the step
    // starts.
    MapObjectPtr current;
    if (focusMonster) current = focusMonster;
    if (!current && focusCharacter) current = focusCharacter;
    if (!current && focusNpc) current = std::dynamic_pointer_cast<MapObject>(ObjectPtr(focusNpc));
    if (!current && focusItem) current = std::dynamic_pointer_cast<MapObject>(ObjectPtr(focusItem));
    const int32_t at = current ? focusCandidates.indexOf(current) : -1;
    // Moves one place on and wraps around. With three candidates, a focus at 0 leads to 1 and one
    // at 2 leads back to 0. A missing focus, or one no longer listed, also starts at 0, which
    // exists because the empty list has returned above.
    const int32_t next = (at < 0 || at + 1 >= focusCandidates.size()) ? 0 : at + 1;
    setFocus(focusCandidates.elementAt(next));
}

void Character::pickNearestItem() {
    // An item already in focus is kept, even if another lies nearer.
    if (focusItem) return;
    MapItemPtr nearest;
    int32_t best = 0;
    const std::shared_ptr<GameScreen> screen = GameScreen::instance;
    // A full bag during the repeat attack takes only the items that need no room.
    const bool onlyRoomless = screen && screen->repeatAttack != 0 && GameScreen::isBagFull();
    for (int32_t i = 0; i < GameScreen::mapItems.size(); ++i) {
        const MapItemPtr item = GameScreen::mapItems.elementAt(i);
        if (!item) continue;
        if (onlyRoomless && (!item->itemTemplate || item->itemTemplate->itemType != ROOMLESS_ITEM_TYPE)) continue;
        const MapObjectPtr placed = std::dynamic_pointer_cast<MapObject>(ObjectPtr(item));
        if (!placed) continue;
        const int32_t dx = std::abs(placed->getX() - x);
        const int32_t dy = std::abs(placed->getY() - y);
        // The reach is a square: 48 on either axis still counts, 49 does not.
        if (dx > 48 || dy > 48) continue;
        // Distance is the larger of the two offsets, so an item at 30 and 40 counts as 40 and
        // beats one at 45 and 0. On a tie the earlier item in the list stays.
        const int32_t d = std::max(dx, dy);
        if (!nearest || d < best) {
            nearest = item;
            best = d;
        }
    }
    // Only the item focus is set; a monster, character or NPC in focus remains beside it.
    if (nearest) focusItem = nearest;
}

// ---------------------------------------------------------------- fight rules

bool Character::isTruceMap() {
    // On these maps the feud clauses of canAttackCharacter don't count; its duel, team and fight
    // mode clauses still do.
    switch (TileMap::mapId) {
        case 1: case 10: case 17: case 22: case 27: case 32: case 38: case 43: case 48: case 72: return true;
        default: return false;
    }
}

bool Character::canAttackCharacter(const CharacterPtr& target) const {
    // The answer depends on the selected skill, so without one no character can be attacked.
    if (!target || !currentSkill || !currentSkill->skillTemplate) return false;
    const SkillTemplate& t = *currentSkill->skillTemplate;
    if (t.isTypeTwo()) return false;
    if (t.isTypeFour() && !target->isDead()) return false;
    const Character& a = *target;
    const bool truce = isTruceMap();
    // One clause is enough. Mode 5 on either side opens the fight, while modes 1, 3 and 4 need
    // both sides in the same mode. A feud counts from either side, but a duel is read from this
    // side only. Teams 1 and 2 may fight, 1 and 1 may not, and team 8 may fight any team but 0.
    // The tests for 0 or more keep a negative partner value from matching a negative charId.
    const bool allowed = (fightMode == 3 && a.fightMode == 3) || fightMode == 5 || a.fightMode == 5 ||
                         (fightMode == 1 && a.fightMode == 1) || (fightMode == 4 && a.fightMode == 4) ||
                         (duelPartner >= 0 && duelPartner == a.charId) ||
                         (feudPartner >= 0 && feudPartner == a.charId && !truce) ||
                         (a.feudPartner >= 0 && a.feudPartner == charId && !truce) || (team == 8 && a.team != 0) ||
                         (team != 0 && a.team == 8) || (team != 0 && a.team != 0 && team != a.team);
    // A type-4 skill asks for a dead target above and a living one here, so it never
    // passes: kept as it is.
    return allowed && !a.isDead();
}

bool Character::hasAttackTarget() const {
    // A focused monster counts without further tests, a character must pass the fight rules, and a
    // focused NPC or item never counts.
    return focusMonster != nullptr || (focusCharacter && canAttackCharacter(focusCharacter));
}

// ---------------------------------------------------------------- damage and death

void Character::takeDamage(int64_t hpLoss, int64_t mpLoss, bool critical, bool forceText) {
    criticalHit = critical;
    forcedText = forceText;
    mp = lessBy(mp, mpLoss);
    hp = lessBy(hp, hpLoss);
    // Mode 4 hides only the text, unless it is forced; HP and MP have already fallen by this
    // point.
    if (forceText || fightMode != 4) {
        // The same font kinds as the server's combat results use for a character.
        if (hpLoss <= 0) {
            // A blow that costs only MP also shows as a miss, since the HP loss alone is tested.
            GameScreen::addFloatingText(UiText::missFloatText, x, y - height, 0, -1,
                                        isMe ? FLOAT_FONT_OWN_MISS : FLOAT_FONT_OTHER_MISS);
        } else {
            GameScreen::addFloatingText("-" + std::to_string(hpLoss), x, y - height, 0, -1,
                                        critical ? FLOAT_FONT_CRITICAL : FLOAT_FONT_DAMAGE);
        }
    }
    if (hpLoss > 0) hurtTicks = 6;
    // lock() gives null when no shared_ptr owns this character, and then the effect is skipped.
    if (const CharacterPtr self = weak_from_this().lock()) ImageEffect::playOnCharacter(80, self, 1);
    // HP reaching 0 does not start the death here; the flag does, whatever HP is left. It is
    // cleared before die() so that one setting causes one death.
    if (diesOnNextHit) {
        diesOnNextHit = false;
        inputBlocked = false;
        die(groundX, groundY);
    }
}

void Character::hurt() {
    // The HUD shows HP and MP afresh every frame.
    if (const CharacterPtr self = weak_from_this().lock()) ImageEffect::playOnCharacter(8, self, 1);
    // Restarts the pose and the shake from their beginning, so a second hit during the first
    // extends them. HP is not changed here.
    hurtTicks = 6;
    shaking = true;
    shakeTicks = 0;
}

bool Character::usePotionItem() {
    for (const ItemPtr& item : bag) {
        if (!item || !item->itemTemplate || item->itemTemplate->itemType != ITEM_TYPE_POTION) continue;
        // The first potion in bag order is asked for and the search ends. The bag is not changed
        // here, so true means that a request was made, not that the potion has been used.
        RequestService::getInstance().useItem(0, 1, 255, item->itemTemplate->templateId);
        return true;
    }
    return false;
}

void Character::say(const std::string& text) {
    // The bubble is created on the first message and reused afterwards.
    if (!bubble) bubble = std::make_shared<Info>();
    bubble->addMessage(text, 0);
}

// ---------------------------------------------------------------- the hit list

void Character::updateHitEffects() {
    for (size_t i = 0; i < hitEffects.size(); ++i) {
        // This copy keeps the entry alive through the calls below, even if its slot is emptied
        // meanwhile.
        const std::shared_ptr<SkillHitEffect> entry = hitEffects[i];
        if (!entry) continue;
        // The hit lands once, on the first pass that finds a target; later passes only advance the
        // frame.
        if (!entry->applied) {
            if (entry->targetCharacter && !entry->targetMonster) {
                const CharacterPtr& t = entry->targetCharacter;
                // A character with a negative charId gets the spark but not the hurt pose.
                if (t->charId >= 0) t->hurt();
                GameScreen::addHitSpark(t->x, t->y - t->height / 2, direction);
                entry->applied = true;
            } else if (entry->targetMonster) {
                entry->targetMonster->hurt();
                entry->targetMonster->lastHitter = weak_from_this().lock();
                // A boss's sprite stands far above its feet: the spark goes at the point the
                // boss gives for targeting.
                const MonsterPtr& m = entry->targetMonster;
                if (Monster::isBoss(m)) {
                    GameScreen::addHitSpark(m->getX(), m->getY(), direction);
                } else {
                    GameScreen::addHitSpark(m->x, m->y - m->height / 2, direction);
                }
                entry->applied = true;
            }
        }
        entry->frame += 1;
        const int32_t frames = entry->effectTemplate ? int32_t(entry->effectTemplate->frames.size()) : 0;
        // Finished slots are emptied, not erased, so the other indexes hold. Counting from frame
        // 0, a template of 3 frames goes on the third call; an entry without a template goes on
        // its first.
        if (entry->frame >= frames && i < hitEffects.size()) hitEffects[i].reset();
    }
    // The two hit flashes advance on even ticks; one that has shown its last frame goes.
    if ((GameCanvas::tickCount & 1) == 0) {
        // Pointers to the members are walked so that reset() empties the member itself and not a
        // copy.
        for (EffectPtr* flash : {&hitFlashEffect1, &hitFlashEffect2}) {
            if (!*flash) continue;
            if ((*flash)->passEnded) {
                flash->reset();
            } else {
                (*flash)->update();
            }
        }
    }
}

// ---------------------------------------------------------------- timed effects

void Character::applyTimedEffects() {
    for (int32_t i = 0; i < timedEffects.size(); ++i) {
        const CharacterEffectPtr effect = timedEffects.elementAt(i);
        // An effect without a template has no kind to act on and is passed over.
        if (!effect || !effect->effectTemplate) continue;
        switch (effect->effectTemplate->kind) {
            case 0:
            case 12: mp += effect->value; break;
            case 4:
            case 17: hp += effect->value; break;
            // Takes 3 percent of maximum HP, rounded down, and leaves at least 1. With a maximum
            // of 250 the loss is 750 / 100 = 7, so 20 becomes 13 and 5 becomes 1.
            case 13: hp = std::max<int64_t>(1, hp - maxHp * 3 / 100); break;
            default: break;
        }
    }
}

}  // namespace rpg
