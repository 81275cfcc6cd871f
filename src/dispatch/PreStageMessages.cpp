/*
 * Applies server messages of the pre stage to client state: characters, monsters, NPCs, the game
 * screen, login, forms and small stored values. The rows table maps a message number to a reader,
 * which takes its fields in wire order, finds its target and changes it. Lookups can give null, so
 * many readers consume the fields first and test the target afterwards. Several lists are built in
 * locals and handed over when complete. Some readers also answer the server through
 * RequestService, and the login and server-switch readers depend on the order of their calls.
 */
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Fault.h"
#include "screens/ChatInputBox.h"
#include "app/ImageSource.h"
#include "ui/TextField.h"
#include "model/BossCharacter.h"
#include "model/Npc.h"
#include "app/GameSession.h"
#include "screens/CatchGameScreen.h"
#include "screens/InputFormDialog.h"
#include "screens/TravelScreen.h"
#include "app/GameCanvas.h"
#include "store/LocalStore.h"
#include "app/Midlet.h"
#include "store/SecretStore.h"
#include "store/SystemUtil.h"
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
#include "requests/RequestService.h"
#include "model/TemplateTableById.h"
#include "panel/SidePanel.h"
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
    // connectMain comes before the two requests, and the client info goes ahead of the login; keep
    // this order.
    GameCanvas::connectMain();
    // The entry name is made from the chosen server index, so the index must already be that of
    // the server that made the account.
    SecretStore::writeText(LoginScreen::guestKeyOf(StartMenuScreen::chosenServerIndex), guestKey);
    RequestService& requests = RequestService::getInstance();
    requests.sendClientInfo();
    // The key takes the place of the user name, with an empty password, and the last argument is 1
    // here but 0 for a saved account.
    requests.login(guestKey, "", Midlet::clientVersion, 1);
}

// -102: the server asks for a login with the saved account.
void readRelogin(Message& message) {
    // Byte 1 asks for the login; another value leaves the guest mark as it is.
    if (message.getReader().readByte() != 1) return;
    LoginScreen::canvasLoginScreen()->isGuest = false;
    // Name and password come from two different stores. A missing value becomes an empty text and
    // the login is still sent.
    const std::string user = LocalStore::readString(LoginScreen::SAVED_USER_KEY).value_or("");
    const std::string password = SecretStore::readText(LoginScreen::SAVED_PASSWORD_KEY).value_or("");
    RequestService::getInstance().login(user, password, Midlet::clientVersion, 0);
}

// 42: the server asks for the registration form.
void readRegisterForm(Message& message) {
    // The preset is read first, so an empty body faults before the dialog, the pending login or
    // the wait screen is touched.
    const int8_t preset = message.getReader().readByte();
    GameCanvas::closeDialog();
    LoginScreen::loginPending = false;
    GameCanvas::hideWaitScreen();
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
// Applies in both directions: a longer block is not stored, and a longer stored one is not sent
// back.
constexpr int32_t SERVER_BLOCK_MAX = 8192;
// The status mark of a hold: the held one stands still, its holder drawn linked to it.
constexpr int32_t HOLD_STATUS = 32;

// Id 7 becomes serverBlock_7. Writing and reading both go through here, so a changed prefix would
// lose sight of the blocks kept so far.
std::string serverBlockKey(int32_t id) { return SERVER_BLOCK_KEY + std::to_string(id); }

// Sub-code 0 stores a block and 1 sends one back; other sub-codes do nothing.
void readStoredBlock(Message& message) {
    MessageReader& r = message.getReader();
    const int8_t subCode = r.readByte();
    if (subCode == 0) {
        const int32_t id = r.readInt();
        const int16_t length = r.readShort();
        // A length the body cannot hold faults before the buffer is made; one that fits but passes
        // the cap, such as 8193 bytes, is logged and dropped without a fault.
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
            // Id -1 with no bytes is the answer for an absent or oversized block; the id asked for
            // is not repeated.
            RequestService::getInstance().sendStoredBlock(1, -1, std::nullopt);
        }
    }
}

