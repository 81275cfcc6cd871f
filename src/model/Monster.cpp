/*
 * Runs the monsters of the map: a per-tick state machine, their painting, and a cache of sprites
 * shared by template. update dispatches on monsterState; stateTicks, stateStep and stateMode mean
 * something different from state to state, so a state change has to leave them fit for the new
 * one. An attack starts in attackCharacter or attackMonster, lands through landBlow and normally
 * ends in STAND. A hit goes from hurt through updateHurt, either back to standing or moving, or on
 * to updateFall, which ends in DEAD.
 */
#include "fx/SoundManager.h"
#include "fx/Effect.h"
#include "fx/EffectList.h"
#include "fx/ImageEffect.h"
#include "model/Monster.h"

#include <algorithm>
#include <cstdlib>
#include <exception>

#include "store/DataReader.h"
#include "app/GameCanvas.h"
#include "assist/AssistFeatures.h"
#include "assist/AutoTrainCommands.h"
#include "core/IntOps.h"
#include "core/StaticReset.h"
#include "data/TileMap.h"
#include "fx/EffectData.h"
#include "fx/SmallImageStore.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/Image.h"
#include "screens/MapBackground.h"
#include "model/BossMonster70.h"
#include "model/BossMonster71.h"
#include "model/BossMonster72.h"
#include "model/Character.h"
#include "model/DartEffect.h"
#include "model/GroundShadow.h"
#include "model/LargeSpriteMonster.h"
#include "model/ModelAssets.h"
#include "model/MonsterTemplate.h"
#include "net/Log.h"
#include "requests/RequestService.h"
#include "app/ResourceLoader.h"
#include "screens/GameScreen.h"

namespace rpg {

std::vector<std::shared_ptr<MonsterTemplate>> Monster::monsterTemplates;
// Template ids as decimal text, in the order their sprites were loaded; loadTemplateSprite gives
// sprites up from the front and appends at the end.
ObjectVector<std::shared_ptr<std::string>> Monster::recentSpriteTemplates;
ImagePtr Monster::arrowImage;
std::vector<std::pair<std::string, std::vector<std::vector<int32_t>>>> Monster::frameTableMap;

namespace {

StaticReset monsterReset(StartupRank::Model, &Monster::resetStatics);

using Frames = std::vector<int32_t>;

const Frames STAND_ROW = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1};
const Frames SPECIAL_ROW = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2};
const Frames SPECIAL_ATTACK = {3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5};

int32_t tick() { return GameCanvas::tickCount; }

// The list's element at tickCount modulo its length; 0 for an empty list.
int32_t byTick(const Frames& list) {
    if (list.empty()) return 0;
    return list[size_t(tick() % int32_t(list.size()))];
}

// The result is truncated: 250 of 1000 gives 25, but 1 of 1000 gives 0, so a living monster can
// show 0 percent.
int32_t percentOf(int64_t hp, int64_t maxHp) {
    if (maxHp == 0) return 0;
    // hp x 100 in 64 bits; outside values only wrap, as the counts they come from.
    const int64_t scaled = int64_t(uint64_t(hp) * 100u);
    if (maxHp == -1 && scaled == INT64_MIN) return 0;
    return int32_t(scaled / maxHp);
}

}  // namespace

void Monster::resetStatics() {
    monsterTemplates.clear();
    recentSpriteTemplates = ObjectVector<std::shared_ptr<std::string>>();
    arrowImage.reset();
    frameTableMap.clear();
}

const ImagePtr& Monster::loadArrowImage() {
    if (!arrowImage) arrowImage = Image::loadImage(ModelAssets::MONSTER_ARROW_IMAGE);
    return arrowImage;
}

Monster::Monster() {
    // The class's own image comes with its first monster.
    loadArrowImage();
    standFrames = STAND_ROW;
    moveFrames = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 2, 2, 2};
    smallMoveFrames = {1, 1, 2, 2, 3, 3, 2};
    attackFrames = {4, 5, 6};
    rangedAttackFrames = {7, 8, 9};
    hurtFrames = {0};
}

Monster::Monster(int32_t monsterId, bool ignoredA, bool rooted, bool ignoredB, bool frozen, bool stationary,
                 int8_t templateId, int8_t variant, int64_t hp, int8_t /*ignoredC*/, int64_t maxHp, int16_t x,
                 int16_t y, int8_t monsterState, int8_t eliteLevel)
    : Monster() {
    this->variant = variant;
    this->monsterId = monsterId;
    ignoredFlagA = ignoredA;
    this->rooted = rooted;
    ignoredFlagB = ignoredB;
    this->frozen = frozen;
    this->stationary = stationary;
    this->templateId = templateId;
    this->hp = hp;
    this->x = homeX = shadowX = x;
    this->y = homeY = shadowY = y;
    this->monsterState = monsterState;
    if (templateId != TEMPLATE_BOSS_SHEETS) {
        // Room is made before loading. The monster cannot be in GameScreen::monsters during its
        // own constructor, so usedOnMap would not protect a sprite loaded first, and
        // dropAllSprites could take it away again.
        dropAllSprites();
        loadSprite();
    }
    this->maxHp = maxHp;
    this->eliteLevel = eliteLevel;
    updateHpBar();
    fallDone = false;
    shownHpPercent = percentOf(hp, maxHp);
    pickFrameRow();
}

