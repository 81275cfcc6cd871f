/*
 * Drives map travel from the outside: by chat lines, by server message -91, by panel rows and by
 * shown info texts. The state is held in statics such as MapTravel::travelActive and
 * MapTravelRunner::targetMap and in the shared main panel, so the cases set what they depend on
 * before acting. Chat or a chosen destination row sets the target and starts the journey, and a
 * stop text ends it. A row takes effect through the closing of the panel, so those tests open it,
 * run its guard ticks, hide it and step its motion.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assist/MapTravelSupport.h"
#include "dispatch/MessageHandler.h"
#include "fx/OnOffText.h"
#include "net/Message.h"
#include "net/MessageWriter.h"
#include "requests/RequestService.h"
#include "panel/SidePanel.h"
#include "ui/Command.h"

namespace rpg {
namespace {

using Sent = std::vector<std::string>;

class MapTravelTest : public test::TravelTest {
protected:
    // Server message -91 with the count byte, then the given texts as they stand.
    static void capsuleList(int32_t count, const std::vector<std::string>& texts) {
        // A row is two strings, caption then text, so a well-formed list has 2 * count texts. The
        // count is written as given, so a test can make it disagree with the body.
        MessageWriter w;
        w.writeByte(count);
        for (const std::string& t : texts) w.writeUTF(t);
        MessageHandler::getInstance()->onMessage(std::make_shared<Message>(-91, w.toByteArray().value_or(ByteArray{})));
    }

    static std::vector<std::string> menuCaptions() {
        std::vector<std::string> out;
        for (int32_t i = 0; i < GameCanvas::menu->items.size(); ++i) out.push_back(GameCanvas::menu->items.elementRef(i)->caption);
        return out;
    }
};

TEST_F(MapTravelTest, ChatTakesTheTravelCommands) {
    struct Case {
        const char* what;
        bool travelling;
        std::string line;
        bool taken;
        bool travellingAfter;
        int32_t target;
        std::string text;
    };
    const std::string stopped = MapTravel::STOPPED_TEXT;
    // Apart from spaces, a number must fill the rest of the line, so "travel45x" is left as
    // ordinary chat. 2147483648 is one above the int32 maximum and is refused rather than wrapped
    // to a negative map, while a typed -2 is taken as it stands.
    const Case cases[] = {
        {"bare word, idle: the menu", false, "travel", true, false, 0, ""},
        {"bare word, travelling: stop", true, "travel", true, false, 7, stopped},
        {"word and a number", false, "travel45", true, true, 45, ""},
        {"word and a number with spaces", false, "travel 45 ", true, true, 45, ""},
        {"a sign", false, "travel -2", true, true, -2, ""},
        {"word and a number and a letter", false, "travel45x", false, false, 0, ""},
        {"a number beyond int32", false, "travel 2147483648", false, false, 0, ""},
        {"word and number while travelling: stop", true, "travel 45", true, false, 7, stopped},
        {"case counts", false, "Travel", false, false, 0, ""},
        {"other chat", false, "hello travel 3", false, false, 0, ""},
    };
    for (const Case& c : cases) {
        // Chat writes to statics, so each case sets them afresh. A journey under way has target 7,
        // a number no case types: "travel 45" while travelling must leave 7 there, which shows
        // that the line stopped the journey and did not redirect it.
        MapTravel::travelActive = c.travelling;
        MapTravelRunner::targetMap = c.travelling ? 7 : 0;
        InfoPanel::getInstance()->info->messages.removeAllElements();
        GameCanvas::menu->isOpen = false;
        EXPECT_EQ(MapTravel::Chat(c.line), c.taken) << c.what;
        EXPECT_EQ(MapTravel::travelActive, c.travellingAfter) << c.what;
        EXPECT_EQ(MapTravelRunner::targetMap, c.target) << c.what;
        EXPECT_EQ(lastShown(), c.text) << c.what;
    }
    // The bare word opened the destination menu with the file's group.
    MapTravel::travelActive = false;
    // With a journey on, the bare word would stop it instead of opening the menu. The loop closed
    // the menu before its last case, so an open menu now comes from this call.
    MapTravel::Chat("travel");
    EXPECT_TRUE(GameCanvas::menu->isOpen);
    EXPECT_EQ(menuCaptions(), (std::vector<std::string>{"Meadow lands"}));
    EXPECT_TRUE(takeSent().empty()) << "no travel command goes out as chat";
}

TEST_F(MapTravelTest, BothSwitchWordsFlipTheirFlagAndReport) {
    const std::string hidden = MapTravel::HIDDEN_CAPSULE_PREFIX, capsule = MapTravel::CAPSULE_PREFIX;
    EXPECT_TRUE(MapTravel::Chat(MapTravel::HIDDEN_CAPSULE_WORD));
    EXPECT_FALSE(MapTravel::useItem193);
    EXPECT_EQ(lastShown(), hidden + OnOffText::OFF);
    EXPECT_TRUE(MapTravel::Chat(MapTravel::HIDDEN_CAPSULE_WORD));
    EXPECT_TRUE(MapTravel::useItem193);
    EXPECT_EQ(lastShown(), hidden + OnOffText::ON);
    EXPECT_TRUE(MapTravel::Chat(MapTravel::CAPSULE_WORD));
    EXPECT_FALSE(MapTravel::useItem194);
    EXPECT_EQ(lastShown(), capsule + OnOffText::OFF);
    EXPECT_TRUE(MapTravel::Chat(MapTravel::CAPSULE_WORD));
    EXPECT_TRUE(MapTravel::useItem194);
    EXPECT_EQ(lastShown(), capsule + OnOffText::ON);
}

TEST_F(MapTravelTest, TheChatRequestOffersEveryLineToMapTravelFirst) {
    RequestService::getInstance().chat("travel 2");
    RequestService::getInstance().chat("hello");
    // Two lines go in and one command 44 comes out: "travel 2" is consumed, "hello" goes on to the
    // server.
    EXPECT_EQ(commands(), (std::vector<int8_t>{44}));
    EXPECT_TRUE(MapTravel::travelActive);
}

TEST_F(MapTravelTest, ACapsuleListAskedForByTheGraphIsNotShown) {
    // The false flag holds back a single list: the rows are still filled in, then the flag returns
    // to true so that the next list opens the panel.
    MapTravel::showCapsuleList = false;
    capsuleList(2, {"Home", "", "Old Quarry", ""});
    EXPECT_FALSE(SidePanel::mainPanel()->isShown);
    EXPECT_TRUE(MapTravel::showCapsuleList);
    EXPECT_EQ(SidePanel::mainPanel()->pairCaptions, (std::vector<std::string>{"Home", "Old Quarry"}));
    // The next one is the player's.
    MapTravel::destinationListShown = true;
    capsuleList(1, {"Still Pond", "a quiet place"});
    const SidePanelPtr panel = SidePanel::mainPanel();
    EXPECT_TRUE(panel->isShown);
    EXPECT_EQ(panel->contentType, SidePanel::CONTENT_TEXT_PAIRS);
    EXPECT_EQ(panel->rowCount, 1);
    EXPECT_EQ(panel->pairTexts, (std::vector<std::string>{"a quiet place"}));
    EXPECT_FALSE(MapTravel::destinationListShown);
}

// A count the body cannot hold makes no more rows than fit, and a negative one none.
TEST_F(MapTravelTest, TheCapsuleListCountIsTheServersAndIsCheckedAgainstTheBody) {
    const SidePanelPtr panel = SidePanel::mainPanel();
    // 127 rows asked, a body of 3 short rows (18 bytes, room for 4 rows at the least): the
    // rows that fit are made, and the read past the end drops the message before the hook.
    capsuleList(127, {"a", "b", "c", "d", "e", "f"});
    // A one-letter text takes 2 length bytes and 1 character, hence 18 bytes for six. The smallest
    // row, two empty strings, takes 4, and 18 / 4 gives 4 rows. Three get filled (a/b, c/d, e/f)
    // before the read for the fourth fails.
    EXPECT_EQ(panel->pairCaptions.size(), 4u);
    EXPECT_EQ(panel->pairCaptions.size(), panel->pairTexts.size());
    EXPECT_EQ(panel->pairCaptions[2], "e");
    EXPECT_FALSE(panel->isShown);
    capsuleList(-3, {"x", "y"});
    EXPECT_TRUE(panel->pairCaptions.empty());
    EXPECT_TRUE(panel->isShown) << "the empty list still opens";
}

TEST_F(MapTravelTest, ACapsuleRowChosenOnAMapRemembersTheMapAndSendsTheRow) {
    TileMap::mapId = 40;
    MapTravel::destinationListShown = false;
    MapTravel::onCapsuleRowChosen(2);
    EXPECT_EQ(MapTravel::capsuleOriginMap, 40);
    EXPECT_EQ(takeSent(), (Sent{"-91:2"}));
}

TEST_F(MapTravelTest, ADestinationRowChosenAfterTheSlideOutStartsTheJourney) {
    const SidePanelPtr panel = SidePanel::mainPanel();
    MapTravel::showGroupMaps({1, 2, 3});
    EXPECT_TRUE(MapTravel::destinationListShown);
    EXPECT_EQ(panel->pairCaptions, (std::vector<std::string>{"1: Green Meadow", "2: Old Quarry", "3: Still Pond"}));
    EXPECT_EQ(panel->pairTexts, (std::vector<std::string>{"", "", ""}));
    ASSERT_TRUE(panel->isShown);
    for (int i = 0; i < SidePanel::OPEN_GUARD_TICKS; ++i) panel->update();
    // Rows count from 0, so row 2 is the third id, map 3.
    panel->selectedRow = 2;
    panel->sendChoiceOnClose = true;
    panel->hide();
    // hide() starts a slide that updateMotion() carries out. The cap of 60 steps makes a panel
    // that stays open fail the check below instead of hanging the test.
    for (int i = 0; i < 60 && panel->isShown; ++i) panel->updateMotion();
    EXPECT_FALSE(panel->isShown);
    EXPECT_TRUE(MapTravel::travelActive);
    EXPECT_EQ(MapTravelRunner::targetMap, 3);
    EXPECT_TRUE(takeSent().empty());
}

TEST_F(MapTravelTest, ADeadCharactersRowIsDropped) {
    const SidePanelPtr panel = SidePanel::mainPanel();
    MapTravel::showGroupMaps({1, 2});
    for (int i = 0; i < SidePanel::OPEN_GUARD_TICKS; ++i) panel->update();
    panel->selectedRow = 1;
    panel->sendChoiceOnClose = true;
    // Death falls between marking the row and closing the panel, so the character's state has to
    // be looked at when the choice is carried out, not when it is made.
    Character::myCharacter()->actionState = Character::STATE_DEAD;
    panel->hide();
    for (int i = 0; i < 60 && panel->isShown; ++i) panel->updateMotion();
    EXPECT_FALSE(MapTravel::travelActive);
}

TEST_F(MapTravelTest, StopTextsEndTheJourney) {
    struct Case {
        const char* what;
        bool travelling;
        std::string text;
        bool travellingAfter;
    };
    // STOP_TEXT is compared whole, while the two fragments are searched for in the lower-cased
    // message. The added "!" breaks the whole match, and as the journey then goes on, STOP_TEXT
    // itself contains neither fragment.
    const Case cases[] = {
        {"the whole stop text", true, MapTravel::STOP_TEXT, false},
        {"the first inside the lower-cased text", true, "You CANNOT ENTER the hall.", false},
        {"the second inside", true, "You are not allowed to go there", false},
        {"other texts", true, "Hello there", true},
        {"the whole text only whole", true, std::string(MapTravel::STOP_TEXT) + "!", true},
    };
    for (const Case& c : cases) {
        MapTravel::travelActive = c.travelling;
        InfoPanel::getInstance()->showMessage(c.text, 0);
        EXPECT_EQ(MapTravel::travelActive, c.travellingAfter) << c.what;
        EXPECT_EQ(lastShown(), c.text) << c.what << ": the text is still shown";
    }
    // Without a journey the whole text still hides the panel.
    MapTravel::showGroupMaps({1});
    for (int i = 0; i < SidePanel::OPEN_GUARD_TICKS; ++i) SidePanel::mainPanel()->update();
    // The last case left a journey on. It is cleared by hand so that the fragment text below meets
    // an open panel with no journey to stop, and leaves it open.
    MapTravel::travelActive = false;
    InfoPanel::getInstance()->showMessage("You cannot enter.", 0);
    EXPECT_TRUE(SidePanel::mainPanel()->isShown);
    InfoPanel::getInstance()->showMessage(MapTravel::STOP_TEXT, 0);
    EXPECT_EQ(SidePanel::mainPanel()->contentType, SidePanel::CONTENT_MAIN) << "back to the parent content";
}

TEST_F(MapTravelTest, AMapInfoThatCannotBeReadEntersTheMapAnyway) {
    Character::waitingForMap = true;
    MapTravel::enterMapAfterFailure();
    EXPECT_FALSE(Character::waitingForMap);
    // The game screen's own report when it is shown, then the recovery's.
    EXPECT_EQ(commands(), (std::vector<int8_t>{-39, -39}));
}

}  // namespace
}  // namespace rpg