// Can give null, so a caller must allow for that before using the result.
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
    // Attached before the frame data is read, so a sprite without custom frames, or one whose
    // later data faults, is already in place.
    if (c) c->companionSprite = sprite;
    const int8_t n = r.readByte();
    if (n < 1) return;
    std::vector<int32_t> frames;
    int32_t a = 0, b = 0;
    try {
        // The list grows by what is really read, so a large count costs nothing by itself. With m
        // at 4 and two bytes left, the third read faults and two frames go on, with a and b still
        // 0.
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

// Fields missing at the end of the body keep their starting values, and the effect is added
// anyway: a body of 7 bytes fills loops to y and leaves pauseTicks at -1. The wire order differs
// from the constructor's, which begins with the id.
void readEffect(Message& message) {
    MessageReader& r = message.getReader();
    int32_t loops = 0, layer = 0, id = 0, x = 0, y = 0, pauseTicks = -1;
    try {
        loops = r.readByte();
        layer = r.readByte();
        id = r.readUnsignedByte();
        x = r.readShort();
        y = r.readShort();
        pauseTicks = r.readShort();
    } catch (const Fault& fault) {
        if (!CharacterUpdateHandler::endedEarly(fault)) throw;
    }
    EffectList::add(std::make_shared<Effect>(id, x, y, layer, loops, pauseTicks));
}

// A fault is swallowed, so a short body can set the first byte and leave the second as it was.
void readTwoSettings(Message& message) {
    MessageReader& r = message.getReader();
    try {
        // Read just to step over a text that precedes the two bytes.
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

// Byte 1 shows the badge and any other value hides it.
void readCornerBadge(Message& message) { GameCanvas::showCornerBadge = message.getReader().readByte() == 1; }

void readStatusByte(Message& message) {
    MessageReader& r = message.getReader();
    // Uses the game screen's lookup, not byId. An unknown id drops the value.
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
    // Template -1 ends the message with the item unchanged; it does not empty the slot.
    if (templateId == -1) return;
    const CharacterPtr own = Character::myCharacter();
    if (kind != 0 && kind != 1) throw Fault(FaultKind::NullAccess, "item kind");
    const ItemPtr held = at(kind == 0 ? own->equipment : own->bag, slot);
    Item& item = deref(held);
    // The fields up to the option count go into locals first, so a fault in one of them leaves the
    // item as it was.
    const int32_t quantity = r.readInt();
    std::string info = r.readUTF();
    std::string detail = r.readUTF();
    const int8_t n = r.readByte();
    if (n > r.available()) throw Fault(FaultKind::EndOfBody, "item options");
    item.itemTemplate = TemplateTableById::get(templateId);
    item.quantity = quantity;
    item.infoText = std::move(info);
    item.detailText = std::move(detail);
    // With no options sent, the old ones stay and the compare value is not recomputed.
    if (n == 0) return;
    // Built aside and moved in whole, so a fault in the middle keeps the item's old options.
    std::vector<ItemOptionPtr> options;
    const auto& table = GameScreen::getInstance()->itemOptionTemplates;
    for (int32_t i = 0; i < n; ++i) {
        // Three bytes an option: an id from 0 to 255 and a parameter from 0 to 65535.
        const int32_t optionId = r.readUnsignedByte();
        const int32_t param = r.readUnsignedShort();
        Log::info("option " + std::to_string(optionId));
        options.push_back(ItemOption::fromId(optionId, param, table));
    }
    item.options = std::move(options);
    // New options change how the item compares with what is worn.
    Item::updateCompareValue(held);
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
        // Matters for the own character alone and is compared by id, so it is settled before the
        // target's null test.
        if (status == 42) {
            const CharacterPtr own = Character::myCharacter();
            if (targetId == own->charId) own->effect42On = on;
            return;
        }
        if (!target) return;
        if (status == HOLD_STATUS) {
            if (on) {
                // The holder's id is in the body when a hold is set; a release names just the
                // target.
                const int32_t holderId = r.readInt();
                target->heldInPlace = HOLD_STATUS;
                deref(byId(holderId)).catchCharacter(target);
            } else {
                // Only the hold ends: the target's other marks stay.
                target->clearLink();
            }
        }
        // Setting writes the flag itself, clearing goes through a reset method. Note that 40
        // belongs to flag B and 41 to flag A. A hold, 32, ends in the default branch because it
        // was handled above.
        switch (status) {
            case 33:
                if (on) target->statusMarked = true;
                else target->resetStatusMarked();
                break;
            case 39:
                if (on) target->statusBurst = true;
                else target->resetStatusBurst();
                break;
            case 40:
                if (on) target->statusImmobileB = true;
                else target->resetStatusImmobileB();
                break;
            case 41:
                if (on) target->statusImmobileA = true;
                else target->resetStatusImmobileA();
                break;
            default:
                break;
        }
    } else if (kind == 1) {
        const int32_t status = r.readUnsignedByte();
        const int8_t index = r.readByte();
        Log::info("monster mark " + std::to_string(status) + " " + std::to_string(index) + " " + std::to_string(mode));
        // Monsters are named by a one-byte index where characters have a four-byte id, and the
        // result may be null.
        const MonsterPtr m = GameScreen::monsterAt(index);
        if (status == HOLD_STATUS) {
            // The monster is held while its status effect is the hold's; the release ends it.
            if (on) {
                // The mark depends on the holder: if the id is unknown, the monster is not marked
                // as held.
                if (const CharacterPtr holder = byId(r.readInt())) {
                    deref(m).statusEffectId = HOLD_STATUS;
                    holder->catchMonster(m);
                }
            } else if (m) {
                m->clearStatusEffect();
            }
        } else if ((status == 40 || status == 41) && m) {
            (status == 40 ? m->status40 : m->status41) = on;
        }
    }
}

void readTimedIcon(Message& message) {
    MessageReader& r = message.getReader();
    const int16_t iconId = r.readShort();
    const int16_t time = r.readShort();
    // One icon per id: a known one starts over with the new time, and an unknown one is added.
    if (const auto icon = TimedEffectIcon::findIcon(iconId)) {
        icon->restart(time);
        return;
    }
    Character::timedIcons.addElement(std::make_shared<TimedEffectIcon>(iconId, time));
}

// -103 sub-code 0: the server item list (content 18), opened and shown. An item without a
// template, or with the option count -1, is listed without options.
void readServerItems(MessageReader& r) {
    const SidePanelPtr panel = SidePanel::mainPanel();
    // Emptied first, so a fault in a later item leaves the items read so far and the panel
    // unopened.
    panel->serverItemList.removeAllElements();
    // The count is signed, so a negative one gives an empty list, which is still shown.
    const int8_t n = r.readByte();
    for (int32_t i = 0; i < n; ++i) {
        // A template id takes two bytes: no more items than the body holds.
        if (r.available() < 2) throw Fault(FaultKind::EndOfBody, "item list longer than its message");
        auto item = std::make_shared<Item>();
        const int16_t templateId = r.readShort();
        if (templateId != -1) {
            item->itemTemplate = TemplateTableById::get(templateId);
            const int8_t c = r.readByte();
            // -1 means that no options follow, while other negative counts are faults.
            if (c != -1) {
                if (c < 0) throw Fault(FaultKind::IndexOutOfRange, "negative option count");
                // An option is a one-byte id and a two-byte parameter: 5 options need 15 bytes.
                if (c * 3 > r.available()) throw Fault(FaultKind::EndOfBody, "options longer than their message");
                std::vector<ItemOptionPtr> options;
                const auto& table = GameScreen::getInstance()->itemOptionTemplates;
                for (int32_t k = 0; k < c; ++k) {
                    const int32_t optionId = r.readUnsignedByte();
                    const int32_t param = r.readUnsignedShort();
                    options.push_back(ItemOption::fromId(optionId, param, table));
                }
                item->options = std::move(options);
            }
        }
        // Items without a template are added too, so positions in the list match those in the
        // message.
        panel->serverItemList.addElement(item);
    }
    panel->openServerItemList();
    panel->show();
}

// -103: the item list panel, the flag type of a character, flag image records.
void readFlags(Message& message) {
    MessageReader& r = message.getReader();
    const int8_t subCode = r.readByte();
    if (subCode == 0) {
        readServerItems(r);
    } else if (subCode == 1) {
        const int32_t id = r.readInt();
        const int8_t type = r.readByte();
        Log::info("flag type " + std::to_string(id) + " " + std::to_string(type));
        if (const CharacterPtr c = byId(id)) c->team = type;
        // Called even when byId found nobody; it gets the id and not the character.
        GameScreen::applyFlagImage(id, type);
    } else if (subCode == 2) {
        const int8_t type = r.readByte();
        const int16_t imageId = r.readShort();
        // The record is kept in the shared list, and characters that already carry this type get
        // the image at once, so a type may arrive before its image.
        GameScreen::teamIcons.addElement(std::make_shared<TeamIcon>(type, imageId));
        for (int32_t i = 0; i < GameScreen::characters.size(); ++i) {
            const CharacterPtr& c = GameScreen::characters.elementRef(i);
            if (c && c->team == type) c->teamIcon = imageId;
        }
        // Updated in a step of its own, so the own character does not have to be in the list.
        const CharacterPtr own = Character::myCharacter();
        if (own->team == type) own->teamIcon = imageId;
    }
}

// Sub-code 0 attaches a new effect, 1 removes by effect id, and 2 calls the removal with -1 and no
// id from the body. Fields are read before the null test. A standard exception ends the message
// quietly, including one thrown while the effect is attached or removed.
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
            if (c) c->attachEffect(std::make_shared<Effect>(effectId, c, a, b, cc, d));
        } else if (subCode == 1) {
            const int16_t effectId = r.readShort();
            if (c) c->removeEffects(0, effectId);
        } else if (subCode == 2) {
            if (c) c->removeEffects(-1, 0);
        }
    } catch (const std::exception&) {
    }
}

