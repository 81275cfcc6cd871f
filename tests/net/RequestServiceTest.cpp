#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SessionTestSupport.h"
#include "app/GameCanvas.h"
#include "store/LocalStore.h"
#include "app/Main.h"
#include "app/Midlet.h"
#include "store/SystemUtil.h"
#include "ui/TextField.h"
#include "assist/AssistController.h"
#include "gfx/CanvasGraphics.h"
#include "net/AuxSession.h"
#include "app/GameSession.h"
#include "net/Log.h"
#include "net/Message.h"
#include "requests/RequestService.h"
#include "platform/Preferences.h"
#include "support/HandBody.h"
#include "support/TestFixture.h"

namespace rpg {
namespace {

using test::ProtocolPeer;
using test::pumpUntil;
using test::RecordingListener;

using Body = test::HandBody;

struct Sent {
    int8_t command;
    ByteArray body;
    bool onAux;
};

class RequestServiceTest : public test::RpgTest {
protected:
    void SetUp() override {
        RpgTest::SetUp();
        RequestService::setObserver([this](const Message& message, bool onAux) {
            sent.push_back({message.command, message.getData().value_or(ByteArray{}), onAux});
        });
        aux = AuxSession::getInstance();
        aux->isMainSession = false;
        aux->setListener(auxEvents);
    }

    RequestService& requests() { return RequestService::getInstance(); }

    // Connects the aux session to a scripted peer and waits for its set-up.
    void connectAux(ProtocolPeer& peer) {
        peer.start();
        aux->connect("127.0.0.1", peer.port());
        ASSERT_TRUE(pumpUntil({aux.get()}, [&] { return auxEvents->has("ok aux") && !aux->connecting(); }));
        ASSERT_TRUE(aux->isConnected());
    }

