#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/GameCanvas.h"
#include "store/LocalStore.h"
#include "app/Midlet.h"
#include "store/SystemUtil.h"
#include "dispatch/MessageHandler.h"
#include "net/Message.h"
#include "net/MessageWriter.h"
#include "requests/RequestService.h"
#include "screens/StartMenuScreen.h"
#include "support/ClientHarness.h"
#include "support/ProtocolPeer.h"
#include "support/TestFixture.h"
#include "text/UiText.h"

namespace rpg::test {

// A server message body, written with the client's own writer.
class Body {
public:
    Body& byte(int v) { w_.writeByte(v); return *this; }
    Body& boolean(bool v) { w_.writeBoolean(v); return *this; }
    Body& i16(int v) { w_.writeShort(v); return *this; }
    Body& i32(int32_t v) { w_.writeInt(v); return *this; }
    Body& i64(int64_t v) {
        w_.writeInt(int32_t(uint64_t(v) >> 32));
        w_.writeInt(int32_t(uint64_t(v)));
        return *this;
    }
    Body& utf(const std::string& v) { w_.writeUTF(v); return *this; }
    Body& raw(std::initializer_list<int> bytes) {
        for (int b : bytes) w_.writeByte(b);
        return *this;
    }
    ByteArray bytes() const { return w_.toByteArray().value_or(ByteArray{}); }
    // The same bytes unsigned, as the wire and the protocol peer see them.
    std::vector<uint8_t> wire() const {
        const ByteArray b = bytes();
        return std::vector<uint8_t>(b.begin(), b.end());
    }

private:
    MessageWriter w_;
};

inline MessagePtr received(int command, const Body& body = Body()) {
    return std::make_shared<Message>(command, body.bytes());
}

inline MessagePtr received(int command, ByteArray bytes) { return std::make_shared<Message>(command, std::move(bytes)); }

// A request the client handed to a session.
struct SentRequest {
    int8_t command;
    ByteArray body;
    bool onAux;
};

// The whole client, started on the headless host, with the dispatcher's debug log on and
// every request recorded as it goes to a session.
class DispatchTest : public RpgTest {
protected:
    void SetUp() override {
        RpgTest::SetUp();
        client = std::make_unique<ClientHarness>();
        client->start();
        UiText::setLanguage(0);
        SystemUtil::testMode = true;
        RequestService::setObserver([this](const Message& m, bool onAux) {
            sent.push_back({m.command, m.getData().value_or(ByteArray{}), onAux});
        });
    }
    void TearDown() override {
        client.reset();
        RpgTest::TearDown();
    }

    void handle(const MessagePtr& message) { MessageHandler::getInstance()->onMessage(message); }

    // Connects to the peer, whose script the test has written after the opening, with the
    // data pack's version stored as current.
    void connect(ProtocolPeer& peer) {
        Midlet::host = "127.0.0.1";
        Midlet::port = peer.port();
        StartMenuScreen::chosenServerIndex = 0;
        LocalStore::writeString(MessageHandler::DATA_VERSION_KEY, "7");
        peer.start();
        GameCanvas::connectMain();
    }

    // Runs client frames (the sessions are real threads) until the condition holds or five
    // real seconds pass.
    bool runUntil(const std::function<bool()>& done) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5 * test::LOAD_FACTOR);
        while (std::chrono::steady_clock::now() < limit) {
            client->tick();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }

    std::vector<SentRequest> sentWith(int command) const {
        std::vector<SentRequest> out;
        for (const auto& s : sent) {
            if (s.command == int8_t(command)) out.push_back(s);
        }
        return out;
    }

    std::unique_ptr<ClientHarness> client;
    std::vector<SentRequest> sent;
};

}  // namespace rpg::test