// Reads a count-prefixed list of shorts; the count must fit in the bytes left.
std::vector<int16_t> readShortList(MessageReader& r, int32_t count, const char* what) {
    // Shorts take two bytes, so 5 values need 10 left. The callers pass a count from a signed
    // byte, which keeps the product at 254 or less and makes a negative count possible.
    if (count < 0 || count * 2 > r.available()) throw Fault(FaultKind::EndOfBody, what);
    std::vector<int16_t> values;
    values.reserve(size_t(count));
    for (int32_t i = 0; i < count; ++i) values.push_back(r.readShort());
    return values;
}

// -127: a turn of the catch mini-game, or what it caught. A damaged body is dropped.
void readCatchGame(Message& message) {
    MessageReader& r = message.getReader();
    try {
        const int8_t subCode = r.readByte();
        if (subCode == 0) {
            // The count byte is read while the arguments are evaluated, so readShortList sees the
            // bytes left after it.
            const std::vector<int16_t> icons = readShortList(r, r.readByte(), "catch targets");
            const int8_t kind = r.readByte();
            const int32_t price = r.readInt();
            const int16_t baitId = r.readShort();
            // Called once the whole turn has been read, so a cut body starts nothing.
            CatchGameScreen::getInstance()->startTurn(icons, kind, price, baitId);
        } else if (subCode == 1) {
            const std::vector<int16_t> caught = readShortList(r, r.readByte(), "caught items");
            CatchGameScreen::getInstance()->showCatch(caught);
        }
    } catch (const std::exception&) {
    }
}

