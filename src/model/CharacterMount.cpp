// The mount the own character calls when it rises high with a mount item worn: parked off
// screen, arriving, ridden, leaving.

#include <cstdlib>

#include "data/TileMap.h"
#include "model/Character.h"
#include "model/Item.h"
#include "model/ItemTemplate.h"
#include "screens/GameScreen.h"

namespace rpg {

namespace {

constexpr int32_t MOUNT_TYPE_A = 23;
constexpr int32_t MOUNT_TYPE_B = 24;
// A mount needs this much travel from the take-off point, and this much rise above ground.
constexpr int32_t MIN_TRAVEL = 70;
constexpr int32_t TRAVEL_CAP = 100;
constexpr int32_t MIN_RISE = 30;
constexpr int32_t NEAR_GROUND = 20;
constexpr int32_t DISMOUNT_HEIGHT = 23;
constexpr int32_t LEAVE_SPEED = 20;
// Where a mount waits or enters, beside the camera's view.
constexpr int32_t LEFT_OF_VIEW = 100;
constexpr int32_t RIGHT_OF_VIEW = 50;

// On these maps checkMount treats a worn mount item as not worn.
bool isMountlessMap(int32_t id) {
    return id == 51 || id == 103 || id == 112 || id == 113 || id == 129 || id == 130;
}

}  // namespace

// Finds the first worn item of a mount type and records which art it uses. It is more than a
// query: each call rewrites the mount art fields, clearing them first so that nothing remains of a
// mount taken off.
bool Character::wearsMountItem() {
    mountAlt = false;
    mountLarge = false;
    mountMonster = false;
    mountId = -1;
    for (const ItemPtr& item : equipment) {
        if (!item || !item->itemTemplate) continue;
        const ItemTemplate& t = *item->itemTemplate;
        if (t.itemType != MOUNT_TYPE_A && t.itemType != MOUNT_TYPE_B) continue;
        // The template's second image names the mount sprite; without one, the template does.
        const int32_t id = t.partId >= 0 ? t.partId + mountIdBase : t.templateId;
        if (id >= 349 && id <= 351) {
            mountAlt = true;
        } else if (id == 396) {
            mountLarge = true;
        } else if (id == 532) {
            mountMonster = true;
        } else if (id >= mountIdBase) {
            // An id that fits none of these cases leaves mountId at -1, yet the item still counts
            // as a mount; paintMount then falls back to the sheets chosen by mountKind.
            mountId = id;
        }
        return true;
    }
    return false;
}

void Character::checkMount() {
    if (!isMe) return;
    // The item check comes first in the condition so that the art fields follow the equipment on
    // mountless maps too.
    mountWorn = wearsMountItem() && !isMountlessMap(TileMap::mapId);
    if (!mountWorn) return;
    const int32_t h = groundY - y;
    // The take-off point moves along while the character is within 20 px of the ground, so travel
    // is counted from the last low position.
    if (h <= NEAR_GROUND) mountTakeoffX = x;
    // Below the cap the travel is measured again on each call: 75 px passes, but turning back to
    // 60 px fails. Once it reaches 100 it is kept, until updateMount zeroes it at the dismount.
    if (mountTravel < TRAVEL_CAP) {
        mountTravel = std::abs(mountTakeoffX - x);
        if (mountTravel < MIN_TRAVEL) return;
    }
    if (h > MIN_RISE && !mountShownOwnA && !mountShownOwnB) {
        callMount(charId, direction, classIndex);
        mountShownOwnA = true;
    }
}

// Puts the mount outside the view behind the character, so one facing right is met from the left.
// The caller must set mountShownOwnA afterwards, or updateMount parks the mount again.
void Character::callMount(int32_t ownerId, int32_t d, int32_t kind) {
    if (d == 1) {
        mountTransform = 2;
        mountX = GameScreen::cameraX - LEFT_OF_VIEW;
        mountOffsetX = -33;
    } else {
        mountTransform = 0;
        mountX = GameScreen::cameraX + GameScreen::screenWidth + RIGHT_OF_VIEW;
        mountOffsetX = -19;
    }
    mountSpeed = 30;
    mountOffsetY = -17;
    mountY = y;
    mountShown = false;
    mountShownOwnB = false;
    mountSeqIndex = 0;
    mountTicks = 0;
    mountKind = kind;
    mountOwnerId = ownerId;
}

// Two flags choose the phase: mountShown means ridden; without it, mountShownOwnA means arriving,
// mountShownOwnB leaving, and neither means parked.
void Character::updateMount() {
    mountSeqIndex += 1;
    if (mountSeqIndex >= int32_t(mountFrameSeq.size())) mountSeqIndex = 0;
    mountTicks += 1;
    if (mountTicks >= 1000) mountTicks = 0;
    if (mountShownOwnA && !mountShown) {
        mountY = y;
        // The mount closes in by mountSpeed and snaps to the character once less than a full step
        // remains: at speed 30 a gap of 70 becomes 40, then 10, then 0.
        if (mountTransform == 2 && x - mountX >= mountSpeed) {
            mountX += mountSpeed;
        } else if (mountTransform == 0 && mountX - x >= mountSpeed) {
            mountX -= mountSpeed;
        } else {
            mountX = x;
            mountShown = true;
            mountShownOwnB = false;
        }
        return;
    }
    if (!mountShown) {
        if (!mountShownOwnB) {
            mountX = GameScreen::cameraX - LEFT_OF_VIEW;
            mountY = GameScreen::cameraY - LEFT_OF_VIEW;
            return;
        }
        bool gone = false;
        if (mountTransform == 2) {
            mountX += LEAVE_SPEED;
            gone = mountX >= GameScreen::cameraX + GameScreen::screenWidth + RIGHT_OF_VIEW;
        } else {
            mountX -= LEAVE_SPEED;
            gone = mountX <= GameScreen::cameraX - LEFT_OF_VIEW;
        }
        if (gone) {
            mountShownOwnA = false;
            mountShown = false;
            mountShownOwnB = false;
        }
        return;
    }
    // Low over the ground the ride turns into leaving. The rest of this call still places the
    // mount under the character; the departure starts with the next call.
    if (groundY - y <= DISMOUNT_HEIGHT && !mountShownOwnB) {
        mountShownOwnA = false;
        mountShown = false;
        mountShownOwnB = true;
        mountTravel = 0;
    }
    frameIndex = stateTicks % 15 > 4 ? 1 : 0;
    if (direction == -1) {
        mountTransform = 0;
        mountOffsetX = -19;
    } else if (direction == 1) {
        mountTransform = 2;
        mountOffsetX = mountLarge ? -38 : -31;
    }
    updateIdleAura();
    mountOffsetY = skillSteps() ? -15 : -17;
    mountX = x;
    mountY = y;
}

}  // namespace rpg
