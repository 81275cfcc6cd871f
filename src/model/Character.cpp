/*
 * Keeps a character's look, level, items, statuses and skill poses, plus the two lazily created
 * singletons for the player's own character and a companion. Most methods just set fields such as
 * actionState, statusCounting or specialPose and reset the matching tick counter, leaving the
 * playing out to code that reads them. Several static flags, inputBlocked among them, are shared
 * by all characters and are changed by instance methods. Methods that act on the interface or the
 * server check isMe first where they concern the player alone.
 */
#include "model/Character.h"

#include <exception>

#include "core/Fault.h"
#include "app/GameCanvas.h"
#include "fx/EffectList.h"
#include "fx/ImageEffect.h"
#include "screens/NoticeBox.h"
#include "core/StaticReset.h"
#include "store/SystemUtil.h"
#include "core/Utf8.h"
#include "ui/WrappedTextEntry.h"
#include "fx/Effect.h"
#include "model/Item.h"
#include "model/ItemTemplate.h"
#include "model/ModelAssets.h"
#include "model/Skill.h"
#include "model/SkillPaint.h"
#include "model/SkillTemplate.h"
#include "model/TeamIcon.h"
#include "net/Log.h"
#include "requests/RequestService.h"
#include "screens/GameScreen.h"
#include "model/Npc.h"
#include "screens/NpcDialog.h"
#include "panel/SidePanel.h"