// Fills the built-in lists; applyServerTables may replace them later. nextFrame takes one entry
// per call, so repeated numbers hold a picture: four 1s show it for four ticks. The special
// template is tested first because the id ranges below would claim it too.
void Monster::pickFrameRow() {
    if (templateId == TEMPLATE_SPECIAL_ROW) {
        standFrames = moveFrames = smallMoveFrames = SPECIAL_ROW;
        attackFrames = rangedAttackFrames = SPECIAL_ATTACK;
    } else if (templateId < FIRST_LARGE_ROW_TEMPLATE) {
        standFrames = STAND_ROW;
        if (inSecondGroup()) {
            moveFrames = {2, 2, 3, 3, 2, 2, 4, 4, 2, 2, 3, 3, 2, 2, 4, 4};
            smallMoveFrames = {2, 2, 3, 3, 2, 2, 4, 4};
            attackFrames = {5, 6, 7, 8, 9, 10, 11, 12};
            rangedAttackFrames = {5, 12, 13, 14};
        } else {
            moveFrames = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 2, 2, 2};
            smallMoveFrames = {1, 1, 2, 2, 3, 3, 2};
            attackFrames = {4, 5, 6};
            rangedAttackFrames = {7, 8, 9};
        }
    } else {
        standFrames = STAND_ROW;
        moveFrames = {1, 1, 1, 1, 2, 2, 2, 2, 1, 1, 1, 1, 3, 3, 3, 3};
        smallMoveFrames = {1, 1, 2, 2, 1, 1, 3, 3};
        attackFrames = {4, 4, 4, 5, 5, 5, 6, 6, 6, 6, 6};
        rangedAttackFrames = {7, 7, 7, 8, 8, 8, 9, 9, 9, 9, 9};
    }
}

bool Monster::inSecondGroup() const {
    return (templateId >= 58 && templateId <= 65) || templateId == 67 || templateId == 68;
}

int32_t Monster::dyingFrame() const {
    if (hasServerTables()) return byTick(hurtFrames);
    if (templateId == TEMPLATE_SPECIAL_ROW) return byTick(attackFrames);
    return hurtFrameOfGroup();
}

std::shared_ptr<MonsterTemplate> Monster::templ() const {
    if (templateId < 0 || templateId >= int32_t(monsterTemplates.size())) return nullptr;
    return monsterTemplates[size_t(templateId)];
}

// True also while the sprite data is still on its way, since loadTemplateSprite installs an empty
// sprite object at once; paint asks for the image as well.
bool Monster::isActive() const {
    const auto t = templ();
    return t && t->sprite && monsterState != DEAD;
}

bool Monster::hasServerTables() const {
    const auto t = templ();
    return t && t->sprite && t->sprite->kind == 2;
}

void Monster::setImageMode(int32_t id) {
    imageId = int16_t(id);
    imageMode = true;
}

void Monster::stopMoving() {
    if (monsterState != MOVE) return;
    standDelay = 50;
    monsterState = STAND;
    stateTicks = stateStep = stateMode = 0;
}

bool Monster::isBoss(const MonsterPtr& monster) {
    return std::dynamic_pointer_cast<BossMonster70>(monster) || std::dynamic_pointer_cast<BossMonster71>(monster) ||
           std::dynamic_pointer_cast<BossMonster72>(monster) || std::dynamic_pointer_cast<LargeSpriteMonster>(monster);
}

namespace {

template <class Boss>
std::shared_ptr<Boss> firstOfKind() {
    for (int32_t i = 0; i < GameScreen::monsters.size(); ++i) {
        if (auto boss = std::dynamic_pointer_cast<Boss>(GameScreen::monsters.elementAt(i))) return boss;
    }
    return nullptr;
}

}  // namespace

BossMonster70Ptr Monster::findBossMonster70() { return firstOfKind<BossMonster70>(); }
BossMonster71Ptr Monster::findBossMonster71() { return firstOfKind<BossMonster71>(); }
BossMonster72Ptr Monster::findBossMonster72() { return firstOfKind<BossMonster72>(); }

// The index is a position in the monster list, not a monster id; a monster of another class at
// that place gives null.
LargeSpriteMonsterPtr Monster::largeMonsterAt(int8_t index) {
    return std::dynamic_pointer_cast<LargeSpriteMonster>(GameScreen::monsters.elementAt(index));
}