    std::vector<Sent> sent;
    std::shared_ptr<AuxSession> aux;
    std::shared_ptr<RecordingListener> auxEvents = std::make_shared<RecordingListener>();
};

TEST_F(RequestServiceTest, EveryRequestWritesItsFieldsByteForByte) {
    struct Case {
        const char* name;
        std::function<void(RequestService&)> send;
        int8_t command;
        ByteArray body;
    };
    const std::vector<std::string> nine = {"u", "p", "p", "m", "e", "1", "2", "3", "x"};
    Body registerBody;
    for (const auto& t : nine) registerBody.utf(t);
    const std::vector<Case> cases = {
        {"login", [](RequestService& r) { r.login("ab", "pw", "1.0.0", 0); }, -29,
         Body().b(0).utf("ab").utf("pw").utf("1.0.0").b(0).bytes},
        {"guest login, empty password", [](RequestService& r) { r.login("g1", "", "1.0.0", 1); }, -29,
         Body().b(0).utf("g1").b(0).b(0).utf("1.0.0").b(1).bytes},
        {"account without a stored text",
         [](RequestService& r) { r.sendAccountCredentials("u", "p", std::nullopt); }, -29,
         Body().b(1).utf("u").utf("p").bytes},
        {"account with an empty stored text", [](RequestService& r) { r.sendAccountCredentials("u", "p", ""); },
         -29, Body().b(1).utf("u").utf("p").bytes},
        {"account with a guest key", [](RequestService& r) { r.sendAccountCredentials("u", "p", "key7", "a", "b"); },
         -29, Body().b(1).utf("u").utf("p").utf("key7").utf("guest").bytes},
        {"guest name", [](RequestService& r) { r.requestGuestName(""); }, -101, Body().utf("").b(1).bytes},
        {"register", [&](RequestService& r) { r.registerAccount(nine); }, 42, registerBody.bytes},
        {"login follow-up", [](RequestService& r) { r.sendLoginFollowUp(); }, -38, {}},
        {"select character", [](RequestService& r) { r.selectCharacter(0x01020304); }, -38,
         Body().i32(0x01020304).bytes},
        {"create character, name in UTF-8 bytes", [](RequestService& r) { r.createCharacter("N\xC3\xA9", 2, 200); },
         -28, Body().b(2).s16(3).b('N').b(0xC3).b(0xA9).b(2).b(200).bytes},
        {"two-field form", [](RequestService& r) { r.sendTwoFieldForm("a", "bc"); }, -28,
         Body().b(16).utf("a").utf("bc").bytes},
        {"class index", [](RequestService& r) { r.sendClassIndex(3); }, -41, Body().b(3).bytes},
        {"stored block with bytes", [](RequestService& r) { r.sendStoredBlock(1, 7, ByteArray{1, 2}); }, -110,
         Body().b(1).i32(7).s16(2).b(1).b(2).bytes},
        {"no stored block", [](RequestService& r) { r.sendStoredBlock(1, -1, std::nullopt); }, -110,
         Body().b(1).i32(-1).bytes},
        {"stored block of another kind", [](RequestService& r) { r.sendStoredBlock(0, 9, ByteArray{1}); }, -110,
         Body().b(0).bytes},
        {"time probe", [](RequestService& r) { r.sendTimeProbe(); }, -120, {}},
        {"second time probe", [](RequestService& r) { r.sendTimeProbeSecond(); }, -121, {}},
        {"data block 6", [](RequestService& r) { r.requestDataBlock6(); }, -28, Body().b(6).bytes},
        {"data block 7", [](RequestService& r) { r.requestDataBlock7(); }, -28, Body().b(7).bytes},
        {"data block 8", [](RequestService& r) { r.requestDataBlock8(); }, -28, Body().b(8).bytes},
        {"map data, id above 127", [](RequestService& r) { r.requestMapData(200); }, -28, Body().b(10).b(200).bytes},
        {"data block 13", [](RequestService& r) { r.requestDataBlock13(); }, -28, Body().b(13).bytes},
        {"saved data", [](RequestService& r) { r.requestSavedData(); }, -87, {}},
        {"data pack", [](RequestService& r) { r.requestDataPack(1); }, -74, Body().b(1).bytes},
        {"image sources, 145 as -111",
         [](RequestService& r) {
             ObjectVector<OptText> names;
             names.addElement(std::string("a"));
             names.addElement(std::string("bb"));
             r.requestImageSources(names);
         },
         -111, Body().s16(2).utf("a").utf("bb").bytes},
        {"no image sources", [](RequestService& r) { r.requestImageSources(ObjectVector<OptText>()); }, -111,
         Body().s16(0).bytes},
        {"cached image", [](RequestService& r) { r.requestCachedImage("k"); }, 66, Body().utf("k").bytes},
        {"image set frames", [](RequestService& r) { r.requestImageSetFrames(5); }, -62, Body().b(5).bytes},
        {"image set", [](RequestService& r) { r.requestImageSet(6); }, -63, Body().b(6).bytes},
        {"effect data", [](RequestService& r) { r.requestEffectData(300); }, -66, Body().s16(300).bytes},
        {"monster template", [](RequestService& r) { r.requestMonsterTemplate(50); }, 11, Body().b(50).bytes},
        {"background image", [](RequestService& r) { r.requestBackgroundImage(513); }, -32, Body().s16(513).bytes},
        {"zone list", [](RequestService& r) { r.requestZoneList(); }, 29, {}},
        {"menu", [](RequestService& r) { r.menu(4, 2, 0); }, 22, Body().b(4).b(2).b(0).bytes},
        {"menu command", [](RequestService& r) { r.chooseMenuCommand(-2); }, 27, Body().s16(-2).bytes},
        {"input prompt", [](RequestService& r) { r.answerInputPrompt(9, "t"); }, 88, Body().s16(9).utf("t").bytes},
        {"action 37", [](RequestService& r) { r.sendActionInt37(1); }, 37, Body().i32(1).bytes},
        {"action 77", [](RequestService& r) { r.sendActionInt77(2); }, 77, Body().i32(2).bytes},
        {"action 76", [](RequestService& r) { r.sendActionInt76(3); }, 76, Body().i32(3).bytes},
        {"action 53", [](RequestService& r) { r.sendActionText53("x"); }, 53, Body().utf("x").bytes},
        {"action 17", [](RequestService& r) { r.sendActionText17("y"); }, 17, Body().utf("y").bytes},
        {"action 50", [](RequestService& r) { r.sendAction50(); }, 50, {}},
        {"text with id", [](RequestService& r) { r.sendTextWithId("z", 8); }, -28,
         Body().b(18).i32(8).utf("z").bytes},
        {"code 37", [](RequestService& r) { r.sendCode37(123456); }, -28, Body().b(37).i32(123456).bytes},
        {"number 39", [](RequestService& r) { r.sendNumber39(-5); }, -28, Body().b(39).i32(-5).bytes},
        {"code 41", [](RequestService& r) { r.sendCode41(7); }, -28, Body().b(41).i32(7).bytes},
        {"panel choice without a value", [](RequestService& r) { r.sendPanelChoice103(0, 255); }, -103,
         Body().b(0).bytes},
        {"panel choice with a value", [](RequestService& r) { r.sendPanelChoice103(1, 255); }, -103,
         Body().b(1).b(255).bytes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        c.send(requests());
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].command, c.command);
        EXPECT_EQ(sent[0].body, c.body);
    }
    // Every one went into the game session's queue: the real road, not a stand-in.
    EXPECT_EQ(GameSession::getInstance()->sendQueueSize(), cases.size());
}

TEST_F(RequestServiceTest, TheGuestPasswordIsASettingWithTheBuiltInDefault) {
    EXPECT_EQ(RequestService::guestPassword(), RequestService::DEFAULT_GUEST_PASSWORD);
    platform::Preferences::setString(RequestService::GUEST_PASSWORD_SETTING, "s3cret");
    requests().sendAccountCredentials("u", "p", "key7");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, Body().b(1).utf("u").utf("p").utf("key7").utf("s3cret").bytes);
}