// -126: a roll of digits ending in a text (1), or a text over the world (0).
void readNumberRoll(Message& message) {
    MessageReader& r = message.getReader();
    const int8_t subCode = r.readByte();
    Log::info("number roll " + std::to_string(subCode));
    if (subCode == 1) {
        // Skips a byte that lies before the two texts.
        r.readByte();
        const std::string digits = r.readUTF();
        const std::string result = r.readUTF();
        GameScreen::getInstance()->startNumberRoll(digits, result);
    } else if (subCode == 0) {
        GameScreen::getInstance()->setOverlayText(r.readUTF());
    }
}

// -125: a form of n fields under a title, each with its hint and input kind.
void readInputForm(Message& message) {
    MessageReader& r = message.getReader();
    const std::string title = r.readUTF();
    const int8_t n = r.readByte();
    // Each field needs at least its hint's length and its mode byte.
    if (n < 0 || n * 3 > r.available()) throw Fault(FaultKind::EndOfBody, "form fields");
    // The chat box is closed after the count check, so a refused form leaves it as it was.
    if (ChatInputBox::instance) ChatInputBox::instance->isOpen = false;
    Log::info(title);
    const auto form = InputFormDialog::getInstance();
    // Runs before the loop, which needs a field at each index below n.
    form->show(n, title);
    for (int32_t i = 0; i < n; ++i) {
        TextField& field = deref(at(form->fields, i));
        field.hint = r.readUTF();
        const int8_t mode = r.readByte();
        // A mode other than 0, 1 or 2 leaves the field's input mode as it is.
        if (mode == 0) {
            field.setInputMode(TextField::MODE_NUMBER);
        } else if (mode == 1) {
            field.setInputMode(TextField::MODE_TEXT);
        } else if (mode == 2) {
            field.setInputMode(TextField::MODE_PASSWORD);
        }
    }
}