// ---- HP bar ----

void Monster::updateHpBar() {
    hpPercent = percentOf(hp, maxHp);
    hpTrailStep = 0;
    // At full health the shown value jumps along, so no trail is drawn. Below that it keeps its
    // old value, and paintHpBar lets it sink to the new one: after a drop from 80 to 50 percent,
    // the 30 between them show as the white trail.
    if (hpPercent >= 100) {
        shownHpPercent = hpPercent;
        hpBarImage = GameScreen::imgMonsterHpHigh;
    } else if (hpPercent < 30) {
        hpBarImage = GameScreen::imgMonsterHpLow;
    } else if (hpPercent < 60) {
        hpBarImage = GameScreen::imgMonsterHpMiddle;
    } else {
        hpBarImage = GameScreen::imgMonsterHpHigh;
    }
}

// ---- sprite cache ----

namespace {

bool usedOnMap(int32_t templateId) {
    for (const MonsterPtr& m : GameScreen::monsters) {
        if (m && m->templateId == templateId) return true;
    }
    return false;
}

void forgetRecent(const std::string& id) {
    // Backwards, because a removal shifts the entries behind it.
    for (int32_t i = Monster::recentSpriteTemplates.size() - 1; i >= 0; --i) {
        const auto entry = Monster::recentSpriteTemplates.elementAt(i);
        if (entry && *entry == id) Monster::recentSpriteTemplates.removeElementAt(i);
    }
}

}  // namespace

void Monster::dropAllSprites() {
    int32_t held = 0;
    for (const auto& t : monsterTemplates) {
        if (t && t->sprite) ++held;
    }
    if (held < SPRITES_BEFORE_DROP) return;
    // A monster already on the map is never left without its sprite: it would stay
    // invisible until the map changes, as nothing loads a sprite for it again.
    for (size_t i = 0; i < monsterTemplates.size(); ++i) {
        const auto& t = monsterTemplates[i];
        if (!t || !t->sprite || usedOnMap(int32_t(i))) continue;
        t->sprite.reset();
        // Keeps the recent list in step with the sprites held; a stale entry would go on counting
        // towards RECENT_SPRITES_MAX.
        forgetRecent(std::to_string(i));
    }
}

// Returns the template's shared sprite, loading it from the packaged data or else asking the
// server for it. Null comes back only for an id without a template; a sprite just requested is
// returned while its data is still to come.
std::shared_ptr<EffectData> Monster::loadTemplateSprite(int32_t id) {
    if (id < 0 || id >= int32_t(monsterTemplates.size()) || !monsterTemplates[size_t(id)]) return nullptr;
    const auto t = monsterTemplates[size_t(id)];
    // A cached sprite does not move up in the recent list, so that list is ordered by loading and
    // not by last use.
    if (t->sprite) return t->sprite;
    // Installed before the data is there, so the next monster of this template finds it and sends
    // no second request.
    t->sprite = std::make_shared<EffectData>();
    if (const auto reader = ResourceLoader::open(ModelAssets::monsterSpriteDataName(id))) {
        ByteArray bytes(size_t(std::max(0, reader->available())), 0);
        reader->readFully(bytes);
        t->sprite->readSpriteBytes(bytes);
        t->sprite->image = Image::loadImage(ModelAssets::monsterSpriteImageName(id));
    } else {
        RequestService::getInstance().requestMonsterTemplate(id);
    }
    const std::string name = std::to_string(id);
    forgetRecent(name);
    // At most one entry goes per load. If every listed template is in use nothing goes, and the
    // list grows past its limit. The new id is added after this, so it cannot be the one given up.
    if (recentSpriteTemplates.size() >= RECENT_SPRITES_MAX) {
        // The oldest template that no monster on the map shows gives its sprite up.
        for (int32_t i = 0; i < recentSpriteTemplates.size(); ++i) {
            const auto entry = recentSpriteTemplates.elementAt(i);
            int32_t old = -1;
            if (entry) {
                char* end = nullptr;
                const long v = std::strtol(entry->c_str(), &end, 10);
                if (end && *end == '\0' && v >= 0 && v < long(monsterTemplates.size())) old = int32_t(v);
            }
            if (old >= 0 && usedOnMap(old)) continue;
            if (old >= 0 && monsterTemplates[size_t(old)]) monsterTemplates[size_t(old)]->sprite.reset();
            recentSpriteTemplates.removeElementAt(i);
            break;
        }
    }
    recentSpriteTemplates.addElement(std::make_shared<std::string>(name));
    return t->sprite;
}

void Monster::loadSprite() {
    if (const auto sprite = loadTemplateSprite(templateId)) {
        // Copied once: data that reaches the sprite later does not change these two here.
        width = sprite->width;
        height = sprite->height;
    }
}

