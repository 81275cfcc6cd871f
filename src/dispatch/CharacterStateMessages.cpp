/*
 * Applies server messages about characters, attacks, capsules, map transfers and tasks to shared
 * game state: the own character, the listed characters and the statics of the game screen. A table
 * pairs message numbers with reader functions, and characterStateMessages hands that table to the
 * dispatcher. A reader takes its fields in wire order, so a field whose value is dropped must
 * still be read if a later one is needed. Several readers find their character and rebuild its
 * aura through CharacterUpdateHandler. Fight partner and task record stay on the own character
 * between messages.
 */
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/Fault.h"
#include "fx/InfoPanel.h"
#include "text/UiText.h"
#include "app/GameCanvas.h"
#include "screens/NoticeBox.h"
#include "ui/WrappedTextEntry.h"
#include "data/TileMap.h"
#include "dispatch/CharacterUpdateHandler.h"
#include "dispatch/MessageFamilies.h"
#include "dispatch/MessageHandler.h"
#include "fx/Effect.h"
#include "gfx/CanvasGraphics.h"
#include "fx/EffectList.h"
#include "fx/TransportCapsule.h"
#include "model/Character.h"
#include "model/Item.h"
#include "model/ItemTemplate.h"
#include "model/Npc.h"
#include "net/Log.h"
#include "net/Message.h"
#include "net/MessageReader.h"
#include "panel/SidePanel.h"
#include "requests/RequestService.h"
#include "screens/GameScreen.h"
#include "screens/StartMenuScreen.h"

