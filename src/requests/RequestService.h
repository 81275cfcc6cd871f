#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/Fwd.h"
#include "core/ObjectVector.h"
#include "model/Fwd.h"
#include "net/Fwd.h"

namespace rpg {

// The one place where client requests are built: one operation a request, each writing
// the request's fields in order and handing the message to a session, which only queues
// it. No failure reaches the caller; a request that cannot be built is simply not sent.
// The frame, the login and the game-data requests are in RequestService.cpp; each further
// family of requests has its own RequestService<Family>.cpp.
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

    // --- movement, map, zone and travel ---
    // The own character's position, when it has changed and nothing holds it back: a byte
    // 0 over a tile or 1 in the air (which may cost MP), x, and y only when it changed.
    void sendPosition();
    // Out of the map through an exit: -33 on the maps that use it, -23 elsewhere.
    void exitMapSpecial();
    void exitMap();
    void sendMapEntered();
    // -15 and its alternative -16.
    void requestRevive();
    void requestReviveAlternative();
    // The second argument is not sent.
    void changeZone(int32_t zone, int32_t unused = 0);
    void requestZoneList();
    void chooseTravelTarget(int32_t index);
    void sendTravelScreenDone();
    void sendHarvestAction(int32_t kind);
    void sendHarvestActionSecond(int32_t kind);
    void sendElapsedSeconds(int32_t seconds);
    // A typed letter: a zero byte, then its low 8 bits.
    void sendLetter(int32_t character);
    void requestRecoveryItems();
    void sendActionKind(int32_t kind);

    // --- NPC, menu and prompt ---
    void menu(int32_t npcId, int32_t menuId, int32_t optionId);
    void requestNpcMenu(int32_t npcTemplateId);
    void chooseNpcOption(int32_t npcTemplateId, int32_t index);
    void chooseMenuCommand(int32_t value);
    void answerInputPrompt(int32_t value, const std::string& text);
    // The number of fields, then each field's text.
    void sendFormFields(const std::vector<TextFieldPtr>& fields);
    // Kinds 1 and 2 carry the two ints, kind 0 the character id, other kinds nothing more.
    void answerPrompt(int32_t kind, int32_t characterId, int32_t first, int32_t second);

    // --- the feature window ---
    void requestFeatureData();
    // which: 0 the first reward of the level's column, 1 the second.
    void claimLevelReward(int32_t level, int32_t which);
    void activateFeature();
    void requestFeatureOptions();
    void claimOptionReward(int32_t kind);

    void answerChoice(int32_t kind, int32_t choice, int32_t id);
    void sendActionInt37(int32_t value);
    void sendActionInt77(int32_t value);
    void sendActionInt76(int32_t value);
    void sendActionText53(const std::string& text);
    void sendActionText17(const std::string& text);
    void sendAction50();
    // The slot of each item present, in array order.
    void sendItemSlots(const std::vector<ItemPtr>& items);
    void sendTextWithId(const std::string& text, int32_t id);
    void sendCode37(int32_t value);
    void sendNumber39(int32_t value);
    void sendCode41(int32_t value);

    // --- combat and skill ---
    // What a skill hit: monsters and characters together (kinds 1 and 2), monsters only,
    // or characters only, each form ending with the own direction. Kind 0 sends nothing.
    void attack(const std::vector<MonsterPtr>& monsters, const std::vector<CharacterPtr>& characters, int32_t kind);
    void sendSkillState(int32_t state);
    // The aim step: the value, the own position, the direction and the target point.
    void sendSkillAim(int32_t value, int32_t direction, int32_t targetX, int32_t targetY);
    void selectSkill(int32_t skillTemplateId);
    // One byte per slot of the first skill bar, from the start of `slots`.
    void saveSkillBar(const ByteArray& slots);
    void requestCharacterInfo(int32_t characterId);
    void requestCharacterActions(int32_t characterId);
    void chooseCharacterAction(int32_t characterId, int32_t actionId);