TEST_F(RequestServiceTest, NoDebugLineCarriesAPasswordOrAGuestKey) {
    SystemUtil::testMode = true;
    Log::Capture capture;
    requests().login("alice", "hunter22", "1.0.0", 0);
    requests().login("guestkey99", "", "1.0.0", 1);
    requests().sendAccountCredentials("bob", "pa55word", "guestkey42");
    requests().registerAccount({"carol", "regpass1", "regpass1", "", "", "", "", "", ""});
    for (const char* secret : {"hunter22", "guestkey99", "pa55word", "guestkey42", "regpass1", "guest"}) {
        for (const LogLine& line : capture.lines()) {
            EXPECT_EQ(line.text.find(secret), std::string::npos) << secret << " in: " << line.text;
        }
    }
    // The lines are still there, with the account names and the mask.
    EXPECT_TRUE(capture.contains("alice"));
    EXPECT_TRUE(capture.contains("bob"));
    EXPECT_TRUE(capture.contains(RequestService::SECRET_MASK));
}

TEST_F(RequestServiceTest, ClientInformationDescribesTheClient) {
    CanvasGraphics::zoom = 2;
    GameCanvas::screenWidth = 512;
    GameCanvas::screenHeight = 300;
    GameCanvas::isTouch = true;
    TextField::hasFullKeyboard = true;
    Midlet::clientVersion = "1.2.3";
    Main::typeClient = 4;
    SystemUtil::clientType = 3;
    const std::string label = std::string(GameCanvas::CLIENT_LABEL) + RequestService::CLIENT_LABEL_SEPARATOR + "1.2.3";
    auto expected = [&](bool wideKind, int kind) {
        Body body;
        body.b(2);
        if (wideKind) {
            body.i32(kind);
        } else {
            body.b(kind);
        }
        return body.b(2).b(0).i32(512).i32(300).b(1).b(1).utf(label).bytes;
    };

    // Without the packaged resource the body ends after the label.
    requests().sendClientInfo();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, -29);
    EXPECT_EQ(sent[0].body, expected(false, 4));
    EXPECT_FALSE(sent[0].onAux);

    // A stored client kind replaces typeClient; the wide switch writes it in 4 bytes.
    LocalStore::writeInt(RequestService::CLIENT_TYPE_KEY, 6);
    AssistController::intClientKind = true;
    requests().sendClientInfo();
    EXPECT_EQ(Main::typeClient, 6);
    EXPECT_EQ(sent.back().body, expected(true, 6));

    // The second form stores the kind in SystemUtil's clientType, always one byte, and goes
    // on the aux session whatever its state; the service is back on the game session after.
    requests().sendClientInfoSecond();
    EXPECT_EQ(SystemUtil::clientType, 6);
    EXPECT_EQ(sent.back().body, expected(false, 6));
    EXPECT_TRUE(sent.back().onAux);
    EXPECT_EQ(requests().session, std::static_pointer_cast<Session>(GameSession::getInstance()));
}

TEST_F(RequestServiceTest, ClientTextIsSentOnlyOnceItIsSet) {
    requests().sendClientText();
    requests().sendClientTextSecond();
    EXPECT_TRUE(sent.empty());
    SystemUtil::clientText = "hello";
    requests().sendClientText();
    requests().sendClientTextSecond();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].command, 126);
    EXPECT_EQ(sent[0].body, Body().utf("hello").bytes);
    EXPECT_EQ(sent[1].body, Body().utf("hello").bytes);
}

TEST_F(RequestServiceTest, TimeProbesStampTheirSendTime) {
    clock().advance(5000);
    requests().sendTimeProbe();
    const int64_t first = RequestService::probeSentAt;
    EXPECT_EQ(first, SystemUtil::currentTimeMillis());
    clock().advance(300);
    requests().sendTimeProbe();
    EXPECT_EQ(RequestService::probeSentAt, first + 300);
    requests().sendTimeProbeSecond();
    EXPECT_EQ(RequestService::probe2SentAt, first + 300);
    EXPECT_EQ(sent.size(), 3u);
}