void Monster::applyServerTables() {
    // Tried on each update until it succeeds, because the sprite's kind and the lists can arrive
    // after the monster. An entry with fewer than six lists is passed over and looked at again on
    // the next tick.
    if (!serverTablesPending || !hasServerTables()) return;
    const std::string key = std::to_string(templateId);
    for (const auto& [name, lists] : frameTableMap) {
        if (name != key || lists.size() < 6) continue;
        serverFrameTables = lists;
        standFrames = lists[0];
        moveFrames = lists[1];
        smallMoveFrames = lists[2];
        attackFrames = lists[3];
        rangedAttackFrames = lists[4];
        hurtFrames = lists[5];
        serverTablesPending = false;
        return;
    }
}

// ---- per tick ----

bool Monster::isGround(int32_t px, int32_t py) { return TileMap::tileTypeAt(px, py, TileMap::T_GROUND); }

// After the last entry framePos equals the list's length and wraps only on the next call;
// updateAttack reads that value as the end of the animation. A position left over from a longer
// list restarts at 0.
void Monster::nextFrame(const Frames& list) {
    if (list.empty()) return;
    if (framePos >= int32_t(list.size()) || framePos < 0) framePos = 0;
    frame = list[size_t(framePos)];
    framePos += 1;
}

void Monster::showEliteAura() {
    // Each aura follows the monster for one pass.
    static constexpr int32_t AURA_EFFECTS[] = {114, 132, 131};
    static constexpr int32_t AURA_EVERY[] = {25, 4, 7};
    // The range test comes first, as eliteAura indexes both arrays. Aura 0 plays effect 114 on
    // each 25th tick, aura 1 effect 132 on each fourth and aura 2 effect 131 on each seventh.
    if (eliteAura < 0 || eliteAura > 2 || GameCanvas::tickCount % AURA_EVERY[eliteAura] != 0) return;
    // The effect holds the monster weakly: it needs the list's own reference.
    for (int32_t i = 0; i < GameScreen::monsters.size(); ++i) {
        const MonsterPtr m = GameScreen::monsters.elementAt(i);
        if (m.get() == this) {
            ImageEffect::playOnMonster(AURA_EFFECTS[eliteAura], m, 1);
            return;
        }
    }
}

void Monster::update() {
    AutoTrainCommands::clearEliteDeathCount(*this);
    if (heldByEffect) return;
    applyServerTables();
    if (status40 && GameCanvas::tickCount % 5 == 0) ImageEffect::playAt(113, x, y, 1);
    if (status41 && GameCanvas::tickCount % 10 == 0) EffectList::add(std::make_shared<Effect>(41, x, y, 3, 1, 1));
    // The period spreads the volleys by id: monster 10 gets its turn every 35 ticks. The divisor
    // is odd, so it does not become zero even for a negative id.
    if (!GameCanvas::lowGraphics && monsterState >= STAND && imod(GameCanvas::tickCount, 2 * monsterId + 15) == 0) {
        throwVolley();
    }
    if (statusEffectId != 0 && GameCanvas::tickCount % 5 == 0) {
        EffectList::add(std::make_shared<Effect>(statusEffectId, x, y + 24, 3, 5, 1));
    }
    if (!isActive()) return;
    if (hasShadow) updateShadow();
    // An attack cut short, by startDying for instance, still delivers its hit here, directly and
    // without a dart. landBlow clears the flag in the normal course, so a hit does not count
    // twice.
    if (monsterState != ATTACK && hitPending) {
        if (targetCharacter) {
            targetCharacter->takeDamage(hpDamage, mpDamage, false, true);
        } else if (targetMonster) {
            targetMonster->hurt();
        }
        hitPending = false;
    }
    if (eliteLevel > 0) showEliteAura();
    switch (monsterState) {
        case DYING:
            updateFall();
            break;
        case STAND:
            if (!held()) {
                hurtTicks = 0;
                updateStand();
            }
            break;
        case ATTACK:
            if (!held()) updateAttack();
            break;
        case PAUSE:
            if (!held()) {
                hurtTicks = 0;
                stateTicks += 1;
                // Monster 7 rests 42 ticks and leaves on the 43rd, lifted 2 pixels off the tile
                // top that updateMove had set it on.
                if (stateTicks > monsterId % 5 + 40) {
                    y -= 2;
                    monsterState = MOVE;
                    stateTicks = 0;
                }
            }
            break;
        case MOVE:
            if (!held()) {
                hurtTicks = 0;
                updateMove();
            }
            break;
        case DROP_IN:
            updateDropIn();
            break;
        case HURT:
            updateHurt();
            break;
        default:
            break;
    }
}

