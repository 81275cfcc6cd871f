/*
 * Feeds chat lines to the assist and checks that a line is either taken as a command or sent out
 * as ordinary chat. AssistController::Chat runs a line and returns whether a command took it;
 * RequestService::chat goes the whole way, so a line no command takes ends up there as message 44.
 * The commands change static settings, which the tests read back together with the newest info
 * line and the recorded requests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "store/LocalStore.h"
#include "assist/AssistController.h"
#include "assist/AssistFeatures.h"
#include "assist/AssistTexts.h"
#include "assist/AutoAttack.h"
#include "assist/BossNotice.h"
#include "assist/TrainingSpotKeeper.h"
#include "fx/SoundManager.h"
#include "requests/RequestService.h"
#include "panel/SidePanel.h"
#include "assist/AssistTestSupport.h"

namespace rpg {
namespace {

class AssistChatTest : public test::AssistTest {
protected:
    void SetUp() override {
        AssistTest::SetUp();
        SoundManager::getInstance()->loadSounds(0);
    }
    // Counts the recorded requests with command 44, an ordinary chat message. Zero after a line
    // means that a command kept it from going out.
    int chatMessagesSent() const { return int(sentWith(44).size()); }
};

// One line per command of the chain, each with a sample argument. Commands of the travel
// and the training join this table when they are built.
struct ChainLine {
    // The number commandRow must return for the line.
    int row;
    std::string line;
};
// Row 2 is the one without a slash word at its start: it carries %nick% inside the line instead.
// Words that need an argument have one here, because "/zone" or "/bossname" alone would leave as
// chat.
const std::vector<ChainLine> CHAIN_LINES = {
    {1, "/spot"},          {2, "Bo%nick% the brave"}, {3, "/edge"},        {4, "/quick"},
    {5, "/bag0"},          {6, "/bag1"},              {7, "/bag2"},        {8, "/bag3"},
    {9, "/backdrop on"},   {10, "/bossname Ogre"},    {11, "/logo"},       {12, "/zonefrom 5"},
    {13, "/zonereset"},    {14, "/zonesearch"},       {15, "/autochat hi"}, {16, "/serverchat hey"},
    {17, "/serverchaton"}, {18, "/autochaton"},       {19, "/remove 457"}, {20, "/combo"},
    {21, "/upgrade"},      {22, "/joystick"},         {23, "/mystats"},    {24, "/petstats"},
    {25, "/nearby"},       {26, "/autoremove"},       {27, "/relogin"},    {28, "/revive"},
    {29, "/attack"},       {30, "/skillbar"},         {31, "/zonelist"},   {32, "/bosslist"},
    {33, "/spotguard"},    {34, "/bossfocus"},        {35, "/bosslines"},  {36, "/zone 3"},
    {37, "/timescale 2"},  {38, "/speed 7"},          {39, "/window now"},
};

TEST_F(AssistChatTest, EveryCommandWordReachesItsOwnRowAndNoneLeavesAsChat) {
    // A command added to the count but not to this table, or the other way round, stops the test
    // before the loop.
    ASSERT_EQ(CHAIN_LINES.size(), size_t(AssistTexts::COMMAND_COUNT));
    for (const ChainLine& c : CHAIN_LINES) {
        EXPECT_EQ(AssistController::commandRow(c.line), c.row) << c.line;
        // The commands really run here, so their effects pile up from line to line. Other requests
        // are allowed, such as message 21 for "/zone 3"; only message 44 must stay at zero.
        RequestService::getInstance().chat(c.line);
        EXPECT_EQ(chatMessagesSent(), 0) << c.line;
    }
}

// The cases share one set of static settings and run in order without a reset between them.
// "/zonefrom  12 " leaves 12 behind, for example, so the "/zonereset" after it has something to
// bring back to 0. Moving a case can therefore change what it proves.
TEST_F(AssistChatTest, EachRowDoesItsOwnThing) {
    struct Case {
        std::string line;
        std::function<bool()> happened;
        std::string feedback;  // the newest info line afterwards; empty: not checked
    };
    // A switch is expected to land on the opposite of its starting value: edge buttons, nearby
    // players and the boss list start on, so one command turns them off, while the others here go
    // on. Text arguments keep their inner spaces, as in "Ogre King".
    const std::vector<Case> cases = {
        {"Bo%nick% the brave", [&] { return me->name == "Bo the brave"; }, ""},
        {"/edge", [] { return !AssistFeatures::showEdgeButtons; }, "Edge buttons OFF"},
        {"/bag1", [] { return SidePanel::panelStyle == 1; }, ""},
        {"/backdrop", [] { return AssistFeatures::customBackgroundOn; }, "Own background ON"},
        {"/bossname Ogre King", [] { return AssistFeatures::zoneSearchName == "Ogre King"; }, "Boss to search: Ogre King"},
        {"/logo", [] { return AssistController::centreLogo; }, "Centred logo ON"},
        {"/zonefrom  12 ", [] { return AssistFeatures::zoneSearchNext == 12; }, "Boss search from zone 12"},
        {"/zonereset", [] { return AssistFeatures::zoneSearchNext == 0; }, "Boss search from zone 0"},
        {"/zonesearch", [] { return AssistFeatures::zoneSearchOn; }, "Boss search ON"},
        {"/autochat hi there", [] { return AssistFeatures::autoChatText == "hi there"; }, "Auto chat text: hi there"},
        {"/serverchat hey", [] { return AssistFeatures::serverChatText == "hey"; }, "Server chat text: hey"},
        {"/remove 457", [] { return AssistFeatures::removalList.size() == 1 && AssistFeatures::removalList[0].IdItemRemove == 457; }, ""},
        {"/mystats", [] { return AssistController::showOwnStats; }, "Own stats ON"},
        {"/nearby", [] { return !AssistFeatures::showNearbyList; }, "Nearby players OFF"},
        {"/revive", [] { return AssistFeatures::autoReviveOn; }, "Auto revive ON"},
        {"/attack", [] { return AutoAttack::autoAttackOn; }, "Auto attack on"},
        {"/zonelist", [] { return AssistFeatures::silentZoneList; }, "Silent zone list ON"},
        {"/bosslist", [] { return !BossNotice::showList; }, "Boss list hidden"},
        {"/spotguard", [] { return TrainingSpotKeeper::guardOn; }, "Spot guard on"},
        {"/speed 9", [] { return AssistController::moveSpeed == 9; }, "Walk speed: 9"},
        {"/joystick", [] { return GameScreen::joystickMode == 1 && GameCanvas::soundEnabled; }, ""},
    };
    // Fixed starting values for the "/joystick" case: the mode must go from 0 to 1 while the sound
    // stays on.
    GameCanvas::soundEnabled = true;
    GameScreen::joystickMode = 0;
    for (const Case& c : cases) {
        // A line that is not taken ends the test at once, while a wrong effect or message is only
        // noted and the loop goes on.
        ASSERT_TRUE(AssistController::Chat(c.line)) << c.line;
        EXPECT_TRUE(c.happened()) << c.line;
        if (!c.feedback.empty()) {
            EXPECT_EQ(lastMessage(), c.feedback) << c.line;
        }
    }
}

// The assist's switch of the on-screen stick: it flips the joystick mode, stores it and lays
// the skill buttons out again; the sound stays as it was.
TEST_F(AssistChatTest, TheJoystickCommandFlipsAndStoresTheJoystickMode) {
    GameCanvas::soundEnabled = true;
    GameScreen::joystickMode = 0;
    // Starting from 0, three commands give 1, 0 and 1. The stored value is read after every flip,
    // so storing in one direction only would fail.
    for (const int32_t expected : {1, 0, 1}) {
        ASSERT_TRUE(AssistController::Chat("/joystick"));
        EXPECT_EQ(GameScreen::joystickMode, expected);
        EXPECT_EQ(LocalStore::readInt(SoundManager::SKILL_LAYOUT_KEY), expected);
        EXPECT_TRUE(GameCanvas::soundEnabled);
    }
    EXPECT_EQ(chatMessagesSent(), 0);
}

TEST_F(AssistChatTest, AZoneChangeLineSendsItsZoneAsOneByte) {
    RequestService::getInstance().chat("/zone 3");
    ASSERT_EQ(requests.sent.size(), 1u);
    // This being the single request also shows that the line did not go out as chat as well.
    EXPECT_EQ(requests.sent[0], (test::WireRequest{21, {3}}));
}

TEST_F(AssistChatTest, AMalformedNumberEndsTheLineWithNothingChangedOrSent) {
    // Starting values other than zero, so that a bad number read as 0 would show up as a change.
    AssistController::moveSpeed = 5;
    AssistFeatures::zoneSearchNext = 4;
    for (const std::string line : {"/zone ", "/zone x", "/zone 99999999999", "/zone 1.5", "/speed ", "/speed +",
                                   "/remove abc", "/timescale  2", "/zonefrom", "/zonefrom 5x"}) {
        // True means the line was used up, so a mistyped command is not sent to other players. The
        // lines cover a missing number, letters, a value too large for 32 bits, a fraction, a lone
        // sign, a doubled space and trailing letters. "/zonefrom" is taken even without its
        // argument, whereas a bare "/zone" is not a command at all.
        EXPECT_TRUE(AssistController::Chat(line)) << line;
        EXPECT_EQ(lastMessage(), AssistTexts::BAD_NUMBER) << line;
    }
    EXPECT_TRUE(requests.sent.empty());
    EXPECT_EQ(AssistController::moveSpeed, 5);
    EXPECT_EQ(AssistFeatures::zoneSearchNext, 4);
    EXPECT_TRUE(AssistFeatures::removalList.empty());
}

TEST_F(AssistChatTest, ALineNoHandlerTakesLeavesAsMessage44ByteExact) {
    // Equal words need the exact line; a prefix word needs its space.
    for (const std::string line : {"h\xC3\xA9llo", "/attack now", "/zone", "/bossname"}) {
        // Emptied for every line, so that sent[0] belongs to the line being tested.
        requests.sent.clear();
        RequestService::getInstance().chat(line);
        ASSERT_EQ(requests.sent.size(), 1u) << line;
        // The body starts with the length in two bytes, high byte first, and the length counts
        // bytes, not characters. The first line has five letters but six bytes, so its body begins
        // with 0, 6. The fixed 0 and the int8_t cast hold only for sample lines shorter than 128
        // bytes.
        test::WireRequest expected{44, {0, int8_t(line.size())}};
        for (char ch : line) expected.body.push_back(int8_t(ch));
        EXPECT_EQ(requests.sent[0], expected) << line;
    }
    // An empty line is not a command either.
    EXPECT_FALSE(AssistController::Chat(""));
}

}  // namespace
}  // namespace rpg
