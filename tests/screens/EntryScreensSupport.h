#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/Command.h"
#include "app/GameCanvas.h"
#include "ui/MessageDialog.h"
#include "store/LocalStore.h"
#include "net/Message.h"
#include "requests/RequestService.h"
#include "screens/StartMenuScreen.h"
#include "support/ClientHarness.h"
#include "support/TestFixture.h"
#include "text/UiText.h"

namespace rpg::test {

// A server-list text from its pieces, joined by the list's own separators.
inline std::string listText(const std::vector<std::vector<std::string>>& servers, const std::string& language,
                            const std::string& defaultIndex) {
    std::string text;
    for (const auto& fields : servers) {
        std::string piece;
        for (const auto& field : fields) piece += (piece.empty() ? "" : StartMenuScreen::FIELD_SEPARATOR) + field;
        text += piece + StartMenuScreen::LINE_SEPARATOR;
    }
    return text + language + StartMenuScreen::LINE_SEPARATOR + defaultIndex;
}

// The whole client on the headless host at 1024 x 600 (a 512 x 300 logical screen, zoom 2)
// on the splash screen, with every request recorded. Every server choice connects to a
// loopback port where nothing listens, so no test reaches a server it did not start.
class EntryScreensTest : public RpgTest {
protected:
    static constexpr int ZOOM = 2;
    static constexpr int32_t CLOSED_PORT = 1;

    void SetUp() override {
        RpgTest::SetUp();
        client = std::make_unique<ClientHarness>();
        client->start();
        StartMenuScreen::serverOverride = std::make_pair(std::string("127.0.0.1"), CLOSED_PORT);
        RequestService::setObserver([this](const Message& message, bool) { sent.push_back(message.command); });
    }
    void TearDown() override {
        RequestService::setObserver(nullptr);
        client.reset();
        RpgTest::TearDown();
    }
    // A tap in logical pixels; the canvas sees the release one tick later.
    void tapAt(int x, int y) {
        client->tap(float(x * ZOOM), float(y * ZOOM));
        client->tick();
    }
    // The rgb of a logical pixel of the last frame.
    uint32_t rgbAt(int x, int y) { return client->screen().at(x * ZOOM + 1, y * ZOOM + 1) >> 8; }

    std::unique_ptr<ClientHarness> client;
    std::vector<int8_t> sent;
};

}  // namespace rpg::test