TEST_F(RequestServiceTest, WhileTheAuxSessionIsDownBulkRequestsFallBackToTheGameSession) {
    struct Case {
        const char* name;
        std::function<void(RequestService&)> send;
        bool marksBypass;
    };
    const std::vector<Case> cases = {
        {"block 6", [](RequestService& r) { r.requestDataBlock6(); }, false},
        {"block 7", [](RequestService& r) { r.requestDataBlock7(); }, false},
        {"block 8", [](RequestService& r) { r.requestDataBlock8(); }, false},
        {"saved data", [](RequestService& r) { r.requestSavedData(); }, false},
        {"background", [](RequestService& r) { r.requestBackgroundImage(1); }, false},
        {"data pack", [](RequestService& r) { r.requestDataPack(2); }, true},
        {"image sources", [](RequestService& r) { r.requestImageSources(ObjectVector<OptText>()); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RequestService::auxSessionBypassed = false;
        sent.clear();
        c.send(requests());
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_FALSE(sent[0].onAux);
        EXPECT_EQ(RequestService::auxSessionBypassed, c.marksBypass);
        EXPECT_EQ(requests().session, std::static_pointer_cast<Session>(GameSession::getInstance()));
    }
}

TEST_F(RequestServiceTest, WhileTheAuxSessionIsUpBulkRequestsTakeIt) {
    ProtocolPeer auxPeer;
    auxPeer.standardOpening()
        .expect(-74, Body().b(1).wire())
        .expect(-111, Body().s16(0).wire())
        .expect(-28, Body().b(6).wire());
    connectAux(auxPeer);
    requests().requestDataPack(1);
    requests().requestImageSources(ObjectVector<OptText>());
    requests().requestDataBlock6();
    // Not a bulk request: the game session, even now.
    requests().requestCachedImage("k");
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_TRUE(sent[0].onAux);
    EXPECT_TRUE(sent[1].onAux);
    EXPECT_TRUE(sent[2].onAux);
    EXPECT_FALSE(sent[3].onAux);
    // The flag is left alone when the aux session carried them.
    EXPECT_FALSE(RequestService::auxSessionBypassed);
    EXPECT_EQ(requests().session, std::static_pointer_cast<Session>(GameSession::getInstance()));
    ASSERT_TRUE(auxPeer.waitForScript());
    EXPECT_TRUE(auxPeer.errors().empty()) << auxPeer.errors().front();
    EXPECT_EQ(GameSession::getInstance()->sendQueueSize(), 1u);
}

TEST_F(RequestServiceTest, ASmallImageRequestFirstStartsTheGameConnection) {
    ProtocolPeer peer;
    peer.standardOpening().expect(-67, Body().i32(77).wire());
    peer.start();
    Midlet::host = "127.0.0.1";
    Midlet::port = peer.port();
    auto game = GameSession::getInstance();
    auto events = std::make_shared<RecordingListener>();
    game->setListener(events);
    ASSERT_FALSE(game->isConnected());
    requests().requestSmallImage(77);
    // Connecting counts as connected: a second request starts nothing new.
    EXPECT_TRUE(game->isConnected());
    ASSERT_TRUE(peer.waitForScript());
    EXPECT_TRUE(peer.errors().empty()) << peer.errors().front();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_FALSE(sent[0].onAux);
}

TEST_F(RequestServiceTest, ARequestThatCannotBeWrittenIsNotSent) {
    requests().requestCachedImage(std::string(70000, 'a'));
    requests().requestCachedImage("next");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, Body().utf("next").bytes);
    EXPECT_EQ(GameSession::getInstance()->sendQueueSize(), 1u);
}

TEST_F(RequestServiceTest, BuildersWriteTheirSubCodeAndSendNothing) {
    auto game = RequestService::newGameDataRequest(200);
    auto account = RequestService::newAccountRequest(2);
    auto character = RequestService::newCharacterRequest(9);
    EXPECT_EQ(game->command, -28);
    EXPECT_EQ(account->command, -29);
    EXPECT_EQ(character->command, -30);
    EXPECT_EQ(game->getData(), std::optional<ByteArray>(ByteArray{int8_t(200)}));
    EXPECT_EQ(character->getData(), std::optional<ByteArray>(ByteArray{9}));
    EXPECT_TRUE(sent.empty());
}

}  // namespace
}  // namespace rpg