namespace rpg {

CharacterPtr Character::ownCharacter;
CharacterPtr Character::companionSlot;
ObjectVector<std::shared_ptr<TimedEffectIcon>> Character::timedIcons;
bool Character::waitingForMap = false;
bool Character::displayOptionA = false;
bool Character::displayOptionB = false;
bool Character::positionReportsStopped = false;
bool Character::inputBlocked = false;
bool Character::fightModeOn = false;
std::vector<int16_t> Character::headIcons;
std::vector<int16_t> Character::headIconIds;
std::shared_ptr<NpcDialog> Character::npcDialog;

namespace {
StaticReset characterReset(StartupRank::Model, &Character::resetStatics);

// -1, -1, then `pairs` times the run, then the tail.
std::vector<int32_t> eyeSequence(int32_t lead, const std::vector<int32_t>& run, int32_t pairs,
                                 const std::vector<int32_t>& tail) {
    // The lead is a run of -1 entries; the sequence length follows from the arguments.
    std::vector<int32_t> out(size_t(lead), -1);
    for (int32_t i = 0; i < pairs; ++i) out.insert(out.end(), run.begin(), run.end());
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
}

// Item type of the task items carried in the bag.
constexpr int8_t TASK_ITEM_TYPE = 8;

// The three blink sequences every character starts with, built once: a character is made
// for every one that enters the map.
const std::vector<int32_t>& blinkSequence() {
    // 2 lead entries, 6 runs of 4 and a tail of 4 make 30 entries.
    static const std::vector<int32_t> sequence = eyeSequence(2, {0, 0, 1, 1}, 6, {0, 0, -1, -1});
    return sequence;
}
const std::vector<int32_t>& longBlinkSequence() {
    static const std::vector<int32_t> sequence = eyeSequence(4, {0, 0, 1, 1}, 6, {0, 0, -1, -1, -1, -1});
    return sequence;
}
const std::vector<int32_t>& shortBlinkSequence() {
    static const std::vector<int32_t> sequence = eyeSequence(4, {0, 0, 1, 1, 1}, 3, {-1, -1, -1, -1});
    return sequence;
}
}  // namespace

Character::Character()
    : eyeSeq(blinkSequence()), eyeSeqLong(longBlinkSequence()), eyeSeqShort(shortBlinkSequence()) {
    auraBackName = ModelAssets::AURA_BACK_NAME;
    auraFrontName = ModelAssets::AURA_FRONT_NAME;
    auraMoveInfix = ModelAssets::AURA_MOVE_INFIX;
    footAuraName = ModelAssets::FOOT_AURA_NAME;
    haloName = ModelAssets::HALO_NAME;
    mountImageName = ModelAssets::MOUNT_IMAGE_NAME;
}

Character::~Character() = default;

// ---------------------------------------------------------------- singletons

CharacterPtr Character::myCharacter() {
    // Created on first use, so callers never get null. After clearOwnCharacter the next call makes
    // a blank character, and pointers kept from before still name the old one.
    if (!ownCharacter) {
        ownCharacter = std::make_shared<Character>();
        ownCharacter->cameraFollows = true;
        ownCharacter->isMe = true;
    }
    return ownCharacter;
}

CharacterPtr Character::companionCharacter() {
    if (!companionSlot) {
        companionSlot = std::make_shared<Character>();
        companionSlot->isMe = false;
    }
    return companionSlot;
}

void Character::clearOwnCharacter() {
    // Links are cut before the pointer is dropped: a shared pointer leading back to this character
    // would keep it alive after the reset.
    if (ownCharacter) ownCharacter->releaseLinks();
    ownCharacter.reset();
}

void Character::releaseLinks() {
    caughtByCharacter.reset();
    focusCharacter.reset();
    focusMonster.reset();
    focusNpc.reset();
    focusItem.reset();
    focusCandidates.removeAllElements();
    // A skill's target lists may name this character itself.
    targetMonsters.clear();
    targetCharacters.clear();
}

// ---------------------------------------------------------------- look

void Character::setParts(int32_t head, int32_t body, int32_t leg, int32_t backSet) {
    // -1 means "leave this part as it is", so a caller can change one part and pass -1 for the
    // others.
    if (head != -1) headPart = head;
    if (body != -1) bodyPart = body;
    if (leg != -1) legPart = leg;
    if (backSet != -1) backSetId = backSet;
}

void Character::saveLook() {
    // There is one saved look, not a stack: saving again before restoreLook overwrites the first
    // one.
    savedHead = headPart;
    savedBody = bodyPart;
    savedLeg = legPart;
    savedBackSet = backSetId;
}

void Character::restoreLook() {
    auto restore = [](int32_t& part, int32_t& saved) {
        // -1 marks a part with nothing saved. Each restore sets the mark again, so a second
        // restoreLook in a row changes nothing.
        if (saved == -1) return;
        part = saved;
        saved = -1;
    };
    restore(headPart, savedHead);
    restore(bodyPart, savedBody);
    restore(legPart, savedLeg);
    restore(backSetId, savedBackSet);
}

void Character::setDefaultBody() {
    if (classIndex == 0 || classIndex == 2) bodyPart = DEFAULT_BODY_A;
    else if (classIndex == 1) bodyPart = DEFAULT_BODY_B;
}

void Character::setDefaultLeg() {
    if (classIndex == 0 || classIndex == 2) legPart = DEFAULT_LEG_A;
    else if (classIndex == 1) legPart = DEFAULT_LEG_B;
}

void Character::setDefaultParts() {
    switch (classIndex) {
        case 0:
            bodyPart = DEFAULT_BODY_A;
            legPart = DEFAULT_LEG_A;
            // Class 0 also clears the back set; classes 1 and 2 keep the one they have, and an
            // unknown class changes nothing.
            backSetId = 0;
            break;
        case 1:
            bodyPart = DEFAULT_BODY_B;
            legPart = DEFAULT_LEG_B;
            break;
        case 2:
            bodyPart = DEFAULT_BODY_A;
            legPart = DEFAULT_LEG_A;
            break;
        default:
            break;
    }
}

int32_t Character::findHeadIcon(int32_t head) {
    for (size_t i = 0; i < headIcons.size(); ++i) {
        // The two lists are parallel: headIcons holds the head numbers and headIconIds the icon at
        // the same index. The first match wins, and -1 stands for a head without an icon.
        if (headIcons[i] == head) return at(headIconIds, int64_t(i));
    }
    return -1;
}

int32_t Character::headIcon() const { return findHeadIcon(headPart); }

// ---------------------------------------------------------------- progression

void Character::updateLevel() { updateLevel(GameScreen::levelExperience); }

void Character::updateLevel(const std::vector<int64_t>& thresholds) {
    // Searches from the top for the highest threshold already reached, so the list must be in
    // ascending order. An empty list, or experience below the first threshold, ends at -1 and
    // gives level 0 with no progress.
    int32_t k = int32_t(thresholds.size()) - 1;
    while (k >= 0 && experience < thresholds[size_t(k)]) --k;
    if (k < 0) {
        level = 0;
        levelProgress = 0;
        return;
    }
    level = k;
    const bool last = size_t(k) + 1 >= thresholds.size();
    const int64_t span = last ? 1 : thresholds[size_t(k) + 1] - thresholds[size_t(k)];
    // Progress is in hundredths of a percent. With thresholds 0, 100 and 300, experience 150 is
    // level 1 with a span of 200, and 50 * 10000 / 200 gives 2500, or 25 percent. Multiplying
    // first keeps the fraction that integer division would drop.
    levelProgress = span == 0 ? 0 : int32_t((experience - thresholds[size_t(k)]) * 10000 / span);
}

std::string Character::levelText() const {
    // A level the server sent no name for shows without a name.
    const std::string levelName =
        level >= 0 && size_t(level) < levelNames.size() ? levelNames[size_t(level)] : std::string();
    std::string text = levelName + LEVEL_SEPARATOR + std::to_string(levelProgress / 100) + LEVEL_DECIMAL_MARK +
                       std::to_string(levelProgress % 100) + LEVEL_PERCENT_SUFFIX;
    // Measured on the decoded text, not in bytes, so letters that take several bytes in UTF-8 do
    // not trigger the shortening early.
    if (int32_t(Utf8::decode(text).size()) >= LEVEL_TEXT_SHORTEN_AT) {
        const size_t found = text.find(LEVEL_LONG_WORD);
        if (found != std::string::npos) text.replace(found, std::string(LEVEL_LONG_WORD).size(), LEVEL_SHORT_WORD);
    }
    return text;
}

std::string Character::namePrefix() const {
    const std::string open = NAME_PREFIX_OPEN;
    // There are three outcomes: a name that does not begin with the opening mark gives
    // NO_NAME_PREFIX, one that opens but never closes gives an empty string, and otherwise the
    // prefix is returned with both marks included.
    if (name.compare(0, open.size(), open) != 0) return NO_NAME_PREFIX;
    const size_t close = name.find(NAME_PREFIX_CLOSE);
    if (close == std::string::npos) return "";
    return name.substr(0, close + std::string(NAME_PREFIX_CLOSE).size());
}

// ---------------------------------------------------------------- items

void Character::mergeBoxStacks() {
    try {
        std::vector<ItemPtr> stacks;
        for (const ItemPtr& item : box) {
            // Candidates are gathered first, so the merging below compares only items whose
            // template has the flag and whose highlight is 0.
            if (item && deref(item->itemTemplate).templateFlag && item->highlight == 0) stacks.push_back(item);
        }
        for (size_t a = 0; a < stacks.size(); ++a) {
            if (!stacks[a]) continue;
            for (size_t b = a + 1; b < stacks.size(); ++b) {
                // Templates are compared by pointer, so two items merge only when they share the
                // same template object, and their saleKind must match as well.
                if (!stacks[b] || stacks[b]->itemTemplate != stacks[a]->itemTemplate ||
                    stacks[b]->saleKind != stacks[a]->saleKind) {
                    continue;
                }
                stacks[a]->quantity += stacks[b]->quantity;
                // The slot is found through bagIndex, which must therefore equal the item's place
                // in the box. Clearing the entry in stacks too keeps a merged item from being
                // added a second time.
                at(box, stacks[b]->bagIndex) = nullptr;
                stacks[b] = nullptr;
            }
        }
    } catch (const std::exception& e) {
        Log::reportError(std::string("box stacks not merged: ") + e.what());
        // Merges made before the failure stay, but the box is not compacted.
        return;
    }
    // Closes the gaps: each item moves to the lowest empty slot before it and gets that slot's
    // index. A, empty, B, C becomes A, B, C, empty; the order and the box size stay the same.
    for (size_t i = 0; i < box.size(); ++i) {
        if (!box[i]) continue;
        for (size_t j = 0; j < i; ++j) {
            if (box[j]) continue;
            box[j] = box[i];
            box[j]->bagIndex = int32_t(j);
            box[i] = nullptr;
            break;
        }
    }
}

void Character::clearTaskItems() {
    const CharacterPtr own = myCharacter();
    own->taskRecord.reset();
    for (ItemPtr& item : own->bag) {
        // The slot is emptied, not erased, so the other items stay at their indexes.
        if (item && item->itemTemplate && item->itemTemplate->itemType == TASK_ITEM_TYPE) item = nullptr;
    }
    Npc::clearTalkIcons();
}

CharacterPtr Character::copyForEffect() const {
    auto copy = std::make_shared<Character>();
    copy->x = x;
    copy->y = y;
    copy->direction = direction;
    copy->charId = charId;
    // Resized first so that empty slots stay empty at the same index. Items are duplicated through
    // copyItem; fields not set here keep the values of a newly made character.
    copy->equipment.resize(equipment.size());
    for (size_t i = 0; i < equipment.size(); ++i) {
        if (equipment[i]) copy->equipment[i] = equipment[i]->copyItem();
    }
    return copy;
}

// ---------------------------------------------------------------- server orders

void Character::serverMoveTo(int32_t newX, int32_t newY) {
    NoticeBox::hide();
    moveStep.reset();
    // At the same height the character is put there at once and both locks are released. A
    // different height starts STATE_SPECIAL_MOVE toward the target instead, and this method then
    // leaves the locks alone.
    if (newY == y) {
        x = newX;
        positionReportsStopped = false;
        inputBlocked = false;
        return;
    }
    targetX = newX;
    targetY = newY;
    stateTicks = 0;
    actionState = STATE_SPECIAL_MOVE;
    if (isMe) {
        sentX = newX;
        sentY = newY;
    }
}

void Character::startTeleport(int32_t toX, int32_t toY, int32_t kind) {
    // Coordinates are narrowed to 16 bits, so they must lie between -32768 and 32767.
    teleportX = int16_t(toX);
    teleportY = int16_t(toY);
    teleportKind = int8_t(kind);
    // From here on isOnScreen answers false for this character, wherever it stands.
    teleportPending = true;
    teleportTicks = 0;
    if (isMe) {
        // Local copies: each hide drops the second panel.
        if (const SidePanelPtr second = SidePanel::secondPanel) second->hide();
        const SidePanelPtr panel = SidePanel::mainPanel();
        panel->hide();
    }
}

void Character::startTimedLabel(const std::string& text, int32_t value, int32_t max, int32_t seconds) {
    timedLabelText = text;
    timedLabelValue = value;
    timedLabelMax = max;
    timedLabelSeconds = int16_t(seconds);
    // Both clocks start from a single reading of the time, so no time has passed between them at
    // the start.
    timedLabelStart = timedLabelTick = SystemUtil::currentTimeMillis();
}

void Character::showAfterimage(int32_t atX, int32_t atY, int32_t ticks) {
    trailX = atX;
    trailY = atY;
    trailTicks = ticks;
}

void Character::setDeathPoint(int32_t atX, int32_t atY) {
    deathX = int16_t(atX);
    deathY = int16_t(atY);
}

void Character::reviveFull() {
    hp = maxHp;
    mp = maxMp;
    stateTicks = 0;
    targetX = 0;
    targetY = 0;
    actionState = STATE_STAND;
    // The effect needs a shared pointer to this character. The lock comes back empty for an object
    // that no shared pointer owns, and the effect is then skipped.
    if (const CharacterPtr self = weak_from_this().lock()) ImageEffect::playOnCharacter(109, self, 1);
    // The revive button held the second soft key.
    if (GameScreen::instance) GameScreen::instance->centreCommand.reset();
    GameScreen::skillBarShown = true;
}

// ---------------------------------------------------------------- attached effects

void Character::attachEffect(const EffectPtr& effect) {
    if (!effect) return;
    // An attached effect with the same id is taken out first, so attaching again replaces it
    // instead of stacking a second one.
    removeEffects(0, effect->id);
    attachedEffects.addElement(effect);
}

void Character::removeEffects(int32_t mode, int32_t effectId) {
    // Mode -1 drops every effect and ignores the id; any other mode removes the first effect with
    // that id.
    if (mode == -1) {
        attachedEffects.removeAllElements();
        return;
    }
    for (int32_t i = 0; i < attachedEffects.size(); ++i) {
        const EffectPtr effect = attachedEffects.elementAt(i);
        if (effect && effect->id == effectId) {
            attachedEffects.removeElementAt(i);
            return;
        }
    }
}

EffectPtr Character::findAttachedEffect(int32_t effectId) const {
    for (int32_t i = 0; i < attachedEffects.size(); ++i) {
        EffectPtr effect = attachedEffects.elementAt(i);
        if (effect && effect->id == effectId) return effect;
    }
    return nullptr;
}

// ---------------------------------------------------------------- statuses

void Character::catchCharacter(const CharacterPtr& other) {
    caughtByCharacter = other;
    // Turns this character toward the other one; at equal x it faces left.
    direction = x < deref(other).x ? 1 : -1;
    caught = true;
}

void Character::clearStatuses() {
    heldInPlace = 0;
    caught = false;
    statusMarked = false;
    hitFlashEffect1.reset();
    caughtByCharacter.reset();
    caughtByMonster.reset();
    statusImmobileB = false;
    statusImmobileA = false;
}

void Character::resetStatusMarked() {
    statusMarked = false;
    hitFlashEffect1.reset();
}

void Character::startStatusCount(int32_t kind) {
    statusCountTicks = 0;
    if (kind == 4 || kind == 5 || kind == 6) {
        // Kinds 4 and 5 are reported to the server for the own character; kind 6 shows its effect
        // without a report.
        if (isMe && kind != 6) RequestService::getInstance().sendActionKind(kind);
        EffectList::add(std::make_shared<Effect>(kind == 6 ? 38 : 34, x, y + 12, 2, 1, -1));
    }
    if (isMe) {
        const SidePanelPtr panel = SidePanel::mainPanel();
        panel->close();
        // Stays set until something clears it, normally endStatusCount, so a count started for the
        // own character has to be ended to give control back.
        inputBlocked = true;
    }
    statusCounting = true;
    statusGlow = kind != 1;
}

void Character::endStatusCount() {
    statusCounting = false;
    statusCountTicks = 0;
    inputBlocked = false;
}

// ---------------------------------------------------------------- visibility

bool Character::isOnScreen() const {
    const int32_t top = GameScreen::cameraY;
    // The lower edge has 30 px of slack: with the camera at 100 and a screen height of 200, y =
    // 330 still counts and 331 does not. The upper edge has none.
    if (y < top || y > top + GameScreen::screenHeight + 30) return false;
    return !isOffScreenX() && !teleportPending && !statusCounting;
}

bool Character::isOffScreenX() const {
    return x < GameScreen::cameraX || x > GameScreen::cameraX + GameScreen::screenWidth;
}

bool Character::isVisibleTarget() const {
    if (actionState == STATE_HIDDEN || notTargetable) return false;
    // Stricter than isOnScreen vertically: a target must be at least 10 px below the top edge and
    // gets no slack at the bottom. The edges themselves count as visible.
    return GameScreen::cameraX <= x && x <= GameScreen::cameraX + GameScreen::screenWidth &&
           GameScreen::cameraY + 10 <= y && y <= GameScreen::cameraY + GameScreen::screenHeight;
}

bool Character::hasTeamIcon(int32_t teamCode) {
    const ObjectVector<TeamIconPtr>& icons = GameScreen::teamIcons;
    // An empty list answers true for any team; only once icons are present can a team be missing.
    if (icons.isEmpty()) return true;
    for (int32_t i = 0; i < icons.size(); ++i) {
        const TeamIconPtr icon = icons.elementAt(i);
        if (icon && icon->team == teamCode) return true;
    }
    return false;
}

bool Character::isChargeSkill() const {
    // Once chargeFired is set the answer is false even for these skills, so the same skill stops
    // counting as a charge after it has fired.
    if (chargeFired || !currentSkill) return false;
    const int8_t id = deref(currentSkill->skillTemplate).id;
    return id == 10 || id == 11;
}

bool Character::isTypeFourSkill() const {
    return currentSkill && currentSkill->skillTemplate && currentSkill->skillTemplate->isTypeFour();
}

const std::vector<SkillPaintStep>* Character::skillSteps() const {
    if (!skillPaint || !skillPaintPlaying) return nullptr;
    // Points into the playing paint, so the result must not be kept after skillPaintPlaying
    // changes. Null means no skill is being painted, and callers have to test for it.
    return skillInAir ? &skillPaintPlaying->flyingSteps : &skillPaintPlaying->standingSteps;
}

// ---------------------------------------------------------------- special pose

void Character::payCurrentSkill() {
    const Skill& skill = deref(currentSkill);
    currentSkill->lastUseMs = SystemUtil::currentTimeMillis();
    switch (deref(skill.skillTemplate).manaUseKind) {
        // Here manaUse is a percentage: 30 with maxMp 500 costs 150. Multiplying before dividing
        // matters, since 30 / 100 alone would be 0 in integers.
        case SkillTemplate::MANA_PERCENT_OF_MAX: mp -= skill.manaUse * maxMp / 100; break;
        case SkillTemplate::MANA_LEAVES_ONE: mp = 1; break;
        default: mp -= skill.manaUse; break;
    }
    --actionCount;
    // A cost above the remaining mana is not refused here; mp simply ends at 0, as when 150 is
    // taken from 100.
    if (mp < 0) mp = 0;
}

void Character::startSpecialPose(int32_t kind, bool alt, int32_t mode, int32_t argA, int32_t dir, int32_t effectArg,
                                 int32_t argB) {
    specialPose = true;
    specialPoseKind = kind;
    specialPoseAlt = alt;
    specialPoseMode = mode;
    specialPosePhase = 0;
    specialPosePhaseTick = 0;
    // The end is fixed in advance on the tickTime clock, 10000 after the tick that starts the
    // pose.
    specialPoseEnd = GameCanvas::tickTime + 10000;
    specialPoseA = argA;
    specialPoseB = argB;
    direction = dir;
    // Only the own character pays, so it must have a current skill when the pose starts; poses of
    // other characters cost nothing here.
    if (isMe) payCurrentSkill();
    specialSkillLevel = argA;
    chargeSpecialSkill(kind, argA, effectArg);
    struct Frames {
        std::vector<int32_t> start, hold, end;
    };
    // The rows are modes 1 to 4 and the columns the plain and the alternative pose. Mode 2 with
    // alt reads table[1][1]: start on 31, hold through 26 and 27, end on 12.
    static const Frames table[4][2] = {
        {{{20, 20, 20, 20, 20, 20, 19}, {20}, {0}}, {{31, 31, 31, 31, 31, 31, 30}, {31}, {12}}},
        {{{20}, {13, 13, 13, 14, 14, 14}, {0}}, {{31}, {26, 26, 26, 27, 27, 27}, {12}}},
        {{{24, 24, 24, 17, 17, 17, 18, 18, 18}, {20}, {0}}, {{23, 23, 23, 7, 7, 7, 12, 12, 12, 12}, {31}, {12}}},
        {{{17, 17, 17, 18, 18, 18}, {18}, {0}}, {{7, 7, 7, 12, 12, 12, 12}, {12}, {12}}},
    };
    // A mode the table does not know still poses: one standing frame in every phase, so the
    // pose's frame reads always find an entry.
    static const Frames unknownMode{{0}, {0}, {0}};
    const Frames& frames = mode >= 1 && mode <= 4 ? table[mode - 1][alt ? 1 : 0] : unknownMode;
    specialPoseStartFrames = frames.start;
    specialPoseHoldFrames = frames.hold;
    specialPoseEndFrames = frames.end;
}

// ---------------------------------------------------------------- statics

void Character::resetStatics() {
    // Links go first for the same reason as in clearOwnCharacter. A static added to this class
    // needs a line here, or its value outlives the reset.
    if (ownCharacter) ownCharacter->releaseLinks();
    ownCharacter.reset();
    companionSlot.reset();
    timedIcons.removeAllElements();
    waitingForMap = false;
    displayOptionA = displayOptionB = false;
    positionReportsStopped = false;
    inputBlocked = false;
    fightModeOn = false;
    headIcons.clear();
    headIconIds.clear();
    npcDialog.reset();
    mountIdBase = 0;
    // Both aura switches return to true, unlike the flags above, which return to false.
    showOwnFootAura = true;
    showFootAuras = true;
}

}  // namespace rpg
