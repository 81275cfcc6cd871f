#pragma once

#include <memory>
#include <vector>

#include "ui/ActionListener.h"
#include "ui/Command.h"
#include "app/GameCanvas.h"
#include "ui/Screen.h"
#include "support/ClientHarness.h"
#include "support/Screenshots.h"
#include "support/TestFixture.h"
#include "text/UiText.h"

namespace rpg::test {

// Receives command actions and remembers them in order.
class RecordingListener final : public ActionListener {
public:
    std::vector<int32_t> actions;
    void perform(int32_t actionId, const ObjectPtr&) override { actions.push_back(actionId); }
};

// A screen with nothing of its own: the base paint and soft keys only.
class PlainScreen : public Screen {
public:
    int leaves = 0;
    void onLeave() override { ++leaves; }
};

// The whole client on the headless host, started, in the first language; a test shows the
// plain screen (showPlainScreen) when it has set up what must exist before a screen does,
// and keeps pictures of what opens over it.
class PlainScreenClientTest : public RpgTest {
protected:
    void SetUp() override {
        RpgTest::SetUp();
        client = std::make_unique<ClientHarness>();
        client->start();
        UiText::setLanguage(0);
    }
    void TearDown() override {
        client.reset();
        RpgTest::TearDown();
    }
    static void showPlainScreen() { std::make_shared<PlainScreen>()->switchToMe(); }
    // Written under the test's folder and copied where the team looks at screenshots.
    void shoot(const std::string& name) {
        const auto path = dataDir() / name;
        ASSERT_TRUE(client->writeScreenshot(path.string()));
        keepScreenshot(path);
    }
    std::unique_ptr<ClientHarness> client;
};

// The whole client on the headless host at 1024 x 600 (zoom 2: a 512 x 300 logical screen)
// with a plain screen current and its three soft keys bound to actions 1, 2 and 3.
class UiHarnessTest : public RpgTest {
protected:
    static constexpr int ZOOM = 2;

    void SetUp() override {
        RpgTest::SetUp();
        client = std::make_unique<ClientHarness>();
        client->start();
        UiText::setLanguage(0);
        listener = std::make_shared<RecordingListener>();
        screen = std::make_shared<PlainScreen>();
        screen->leftCommand = std::make_shared<Command>("L", listener, 1, nullptr);
        screen->centreCommand = std::make_shared<Command>("C", listener, 2, nullptr);
        screen->rightCommand = std::make_shared<Command>("R", listener, 3, nullptr);
        screen->switchToMe();
    }
    void TearDown() override {
        client.reset();
        RpgTest::TearDown();
    }

    // Pointer input in logical pixels. The client reads the pointer after the frame's ticks,
    // so each step runs one tick more for the canvas to see it.
    void tapAt(int x, int y) {
        client->tap(float(x * ZOOM), float(y * ZOOM));
        client->tick();
    }
    void downAt(int x, int y) {
        client->pointerDown(float(x * ZOOM), float(y * ZOOM));
        client->tick(2);
    }
    void moveTo(int x, int y) {
        client->pointerMove(float(x * ZOOM), float(y * ZOOM));
        client->tick(2);
    }
    void upAt(int x, int y) {
        client->pointerUp(float(x * ZOOM), float(y * ZOOM));
        client->tick(2);
    }

    // Points inside the three soft-key areas of the 512 x 300 screen.
    static constexpr int AREA_Y = 285;
    static constexpr int LEFT_X = 30, CENTRE_X = 256, RIGHT_X = 480;

    std::unique_ptr<ClientHarness> client;
    std::shared_ptr<RecordingListener> listener;
    std::shared_ptr<PlainScreen> screen;
};

}  // namespace rpg::test
