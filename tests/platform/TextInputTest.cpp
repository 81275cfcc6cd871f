/*
 * Injects keys and text into a headless host between two frames and compares the events the app
 * received with a table, entry by entry. Text right after a key-down is folded into that key's
 * event, and other text arrives as an event of its own.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/SdlHost.h"
#include "support/TestFixture.h"

namespace rpg {
namespace {

using platform::GuiEvent;
using platform::Key;

class KeyRecordingApp final : public platform::App {
public:
    std::vector<GuiEvent> events;
    void onStart(platform::Host&) override {}
    void onFixedTick() override {}
    void onFrame() override {}
    void onGuiEvent(const GuiEvent& e) override {
        // Repaints are not input; if recorded, they would shift the positions the test compares.
        if (e.type != GuiEvent::Type::Repaint) events.push_back(e);
    }
    void onPause(bool) override {}
    void onQuit() override {}
};

class TextInputTest : public test::RpgTest {
protected:
    platform::SdlHost host{platform::SdlHostOptions{.headless = true, .initialSize = {320, 200}}};
    KeyRecordingApp app;
};

TEST_F(TextInputTest, TheTextOfATypingKeyJoinsItsKeyEvent) {
    host.runFrame(app);
    host.injectKey(Key::A, true);
    host.injectText("A");           // what the key typed
    host.injectText("\u00E9");      // composed text with no key of its own
    host.injectKey(Key::A, false);
    host.injectText("x");           // after a key-up: no key to join
    host.injectKey(Key::B, true);   // a key that typed nothing
    host.injectKey(Key::B, false);
    // This frame delivers the queue: seven injections become six events, because the first text
    // merges into the key-down of A.
    host.runFrame(app);
    const struct {
        GuiEvent::Type type;
        Key key;
        std::string text;
    } expected[] = {
        {GuiEvent::Type::KeyDown, Key::A, "A"},        {GuiEvent::Type::TextInput, Key::Unknown, "\u00E9"},
        {GuiEvent::Type::KeyUp, Key::A, ""},           {GuiEvent::Type::TextInput, Key::Unknown, "x"},
        {GuiEvent::Type::KeyDown, Key::B, ""},         {GuiEvent::Type::KeyUp, Key::B, ""},
    };
    // Stops on a wrong count, since the loop below would index past the table if more events came.
    ASSERT_EQ(app.events.size(), std::size(expected));
    for (size_t i = 0; i < app.events.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(app.events[i].type, expected[i].type);
        EXPECT_EQ(app.events[i].key, expected[i].key);
        EXPECT_EQ(app.events[i].text, expected[i].text);
    }
}

}  // namespace
}  // namespace rpg