// -122: an NPC's value list anew, then its update.
void readNpcValues(Message& message) {
    MessageReader& r = message.getReader();
    const int16_t npcId = r.readShort();
    // Read before the lookup so that the kind and value behind it are found at the right place
    // even for an unknown NPC.
    std::vector<int16_t> values = readShortList(r, r.readByte(), "npc values");
    const NpcPtr npc = GameScreen::findNpc(npcId);
    if (npc) {
        for (const int16_t v : values) Log::info("npc value " + std::to_string(v));
        npc->serverValues = std::move(values);
    }
    const int8_t kind = r.readByte();
    const int32_t value = r.readInt();
    if (npc) npc->applyUpdate(kind, value);
}

// -121 and -120: the round trip of a time probe, then the next probe.
void readSecondProbe(Message&) {
    // Sent at 1000 and answered at 1080 milliseconds gives 80. The time is taken before the next
    // probe is sent, so it belongs to the one just answered; the body is not used.
    RequestService::probe2RoundTrip = SystemUtil::currentTimeMillis() - RequestService::probe2SentAt;
    RequestService::getInstance().sendTimeProbeSecond();
}

// Has its own pair of time fields, so the two probe cycles do not mix.
void readFirstProbe(Message&) {
    RequestService::probeRoundTrip = SystemUtil::currentTimeMillis() - RequestService::probeSentAt;
    RequestService::getInstance().sendTimeProbe();
}

void readScreenState(Message& message) { GameScreen::getInstance()->setServerState(message.getReader().readByte()); }

// -116: the auto-fight switch.
void readAutoFight(Message& message) { GameScreen::getInstance()->autoFightOn = message.getReader().readByte() == 1; }

void readOwnNote(Message& message) {
    MessageReader& r = message.getReader();
    std::string text = r.readUTF();
    const int16_t a = r.readShort();
    const int16_t b = r.readShort();
    const int16_t c = r.readShort();
    // Touched after the four reads, so a cut body cannot pair a new text with old values.
    const CharacterPtr own = Character::myCharacter();
    own->serverNote = std::move(text);
    own->serverNoteA = a;
    own->serverNoteB = b;
    own->serverNoteC = c;
}

// -113: the skill-bar layout: both bars from the same list, then its skill made current.
void readSkillBarLayout(Message& message) {
    MessageReader& r = message.getReader();
    ByteArray ids(static_cast<size_t>(GameScreen::SKILL_BAR_LENGTH));
    std::string logged;
    // The reference writes into the buffer. A body with too few bytes faults here, before a bar
    // has changed.
    for (int8_t& id : ids) {
        id = r.readByte();
        logged += std::to_string(id) + " ";
    }
    Log::info("skill bar " + logged);
    const auto screen = GameScreen::getInstance();
    screen->setSkillBar(2, ids);
    screen->setSkillBar(1, ids);
    screen->setCurrentSkill(ids);
}

// -111: the server's image sources, then the kept list compared and saved.
void readImageSources(Message& message) {
    MessageReader& r = message.getReader();
    const int16_t n = r.readShort();
    // Each entry needs at least its identifier's length and its version byte.
    if (n < 0 || n * 3 > r.available()) throw Fault(FaultKind::EndOfBody, "image sources");
    // Built aside, so a fault in an entry leaves the former server list.
    ObjectVector<ImageSourcePtr> list;
    for (int32_t i = 0; i < n; ++i) {
        std::string id = r.readUTF();
        const int8_t version = r.readByte();
        list.addElement(std::make_shared<ImageSource>(std::move(id), version));
    }
    ImageSource::serverList = std::move(list);
    ImageSource::loadStoredList();
    ImageSource::saveList();
}