void Monster::updateDropIn() {
    hurtTicks = 0;
    stateTicks += 1;
    // The speed grows by 1 each tick, so ten ticks cover 55 pixels; homeY is the floor.
    y += stateTicks;
    if (y >= homeY) {
        y = homeY;
        monsterState = MOVE;
        stateTicks = 0;
    }
}

void Monster::updateStand() {
    nextFrame(standFrames);
    const auto t = templ();
    const int32_t kind = t ? t->moveKind : -1;
    int32_t limit = -1;
    if (kind >= 0 && kind <= 3) limit = monsterId % 10 + 10;
    // Monster 7 waits 17 ticks with kinds 0 to 3 but 1 tick with kinds 4 and 5, and longer while a
    // target is within 80 pixels. Another kind, or no template, keeps -1 and does not leave STAND
    // here.
    if (kind == 4 || kind == 5) limit = monsterId % 3;
    if (limit >= 0) {
        stateTicks += 1;
        if (stateTicks > limit) {
            const bool characterFar = !targetCharacter || std::abs(targetCharacter->x - x) > 80;
            const bool monsterFar = !targetMonster || std::abs(targetMonster->x - x) > 80;
            if (characterFar && monsterFar) monsterState = MOVE;
        }
    }
    const int32_t every = stateTicks % 20 + 10;
    if (every != 0 && tick() % every == 0) {
        if (targetCharacter) face(targetCharacter->x);
        else if (targetMonster) face(targetMonster->x);
    }
    if (standDelay > 0) {
        standDelay -= 1;
        monsterState = STAND;
    }
}

void Monster::updateMove() {
    // Death found on the way throws the body harder than updateHurt does: 5 up and 8 sideways a
    // tick against 3 and 2.
    if (killed) {
        monsterState = DYING;
        stateMode = 0;
        stateTicks = -5;
        stateStep = lastHitter ? lastHitter->direction * 8 : 0;
    }
    // Serves the log line in the catch: it tells which movement branch failed.
    int32_t step = 1;
    try {
        if (frozen) return;
        if (rooted || stationary) {
            nextFrame(standFrames);
            return;
        }
        const auto t = templ();
        if (!t) return;
        const int32_t kind = t->moveKind;
        const int32_t speed = t->speed;
        if (kind == 0) {
            step = 2;
            frame = templateId == TEMPLATE_SPECIAL_ROW ? byTick(standFrames) : 0;
        } else if (kind >= 1 && kind <= 3) {
            step = 3;
            const bool even = tick() % 2 == 0;
            int32_t move = 0;
            // Half steps come from alternating ticks: speed 1 moves one pixel on even ticks, speed
            // 2 moves 2 pixels and then 1. Above that, odd ids go one pixel faster.
            if (speed == 1) {
                if (!even) return;
                move = 1;
            } else if (speed > 2) {
                move = speed + monsterId % 2;
            } else {
                move = even ? speed : speed - 1;
            }
            x += direction * move;
            // The turn comes after passing the edge, so the monster may stand one step outside its
            // range.
            if (x > homeX + t->range) direction = -1;
            else if (x < homeX - t->range) direction = 1;
            const CharacterPtr own = Character::myCharacter();
            if (own && std::abs(own->x - x) < 40 && std::abs(x - homeX) <= t->range) {
                face(own->x);
                // Nearer than 20 pixels it backs off by 10; in either case it then stands for a
                // delay of 20 ticks.
                if (std::abs(own->x - x) < 20) x -= direction * 10;
                monsterState = STAND;
                standDelay = 20;
            }
            if (width > 30) nextFrame(moveFrames);
            else nextFrame(smallMoveFrames);
        } else if (kind == 4 || kind == 5) {
            step = kind;
            const int32_t move = (kind == 5 ? int32_t(uint8_t(t->speed)) : speed) + monsterId % 2;
            x += direction * move;
            if (tick() % 10 > 2) {
                y += verticalDirection * (kind == 5 ? move + (tick() + monsterId) % 2 : move);
            }
            // The range edges turn the monster and let it stand a while.
            if (x > homeX + t->range || x < homeX - t->range) {
                direction = x > homeX + t->range ? -1 : 1;
                monsterState = STAND;
                stateTicks = 0;
                standDelay = tick() % 20 + 20;
            }
            // The upper limit shifts with the tick between 20 and 29 pixels above home, while the
            // lower one is fixed at 24 below.
            if (y > homeY + 24) verticalDirection = -1;
            else if (y < homeY - tick() % 10 - 20) verticalDirection = 1;
            if (kind == 4) {
                nextFrame(moveFrames);
            } else if (isGround(x, y)) {
                // Touching ground sends the monster up again on six of ten ticks; on the other
                // four it settles on the tile top and rests in PAUSE.
                if (tick() % 10 < 6) {
                    verticalDirection = -1;
                } else {
                    y = TileMap::tileTop(y);
                    stateTicks = 0;
                    verticalDirection = -1;
                    monsterState = PAUSE;
                }
            }
        }
    } catch (const std::exception&) {
        Log::info(MOVE_FAILED_TEXT + std::to_string(step));
    }
}

