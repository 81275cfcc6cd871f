#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ObjectVector.h"
#include "core/WeakRef.h"
#include "gfx/Fwd.h"
#include "model/Fwd.h"
#include "model/MapObject.h"

namespace rpg {

class CanvasGraphics;
class EffectData;
class MonsterTemplate;

// One monster on the current map: its template, position, HP, state machine, frame lists
// and the flags the server sets on it. Monsters of one template share its sprite.
class Monster : public MapObject {
public:
    // States.
    static constexpr int32_t DEAD = 0;
    static constexpr int32_t DYING = 1;
    static constexpr int32_t STAND = 2;
    static constexpr int32_t ATTACK = 3;
    static constexpr int32_t PAUSE = 4;
    static constexpr int32_t MOVE = 5;
    static constexpr int32_t DROP_IN = 6;
    static constexpr int32_t HURT = 7;

    // Templates drawn from their own sheets or with frame rules of their own.
    static constexpr int32_t TEMPLATE_BOSS_SHEETS = 70;
    static constexpr int32_t TEMPLATE_SPECIAL_ROW = 76;
    static constexpr int32_t FIRST_LARGE_ROW_TEMPLATE = 73;
    static constexpr int32_t SHAKE_RANGED_TEMPLATE = 88;
    static constexpr int32_t SHAKE_TEMPLATE = 89;
    // The recent list's length, and the sprite count at which the whole cache empties.
    static constexpr int32_t RECENT_SPRITES_MAX = 16;
    static constexpr int32_t SPRITES_BEFORE_DROP = 10;
    // What the move step writes to the debug log before the step it failed in.
    static constexpr const char* MOVE_FAILED_TEXT = "monster move failed at step ";

    static std::vector<std::shared_ptr<MonsterTemplate>> monsterTemplates;
    // Template ids (decimal texts), oldest sprite first; never one id twice.
    static ObjectVector<std::shared_ptr<std::string>> recentSpriteTemplates;
    static ImagePtr arrowImage;
    // The class's shared marker strip, loaded on first use.
    static const ImagePtr& loadArrowImage();
    // Per template id (decimal text): the six frame lists the server sent with the sprite.
    static std::vector<std::pair<std::string, std::vector<std::vector<int32_t>>>> frameTableMap;

    // The defaults: the first frame-table row, a one-frame hurt list.
    Monster();
    // As the map record gives them. Ignored flags keep their places.
    Monster(int32_t monsterId, bool ignoredA, bool rooted, bool ignoredB, bool frozen, bool stationary,
            int8_t templateId, int8_t variant, int64_t hp, int8_t ignoredC, int64_t maxHp, int16_t x, int16_t y,
            int8_t monsterState, int8_t eliteLevel);

    // ---- MapObject ----
    int32_t getX() override { return x; }
    int32_t getY() override { return y; }
    int32_t getWidth() override { return width; }
    int32_t getHeight() override { return height; }
    void stopMoving() override;
    bool isGone() override { return monsterState == DEAD || monsterState == DYING; }

    virtual void clearImageMode() { imageMode = false; }
    virtual void paint(CanvasGraphics& g);
    virtual void update();
    virtual void setImageMode(int32_t id);

    void clearStatusEffect() { statusEffectId = 0; }
    void clearStatus40() { status40 = false; }
    void clearStatus41() { status41 = false; }

    // The template at templateId; null outside the table.
    std::shared_ptr<MonsterTemplate> templ() const;
    bool isActive() const;
    bool hasServerTables() const;
    void updateHpBar();
    void loadSprite();
    void applyServerTables();

    void attackCharacter(const CharacterPtr& c);
    void attackMonster(const MonsterPtr& m);
    void hurt();
    void startDying();

    // The sprite cache: once ten templates hold a sprite, every sprite that no monster on
    // the map uses is dropped (and its id leaves the recent list).
    static void dropAllSprites();
    // Makes sure template t has a sprite: from the package, else asked of the server.
    // Returns the sprite (empty while the server has not sent it).
    static std::shared_ptr<EffectData> loadTemplateSprite(int32_t templateId);
    static bool isBoss(const MonsterPtr& monster);
    // Bosses: the first boss of each kind in the game screen's monster list, or null; the
    // large-sprite monster at a list position (a signed byte), null for anything else.
    static BossMonster70Ptr findBossMonster70();
    static BossMonster71Ptr findBossMonster71();
    static BossMonster72Ptr findBossMonster72();
    static LargeSpriteMonsterPtr largeMonsterAt(int8_t index);