    // --- item, shop and trade ---
    // Nothing while the own character is dead; the template id only for slot 255.
    void useItem(int32_t where, int32_t how, int32_t slot, int32_t templateId);
    void sendItemAction(int32_t kind, int32_t slot);
    void sendSellStep(int32_t step, int32_t flag, int32_t value);
    // The count goes out only when it is 2 or more.
    void buyItem(int32_t kind, int32_t id, int32_t count = 1);
    // One order for a count of a shop item: the price kind, the template as 16 bits, the
    // count as 32 bits.
    void sendBuyOrder(int32_t priceKind, int32_t templateId, int32_t count);
    void sendShopExchange(int32_t kind, int32_t entryId, int32_t byteValue, int32_t first, int32_t second);
    void sendPanelChoice103(int32_t kind, int32_t value);
    void sendTradeStep(int32_t kind, int32_t characterId, int32_t slot, int32_t amount);
    // Action 1 carries the count and each item's slot.
    void combine(int32_t action, const std::vector<ItemPtr>& items);
    void pickUpItem(int32_t mapItemId);
    void raiseStat(int32_t statIndex, int32_t count);
    void sendPanelValue118(int32_t value);
    void sendCode104(int32_t value);

    // --- clan, player lists and chat ---
    // A line that a chat command takes is not sent.
    void chat(const std::string& text);
    void sendPrivateChat(const std::string& text, int32_t characterId);
    void sendChatText71(const std::string& text);
    // Kind 0 carries the text, kind 2 the id, other kinds nothing more.
    void sendClanNotice(int32_t kind, const std::string& text, int32_t id);
    void answerClanNotice(int32_t noticeId);
    void answerClanRequest(int32_t noticeId, int32_t choice);
    void sendClanRequest55();
    void requestClanMembers(int32_t clanId);
    void sendClanMemberAction(int32_t memberId, int32_t choice);
    void searchClans(const std::string& text);
    // Kinds 2 and 4 carry the value and the text.
    void sendClanSetting(int32_t kind, int32_t value, const std::string& text);
    void requestRankingList(const std::string& title, int32_t index);
    // The id goes out unless it is -1.
    void sendPlayerList80(int32_t kind, int32_t characterId);
    // Kinds 1 and 2 carry the id.
    void sendPlayerList99(int32_t kind, int32_t characterId);
    void sendPlayerAction18(int32_t characterId);

    // --- task, reward, companion and mini-game ---
    void claimAchievement(int32_t index);
    // The id goes out unless it is -1.
    void sendMissionAction(int32_t kind, int32_t id);
    void requestRewardList();
    void claimReward(int32_t claimIndex);
    // The value goes out unless its low 8 bits are 0.
    void sendCatchGameStep(int32_t kind, int32_t value);
    void requestOwnText(int32_t value);
    void requestCompanion();
    void sendPanelChoice108(int32_t value);
    void sendSystemListChoice69();

    // The chat commands a line is offered to, in order, before it goes out; the first that
    // takes it ends the chat request. Tests may replace them.
    using ChatCommand = std::function<bool(const std::string&)>;
    static std::array<ChatCommand, 3> chatCommands;
    static void resetChatCommands();

    // Where requests go now: the game session except during an aux-preferring send.
    std::shared_ptr<Session> session;

    static void resetStatics();

private:
    enum class Road { Game, PreferAux, PreferAuxMarkBypass, Aux };

    RequestService();
    // Builds with `fill` and hands the message on by the road; any failure is logged with
    // `what` and the request is not sent.
    void run(const char* what, int32_t command, Road road, const std::function<void(MessageWriter&)>& fill);
    // True when the message went to a session.
    bool runBuilt(const char* what, const MessagePtr& message, Road road);
    // runBuilt on a message made by `make` and filled by `fill`, with their failures logged.
    void runOn(const char* what, const std::function<MessagePtr()>& make,
               const std::function<void(MessageWriter&)>& fill);
    // The first byte of the position request: 0 over a tile, 1 over an empty cell; none
    // when the own cell cannot be looked up (no map yet, or a point off the grid).
    static std::optional<int32_t> positionTileByte(int32_t x, int32_t y);
    void dispatch(const MessagePtr& message, Road road);
    void writeClientInfo(MessageWriter& writer, bool second);

    static std::unique_ptr<RequestService> instance;
    static SendObserver observer;
};

}  // namespace rpg