// -105: a trip on the travel screen.
void readTravel(Message& message) {
    MessageReader& r = message.getReader();
    const int16_t seconds = r.readShort();
    const int8_t kind = r.readByte();
    // The body has the seconds first, while open takes the kind first.
    TravelScreen::getInstance()->open(kind, seconds);
}

// 48: another server: back to the start menu, which then connects to that slot.
void readServerSlot(Message& message) {
    // Set before the start menu comes up, so the menu already finds the new slot.
    StartMenuScreen::chosenServerIndex = message.getReader().readByte();
    if (auto canvas = GameCanvas::getInstance()) canvas->resetToScreen(StartMenuScreen::canvasStartMenu());
    GameSession::getInstance()->close();
    GameCanvas::closeDialog();
    // Raised last, after the old session has been told to close.
    StartMenuScreen::switchPending = true;
}

// Null both for an unknown id and for a character that is not a boss, since the cast then fails;
// callers need one test for both.
BossCharacterPtr bossById(int32_t id) { return std::dynamic_pointer_cast<BossCharacter>(GameScreen::findCharacter(id)); }

// 51: the boss's move through several characters.
void readBossMove(Message& message) {
    MessageReader& r = message.getReader();
    const int32_t bossId = r.readInt();
    const int8_t mode = r.readByte();
    const int16_t x = r.readShort();
    const int16_t y = r.readShort();
    const int8_t n = r.readByte();
    // A target is a four-byte id and a four-byte value: 3 targets need 24 bytes.
    if (n < 0 || n * 8 > r.available()) throw Fault(FaultKind::EndOfBody, "boss targets");
    std::vector<CharacterPtr> victims;
    std::vector<int32_t> values;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t targetId = r.readInt();
        const int32_t value = r.readInt();
        Log::info("boss target " + std::to_string(targetId) + " " + std::to_string(value));
        // An unknown target is kept as null, so that victims and values stay matched by index;
        // startAction receives such nulls.
        victims.push_back(byId(targetId));
        values.push_back(value);
    }
    // Without the boss the whole message is dropped, though its targets were read and logged.
    if (const BossCharacterPtr boss = bossById(bossId)) boss->startAction(mode, x, y, std::move(victims), std::move(values));
}

// 52: a character held in place by the boss or let go, the boss's capture, a screen setting.
void readBossOrders(Message& message) {
    MessageReader& r = message.getReader();
    const int8_t subCode = r.readByte();
    if (subCode == 0) {
        if (const CharacterPtr c = byId(r.readInt())) c->suspended = false;
    } else if (subCode == 1) {
        const CharacterPtr c = byId(r.readInt());
        const int16_t x = r.readShort();
        const int16_t y = r.readShort();
        if (c) {
            // The mark and the position are set together; sub-code 0 later clears just the mark
            // and does not move the character.
            c->suspended = true;
            c->x = x;
            c->y = y;
        }
    } else if (subCode == 2) {
        const int32_t bossId = r.readInt();
        const int32_t capturedId = r.readInt();
        if (const BossCharacterPtr boss = bossById(bossId)) boss->capture(capturedId);
    } else if (subCode == 3) {
        GameScreen::getInstance()->serverSetting = r.readByte();
    }
}

void readScreenText(Message& message) { GameScreen::getInstance()->serverText = message.getReader().readUTF(); }

// 123: a mark shown on a character at a point.
void readCharacterMark(Message& message) {
    MessageReader& r = message.getReader();
    const int32_t id = r.readInt();
    const int16_t x = r.readShort();
    const int16_t y = r.readShort();
    const int8_t flag = r.readByte();
    Log::info("mark " + std::to_string(id) + " " + std::to_string(flag));
    if (const CharacterPtr c = byId(id)) c->showMark(x, y, flag);
}

// 124: an NPC says a text.
void readNpcChat(Message& message) {
    MessageReader& r = message.getReader();
    const int16_t npcId = r.readShort();
    const std::string text = r.readUTF();
    Log::info("npc " + std::to_string(npcId) + " says " + text);
    // The text is logged either way, but just a known NPC says it.
    if (const NpcPtr npc = GameScreen::findNpc(npcId)) npc->say(text);
}