void Monster::attackCharacter(const CharacterPtr& c) {
    if (!c) return;
    // Marks the hit as owed until landBlow or update delivers it. hpDamage and mpDamage are read
    // at that point and not set here.
    hitPending = true;
    targetMonster.reset();
    targetCharacter = c;
    stateStep = framePos = stateTicks = 0;
    monsterState = ATTACK;
    face(c->x);
    // For a monster 30 wide and 40 high, a target 50 to the side and 70 away in height is close,
    // which gives mode 0, a melee blow. Otherwise mode 1 throws a dart.
    const bool close = std::abs(c->x - x) < 2 * width && std::abs(c->y - y) < 2 * height;
    stateMode = close ? 0 : 1;
}

void Monster::attackMonster(const MonsterPtr& m) {
    if (!m) return;
    hitPending = true;
    targetMonster = m;
    targetCharacter.reset();
    stateStep = framePos = stateTicks = 0;
    monsterState = ATTACK;
    const bool close = std::abs(m->x - x) < 2 * width && std::abs(m->y - y) < 2 * height;
    // Steps next to the target, on the side it came from: at 100 with width 30 and the target at
    // 150 it lands at 120. face has to come after this, as the move changes x.
    if (close) x = x < m->x ? m->x - width : m->x + width;
    face(m->x);
    stateMode = close ? 0 : 1;
}

// Darts at every character in its rising charge (class 0, frame 32): they do no damage.
void Monster::throwVolley() {
    const auto throwAt = [this](const CharacterPtr& c) {
        if (!c || !c->chargingRise || c->frameIndex != 32 || c->classIndex != 0) return;
        // The dart is aimed at a character object made for this one spot, so later moves of the
        // real character do not change its aim.
        auto stand = std::make_shared<Character>();
        stand->x = c->x;
        stand->y = c->y - c->height;
        DartEffect::launchDartEffect(x + direction * width, y, isLarge || eliteLevel > 0, DartEffect::MP_LOSS_EFFECT_ONLY,
                                     DartEffect::MP_LOSS_EFFECT_ONLY, stand, VOLLEY_DART);
    };
    for (int32_t i = 0; i < GameScreen::characters.size(); ++i) throwAt(GameScreen::characters.elementRef(i));
    throwAt(Character::myCharacter());
}

void Monster::landBlow() {
    // Tells updateAttack that the blow is out, so it lands once per attack.
    stateTicks = 1;
    if (stateMode == 1) {
        CharacterPtr target = targetCharacter;
        if (!target && targetMonster) {
            // A monster is aimed at through a stand-in at its place.
            target = std::make_shared<Character>();
            target->charId = -100;
            target->x = targetMonster->x;
            target->y = targetMonster->y;
        }
        const auto t = templ();
        DartEffect::launchDartEffect(x + direction * width, y, isLarge || eliteLevel > 0, hpDamage, mpDamage, target,
                                     t ? t->dartKind : 0);
    } else if (targetCharacter) {
        targetCharacter->takeDamage(hpDamage, mpDamage, false, true);
    } else if (targetMonster) {
        targetMonster->hurt();
    }
    hitPending = false;
}

// With three attack frames the blow lands on the third tick and STAND follows on the fourth. After
// a blow landed early, the rest of the frames still play before STAND. An empty list lands the
// blow on the first tick and stands on the next.
void Monster::updateAttack() {
    const Frames& list = stateMode == 1 ? rangedAttackFrames : attackFrames;
    const int32_t length = int32_t(list.size());
    if (framePos < length) {
        nextFrame(list);
        // A melee blow on screen sounds on even ticks.
        if (stateMode != 1 && GameCanvas::tickCount % 2 == 0 && x >= GameScreen::cameraX &&
            x <= GameScreen::cameraX + GameScreen::screenWidth) {
            SoundManager::getInstance()->playStep(false);
        }
    }
    if (stateTicks == 1 && framePos == length) {
        stateStep = framePos = 0;
        monsterState = STAND;
        stateTicks = 0;
        return;
    }
    if (stateTicks == 0) {
        const bool haveTarget = targetCharacter || targetMonster;
        const int32_t tx = targetCharacter ? targetCharacter->x : targetMonster ? targetMonster->x : x;
        const int32_t ty = targetCharacter ? targetCharacter->y : targetMonster ? targetMonster->y : y;
        const auto t = templ();
        const int32_t range = t ? t->range : 0;
        bool early = false;
        if (templateId < FIRST_LARGE_ROW_TEMPLATE || templateId == TEMPLATE_SPECIAL_ROW) {
            // Outside its range around home, the monster strikes on the first tick instead of
            // waiting for the frames.
            early = x < homeX - range || x > homeX + range;
        }
        // Flying kinds close a twentieth of the height gap per tick: 60 pixels give 3, fewer than
        // 20 give none.
        if (t && (t->moveKind == 4 || t->moveKind == 5) && !rooted && haveTarget) y += (ty - y) / 20;
        stateStep += 1;
        if (stateStep >= length || early) landBlow();
        if (haveTarget) face(tx);
    }
    const CharacterPtr own = Character::myCharacter();
    if (framePos == 5 && targetCharacter && targetCharacter == own &&
        ((templateId == SHAKE_RANGED_TEMPLATE && stateMode == 1) || templateId == SHAKE_TEMPLATE)) {
        GameScreen::shakeTicks = 2;
    }
}

