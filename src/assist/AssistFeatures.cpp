/*
 * Drives timed helper behaviours for the own character. Update runs them in a fixed order once per
 * call; the on/off features are gated by class-wide switches, and the repeating ones by time
 * stamps or the tick counter. They act by sending requests through RequestService or by changing
 * Character, GameScreen and AutoAttack state directly. The stored texts are loaded once before
 * they are needed. autoReviveStep and repeatBuyStep stand outside Update, so they run when
 * something else calls them.
 */
#include "assist/AssistFeatures.h"

#include <unicode/uchar.h>

#include <cmath>

#include "app/GameCanvas.h"
#include "store/LocalStore.h"
#include "app/Main.h"
#include "store/SystemUtil.h"
#include "assist/AssistTexts.h"
#include "assist/AutoAttack.h"
#include "core/IntOps.h"
#include "core/StaticReset.h"
#include "core/Utf8.h"
#include "data/TileMap.h"
#include "fx/AudioPlayer.h"
#include "fx/InfoPanel.h"
#include "model/Character.h"
#include "model/CharacterClassTemplate.h"
#include "model/Item.h"
#include "model/ItemOption.h"
#include "model/ItemTemplate.h"
#include "model/Monster.h"
#include "model/MoveStep.h"
#include "model/Skill.h"
#include "model/SkillTemplate.h"
#include "core/GameMath.h"
#include "requests/RequestService.h"
#include "platform/Host.h"
#include "screens/GameScreen.h"

