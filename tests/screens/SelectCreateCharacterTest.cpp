/*
 * Drives the character selection and creation screens through perform() and switchToMe() and
 * checks the requests and flags that result. The fixture's observer records the command and body
 * of every message it is handed, so the tests judge sent and bodies rather than a server's answer.
 * Slots and the name field are static members, so a test fills in what it needs before it triggers
 * an action.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/GameCanvas.h"
#include "screens/NoticeBox.h"
#include "ui/TextField.h"
#include "model/Character.h"
#include "net/Message.h"
#include "requests/RequestService.h"
#include "screens/CreateCharacterScreen.h"
#include "screens/SelectCharacterScreen.h"
#include "support/TestFixture.h"

namespace rpg {
namespace {

class CharacterScreensTest : public test::RpgTest {
protected:
    void SetUp() override {
        test::RpgTest::SetUp();
        // Both vectors grow together, so index i in each belongs to the same message. A message
        // without data adds an empty array to keep them in step.
        RequestService::setObserver([this](const Message& message, bool) {
            sent.push_back(message.command);
            bodies.push_back(message.getData().value_or(ByteArray{}));
        });
    }
    void TearDown() override {
        // The observer captures this, so it has to go before the fixture does.
        RequestService::setObserver(nullptr);
        test::RpgTest::TearDown();
    }
    std::vector<int8_t> sent;
    std::vector<ByteArray> bodies;
};

TEST_F(CharacterScreensTest, SelectSendsTheChosenSlotsIdAndNothingBeyondTheList) {
    auto screen = SelectCharacterScreen::getInstance();
    SelectCharacterScreen::slots = {std::make_shared<CharacterSlot>(0x01020304, "Alder", 0, 1, 2, 5),
                                    std::make_shared<CharacterSlot>(77, "Birch", 0, 1, 2, 9)};
    screen->setupSlots(2);
    EXPECT_EQ(screen->slotY[1] - screen->slotY[0], SelectCharacterScreen::SLOT_STEP);
    // With no touch, slot 0.
    screen->perform(SelectCharacterScreen::ACTION_SELECT, nullptr);
    ASSERT_EQ(sent, std::vector<int8_t>{RequestService::CHARACTER_SELECT});
    // The slot id travels as the last four bytes, highest first: 0x01020304 becomes 1, 2, 3, 4.
    EXPECT_EQ(ByteArray(bodies[0].end() - 4, bodies[0].end()), (ByteArray{1, 2, 3, 4}));
    // Two slots have indexes 0 and 1, so 2 is one past the end and the count of sent messages
    // stays at 1.
    screen->selectedSlot = 2;
    screen->perform(SelectCharacterScreen::ACTION_SELECT, nullptr);
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(CharacterScreensTest, TheListOrTheCreationScreenEndsTheLoginsWaitButNotAnotherNotice) {
    for (bool create : {false, true}) {
        SCOPED_TRACE(create ? "create" : "select");
        // Raised again on each pass, because the pass before has ended the wait.
        GameCanvas::showWaitScreen();
        if (create) {
            CreateCharacterScreen::getInstance()->switchToMe();
        } else {
            SelectCharacterScreen::getInstance()->switchToMe();
        }
        // The wait flag takes the canvas's wait screen down with it.
        EXPECT_FALSE(Character::waitingForMap);
    }
    NoticeBox::show(std::string("Server restarts soon"), std::nullopt, 100);
    SelectCharacterScreen::getInstance()->switchToMe();
    EXPECT_TRUE(NoticeBox::noticeVisible);
}

TEST_F(CharacterScreensTest, CreateSendsNamesOfFiveToFifteenCharacters) {
    auto screen = CreateCharacterScreen::getInstance();
    struct Case {
        const char* name;
        bool sends;
    };
    // Counted in characters: five two-byte letters are five.
    for (const Case& c : {Case{"Abcd", false}, Case{"Abcde", true}, Case{"ÄÖÜäö", true},
                          Case{"Abcdefghijklmno", true}, Case{"Abcdefghijklmnop", false}, Case{"", false}}) {
        // Each case starts empty, so index 0 is this name's message. The bounds are tested on both
        // sides: 4 and 16 characters are refused, 5 and 15 go out.
        sent.clear();
        bodies.clear();
        CreateCharacterScreen::nameField->setText(std::string(c.name));
        screen->perform(CreateCharacterScreen::ACTION_CREATE, nullptr);
        if (!c.sends) {
            EXPECT_TRUE(sent.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(sent, std::vector<int8_t>{RequestService::GAME_DATA}) << c.name;
        // The sub-code comes first in the body.
        ASSERT_FALSE(bodies[0].empty());
        EXPECT_EQ(bodies[0][0], 2) << c.name;
    }
}

}  // namespace
}  // namespace rpg
