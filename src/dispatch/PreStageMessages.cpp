#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Fault.h"
#include "app/GameCanvas.h"
#include "app/LocalStore.h"
#include "app/Midlet.h"
#include "app/SecretStore.h"
#include "app/SystemUtil.h"
#include "dispatch/CharacterUpdateHandler.h"
#include "dispatch/MessageFamilies.h"
#include "fx/Effect.h"
#include "fx/EffectList.h"
#include "model/Character.h"
#include "model/CompanionSprite.h"
#include "model/Item.h"
#include "model/ItemOption.h"
#include "model/Monster.h"
#include "model/TeamIcon.h"
#include "net/Log.h"
#include "net/Message.h"
#include "net/MessageReader.h"
#include "net/RequestService.h"
#include "net/TemplateTableById.h"
#include "screens/GameScreen.h"
#include "screens/TimedEffectIcon.h"
#include "screens/LoginScreen.h"
#include "screens/RegisterScreen.h"
#include "screens/StartMenuScreen.h"

namespace rpg {

namespace {

// -101: the server made a guest account; its key is a credential and is stored sealed.
void readGuestName(Message& message) {
    const std::string guestKey = message.getReader().readUTF();
    auto login = LoginScreen::canvasLoginScreen();
    login->isGuest = true;
    GameCanvas::connectMain();
    SecretStore::writeText(LoginScreen::guestKeyOf(StartMenuScreen::chosenServerIndex), guestKey);
    RequestService& requests = RequestService::getInstance();
    requests.sendClientInfo();
    requests.login(guestKey, "", Midlet::clientVersion, 1);
}

// -102: the server asks for a login with the saved account.
void readRelogin(Message& message) {
    if (message.getReader().readByte() != 1) return;
    LoginScreen::canvasLoginScreen()->isGuest = false;
    const std::string user = LocalStore::readString(LoginScreen::SAVED_USER_KEY).value_or("");
    const std::string password = SecretStore::readText(LoginScreen::SAVED_PASSWORD_KEY).value_or("");
    RequestService::getInstance().login(user, password, Midlet::clientVersion, 0);
}

// 42: the server asks for the registration form.
void readRegisterForm(Message& message) {
    const int8_t preset = message.getReader().readByte();
    GameCanvas::closeDialog();
    LoginScreen::loginPending = false;
    // TODO(world-core): clear the canvas's wait flag.
    RegisterScreen::getInstance(preset)->show();
}

// 122: the seconds until the client logs in again by itself.
void readReloginCountdown(Message& message) {
    const int16_t seconds = message.getReader().readShort();
    Log::info("relogin in " + std::to_string(seconds));
    LoginScreen::startReloginCountdown(seconds);
    GameCanvas::closeDialog();
}


// -110: the server keeps small byte blocks in the client's store. They live in their own
// namespace of the store, so a block id never names another stored value, and are capped.
constexpr const char* SERVER_BLOCK_KEY = "serverBlock_";
constexpr int32_t SERVER_BLOCK_MAX = 8192;

std::string serverBlockKey(int32_t id) { return SERVER_BLOCK_KEY + std::to_string(id); }

void readStoredBlock(Message& message) {
    MessageReader& r = message.getReader();
    const int8_t subCode = r.readByte();
    if (subCode == 0) {
        const int32_t id = r.readInt();
        const int16_t length = r.readShort();
        if (length < 0 || length > r.available()) throw Fault(FaultKind::EndOfBody, "stored block");
        if (length > SERVER_BLOCK_MAX) {
            Log::reportError("stored block " + std::to_string(id) + " refused: " + std::to_string(length) + " bytes");
            return;
        }
        ByteArray bytes(static_cast<size_t>(length));
        r.readFully(bytes);
        LocalStore::writeBytes(serverBlockKey(id), bytes);
    } else if (subCode == 1) {
        const int32_t id = r.readInt();
        const std::optional<ByteArray> bytes = LocalStore::readBytes(serverBlockKey(id));
        if (bytes && bytes->size() <= size_t(SERVER_BLOCK_MAX)) {
            RequestService::getInstance().sendStoredBlock(1, id, bytes);
        } else {
            RequestService::getInstance().sendStoredBlock(1, -1, std::nullopt);
        }
    }
}

CharacterPtr byId(int32_t id) { return CharacterUpdateHandler::ownOrListed(id); }

// 31: a character's companion sprite, set or cleared.
void readCompanionSprite(Message& message) {
    MessageReader& r = message.getReader();
    const CharacterPtr c = byId(r.readInt());
    const int8_t present = r.readByte();
    if (present != 1) {
        if (c) c->companionSprite.reset();
        return;
    }
    const int16_t imageId = r.readShort();
    auto sprite = std::make_shared<CompanionSprite>();
    sprite->spriteImageId = imageId;
    if (c) c->companionSprite = sprite;
    const int8_t n = r.readByte();
    if (n < 1) return;
    std::vector<int32_t> frames;
    int32_t a = 0, b = 0;
    try {
        const int8_t m = r.readByte();
        for (int32_t i = 0; i < m; ++i) frames.push_back(r.readByte());
        a = r.readShort();
        b = r.readShort();
    } catch (const Fault& fault) {
        // A body cut short keeps what was read.
        if (!CharacterUpdateHandler::endedEarly(fault)) throw;
    }
    sprite->setCustomFrames(n, frames, a, b);
}

void readEffect(Message& message) {
    MessageReader& r = message.getReader();
    int32_t loops = 0, layer = 0, id = 0, x = 0, y = 0, mode = -1;
    try {
        loops = r.readByte();
        layer = r.readByte();
        id = r.readUnsignedByte();
        x = r.readShort();
        y = r.readShort();
        mode = r.readShort();
    } catch (const Fault& fault) {
        if (!CharacterUpdateHandler::endedEarly(fault)) throw;
    }
    EffectList::add(std::make_shared<Effect>(id, x, y, layer, loops, mode));
}

void readTwoSettings(Message& message) {
    MessageReader& r = message.getReader();
    try {
        r.readUTF();
        SystemUtil::infoByte1 = r.readByte();
        SystemUtil::infoByte2 = r.readByte();
    } catch (const Fault&) {
    }
}

void readTwoTexts(Message& message) {
    MessageReader& r = message.getReader();
    SystemUtil::infoText1 = r.readUTF();
    SystemUtil::infoText2 = r.readUTF();
    Log::info(*SystemUtil::infoText1);
}

void readCornerBadge(Message& message) { GameCanvas::showCornerBadge = message.getReader().readByte() == 1; }

void readStatusByte(Message& message) {
    MessageReader& r = message.getReader();
    const CharacterPtr c = GameScreen::findCharacter(r.readInt());
    const int8_t value = r.readByte();
    if (c) c->storedByte = value;
}

void readOwnValue(Message& message) { Character::myCharacter()->serverValue = message.getReader().readInt(); }

// 100: one worn or bag item of the own character changes in place.
void readItemInPlace(Message& message) {
    MessageReader& r = message.getReader();
    const int8_t kind = r.readByte();
    const int8_t slot = r.readByte();
    const int16_t templateId = r.readShort();
    if (templateId == -1) return;
    const CharacterPtr own = Character::myCharacter();
    if (kind != 0 && kind != 1) throw Fault(FaultKind::NullAccess, "item kind");
    Item& item = deref(at(kind == 0 ? own->equipment : own->bag, slot));
    const int32_t quantity = r.readInt();
    std::string info = r.readUTF();
    std::string detail = r.readUTF();
    const int8_t n = r.readByte();
    if (n > r.available()) throw Fault(FaultKind::EndOfBody, "item options");
    item.itemTemplate = TemplateTableById::get(templateId);
    item.quantity = quantity;
    item.infoText = std::move(info);
    item.detailText = std::move(detail);
    if (n == 0) return;
    std::vector<ItemOptionPtr> options;
    const auto& table = GameScreen::getInstance()->itemOptionTemplates;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t optionId = r.readUnsignedByte();
        const int32_t param = r.readUnsignedShort();
        Log::info("option " + std::to_string(optionId));
        options.push_back(ItemOption::fromId(optionId, param, table));
    }
    item.options = std::move(options);
}

// -124: status marks set on or cleared from characters and monsters.
void readStatusMarks(Message& message) {
    MessageReader& r = message.getReader();
    const int8_t mode = r.readByte();
    const int8_t kind = r.readByte();
    const bool on = mode == 1;
    if (kind == 0) {
        if (mode == 2) {
            if (const CharacterPtr c = byId(r.readInt())) c->clearStatuses();
        }
        const int32_t status = r.readUnsignedByte();
        const int32_t targetId = r.readInt();
        const CharacterPtr target = byId(targetId);
        if (status == 42) {
            // TODO(entity-item-messages): effect42On of the own character.
            return;
        }
        if (!target) return;
        if (status == 32) {
            if (on) {
                const int32_t holderId = r.readInt();
                target->heldInPlace = 32;
                deref(byId(holderId)).catchCharacter(target);
            } else {
                target->clearStatuses();
            }
        }
        // TODO(entity-item-messages): the marks 33, 39, 40 and 41 of a character.
    } else if (kind == 1) {
        const int32_t status = r.readUnsignedByte();
        const int8_t index = r.readByte();
        Log::info("monster mark " + std::to_string(status) + " " + std::to_string(index) + " " + std::to_string(mode));
        const MonsterPtr m = GameScreen::monsterAt(index);
        if (status == 32) {
            if (on) r.readInt();
            // TODO(entity-item-messages): a monster held by a character.
        } else if ((status == 40 || status == 41) && m) {
            (status == 40 ? m->status40 : m->status41) = on;
        }
    }
}

void readTimedIcon(Message& message) {
    MessageReader& r = message.getReader();
    const int16_t iconId = r.readShort();
    const int16_t time = r.readShort();
    if (const auto icon = TimedEffectIcon::findIcon(iconId)) {
        icon->restart(time);
        return;
    }
    Character::timedIcons.addElement(std::make_shared<TimedEffectIcon>(iconId, time));
}

// -103: the item list panel, the flag type of a character, flag image records.
void readFlags(Message& message) {
    MessageReader& r = message.getReader();
    const int8_t subCode = r.readByte();
    if (subCode == 0) {
        const int8_t n = r.readByte();
        for (int32_t i = 0; i < n; ++i) {
            if (r.readShort() == -1) continue;
            const int8_t c = r.readByte();
            for (int32_t k = 0; k < c; ++k) {
                r.readUnsignedByte();
                r.readUnsignedShort();
            }
        }
        // TODO(side-panel): the panel's item list of these items, opened and shown.
    } else if (subCode == 1) {
        const int32_t id = r.readInt();
        const int8_t type = r.readByte();
        Log::info("flag type " + std::to_string(id) + " " + std::to_string(type));
        if (const CharacterPtr c = byId(id)) c->team = type;
        // TODO(entity-item-messages): the game screen's applyFlagImage (or its image request).
    } else if (subCode == 2) {
        const int8_t type = r.readByte();
        const int16_t imageId = r.readShort();
        GameScreen::teamIcons.addElement(std::make_shared<TeamIcon>(type, imageId));
        for (int32_t i = 0; i < GameScreen::characters.size(); ++i) {
            const CharacterPtr c = GameScreen::characters.elementAt(i);
            if (c && c->team == type) c->teamIcon = imageId;
        }
        const CharacterPtr own = Character::myCharacter();
        if (own->team == type) own->teamIcon = imageId;
    }
}

void readCharacterEffect(Message& message) {
    MessageReader& r = message.getReader();
    try {
        const int8_t subCode = r.readByte();
        const CharacterPtr c = byId(r.readInt());
        if (subCode == 0) {
            const int16_t effectId = r.readShort();
            const int8_t a = r.readByte();
            const int8_t b = r.readByte();
            const int16_t cc = r.readShort();
            const int8_t d = r.readByte();
            if (c) c->attachEffect(std::make_shared<Effect>(effectId, c->x, c->y, a, b, cc + 0 * d));
        } else if (subCode == 1) {
            const int16_t effectId = r.readShort();
            if (c) c->removeEffects(0, effectId);
        } else if (subCode == 2) {
            if (c) c->removeEffects(-1, 0);
        }
    } catch (const std::exception&) {
    }
}

// Pre-stage messages: character effects, server forms, status marks, timers, the travel screen,
// guest and automatic login, shop tabs, effects and small settings.
// TODO(entity-item-messages): -100 (the shop tab, with the shop's tab arrays).
// TODO(character-messages): the commands still logged as not handled (forms, timers, the
// travel screen, game-screen settings, NPC updates, boss moves and the start-menu return).
const MessageRow rows[] = {
    {-128, Stage::Pre, &readCharacterEffect, "Character effects add/remove (handleCharacterEffect)"},
    {-127, Stage::Pre, &MessageTable::notHandled, "Catch mini-game data (handleCatchGame)"},
    {-126, Stage::Pre, &MessageTable::notHandled, "Game-screen number roll (1) or overlay text (0)"},
    {-125, Stage::Pre, &MessageTable::notHandled, "Server-driven input form dialog with n fields (hint, input mode)"},
    {-124, Stage::Pre, &readStatusMarks, "Status marks 32,33,39,40,41,42 on characters and monsters (set/clear)"},
    {-123, Stage::Pre, &readStatusByte, "Status byte of a map character"},
    {-122, Stage::Pre, &MessageTable::notHandled, "NPC value list and update"},
    {-121, Stage::Pre, &MessageTable::notHandled, "Elapsed time of a kept send time + follow-up request"},
    {-120, Stage::Pre, &MessageTable::notHandled, "Elapsed time of the other kept send time + follow-up request"},
    {-119, Stage::Pre, &readOwnValue, "Value stored in the own character"},
    {-117, Stage::Pre, &MessageTable::notHandled, "Game-screen state byte"},
    {-116, Stage::Pre, &MessageTable::notHandled, "Game-screen switch"},
    {-115, Stage::Pre, &MessageTable::notHandled, "Text and three values for the own character"},
    {-113, Stage::Pre, &MessageTable::notHandled, "Ten bytes for three game-screen setters"},
    {-111, Stage::Pre, &MessageTable::notHandled, "Server's image-source list"},
    {-110, Stage::Pre, &readStoredBlock, "Stored byte blocks by id (store / send back)"},
    {-106, Stage::Pre, &readTimedIcon, "Timed effect icon"},
    {-105, Stage::Pre, &MessageTable::notHandled, "Travel screen"},
    {-103, Stage::Pre, &readFlags, "Item list panel (0), character flag type (1), flag image record (2)"},
    {-102, Stage::Pre, &readRelogin, "Automatic login with stored credentials"},
    {-101, Stage::Pre, &readGuestName, "Guest name: store and log in"},
    {-89, Stage::Pre, &readCornerBadge, "Corner badge switch"},
    {31, Stage::Pre, &readCompanionSprite, "Companion sprite of a character (set or clear)"},
    {42, Stage::Pre, &readRegisterForm, "Open the registration screen"},
    {48, Stage::Pre, &MessageTable::notHandled, "Server slot; back to the start menu"},
    {51, Stage::Pre, &MessageTable::notHandled, "Boss character multi-target move"},
    {52, Stage::Pre, &MessageTable::notHandled, "Sub-coded character/boss updates"},
    {93, Stage::Pre, &MessageTable::notHandled, "Text for the game screen"},
    {100, Stage::Pre, &readItemInPlace, "One worn or bag item of the own character updated in place"},
    {113, Stage::Pre, &readEffect, "New Effect (id, x, y, layer, loops, mode) added to the effect list"},
    {114, Stage::Pre, &readTwoSettings, "Two SystemUtil settings"},
    {121, Stage::Pre, &readTwoTexts, "Two SystemUtil texts"},
    {122, Stage::Pre, &readReloginCountdown, "Login screen wait counter"},
    {123, Stage::Pre, &MessageTable::notHandled, "Image effect and position for a character"},
    {124, Stage::Pre, &MessageTable::notHandled, "NPC chat text"},
    {125, Stage::Pre, &MessageTable::notHandled, "Action kind for a character"},
};

}  // namespace

MessageRowSpan preStageMessages() { return {rows, std::size(rows)}; }

}  // namespace rpg
