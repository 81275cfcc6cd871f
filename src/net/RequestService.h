#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ObjectVector.h"
#include "net/Fwd.h"

namespace rpg {

// The one place where client requests are built: one operation a request, each writing
// the request's fields in order and handing the message to a session, which only queues
// it. No failure reaches the caller; a request that cannot be built is simply not sent.
class RequestService {
public:
    // Command constants as the catalogue writes them; a value above 127 goes out as the
    // negative command of the same low 8 bits (145 is -111).
    static constexpr int32_t GAME_DATA = -28;
    static constexpr int32_t ACCOUNT = -29;
    static constexpr int32_t CHARACTER = -30;
    static constexpr int32_t GUEST_NAME = -101;
    static constexpr int32_t REGISTER = 42;
    static constexpr int32_t CHARACTER_SELECT = -38;
    static constexpr int32_t CLASS_INDEX = -41;
    static constexpr int32_t CLIENT_TEXT = 126;
    static constexpr int32_t STORED_BLOCK = -110;
    static constexpr int32_t TIME_PROBE = -120;
    static constexpr int32_t TIME_PROBE_SECOND = -121;
    static constexpr int32_t SAVED_DATA = -87;
    static constexpr int32_t DATA_PACK = -74;
    static constexpr int32_t IMAGE_SOURCES = 145;
    static constexpr int32_t SMALL_IMAGE = -67;
    static constexpr int32_t CACHED_IMAGE = 66;
    static constexpr int32_t IMAGE_SET_FRAMES = -62;
    static constexpr int32_t IMAGE_SET = -63;
    static constexpr int32_t EFFECT_DATA = -66;
    static constexpr int32_t MONSTER_TEMPLATE = 11;
    static constexpr int32_t BACKGROUND_IMAGE = -32;

    // Sub-codes of the account request.
    static constexpr int32_t ACCOUNT_LOGIN = 0;
    static constexpr int32_t ACCOUNT_CREDENTIALS = 1;
    static constexpr int32_t ACCOUNT_CLIENT_INFO = 2;

    // Where the client kind is kept between runs; message -92 writes it, the client
    // information reads it back.
    static constexpr const char* CLIENT_TYPE_KEY = "clientType";
    // The packaged resource appended to the client information when the build ships it.
    static constexpr const char* CLIENT_INFO_RESOURCE = "data/clientinfo.bin";
    // Between the client label and the version in the client information.
    static constexpr const char* CLIENT_LABEL_SEPARATOR = "|";
    // The password every guest account shares; a setting (so it can change without a new
    // build), with the value the server has always been sent as its default.
    static constexpr const char* GUEST_PASSWORD_SETTING = "guestPassword";
    static constexpr const char* DEFAULT_GUEST_PASSWORD = "guest";
    // Stands in for a password or guest key in the debug log.
    static constexpr const char* SECRET_MASK = "***";

    static RequestService& getInstance();

    // Set, and never cleared, when a bulk-data request that prefers the auxiliary
    // connection goes out on the game connection instead.
    static bool auxSessionBypassed;
    // Time probes: when each was last sent, and the round trips the dispatcher measured.
    static int64_t probeSentAt;
    static int64_t probe2SentAt;
    static int64_t probeRoundTrip;
    static int64_t probe2RoundTrip;

    // Test seam: sees every request as it is handed to a session, with whether that session
    // is the aux one. The request still goes to the session.
    using SendObserver = std::function<void(const Message&, bool onAux)>;
    static void setObserver(SendObserver observer);
    static void setSink(std::function<void(const Message&)> sink);

    // The guest password as configured (the default when nothing is set).
    static std::string guestPassword();
    // What the debug log shows for a secret: the mask, or nothing for an empty text.
    static std::string mask(const std::string& secret);

    // Builders: the message with its first byte (a sub-code) written, not sent.
    static MessagePtr newGameDataRequest(int32_t subCode);
    static MessagePtr newAccountRequest(int32_t subCode);
    static MessagePtr newCharacterRequest(int32_t subCode);

    // --- login, account and session ---
    void login(const std::string& user, const std::string& password, const std::string& version, int32_t kind);
    // The guest key, when present and not empty, is followed by the guest password.
    void sendAccountCredentials(const std::string& user, const std::string& password, const OptText& storedText,
                                const OptText& unused1 = std::nullopt, const OptText& unused2 = std::nullopt);
    void sendClientInfo();
    // After the aux session has connected: always on the aux session.
    void sendClientInfoSecond();
    void requestGuestName(const std::string& text);
    // Request 42 with its nine texts in the registration screen's field order.
    void registerAccount(const std::vector<std::string>& texts);
    void sendLoginFollowUp();
    void selectCharacter(int32_t characterId);
    void createCharacter(const std::string& name, int32_t classIndex, int32_t look);
    void sendTwoFieldForm(const std::string& first, const std::string& second);
    void sendClassIndex(int32_t classIndex);
    void sendClientText();
    void sendClientTextSecond();
    // Kind 1 carries the block id and, when there are bytes, their length and the bytes.
    void sendStoredBlock(int32_t kind, int32_t blockId, const std::optional<ByteArray>& bytes);
    void sendTimeProbe();
    void sendTimeProbeSecond();

    // --- game data and resources ---
    void requestDataBlock6();
    void requestDataBlock7();
    void requestDataBlock8();
    void requestMapData(int32_t mapId);
    void requestDataBlock13();
    void requestSavedData();
    void requestDataPack(int32_t kind);
    // The names of the image sets whose lists the client asks for: the count as 16 bits,
    // then each name.
    void requestImageSources(const ObjectVector<OptText>& names);
    void requestSmallImage(int32_t imageId);
    // An image the image cache does not hold: its name.
    void requestCachedImage(const std::string& name);
    void requestImageSetFrames(int32_t setId);
    void requestImageSet(int32_t setId);
    void requestEffectData(int32_t effectId);
    void requestMonsterTemplate(int32_t templateId);
    void requestBackgroundImage(int32_t imageId);

    // --- what the canvas's actions send ---
    // TODO(requests): the rest of the movement, NPC, item and trade requests.
    void requestZoneList();
    void menu(int32_t npcId, int32_t menuId, int32_t optionId);
    void chooseMenuCommand(int32_t value);
    void answerInputPrompt(int32_t value, const std::string& text);
    void sendActionInt37(int32_t value);
    void sendActionInt77(int32_t value);
    void sendActionInt76(int32_t value);
    void sendActionText53(const std::string& text);
    void sendActionText17(const std::string& text);
    void sendAction50();
    void sendTextWithId(const std::string& text, int32_t id);
    void sendCode37(int32_t value);
    void sendNumber39(int32_t value);
    void sendCode41(int32_t value);
    void sendPanelChoice103(int32_t kind, int32_t value);

    // Where requests go now: the game session except during an aux-preferring send.
    std::shared_ptr<Session> session;

    static void resetStatics();

private:
    enum class Road { Game, PreferAux, PreferAuxMarkBypass, Aux };

    RequestService();
    // Builds with `fill` and hands the message on by the road; any failure is logged with
    // `what` and the request is not sent.
    void run(const char* what, int32_t command, Road road, const std::function<void(MessageWriter&)>& fill);
    void runBuilt(const char* what, const MessagePtr& message, Road road);
    void dispatch(const MessagePtr& message, Road road);
    void writeClientInfo(MessageWriter& writer, bool second);

    static std::unique_ptr<RequestService> instance;
    static SendObserver observer;
};

}  // namespace rpg