namespace rpg {

// The starting values from here on are repeated in resetStatics, so a changed default has to be
// changed in both places.
bool AssistFeatures::abortKeyHeld = false;
bool AssistFeatures::companionGuardOn = false;
bool AssistFeatures::autoRemoveOn = false;
std::vector<RemoveItemEntry> AssistFeatures::removalList;
std::string AssistFeatures::removalListText;
bool AssistFeatures::idleWalkOn = false, AssistFeatures::idleHopOn = false;
int32_t AssistFeatures::idleAnchorX = 0, AssistFeatures::idleAnchorY = 0;
bool AssistFeatures::zoneSearchOn = false;
int32_t AssistFeatures::zoneSearchNext = 0;
std::string AssistFeatures::zoneSearchName;
bool AssistFeatures::serverChatOn = false;
std::string AssistFeatures::serverChatText;
bool AssistFeatures::autoChatOn = false;
std::string AssistFeatures::autoChatText;
bool AssistFeatures::autoBuffOn = false;
bool AssistFeatures::skillBarRefreshOn = false;
bool AssistFeatures::silentZoneList = false;
bool AssistFeatures::autoReviveOn = false;
bool AssistFeatures::autoReloginOn = false;
int32_t AssistFeatures::valueLimit = 999999999;
int32_t AssistFeatures::upgradeCurrentPercent = 0;
bool AssistFeatures::comboLoopOn = false;
bool AssistFeatures::upgradeLoopOn = false;
std::shared_ptr<Item> AssistFeatures::comboItem;
int32_t AssistFeatures::comboCurrent = -1;
int32_t AssistFeatures::combineTargetCount = -1;
int32_t AssistFeatures::noteCount = 0;
int32_t AssistFeatures::buyCount = 0;
std::shared_ptr<Item> AssistFeatures::repeatBuyItem;
bool AssistFeatures::plainBackground = false;
bool AssistFeatures::customBackgroundOn = false;
bool AssistFeatures::hideMap = false;
bool AssistFeatures::lightEntities = false;
bool AssistFeatures::showEdgeButtons = true;
ImagePtr AssistFeatures::edgeButtonImage, AssistFeatures::edgeButtonPressedImage;
ObjectVector<std::shared_ptr<Character>> AssistFeatures::nearbyPlayers;
bool AssistFeatures::showNearbyList = true;
int32_t AssistFeatures::nearbyRowWidth = 150, AssistFeatures::nearbyRowHeight = 7;
bool AssistFeatures::storedTextsLoaded = false;
// -1 differs from tick 0, so a request due at tick 0 is not mistaken for one already sent.
int32_t AssistFeatures::companionInfoTick = -1;
std::shared_ptr<AssistFeatures> AssistFeatures::instance;
int64_t AssistFeatures::lastRemove = 0, AssistFeatures::lastIdleWalk = 0, AssistFeatures::lastIdleHop = 0,
        AssistFeatures::lastZoneSearch = 0, AssistFeatures::lastServerChat = 0, AssistFeatures::lastAutoChat = 0,
        AssistFeatures::lastAutoBuff = 0, AssistFeatures::lastRevive = 0, AssistFeatures::lastRepeatBuy = 0;
std::string AssistFeatures::skillsNoteText;

namespace {
StaticReset assistFeaturesReset(StartupRank::Assist, &AssistFeatures::resetStatics);

void say(const std::string& text) { InfoPanel::getInstance()->showMessage(text, 0); }

int64_t now() { return SystemUtil::currentTimeMillis(); }

// Lowers whole code points, not bytes, so letters beyond ASCII fold too and multi-byte characters
// stay intact. zoneSearchStep applies it to both names, which makes its comparison ignore case.
std::string lowered(const std::string& text) {
    std::u32string codePoints = Utf8::decode(text);
    for (char32_t& c : codePoints) c = char32_t(u_tolower(UChar32(c)));
    return Utf8::encode(codePoints);
}

// Any one of the three signs is enough, so revival does not depend on which of them is set first.
bool isOwnDead(const Character& me) {
    return me.hp < 1 || me.deadMark || me.actionState == Character::STATE_DEAD;
}

// The special form and the six other states that keep a character from casting.
bool isBlocked(const Character& c) {
    return c.form == 1 || c.statusImmobileA || c.statusImmobileB || c.caught || c.heldInPlace != 0 ||
           c.statusCounting || c.statusMarked;
}

// Looks at the slots in order and returns the first match. A skill that is learned but not placed
// on this bar gives null, so autoBuffStep can use just what the bar holds.
SkillPtr barSkillOfTemplate(int32_t templateId) {
    for (const SkillPtr& skill : GameScreen::skillBar1) {
        if (skill && skill->skillTemplate && skill->skillTemplate->id == templateId) return skill;
    }
    return nullptr;
}

// cooldown + last use - now, in 32-bit arithmetic.
int32_t cooldownLeft(const Skill& skill) {
    // The unsigned steps wrap without undefined behaviour, and the result is exact while the true
    // difference fits a signed 32-bit integer. With cooldown 1000, last use 4294967295 and now
    // 4294967396, the last two shrink to 4294967295 and 100, and the result is 899, which is 1000
    // - 101. A result below 1 means ready.
    return int32_t(uint32_t(skill.cooldownMs) + uint32_t(uint64_t(skill.lastUseMs)) - uint32_t(uint64_t(now())));
}

// A skill that is not current goes through selectSkill twice, a current one once. The extra call
// is the difference from the aura branch of autoBuffStep, which calls once and leaves a current
// aura alone.
void castSkill(GameScreen& screen, const SkillPtr& skill) {
    if (Character::myCharacter()->currentSkill != skill) screen.selectSkill(skill, 1);
    screen.selectSkill(skill, 1);
}
}  // namespace

std::shared_ptr<AssistFeatures> AssistFeatures::getInstance() {
    if (!instance) instance = std::make_shared<AssistFeatures>();
    loadStoredTexts();
    return instance;
}

void AssistFeatures::loadStoredTexts() {
    if (storedTextsLoaded) return;
    // Set before the reads, so the store is read once even when a key is missing and its text ends
    // up empty. Update calls this on each tick, and without the flag it would overwrite texts
    // changed in memory since.
    storedTextsLoaded = true;
    zoneSearchName = LocalStore::readStringKeepingUnreadable(ZONE_SEARCH_NAME_KEY).value_or("");
    serverChatText = LocalStore::readStringKeepingUnreadable(SERVER_CHAT_KEY).value_or("");
    autoChatText = LocalStore::readStringKeepingUnreadable(AUTO_CHAT_KEY).value_or("");
    // The list the settings input saved comes back with its text, so a restart keeps it.
    removalListText = LocalStore::readStringKeepingUnreadable(REMOVAL_LIST_KEY).value_or("");
    removalList.clear();
    // Pieces that are not numbers are skipped: "12,x,30" yields the entries 12 and 30, while
    // removalListText keeps the text as it was stored.
    for (const std::string& piece : GameMath::split(removalListText, REMOVAL_LIST_SEPARATOR)) {
        if (const std::optional<int32_t> id = tryParseInt(piece)) removalList.push_back({*id});
    }
}

// Puts the fields defined in this file back to their starting values. The music fields are not
// touched here. Clearing storedTextsLoaded makes the next loadStoredTexts read the store again.
void AssistFeatures::resetStatics() {
    abortKeyHeld = companionGuardOn = autoRemoveOn = false;
    removalList.clear();
    removalListText.clear();
    idleWalkOn = idleHopOn = false;
    idleAnchorX = idleAnchorY = 0;
    zoneSearchOn = false;
    zoneSearchNext = 0;
    zoneSearchName.clear();
    serverChatOn = autoChatOn = autoBuffOn = skillBarRefreshOn = silentZoneList = false;
    serverChatText.clear();
    autoChatText.clear();
    autoReviveOn = autoReloginOn = false;
    valueLimit = 999999999;
    upgradeCurrentPercent = 0;
    comboLoopOn = upgradeLoopOn = false;
    comboItem.reset();
    comboCurrent = -1;
    combineTargetCount = -1;
    noteCount = buyCount = 0;
    skillsNoteText.clear();
    repeatBuyItem.reset();
    plainBackground = customBackgroundOn = hideMap = lightEntities = false;
    statRaiseIndex = -1;
    statRaiseOwner = false;
    statRaiseTarget = 0;
    // Just the remembered ids are cleared; this line stops no routine. The combine and upgrade
    // loops end through their switches, turned off above.
    comboRoutine = upgradeRoutine = statRaiseRoutine = 0;
    showEdgeButtons = true;
    edgeButtonImage.reset();
    edgeButtonPressedImage.reset();
    nearbyPlayers.removeAllElements();
    showNearbyList = true;
    nearbyRowWidth = 150;
    nearbyRowHeight = 7;
    storedTextsLoaded = false;
    companionInfoTick = -1;
    instance.reset();
    lastRemove = lastIdleWalk = lastIdleHop = lastZoneSearch = lastServerChat = lastAutoChat = lastAutoBuff =
        lastRevive = lastRepeatBuy = 0;
}

int32_t AssistFeatures::statRaiseIndex = -1;
bool AssistFeatures::statRaiseOwner = false;
int32_t AssistFeatures::statRaiseTarget = 0;


// The first matching option wins. 0 stands for a missing item, missing options and no matching
// option alike, so a caller cannot tell these from an option whose param is 0.
int32_t AssistFeatures::optionValue107(const std::shared_ptr<Item>& item) {
    if (!item || !item->options) return 0;
    for (const ItemOptionPtr& option : *item->options) {
        if (option && option->optionTemplate && option->templateId() == OPTION_107) return option->param;
    }
    return 0;
}

// Adds up quantities, not slots: two stacks of 3 and 20 give 23. Empty slots are skipped.
int32_t AssistFeatures::countItem457() {
    int32_t total = 0;
    for (const ItemPtr& item : Character::myCharacter()->bag) {
        if (item && item->itemTemplate && item->itemTemplate->templateId == TEMPLATE_457) total += item->quantity;
    }
    return total;
}

// Writes the form loadStoredTexts reads: the ids 12 and 30 become "12,30", and an empty list
// becomes an empty text. removalListText is not updated here.
void AssistFeatures::saveRemovalList() {
    std::string text;
    for (size_t i = 0; i < removalList.size(); ++i) {
        if (i > 0) text += REMOVAL_LIST_SEPARATOR;
        text += std::to_string(removalList[i].IdItemRemove);
    }
    LocalStore::writeString(REMOVAL_LIST_KEY, text);
}

// The abort key is read first so that zoneSearchStep sees its state from the same tick. Some steps
// have their interval tested here and others test it themselves; calling autoRemoveStep,
// zoneSearchStep or autoChatStep directly therefore bypasses the interval.
void AssistFeatures::Update() {
    loadStoredTexts();
    const CharacterPtr me = Character::myCharacter();
    // 1. The abort key; a name the engine does not know leaves the value as it was.
    if (platform::Host* host = Main::host()) {
        if (const std::optional<bool> held = host->isKeyHeld(ABORT_KEY_NAME)) abortKeyHeld = *held;
    }
    // 2. Companion care: the guard keeps the farthest monster in the fight whether or not a
    // companion is out. The potion only for one that is: an absent companion's record reads
    // HP, MP and reserve 0, and would drink the own potions away, one every 10 s.
    if (companionGuardOn) {
        const CharacterPtr companion = Character::companionCharacter();
        if (me->hasCompanion &&
            (companion->reserveGold < COMPANION_LOW_RESERVE || companion->mp < 1 || companion->hp < 1)) {
            if (const std::shared_ptr<GameScreen> screen = GameScreen::instance) screen->usePotion();
        }
        companionGuardStep();
    }
    // 3.
    if (upgradeLoopOn) readUpgradePercent();
    // 4.
    if (imod(GameCanvas::tickCount, COMPANION_INFO_EVERY) == 0 && GameCanvas::tickCount != companionInfoTick) {
        companionInfoTick = GameCanvas::tickCount;
        RequestService::getInstance().requestCompanion();
    }
    // 5.
    rebuildNearbyPlayers();
    // 6.
    if (autoRemoveOn && now() - lastRemove > REMOVE_EVERY_MS) {
        autoRemoveStep();
        // Stamped after the step, and the test above is strict: after a run at 1000 ms the next
        // one can come at 1501 ms.
        lastRemove = now();
    }
    // 7.
    idleWalkStep();
    idleHopStep();
    // 8.
    if (zoneSearchOn && now() - lastZoneSearch > ZONE_SEARCH_EVERY_MS) {
        zoneSearchStep();
        lastZoneSearch = now();
    }
    // 9.
    serverChatStep();
    // 10.
    if (autoChatOn && now() - lastAutoChat > AUTO_CHAT_EVERY_MS) {
        autoChatStep();
        lastAutoChat = now();
    }
    // 11.
    autoBuffStep();
    // 12.
    if (skillBarRefreshOn && imod(GameCanvas::tickCount, SKILL_BAR_REFRESH_EVERY) == 0) refreshSkillBar();
    // 13.
    if (silentZoneList) RequestService::getInstance().requestZoneList();
}

// Focuses the farthest monster and attacks it once the current skill's slot is ready. The focus
// changes even while the cooldown still runs; with no monsters, no current skill or a skill of
// type 3 it is left as it was.
void AssistFeatures::companionGuardStep() {
    const CharacterPtr me = Character::myCharacter();
    const SkillPtr skill = me->currentSkill;
    if (!companionGuardOn || GameScreen::monsters.size() == 0 || !skill) return;
    if (skill->skillTemplate && skill->skillTemplate->type == 3) return;
    // The farthest monster; the first one when none is farther than 0.
    MonsterPtr target;
    // Starting at 0 with a strict comparison leaves target empty when no monster is away from the
    // own position, hence the fallback below. Among equal distances the earlier monster stays.
    int64_t farthest = 0;
    for (int32_t i = 0; i < GameScreen::monsters.size(); ++i) {
        const MonsterPtr& m = GameScreen::monsters.elementRef(i);
        if (!m) continue;
        // Squared distances order the same way as real ones, so no root is needed: offsets (3, 4)
        // and (0, 10) give 25 and 100, and the second wins. The 64-bit widening matters because an
        // offset of 50000 squares to 2500000000, beyond 32 bits.
        const int64_t dx = int64_t(m->x) - me->x, dy = int64_t(m->y) - me->y;
        const int64_t d = dx * dx + dy * dy;
        if (d > farthest) {
            target = m;
            farthest = d;
        }
    }
    if (!target) target = GameScreen::monsters.elementAt(0);
    if (!target) return;
    me->focusMonster = target;
    const int32_t i = AutoAttack::currentSkillSlot();
    // Adds 100 ms of margin to the cooldown. With a cooldown of 500 and a last use at 1000, the
    // attack is held back through 1600 and can go at 1601.
    if (int64_t(skill->cooldownMs) + 100 >= now() - AutoAttack::slotLastUse[size_t(i)]) return;
    const std::shared_ptr<GameScreen> screen = GameScreen::instance;
    if (screen && screen->canAttackMonster(target)) {
        AutoAttack::attackFocusedMonster();
        // Stamped just when an attack was made, so a target that cannot be attacked now is tried
        // again on the next tick without waiting out a cooldown.
        AutoAttack::slotLastUse[size_t(i)] = now();
    }
}

void AssistFeatures::autoRemoveStep() {
    if (!autoRemoveOn) return;
    const CharacterPtr me = Character::myCharacter();
    // Walks a copy, so the loop stays valid should the bag change while requests are sent; the
    // shared pointers keep the items alive.
    const std::vector<ItemPtr> bag = me->bag;
    for (const ItemPtr& item : bag) {
        if (!item || !item->itemTemplate) continue;
        const int32_t id = item->itemTemplate->templateId;
        bool listed = false;
        // Collecting into one flag means an id listed twice still sends one pair of requests per
        // item.
        for (const RemoveItemEntry& entry : removalList) listed = listed || entry.IdItemRemove == id;
        if (!listed) continue;
        // The slot comes from the item's own bagIndex, not from the loop position. Both requests
        // name the same slot, and the one with 3 goes before the one with 2.
        RequestService::getInstance().useItem(3, 1, item->bagIndex, -1);
        RequestService::getInstance().useItem(2, 1, item->bagIndex, -1);
    }
}

void AssistFeatures::idleWalkStep() {
    const CharacterPtr me = Character::myCharacter();
    // While the walk is off or the character is dead, the stamp follows the clock. The first walk
    // thus comes a full interval after switching on or reviving, which works because Update calls
    // this step even while it is off.
    if (!idleWalkOn || me->deadMark) {
        lastIdleWalk = now();
        return;
    }
    if (now() - lastIdleWalk < IDLE_WALK_EVERY_MS) return;
    lastIdleWalk = now();
    // Aims at the far side of the anchor, so the character swings back and forth. With the anchor
    // at 300, standing at 350 gives 250 and standing at 250 gives 350; standing exactly on 300
    // gives 350.
    const int32_t targetX = idleAnchorX < me->x ? idleAnchorX - IDLE_OFFSET : idleAnchorX + IDLE_OFFSET;
    me->moveStep = std::make_shared<MoveStep>(targetX, idleAnchorY);
    RequestService::getInstance().sendPosition();
}

void AssistFeatures::idleHopStep() {
    const CharacterPtr me = Character::myCharacter();
    if (!idleHopOn || me->deadMark) {
        lastIdleHop = now();
        return;
    }
    if (now() - lastIdleHop < IDLE_HOP_EVERY_MS) return;
    lastIdleHop = now();
    // Sets the height directly instead of walking. With the anchor at 200, 200 becomes 150, and
    // any other height, 150 included, becomes 200, so a character that drifted returns to the
    // anchor first.
    me->y = me->y == idleAnchorY ? idleAnchorY - IDLE_OFFSET : idleAnchorY;
    RequestService::getInstance().sendPosition();
}

void AssistFeatures::zoneSearchStep() {
    using T = AssistTexts;
    if (zoneSearchName.empty()) {
        say(T::ZONE_SEARCH_NO_NAME);
        zoneSearchNext = 0;
        zoneSearchOn = false;
        return;
    }
    // Unlike the other endings, an abort keeps zoneSearchNext, so a search switched on again can
    // continue from that zone.
    if (abortKeyHeld) {
        say(T::ZONE_SEARCH_ABORTED);
        zoneSearchOn = false;
        return;
    }
    const std::string wanted = lowered(zoneSearchName);
    for (int32_t i = 0; i < GameScreen::characters.size(); ++i) {
        const CharacterPtr& c = GameScreen::characters.elementRef(i);
        // The typed name may be part of the character's name: "dra" matches "Dragon". The current
        // zone is searched before any further change is requested, so a zone just reached is not
        // skipped.
        if (!c || c->fightMode != 5 || lowered(c->name).find(wanted) == std::string::npos) continue;
        AudioPlayer::playEffect(0, 1.0f);
        say(T::ZONE_SEARCH_FOUND);
        zoneSearchNext = 0;
        zoneSearchOn = false;
        return;
    }
    // The request carries the zone in one byte: past the last one the search ends.
    if (zoneSearchNext > LAST_ZONE || zoneSearchNext < 0) {
        say(T::ZONE_SEARCH_END);
        zoneSearchNext = 0;
        zoneSearchOn = false;
        return;
    }
    RequestService::getInstance().changeZone(zoneSearchNext);
    // Moves on just after arrival shows in TileMap::zoneId. With 4 as the next zone, 4 is
    // requested on each run until the character is there; that run still asks for 4, then sets 5.
    // Advancing at the request instead would skip zones whose change had not happened yet.
    if (!Character::positionReportsStopped && TileMap::zoneId == zoneSearchNext) zoneSearchNext = TileMap::zoneId + 1;
}

void AssistFeatures::serverChatStep() {
    if (!serverChatOn || now() - lastServerChat < SERVER_CHAT_EVERY_MS) return;
    // Stamped before the text is checked, so an empty text repeats its message once per interval
    // and not on each tick. The switch stays on.
    lastServerChat = now();
    if (serverChatText.empty()) {
        say(AssistTexts::SERVER_CHAT_EMPTY);
    } else {
        RequestService::getInstance().sendChatText71(serverChatText);
    }
}

void AssistFeatures::autoChatStep() {
    if (autoChatText.empty()) {
        say(AssistTexts::AUTO_CHAT_EMPTY);
    } else {
        RequestService::getInstance().chat(autoChatText);
    }
}

void AssistFeatures::autoBuffStep() {
    if (!autoBuffOn || now() - lastAutoBuff < AUTO_BUFF_EVERY_MS) return;
    // Stamped before the checks below, so a blocked or dead character also waits a full interval
    // before the next try.
    lastAutoBuff = now();
    const CharacterPtr me = Character::myCharacter();
    // Switching off here keeps the two messages from repeating each second for a character of
    // another class.
    if (me->classIndex != BUFF_RACE) {
        say(AssistTexts::AUTO_BUFF_WRONG_CLASS);
        say(AssistTexts::AUTO_BUFF_OFF);
        autoBuffOn = false;
        return;
    }
    if (isBlocked(*me) || me->hp < 1 || me->actionState == Character::STATE_DEAD) return;
    const std::shared_ptr<GameScreen> screen = GameScreen::instance;
    if (!screen) return;
    const SkillPtr heal = barSkillOfTemplate(BUFF_SKILL_HEAL);
    if ((me->hp < me->maxHp || me->mp < me->maxMp) && heal && cooldownLeft(*heal) < 1) {
        castSkill(*screen, heal);
        // Leaving now keeps the aura from being selected right after the heal. A later run, with
        // HP and MP full or the heal cooling down, falls through and selects the aura again.
        return;
    }
    const SkillPtr aura = barSkillOfTemplate(BUFF_SKILL_AURA);
    if (aura && me->currentSkill != aura) screen->selectSkill(aura, 1);
}

void AssistFeatures::refreshSkillBar() {
    const CharacterPtr me = Character::myCharacter();
    if (!me->classTemplate) return;
    const auto& templates = me->classTemplate->skillTemplates;
    auto& bar = GameScreen::skillBar1;
    // Slot j takes the skill of class template j, replacing what was placed there. The loop stops
    // at the shorter of the two: with 5 templates and 10 slots, slots 5 to 9 keep their content.
    for (size_t j = 0; j < templates.size() && j < bar.size(); ++j) {
        bar[j] = templates[j] ? GameScreen::learnedSkillFor(templates[j]->id) : nullptr;
    }
}

// Repeats the request every 300 ms at most until none of the signs in isOwnDead is left, so one
// unanswered request does not end the attempt.
void AssistFeatures::autoReviveStep() {
    const CharacterPtr me = Character::myCharacter();
    if (!autoReviveOn || !isOwnDead(*me)) return;
    if (now() - lastRevive < REVIVE_EVERY_MS) return;
    lastRevive = now();
    RequestService::getInstance().requestReviveAlternative();
}

void AssistFeatures::repeatBuyStep() {
    // Nothing chooses the shop item, so this never sends; it is kept whole for when it does.
    const ItemPtr item = repeatBuyItem;
    if (!item || buyCount <= 0 || !item->itemTemplate) return;
    if (abortKeyHeld) {
        buyCount = 0;
        say(AssistTexts::REPEAT_BUY_ABORTED);
        return;
    }
    if (now() - lastRepeatBuy < REPEAT_BUY_EVERY_MS) return;
    lastRepeatBuy = now();
    // The first positive price decides, in the order price0, price1, price3: prices 0, 50 and 20
    // give kind 1. With none positive the kind is 255.
    const int32_t kind = item->price0 > 0 ? 0 : item->price1 > 0 ? 1 : item->price3 <= 0 ? 255 : 3;
    RequestService::getInstance().buyItem(kind, item->itemTemplate->templateId, 1);
    buyCount -= 1;
    if (buyCount == 0) say(AssistTexts::REPEAT_BUY_DONE);
}

}  // namespace rpg