// 125: the action kind of a character.
void readActionKind(Message& message) {
    MessageReader& r = message.getReader();
    // The kind comes before the id here, unlike in readStatusByte.
    const int8_t kind = r.readByte();
    if (const CharacterPtr c = byId(r.readInt())) c->serverActionKind = kind;
}

// Pre-stage messages: character effects, server forms, status marks, timers, the travel screen,
// guest and automatic login, shop tabs, effects and small settings.
const MessageRow rows[] = {
    {-128, Stage::Pre, &readCharacterEffect, "Character effects add/remove (handleCharacterEffect)"},
    {-127, Stage::Pre, &readCatchGame, "Catch mini-game data (handleCatchGame)"},
    {-126, Stage::Pre, &readNumberRoll, "Game-screen number roll (1) or overlay text (0)"},
    {-125, Stage::Pre, &readInputForm, "Server-driven input form dialog with n fields (hint, input mode)"},
    {-124, Stage::Pre, &readStatusMarks, "Status marks 32,33,39,40,41,42 on characters and monsters (set/clear)"},
    {-123, Stage::Pre, &readStatusByte, "Status byte of a map character"},
    {-122, Stage::Pre, &readNpcValues, "NPC value list and update"},
    {-121, Stage::Pre, &readSecondProbe, "Elapsed time of a kept send time + follow-up request"},
    {-120, Stage::Pre, &readFirstProbe, "Elapsed time of the other kept send time + follow-up request"},
    {-119, Stage::Pre, &readOwnValue, "Value stored in the own character"},
    {-117, Stage::Pre, &readScreenState, "Game-screen state byte"},
    {-116, Stage::Pre, &readAutoFight, "Game-screen switch"},
    {-115, Stage::Pre, &readOwnNote, "Text and three values for the own character"},
    {-113, Stage::Pre, &readSkillBarLayout, "Ten bytes for three game-screen setters"},
    {-111, Stage::Pre, &readImageSources, "Server's image-source list"},
    {-110, Stage::Pre, &readStoredBlock, "Stored byte blocks by id (store / send back)"},
    {-106, Stage::Pre, &readTimedIcon, "Timed effect icon"},
    {-105, Stage::Pre, &readTravel, "Travel screen"},
    {-103, Stage::Pre, &readFlags, "Item list panel (0), character flag type (1), flag image record (2)"},
    {-102, Stage::Pre, &readRelogin, "Automatic login with stored credentials"},
    {-101, Stage::Pre, &readGuestName, "Guest name: store and log in"},
    {-89, Stage::Pre, &readCornerBadge, "Corner badge switch"},
    {31, Stage::Pre, &readCompanionSprite, "Companion sprite of a character (set or clear)"},
    {42, Stage::Pre, &readRegisterForm, "Open the registration screen"},
    {48, Stage::Pre, &readServerSlot, "Server slot; back to the start menu"},
    {51, Stage::Pre, &readBossMove, "Boss character multi-target move"},
    {52, Stage::Pre, &readBossOrders, "Sub-coded character/boss updates"},
    {93, Stage::Pre, &readScreenText, "Text for the game screen"},
    {100, Stage::Pre, &readItemInPlace, "One worn or bag item of the own character updated in place"},
    {113, Stage::Pre, &readEffect, "New Effect (id, x, y, layer, loops, mode) added to the effect list"},
    {114, Stage::Pre, &readTwoSettings, "Two SystemUtil settings"},
    {121, Stage::Pre, &readTwoTexts, "Two SystemUtil texts"},
    {122, Stage::Pre, &readReloginCountdown, "Login screen wait counter"},
    {123, Stage::Pre, &readCharacterMark, "Image effect and position for a character"},
    {124, Stage::Pre, &readNpcChat, "NPC chat text"},
    {125, Stage::Pre, &readActionKind, "Action kind for a character"},
};

}  // namespace

// The table has static storage, so the span stays valid after the return.
MessageRowSpan preStageMessages() { return {rows, std::size(rows)}; }

}  // namespace rpg