void Monster::hurt() {
    // hp is left alone here. A monster in the middle of an attack is not interrupted, and a second
    // hit does not restart the four ticks.
    if (hp <= 0 || monsterState == ATTACK || monsterState == HURT) return;
    hurtTicks = 4;
    monsterState = HURT;
    const auto t = templ();
    if (t && t->moveKind != 0 && std::abs(x - homeX) <= 30) x -= direction * 10;
}

void Monster::updateHurt() {
    const bool serverLists = hasServerTables();
    if (!hitPending && tick() % 4 == 0) {
        if (serverLists) frame = byTick(hurtFrames);
        else if (templateId == TEMPLATE_SPECIAL_ROW) frame = byTick(attackFrames);
        else if (inSecondGroup()) frame = frame == 1 ? 15 : 1;
        else frame = frame == 10 ? 11 : 10;
    }
    hurtTicks -= 1;
    const bool ownRule = !serverLists && templateId != TEMPLATE_SPECIAL_ROW;
    // Without server lists, and outside the special template, the state outlasts hurtTicks until
    // the picture is the group's own hurt frame, so it does not end on the other one.
    if (hurtTicks > 0 || (ownRule && frame != hurtFrameOfGroup())) {
        const auto t = templ();
        if (t && t->moveKind != 0 && lastHitter && x > homeX - t->range && x < homeX + t->range) {
            x += lastHitter->direction * 2;
        }
        return;
    }
    const auto fall = [this](int32_t step) {
        monsterState = DYING;
        stateTicks = -3;
        stateStep = step;
        stateMode = 0;
    };
    if (lastHitter) {
        if (killed || hp == 0) {
            fall(lastHitter->direction * 2);
        } else {
            direction = -lastHitter->direction;
            monsterState = std::abs(lastHitter->x - x) <= 23 ? STAND : MOVE;
            stateStep = stateMode = stateTicks = hurtTicks = 0;
        }
        lastHitter.reset();
    } else if (hp == 0) {
        fall(0);
    } else {
        // A killed monster that still has hp and no known hitter passes through here, and
        // updateMove then starts its fall.
        monsterState = MOVE;
        stateStep = stateMode = stateTicks = hurtTicks = 0;
    }
}

void Monster::startDying() {
    AutoTrainCommands::countMonsterDeath(*this);
    hp = 0;
    killed = true;
    monsterState = DYING;
    stateMode = 0;
    stateTicks = -3;
    stateStep = -direction;
}

void Monster::updateFall() {
    rooted = frozen = stationary = ignoredFlagA = ignoredFlagB = false;
    // stateTicks is the vertical speed and stateStep the sideways one, which shrinks by 1 on even
    // ticks but stops at 1: from 8 that takes seven even ticks.
    y += stateTicks;
    if (tick() % 2 == 0 && std::abs(stateStep) > 1) stateStep += stateStep > 0 ? -1 : 1;
    x += stateStep;
    frame = dyingFrame();
    // Set by the countdown below, so the end comes one tick after the count reaches zero.
    if (fallDone) {
        fallDone = false;
        // A pet leaves the list, together with other entries of its id; another monster stays
        // there as DEAD with its template's hp.
        if (isPet) {
            const int32_t id = monsterId;
            for (int32_t i = GameScreen::monsters.size() - 1; i >= 0; --i) {
                const MonsterPtr m = GameScreen::monsters.elementAt(i);
                if (m && (m.get() == this || m->monsterId == id)) GameScreen::monsters.removeElementAt(i);
            }
        }
        stateTicks = stateStep = 0;
        x = y = 0;
        monsterState = DEAD;
        hurtTicks = 0;
        const auto t = templ();
        hp = t ? t->hp : 0;
        return;
    }
    if (isGround(x, y)) {
        // Falling at 3 the body bounces up at 3; at 5 or more it bounces at 4. The first contact
        // starts a countdown of 15 ticks, during which paint makes the body flicker; until then
        // the fall goes on.
        stateTicks = stateTicks < 5 ? -stateTicks : -4;
        if (stateMode == 0) {
            stateMode = 15;
            return;
        }
    } else {
        stateTicks += 1;
    }
    if (stateMode > 0) {
        stateMode -= 1;
        if (stateMode == 0) fallDone = true;
    }
}

