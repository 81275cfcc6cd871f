#include "requests/RequestService.h"

#include <exception>

#include "store/DataReader.h"
#include "core/Fault.h"
#include "app/GameCanvas.h"
#include "store/LocalStore.h"
#include "app/Main.h"
#include "app/Midlet.h"
#include "core/StaticReset.h"
#include "store/SystemUtil.h"
#include "ui/TextField.h"
#include "assist/AssistController.h"
#include "gfx/CanvasGraphics.h"
#include "net/AuxSession.h"
#include "app/GameSession.h"
#include "net/Log.h"
#include "net/Message.h"
#include "app/ResourceLoader.h"
#include "platform/Preferences.h"

namespace rpg {

std::unique_ptr<RequestService> RequestService::instance;
bool RequestService::auxSessionBypassed = false;
int64_t RequestService::probeSentAt = 0;
int64_t RequestService::probe2SentAt = 0;
int64_t RequestService::probeRoundTrip = 0;
int64_t RequestService::probe2RoundTrip = 0;
RequestService::SendObserver RequestService::observer;

namespace {
StaticReset requestServiceReset(StartupRank::Network, &RequestService::resetStatics);
}  // namespace

RequestService::RequestService() : session(GameSession::getInstance()) {}

RequestService& RequestService::getInstance() {
    if (!instance) instance.reset(new RequestService());
    return *instance;
}

void RequestService::setObserver(SendObserver next) { observer = std::move(next); }

void RequestService::setSink(std::function<void(const Message&)> sink) {
    if (!sink) {
        observer = nullptr;
        return;
    }
    observer = [sink = std::move(sink)](const Message& message, bool) { sink(message); };
}

void RequestService::resetStatics() {
    instance.reset();
    auxSessionBypassed = false;
    probeSentAt = probe2SentAt = probeRoundTrip = probe2RoundTrip = 0;
    observer = nullptr;
    resetChatCommands();
}

std::string RequestService::guestPassword() {
    return platform::Preferences::getString(GUEST_PASSWORD_SETTING).value_or(DEFAULT_GUEST_PASSWORD);
}

std::string RequestService::mask(const std::string& secret) { return secret.empty() ? "" : SECRET_MASK; }

// --- the frame ---

namespace {
MessagePtr withSubCode(int32_t command, int32_t subCode) {
    auto message = std::make_shared<Message>(command);
    message->getWriter().writeByte(subCode);
    return message;
}
}  // namespace

MessagePtr RequestService::newGameDataRequest(int32_t subCode) { return withSubCode(GAME_DATA, subCode); }
MessagePtr RequestService::newAccountRequest(int32_t subCode) { return withSubCode(ACCOUNT, subCode); }
MessagePtr RequestService::newCharacterRequest(int32_t subCode) { return withSubCode(CHARACTER, subCode); }

void RequestService::run(const char* what, int32_t command, Road road,
                         const std::function<void(MessageWriter&)>& fill) {
    try {
        auto message = std::make_shared<Message>(command);
        if (fill) fill(message->getWriter());
        runBuilt(what, message, road);
    } catch (const std::exception& failure) {
        Log::info(std::string(what) + " request failed: " + failure.what());
    }
}

bool RequestService::runBuilt(const char* what, const MessagePtr& message, Road road) {
    bool sent = false;
    try {
        const std::string& failure = message->getWriter().failure();
        if (!failure.empty()) {
            Log::info(std::string(what) + " request not sent: " + failure);
        } else {
            dispatch(message, road);
            sent = true;
        }
    } catch (const std::exception& failure) {
        Log::info(std::string(what) + " request failed: " + failure.what());
    }
    // Whatever happened, the session goes back to the game one.
    session = GameSession::getInstance();
    message->cleanup();
    return sent;
}

void RequestService::runOn(const char* what, const std::function<MessagePtr()>& make,
                           const std::function<void(MessageWriter&)>& fill) {
    MessagePtr message;
    try {
        message = make();
        if (fill) fill(message->getWriter());
    } catch (const std::exception& failure) {
        Log::info(std::string(what) + " request failed: " + failure.what());
        if (message) message->cleanup();
        return;
    }
    runBuilt(what, message, Road::Game);
}

void RequestService::dispatch(const MessagePtr& message, Road road) {
    std::shared_ptr<AuxSession> aux = AuxSession::getInstance();
    switch (road) {
        case Road::Game: break;
        case Road::Aux: session = aux; break;
        case Road::PreferAux:
        case Road::PreferAuxMarkBypass:
            if (aux->isConnected() && !aux->connecting()) {
                session = aux;
            } else {
                session = GameSession::getInstance();
                if (road == Road::PreferAuxMarkBypass) auxSessionBypassed = true;
            }
            break;
    }
    std::shared_ptr<Session> target = session;
    if (!target) throwFault(FaultKind::NullAccess, "no session");
    if (observer) observer(*message, target.get() == aux.get());
    target->send(message);
}

// --- login, account and session ---

void RequestService::login(const std::string& user, const std::string& password, const std::string& version,
                           int32_t kind) {
    // A guest logs in with its key as the user name: a secret like the password.
    Log::info("login " + (kind == 1 ? mask(user) : user) + " " + mask(password) + " " + version + " " +
              std::to_string(kind));
    run("login", ACCOUNT, Road::Game, [&](MessageWriter& w) {
        w.writeByte(ACCOUNT_LOGIN);
        w.writeUTF(user);
        w.writeUTF(password);
        w.writeUTF(version);
        w.writeByte(kind);
    });
}

void RequestService::sendAccountCredentials(const std::string& user, const std::string& password,
                                            const OptText& storedText, const OptText&, const OptText&) {
    Log::info("account " + user + " " + mask(password) + " " + mask(storedText.value_or("")));
    run("account", ACCOUNT, Road::Game, [&](MessageWriter& w) {
        w.writeByte(ACCOUNT_CREDENTIALS);
        w.writeUTF(user);
        w.writeUTF(password);
        if (storedText && !storedText->empty()) {
            w.writeUTF(*storedText);
            w.writeUTF(guestPassword());
        }
    });
}

void RequestService::writeClientInfo(MessageWriter& w, bool second) {
    const int32_t stored = LocalStore::readInt(CLIENT_TYPE_KEY);
    if (stored != -1) (second ? SystemUtil::clientType : Main::typeClient) = stored;
    w.writeByte(ACCOUNT_CLIENT_INFO);
    if (second) {
        w.writeByte(SystemUtil::clientType);
    } else if (AssistController::intClientKind) {
        w.writeInt(Main::typeClient);
    } else {
        w.writeByte(Main::typeClient);
    }
    w.writeByte(CanvasGraphics::zoom);
    w.writeBoolean(false);
    w.writeInt(GameCanvas::screenWidth);
    w.writeInt(GameCanvas::screenHeight);
    w.writeBoolean(TextField::hasFullKeyboard);
    w.writeBoolean(GameCanvas::isTouch);
    w.writeUTF(std::string(GameCanvas::CLIENT_LABEL) + CLIENT_LABEL_SEPARATOR + Midlet::clientVersion);
    // A build without the resource sends the information without it.
    if (std::unique_ptr<DataReader> reader = ResourceLoader::open(CLIENT_INFO_RESOURCE)) {
        ByteArray bytes(size_t(reader->available()));
        reader->readFully(bytes);
        w.writeShort(int32_t(bytes.size()));
        w.write(bytes);
        Log::info("client info " + std::to_string(bytes.size()) + " " + Midlet::clientVersion);
    }
}

void RequestService::sendClientInfo() {
    run("client info", ACCOUNT, Road::Game, [&](MessageWriter& w) { writeClientInfo(w, false); });
}

void RequestService::sendClientInfoSecond() {
    run("client info second", ACCOUNT, Road::Aux, [&](MessageWriter& w) { writeClientInfo(w, true); });
}

void RequestService::requestGuestName(const std::string& text) {
    run("guest name", GUEST_NAME, Road::Game, [&](MessageWriter& w) {
        w.writeUTF(text);
        w.writeByte(1);
    });
}

void RequestService::registerAccount(const std::vector<std::string>& texts) {
    Log::info("register " + std::to_string(texts.size()));
    run("register", REGISTER, Road::Game, [&](MessageWriter& w) {
        for (const std::string& text : texts) w.writeUTF(text);
    });
}

void RequestService::sendLoginFollowUp() { run("login follow-up", CHARACTER_SELECT, Road::Game, nullptr); }

void RequestService::selectCharacter(int32_t characterId) {
    run("select character", CHARACTER_SELECT, Road::Game, [&](MessageWriter& w) { w.writeInt(characterId); });
}

void RequestService::createCharacter(const std::string& name, int32_t classIndex, int32_t look) {
    run("create character", GAME_DATA, Road::Game, [&](MessageWriter& w) {
        w.writeByte(2);
        w.writeUTF(name);
        w.writeByte(classIndex);
        w.writeByte(look);
    });
}

void RequestService::sendTwoFieldForm(const std::string& first, const std::string& second) {
    run("two-field form", GAME_DATA, Road::Game, [&](MessageWriter& w) {
        w.writeByte(16);
        w.writeUTF(first);
        w.writeUTF(second);
    });
}

void RequestService::sendClassIndex(int32_t classIndex) {
    run("class index", CLASS_INDEX, Road::Game, [&](MessageWriter& w) { w.writeByte(classIndex); });
}

void RequestService::sendClientText() {
    if (!SystemUtil::clientText) return;
    run("client text", CLIENT_TEXT, Road::Game, [&](MessageWriter& w) { w.writeUTF(*SystemUtil::clientText); });
}

void RequestService::sendClientTextSecond() {
    if (!SystemUtil::clientText) return;
    run("client text second", CLIENT_TEXT, Road::PreferAux,
        [&](MessageWriter& w) { w.writeUTF(*SystemUtil::clientText); });
}

void RequestService::sendStoredBlock(int32_t kind, int32_t blockId, const std::optional<ByteArray>& bytes) {
    run("stored block", STORED_BLOCK, Road::Game, [&](MessageWriter& w) {
        w.writeByte(kind);
        if (kind == 1) {
            w.writeInt(blockId);
            if (bytes) {
                w.writeShort(int32_t(bytes->size()));
                w.write(*bytes);
            }
        }
    });
}

void RequestService::sendTimeProbe() {
    run("time probe", TIME_PROBE, Road::Game, nullptr);
    probeSentAt = SystemUtil::currentTimeMillis();
}

void RequestService::sendTimeProbeSecond() {
    run("time probe second", TIME_PROBE_SECOND, Road::Game, nullptr);
    probe2SentAt = SystemUtil::currentTimeMillis();
}

// --- game data and resources ---

void RequestService::requestDataBlock6() {
    run("data block 6", GAME_DATA, Road::PreferAux, [](MessageWriter& w) { w.writeByte(6); });
}

void RequestService::requestDataBlock7() {
    run("data block 7", GAME_DATA, Road::PreferAux, [](MessageWriter& w) { w.writeByte(7); });
}

void RequestService::requestDataBlock8() {
    run("data block 8", GAME_DATA, Road::PreferAux, [](MessageWriter& w) { w.writeByte(8); });
}

void RequestService::requestMapData(int32_t mapId) {
    run("map data", GAME_DATA, Road::Game, [&](MessageWriter& w) {
        w.writeByte(10);
        w.writeByte(mapId);
    });
}

void RequestService::requestDataBlock13() {
    run("data block 13", GAME_DATA, Road::Game, [](MessageWriter& w) { w.writeByte(13); });
}

void RequestService::requestSavedData() { run("saved data", SAVED_DATA, Road::PreferAux, nullptr); }

void RequestService::requestDataPack(int32_t kind) {
    run("data pack", DATA_PACK, Road::PreferAuxMarkBypass, [&](MessageWriter& w) { w.writeByte(kind); });
}

void RequestService::requestImageSources(const ObjectVector<OptText>& names) {
    run("image sources", IMAGE_SOURCES, Road::PreferAuxMarkBypass, [&](MessageWriter& w) {
        w.writeShort(names.size());
        for (const OptText& name : names) w.writeUTF(deref(name));
    });
}

void RequestService::requestSmallImage(int32_t imageId) {
    // Nothing while the game session is connected or connecting.
    GameCanvas::connectMain();
    run("small image", SMALL_IMAGE, Road::PreferAux, [&](MessageWriter& w) { w.writeInt(imageId); });
}

void RequestService::requestCachedImage(const std::string& name) {
    run("cached image", CACHED_IMAGE, Road::Game, [&](MessageWriter& w) { w.writeUTF(name); });
}

void RequestService::requestImageSetFrames(int32_t setId) {
    run("image set frames", IMAGE_SET_FRAMES, Road::Game, [&](MessageWriter& w) { w.writeByte(setId); });
}

void RequestService::requestImageSet(int32_t setId) {
    run("image set", IMAGE_SET, Road::Game, [&](MessageWriter& w) { w.writeByte(setId); });
}

void RequestService::requestEffectData(int32_t effectId) {
    run("effect data", EFFECT_DATA, Road::Game, [&](MessageWriter& w) { w.writeShort(effectId); });
}

void RequestService::requestMonsterTemplate(int32_t templateId) {
    run("monster template", MONSTER_TEMPLATE, Road::Game, [&](MessageWriter& w) { w.writeByte(templateId); });
}

void RequestService::requestBackgroundImage(int32_t imageId) {
    run("background image", BACKGROUND_IMAGE, Road::PreferAux, [&](MessageWriter& w) { w.writeShort(imageId); });
}

}  // namespace rpg