    static void resetStatics();

    int32_t monsterId = 0;
    int32_t templateId = 0;
    int32_t x = 0, y = 0;
    int32_t homeX = 0, homeY = 0;
    int32_t direction = 1;
    int32_t verticalDirection = 1;
    int32_t monsterState = 0;
    int32_t stateTicks = 0, stateStep = 0, stateMode = 0;
    int32_t hurtTicks = 0;
    int32_t standDelay = 0;
    int32_t width = 0, height = 0;
    int64_t hp = 0, maxHp = 0;
    // The HP a player is shown: 0 while the monster is dead or dying, whatever its hp holds
    // already for its return, so that every line naming the monster says the same.
    int64_t shownHp() const { return monsterState == DEAD || monsterState == DYING ? 0 : hp; }
    // Whom it fights and who hit it last point back at objects the map lists keep.
    WeakRef<Character> targetCharacter;
    WeakRef<Monster> targetMonster;
    int64_t hpDamage = 0, mpDamage = 0;
    bool hitPending = true;
    WeakRef<Character> lastHitter;
    bool killed = false;
    bool fallDone = false;
    int32_t framePos = 0;
    int32_t frame = 0;
    std::vector<int32_t> standFrames, moveFrames, smallMoveFrames, attackFrames, rangedAttackFrames, hurtFrames;
    std::vector<std::vector<int32_t>> serverFrameTables;
    bool serverTablesPending = true;
    int32_t hpPercent = 100, shownHpPercent = 100, hpTrailStep = 0;
    ImagePtr hpBarImage;
    bool hasShadow = true;
    int32_t shadowX = 0, shadowY = 0;
    bool shadowSearching = false;
    bool imageMode = false;
    int16_t imageId = 0;
    bool hidden = false;
    bool heldByEffect = false;
    int32_t heldX = 0, heldY = 0;
    bool guideMark = false;
    int32_t statusEffectId = 0;
    bool status40 = false, status41 = false;
    bool rooted = false, frozen = false, stationary = false;
    bool ignoredFlagA = false, ignoredFlagB = false;
    int8_t eliteLevel = 0;
    int32_t eliteAura = 0;
    int32_t variant = 0;
    bool isLarge = false;
    bool isPet = false;
    // The training's death counter (0..10) and when the monster last started to die.
    int64_t lastDeathTime = 0;
    // Held by a skill of the server's numbers 42 to 48: since when and for how long.
    // The five option flags the server sets one by one.
    std::array<bool, 5> monsterFlags{};
    bool holdFlag = false;
    int32_t holdDuration = 0;
    int64_t holdStart = 0, holdStartB = 0;
    int32_t deathCount = 0;

protected:
    bool held() const { return statusEffectId != 0 || status40 || status41; }
    // The image effect of the elite aura, by eliteAura, at its own pace.
    void showEliteAura();
    void nextFrame(const std::vector<int32_t>& list);
    void updateStand();
    void updateMove();
    void updateAttack();
    void updateHurt();
    void updateFall();
    void updateDropIn();
    void updateShadow();
    void landBlow();
    void throwVolley();
    static constexpr int32_t VOLLEY_DART = 25;
    void face(int32_t targetX) { direction = targetX < x ? -1 : 1; }
    // 58-65, 67 and 68 share their frame rules.
    bool inSecondGroup() const;
    int32_t hurtFrameOfGroup() const { return inSecondGroup() ? 15 : 11; }
    int32_t dyingFrame() const;
    void pickFrameRow();
    void paintBody(CanvasGraphics& g, int32_t px, int32_t py);
    void paintHpBar(CanvasGraphics& g);
    // The tile map's shadow image on the shadow's ground point, clipped by the tiles beside it.
    void paintShadow(CanvasGraphics& g);
    static bool isGround(int32_t px, int32_t py);
};

}  // namespace rpg