void Monster::updateShadow() {
    shadowX = x;
    if (shadowY <= 0 || isGround(x, shadowY)) return;
    if (TileMap::tileTypeAtPixel(shadowX, shadowY) != 0) {
        shadowX = x;
        shadowY = y;
        shadowSearching = false;
    } else {
        shadowSearching = true;
    }
    // Looks down at most 240 pixels a tick and, over empty tiles, goes on from there next time.
    // Ground found is aligned to the tile top: 130 becomes 120.
    for (int32_t i = 0; shadowSearching && i < 10; ++i) {
        shadowY += 24;
        if (isGround(shadowX, shadowY)) {
            shadowY = shadowY / 24 * 24;
            break;
        }
    }
}

// ---- paint ----

void Monster::paintBody(CanvasGraphics& g, int32_t px, int32_t py) {
    if (imageMode) {
        // Held, the picture stands at the held point; free, a little above the foot point.
        SmallImageStore::drawSmallImage(g, imageId, px, heldByEffect ? py : py - 9,
                                        direction == 1 ? CanvasGraphics::TRANS_NONE : CanvasGraphics::TRANS_MIRROR,
                                        CanvasGraphics::BOTTOM | CanvasGraphics::HCENTER);
        return;
    }
    const auto t = templ();
    if (!t || !t->sprite) return;
    t->sprite->paintFrame(g, frame, px, py, direction == 1 ? 0 : 1, 2);
}

void Monster::paint(CanvasGraphics& g) {
    // The assist's light world draws no monsters.
    if (hidden || AssistFeatures::lightEntities) return;
    if (heldByEffect) {
        paintBody(g, heldX, heldY);
        return;
    }
    if (hasShadow && monsterState != DEAD) paintShadow(g);
    const auto t = templ();
    // Tests the foot point and not the sprite's box; the extra 30 pixels keep a body in view whose
    // feet are just below the lower edge.
    const bool onScreen = x >= GameScreen::cameraX && x <= GameScreen::cameraX + GameScreen::screenWidth &&
                          y >= GameScreen::cameraY && y <= GameScreen::cameraY + GameScreen::screenHeight + 30 &&
                          t && t->sprite && t->sprite->image && monsterState != DEAD;
    if (!onScreen) return;
    if (monsterState == DYING && stateMode > 0 && tick() % 3 == 0) return;
    g.translate(0, MapBackground::groundOffsetY);
    paintBody(g, x, y);
    g.translate(0, -MapBackground::groundOffsetY);
    paintHpBar(g);
}

void Monster::paintShadow(CanvasGraphics& g) {
    GroundShadow::clipByTiles(g, shadowX, shadowY, true);
    g.drawImage(TileMap::shadowImage, shadowX, shadowY, CanvasGraphics::HCENTER | CanvasGraphics::VCENTER);
    GroundShadow::clipToView(g);
}

void Monster::paintHpBar(CanvasGraphics& g) {
    const CharacterPtr own = Character::myCharacter();
    if (!own || own->focusMonster.get() != this || monsterState == DYING || hp <= 0 || !hpBarImage) return;
    const int32_t w = CanvasGraphics::getImageWidth(hpBarImage);
    const int32_t h = CanvasGraphics::getImageHeight(hpBarImage);
    const int32_t d = w * hpPercent / 100;
    int32_t trail = d;
    // Painting itself advances the trail: its step grows from 0 to 3, and the shown value sinks by
    // that step per paint, down to hpPercent. After a partial heal the shown value can be the
    // lower one, and no trail is drawn.
    if (shownHpPercent >= hpPercent) {
        const int32_t s = hpTrailStep;
        if (tick() % 6 == 4 || tick() % 6 == 5) hpTrailStep += 1;
        const int32_t oldShown = shownHpPercent;
        shownHpPercent = std::max(hpPercent, oldShown - s);
        trail = w * (oldShown - s) / 100;
        if (hpTrailStep > 2) hpTrailStep = 3;
    }
    const int32_t left = x - w / 2;
    const int32_t top = y - height - 5;
    g.drawImage(GameScreen::imgMonsterHpFrame, left, top, CanvasGraphics::TOP | CanvasGraphics::LEFT);
    g.setColor(0xFFFFFF);
    // White goes first, so the coloured bar covers its left part and just the lost share stays
    // visible.
    g.fillRect(left, top, trail, 2);
    g.drawRegion(hpBarImage, 0, 0, d, h, 0, left, top, CanvasGraphics::TOP | CanvasGraphics::LEFT);
}

}  // namespace rpg