namespace rpg {

namespace {

// The partner id of a character in no fight.
constexpr int32_t NO_PARTNER = -9999;
// An aura value that draws nothing but is remembered for the own character.
constexpr int32_t SPECIAL_AURA = 30;

// Sets the two ownership flags from the bag. The walk ends at the first stack of SPECIAL_ITEM_A
// holding at least one piece, so stacks behind it no longer touch either flag. A stack of that id
// with quantity 0 clears its flag and the walk goes on.
void recountSpecialItems(const Character& own) {
    for (const ItemPtr& item : own.bag) {
        // An empty bag slot is null and has no template id to compare.
        if (!item || !item->itemTemplate) continue;
        if (item->itemTemplate->templateId == GameScreen::SPECIAL_ITEM_B) GameScreen::ownsItem193 = item->quantity >= 1;
        if (item->itemTemplate->templateId == GameScreen::SPECIAL_ITEM_A) {
            GameScreen::ownsItem194 = item->quantity >= 1;
            if (GameScreen::ownsItem194) break;
        }
    }
}

// Starts or ends a disguise. Kind -1 ends it and nothing is read after the id; any other kind is
// followed by three part ids and a mode byte. Both ways end by rebuilding the aura from the id the
// character already holds, since this message carries none.
void readDisguise(Message& message) {
    MessageReader& r = message.getReader();
    const int8_t kind = r.readByte();
    const CharacterPtr c = CharacterUpdateHandler::ownOrListed(r.readInt());
    if (kind == -1) {
        if (c) {
            c->disguised = false;
            c->disguiseKind = 0;
        }
    } else {
        const int16_t head = r.readShort();
        const int16_t body = r.readShort();
        const int16_t leg = r.readShort();
        const int8_t mode = r.readByte();
        // The parts are read and logged before the character is tested, so the log also shows a
        // disguise for an id that is not listed.
        Log::info("disguise " + std::to_string(head) + " " + std::to_string(body) + " " + std::to_string(leg));
        if (c) {
            c->disguised = true;
            c->disguiseKind = mode;
            if (mode != 0) {
                c->shapeFlag = false;
                c->stateChanged = false;
            }
            c->setParts(head, body, leg, -1);
        }
    }
    if (!c) return;
    CharacterUpdateHandler::applyAura(*c);
    if (c->isMe && c->auraEffectId == SPECIAL_AURA) GameScreen::specialAuraSeen = true;
    if (c->isMe) recountSpecialItems(*c);
}

void readAura(Message& message) {
    MessageReader& r = message.getReader();
    const CharacterPtr c = CharacterUpdateHandler::ownOrListed(r.readInt());
    // Read unsigned, because aura ids lie above the signed byte range: 0xC9 must arrive as 201,
    // not -55, to fall in the range from 201 to 254 that applyAura clears.
    const int32_t value = r.readUnsignedByte();
    if (!c) return;
    // Stored before applyAura runs, because that method takes the id from the character and not as
    // an argument.
    c->auraEffectId = value;
    CharacterUpdateHandler::applyAura(*c);
    Log::info("aura " + std::to_string(value));
    if (c->isMe && value == SPECIAL_AURA) GameScreen::specialAuraSeen = true;
}

// Sends a character off in one of the kinds 1 to 3. Kinds 1 and 3 go through TransportCapsule,
// while kind 2 marks the character as departing and plays an effect at its feet. The own character
// additionally gets its incoming messages held.
void readCapsule(Message& message) {
    NoticeBox::hide();
    MessageReader& r = message.getReader();
    const int32_t id = r.readInt();
    const int8_t kind = r.readByte();
    // Kind 0 does no more than hide the notice.
    if (kind == 0) return;
    const CharacterPtr own = Character::myCharacter();
    if (id == own->charId) {
        // Received messages wait until the ride ends.
        MessageHandler::messagesHeld = true;
        // The hold gets a tick limit together with the flag: 50 for kind 2, the capsule's timeout
        // for the others.
        GameScreen::holdReleaseTicks = kind == 2 ? 50 : TransportCapsule::HOLD_TIMEOUT_TICKS;
        if (GameScreen::instance) GameScreen::instance->centreCommand.reset();
        if (kind == 1 || kind == 3) TransportCapsule::departOwn(TransportCapsule::kindFromByte(kind, own->classIndex));
        if (kind == 2) {
            own->departing = true;
            EffectList::add(std::make_shared<Effect>(107, own->x, own->y + 25, 3, 15, 1));
        }
        return;
    }
    // From here on the id belongs to somebody else, so no messages are held and no command is
    // taken away.
    const CharacterPtr c = GameScreen::findCharacter(id);
    if (!c) return;
    if (kind == 1 || kind == 3) {
        c->inCapsule = true;
        TransportCapsule::departOther(c, TransportCapsule::kindFromByte(kind, c->classIndex));
    } else if (kind == 2) {
        c->departing = true;
        EffectList::add(std::make_shared<Effect>(107, c->x, c->y + 25, 3, 15, 1));
    }
}

// The message brings an id and a point but no vitals, so HP and MP are filled from the maxima the
// character already holds. The position is stored before reviveFull runs, so the revival happens
// at the new point.
void readReviveInPlace(Message& message) {
    MessageReader& r = message.getReader();
    const CharacterPtr c = CharacterUpdateHandler::ownOrListed(r.readInt());
    if (!c) return;
    c->hp = c->maxHp;
    c->mp = c->maxMp;
    c->x = r.readShort();
    c->y = r.readShort();
    c->reviveFull();
}

// One target point serves two characters, and it lies between their ids in the body. The first
// gets it as a pending teleport, the second is placed there at once. An unknown first id must not
// end the reading, or the second character would stay where it was.
void readTeleport(Message& message) {
    MessageReader& r = message.getReader();
    const CharacterPtr first = CharacterUpdateHandler::ownOrListed(r.readInt());
    const int16_t x = r.readShort();
    const int16_t y = r.readShort();
    if (first) first->delayedTeleport = std::array<int16_t, 3>{0, x, y};
    const CharacterPtr second = CharacterUpdateHandler::ownOrListed(r.readInt());
    if (second) {
        second->x = x;
        second->y = y;
    }
}

void readOwnMove(Message& message) {
    Log::warning("own move from the server");
    // Position reports are allowed again before the move starts; readHitTail's note names this as
    // the first exit flag.
    Character::positionReportsStopped = false;
    MessageReader& r = message.getReader();
    const int16_t x = r.readShort();
    const int16_t y = r.readShort();
    Character::myCharacter()->serverMoveTo(x, y);
}

// Makes the partner the sole focus by dropping the NPC, monster and item focus, and turns fight
// mode on. A null partner is accepted and leaves the own character with no focus.
void focusOn(const CharacterPtr& partner) {
    const CharacterPtr own = Character::myCharacter();
    own->focusNpc.reset();
    own->focusMonster.reset();
    own->focusItem.reset();
    own->focusCharacter = partner;
    Character::fightModeOn = true;
}

void readFightRequest(Message& message) {
    const CharacterPtr c = GameScreen::findCharacter(message.getReader().readInt());
    if (!c) return;
    // The request marks the other character as fighting the own one. The own side of the pairing
    // is set by readFightPartner.
    c->duelPartner = Character::myCharacter()->charId;
    focusOn(c);
    InfoPanel::getInstance()->showMessage(c->name + UiText::fightRequestSuffix, 0);
}

void readFightPartner(Message& message) {
    const CharacterPtr own = Character::myCharacter();
    own->duelPartner = message.getReader().readInt();
    // The partner id is kept even if that character is not listed; the focus is then empty.
    focusOn(GameScreen::findCharacter(own->duelPartner));
}

void readFightEnded(Message& message) {
    deref(GameScreen::findCharacter(message.getReader().readInt())).duelPartner = NO_PARTNER;
}

// Reads the damage part that closes both forms of the attack message. A first byte other than 1
// means no damage follows. The caller passes the target because the id lies earlier in the body,
// and hasTarget is false when the attack listed nobody.
void readHitTail(Message& message, int32_t targetId, bool hasTarget) {
    MessageReader& r = message.getReader();
    if (r.readByte() != 1) return;
    const int8_t show = r.readByte();
    if (!hasTarget) return;
    const CharacterPtr target = CharacterUpdateHandler::ownOrListed(targetId);
    if (!target) return;
    const int64_t damage = message.readLongOrInt();
    target->hitFlagA = r.readBoolean();
    // A marked hit on the own character holds its actions as a map exit does (the second of
    // the two exit flags; the first stops the position reports).
    if (target->hitFlagA && target == Character::myCharacter()) Character::inputBlocked = true;
    target->hitFlagB = r.readBoolean();
    target->hitShown = false;
    target->hitValue = damage;
    // A show byte of 0 applies the damage now. With any other value the amount and flags are just
    // left on the target.
    if (show == 0) target->takeDamage(damage, 0, target->hitFlagB, false);
}

// The message has two forms. When the own character attacks, two unused bytes and one target id
// lead to the damage part. For another attacker come a skill paint index and a counted target
// list, and the damage part then concerns the last id of that list.
void readAttack(Message& message) {
    MessageReader& r = message.getReader();
    const int32_t attackerId = r.readInt();
    const CharacterPtr own = Character::myCharacter();
    if (attackerId == own->charId) {
        r.readByte();
        r.readByte();
        readHitTail(message, r.readInt(), true);
        return;
    }
    const CharacterPtr attacker = GameScreen::findCharacter(attackerId);
    if (!attacker) return;
    const int32_t paintIndex = r.readUnsignedByte();
    // An index past the loaded paints gives no paint. The skill animation is then skipped, while
    // the targets and the damage are still read.
    const SkillPaintPtr paint = paintIndex < int32_t(GameScreen::skillPaints.size()) ? GameScreen::skillPaints[size_t(paintIndex)] : nullptr;
    // Open question: the attacker's pending jump point is named for this message, but not
    // where it comes from nor what uses it; nothing is kept.
    if (paint) attacker->useSkill(paint, !TileMap::tileTypeAt(attacker->x, attacker->y, 2));
    const int8_t n = r.readByte();
    int32_t lastId = 0;
    std::vector<CharacterPtr> targets;
    for (int32_t i = 0; i < n; ++i) {
        lastId = r.readInt();
        const CharacterPtr t = CharacterUpdateHandler::ownOrListed(lastId);
        // Being among the targets can trigger one request for another zone. Both switches must be
        // on, and autoReplySent is set first so that further hits do not repeat the request.
        if (t && t->isMe && GameScreen::autoReplyOnHit && GameScreen::autoReplyZoneChange &&
            !GameScreen::autoReplySent) {
            GameScreen::autoReplySent = true;
            RequestService::getInstance().changeZone(-1);
        }
        // The attacker turns toward its first target: at x 200 with the target at 150 it faces -1.
        // An equal x gives 1.
        if (i == 0 && t) attacker->direction = t->x < attacker->x ? -1 : 1;
        targets.push_back(t);
    }
    if (n >= 1) {
        attacker->focusMonster.reset();
        // The first target becomes the focus even when it was not found, which leaves the attacker
        // without one.
        attacker->focusCharacter = targets.front();
    }
    // With an empty list lastId is still 0 and names nobody, hence the separate flag.
    readHitTail(message, lastId, n >= 1);
}

void resetNpcTaskMarks() { Npc::clearTalkIcons(); }

// Replaces the current task as a whole. The step texts, NPC ids, map ids and hints come
// interleaved per step; the total and then the targets follow in a second run, so the two loops
// cannot be merged.
void readNewTask(Message& message) {
    MessageReader& r = message.getReader();
    GameCanvas::tickCountdown = 150;
    const int16_t taskId = r.readShort();
    const int8_t step = r.readByte();
    const std::string title = r.readUTF();
    const std::string text = r.readUTF();
    const int8_t n = r.readByte();
    // Every step takes at least six bytes.
    if (n > r.available()) throw Fault(FaultKind::EndOfBody, "task steps");
    // A negative count is taken as no steps, which keeps the vector sizes valid.
    const size_t count = size_t(std::max<int32_t>(n, 0));
    std::vector<std::string> stepTexts(count), hints(count);
    GameScreen::taskStepNpcIds.assign(count, 0);
    GameScreen::taskStepMapIds.assign(count, 0);
    for (size_t i = 0; i < count; ++i) {
        stepTexts[i] = r.readUTF();
        GameScreen::taskStepNpcIds[i] = r.readByte();
        GameScreen::taskStepMapIds[i] = r.readShort();
        std::string hint = r.readUTF();
        if (!hint.empty()) hints[i] = std::move(hint);
    }
    const int16_t total = r.readShort();
    std::vector<int16_t> targets(count);
    for (size_t i = 0; i < count; ++i) targets[i] = r.readShort();
    const CharacterPtr own = Character::myCharacter();
    own->taskRecord = std::make_shared<WrappedTextEntry>(taskId, step, title, text, stepTexts, targets, total, hints);
    own->taskProgressLevel = taskId;
    resetNpcTaskMarks();
    // The task guide shows the current step (and the side panel's tabs follow the task).
    Character::onTaskChanged(true);
}

void readTaskStepDone(Message&) {
    GameCanvas::tickCountdown = 100;
    Log::info("task step done");
    WrappedTextEntry& task = deref(Character::myCharacter()->taskRecord);
    // The step moves on and its counter restarts together, as progressCount belongs to the current
    // step.
    task.stepIndex += 1;
    task.progressCount = 0;
    resetNpcTaskMarks();
}

void readTaskProgress(Message& message) {
    MessageReader& r = message.getReader();
    GameCanvas::tickCountdown = 50;
    const CharacterPtr own = Character::myCharacter();
    deref(own->taskRecord).progressCount = r.readShort();
    // Marks are reset here just while an NPC is focused, unlike on a new task or step.
    if (own->focusNpc) resetNpcTaskMarks();
    own->taskHintA = r.readShort();
    own->taskHintB = r.readShort();
}

// Kind 0 stores the destination and starts a leaving effect, chosen by whether the own character
// travels; kind 1 ends the transfer.
void readTransfer(Message& message) {
    MessageReader& r = message.getReader();
    const int8_t kind = r.readByte();
    const std::shared_ptr<GameScreen> screen = GameScreen::instance;
    if (kind == 0) {
        const int32_t mapId = r.readShort();
        const int32_t zoneValue = r.readShort();
        const int32_t zone = r.readUnsignedByte();
        const int32_t characterId = r.readInt();
        // This text is unused but must be read to reach the coordinates behind it.
        r.readUTF();
        const int32_t x = r.readShort();
        const int32_t y = r.readShort();
        const bool flag = r.readByte() == 1;
        Log::info("map transfer to " + std::to_string(mapId) + " zone " + std::to_string(zone));
        if (!screen) return;
        screen->transferX = x;
        screen->transferY = y;
        screen->transferFlag = flag;
        if (characterId != Character::myCharacter()->charId) {
            // The zone was read unsigned, so the stored one is masked to match: a zoneId held as
            // -56 compares as 200.
            if (mapId == TileMap::mapId && zone == (TileMap::zoneId & 0xFF)) {
                screen->startLeaveMapEffect(false);
            } else if (CanvasGraphics::zoom >= 2) {
                screen->startFade();
            }
        } else {
            const SidePanelPtr panel = SidePanel::mainPanel();
            if (panel->isShown) panel->close();
            screen->startLeaveMapEffect(true);
        }
        screen->transferMapId = mapId;
        screen->transferZoneValue = zoneValue;
        screen->transferZone = zone;
    } else if (kind == 1) {
        Log::info("map transfer ends");
        if (screen) screen->endTransfer();
    }
}

void readServerList(Message& message) {
    MessageReader& r = message.getReader();
    const int8_t kind = r.readByte();
    Log::info("server list " + std::to_string(kind));
    if (kind != 2) return;
    StartMenuScreen::serverListText = r.readUTF();
    StartMenuScreen::parseServerList(StartMenuScreen::serverListText);
    // The option flag is an optional tail; without it the panel keeps its earlier value.
    if (r.available() > 0) {
        SidePanel::mainPanel()->serverOptionFlag = r.readByte();
    }
}

// Character state, position and task messages.
const MessageRow rows[] = {
    {-90, Stage::Main, &readDisguise, "Disguise parts and aura of a character (kind -1 ends)"},
    {-83, Stage::Main, &readTransfer, "Map transfer notice (kind 0 start, 1 end)"},
    {-65, Stage::Main, &readCapsule, "Capsule departure of a character (hold flag for the own one)"},
    {-64, Stage::Main, &readAura, "Aura effect id of a character"},
    {-60, Stage::Main, &readAttack, "Attack by a character on characters (own or other attacker)"},
    {-29, Stage::Main, &readServerList, "Server-list text for the start menu and a side-panel option flag"},
    {40, Stage::Main, &readNewTask, "New current task record"},
    {41, Stage::Main, &readTaskStepDone, "Current task: next step"},
    {43, Stage::Main, &readTaskProgress, "Current task progress and two hint shorts"},
    {46, Stage::Main, &readOwnMove, "Own move to a point"},
    {58, Stage::Main, &readTeleport, "Teleport: pending teleport of one character, immediate placement of another"},
    {62, Stage::Main, &readFightRequest, "Fight request from another character"},
    {63, Stage::Main, &readFightPartner, "Own fight partner"},
    {64, Stage::Main, &readFightEnded, "Fight ended for a character"},
    {84, Stage::Main, &readReviveInPlace, "Revive a character in place"},
};

}  // namespace

// The span points into the static table, so it stays valid for the whole run, and std::size picks
// up added rows.
MessageRowSpan characterStateMessages() { return {rows, std::size(rows)}; }

}  // namespace rpg
