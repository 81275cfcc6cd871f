#include "e2e/MainRoadFixture.h"

#include <array>
#include <atomic>

#include "assist/AssistController.h"
#include "assist/AssistTexts.h"
#include "dispatch/MessageHandler.h"
#include "fx/FxAssets.h"
#include "fx/SmallImageStore.h"
#include "gfx/Image.h"
#include "screens/ScreensAssets.h"
#include "net/Log.h"
#include "panel/PanelAssets.h"
#include "platform/PlatformLog.h"

namespace rpg {
namespace {

TEST_F(MainRoadTest, ATypedLoginWalksTheWholeRoad) {
    auto road = entryRoad(true);
    for (auto& step : worldRoad()) road.push_back(step);
    EXPECT_EQ(walk(road), "");
    EXPECT_TRUE(peer->errors().empty()) << describe();
    // The hits showed their spark, which sounds halfway through.
    bool hitSound = false;
    for (const auto& call : audio().callsOf(platform::AudioCall::Op::PlayOnce)) {
        hitSound |= call.index == AudioPlayer::MUSIC_IDS + SoundManager::EFFECT_SPECIAL;
    }
    EXPECT_TRUE(hitSound) << describe();
    // The typed account went to the peer: the login request (-29, sub-code 0).
    bool login = false;
    for (const auto& frame : peer->frames()) login |= frame.command == -29 && !frame.body.empty() && frame.body[0] == 0;
    EXPECT_TRUE(login) << describe();
}

TEST_F(MainRoadTest, AGuestTalksToTheWardenByKeysAndTaps) {
    auto road = entryRoad(false);
    const auto world = worldRoad();
    road.push_back(world[0]);
    road.push_back(world[1]);
    for (auto& step : wardenRoad()) road.push_back(step);
    EXPECT_EQ(walk(road), "");
    EXPECT_TRUE(peer->errors().empty()) << describe();
    // The answers went out as the server reads them: the menu choices (32) and the name (88).
    const ProtocolPeer::Bytes firstChoice = {0, DemoScript::WARDEN_TEMPLATE, 0};
    const ProtocolPeer::Bytes guestBook = {0, 5, 0, 3, 'A', 'n', 'n'};
    const bool chose = peerSaw(32, firstChoice);
    const bool signedIn = peerSaw(88, guestBook);
    EXPECT_TRUE(chose) << describe();
    EXPECT_TRUE(signedIn) << describe();
}

TEST_F(MainRoadTest, AGuestWavesToBoFromHisCharacterMenu) {
    auto road = entryRoad(false);
    const auto world = worldRoad();
    road.push_back(world[0]);
    road.push_back(world[1]);
    for (auto& step : boRoad()) road.push_back(step);
    EXPECT_EQ(walk(road), "");
    EXPECT_TRUE(peer->errors().empty()) << describe();
    // The menu asked for Bo's value and title and for his actions.
    const ProtocolPeer::Bytes boId = {0, 0, 0x01, 0xF6};
    const ProtocolPeer::Bytes actions = {63, 0, 0, 0x01, 0xF6};
    const bool askedValue = peerSaw(-79, boId);
    const bool askedActions = peerSaw(-30, actions);
    EXPECT_TRUE(askedValue) << describe();
    EXPECT_TRUE(askedActions) << describe();
    // The server sent the special skills' own strips for Bo's level, drawn for the client's
    // zoom, so his beam, volley and vortex draw them.
    for (int32_t g = 0; g < FxAssets::SPECIAL_GROUPS; ++g) {
        const int32_t group = FxAssets::FIRST_SPECIAL_GROUP + g;
        for (int32_t index = 0; index < FxAssets::SPECIAL_STRIP_COUNTS[g]; ++index) {
            const std::string name = FxAssets::specialStripName(group, FxAssets::DEMO_SPECIAL_LEVEL, index);
            const auto& size = FxAssets::EFFECT_STRIP_SIZES[FxAssets::specialStripBuiltIn(group, index)];
            const ImageCacheEntryPtr entry = ImageCache::images.get(name);
            ASSERT_TRUE(entry && entry->image) << name << describe();
            EXPECT_EQ(entry->kind, size.frames) << name;
            EXPECT_EQ(CanvasGraphics::getImageWidth(entry->image), size.width) << name;
            EXPECT_EQ(CanvasGraphics::getImageHeight(entry->image), size.height) << name;
        }
    }
}

TEST_F(MainRoadTest, AGuestFishesFromTheWarden) {
    auto road = entryRoad(false);
    const auto world = worldRoad();
    road.push_back(world[0]);
    road.push_back(world[1]);
    for (auto& step : fishingRoad()) road.push_back(step);
    EXPECT_EQ(walk(road), "");
    EXPECT_TRUE(peer->errors().empty()) << describe();
    EXPECT_TRUE(pullShot && pullInView) << describe();
    // What was caught shows as the client's own fish pictures in the result box.
    const auto game = CatchGameScreen::instance;
    ASSERT_TRUE(game);
    EXPECT_EQ(game->caughtItemIds.size(), 3u);
    for (int16_t id : game->caughtItemIds) {
        EXPECT_TRUE(id >= ScreensAssets::CATCH_FISH_ICON_BASE &&
                    id < ScreensAssets::CATCH_FISH_ICON_BASE + ScreensAssets::CATCH_FISH_KINDS) << id;
        EXPECT_TRUE(Image::loadImage(FxAssets::smallImageName(id))) << id;
    }
    const ProtocolPeer::Bytes fishing = {0, DemoScript::WARDEN_TEMPLATE, DemoScript::FISHING_OPTION};
    const bool fished = peerSaw(32, fishing);
    EXPECT_TRUE(fished) << describe();
}

TEST_F(MainRoadTest, AGuestOpensTheCollectionFromTheWardenAndClaimsByTaps) {
    auto road = entryRoad(false);
    const auto world = worldRoad();
    road.push_back(world[0]);
    road.push_back(world[1]);
    for (auto& step : collectionRoad()) road.push_back(step);
    EXPECT_EQ(walk(road), "");
    EXPECT_TRUE(peer->errors().empty()) << describe();
    const int16_t claimed = DemoScript::FIRST_COLLECTION_ID + 6;
    const ProtocolPeer::Bytes asked = {0, DemoScript::WARDEN_TEMPLATE, DemoScript::COLLECTION_OPTION};
    const ProtocolPeer::Bytes claim = {1, uint8_t(claimed >> 8), uint8_t(claimed)};
    const bool opened = peerSaw(32, asked);
    const bool claimSent = peerSaw(127, claim);
    EXPECT_TRUE(opened && claimSent) << describe();
    // Each entry has a figure for the preview field.
    for (const CollectionEntryPtr& e : MissionListScreen::allEntries) {
        EXPECT_TRUE(e && (e->previewCharacter || e->previewMonster)) << (e ? e->name : "no entry");
    }
}

TEST_F(MainRoadTest, TheGuideHandPointsAtASlimeAndTheLetterGameIsPlayedByTaps) {
    auto road = entryRoad(false);
    const auto world = worldRoad();
    road.push_back(world[0]);
    road.push_back(world[1]);
    for (auto& step : letterGameRoad()) road.push_back(step);
    EXPECT_EQ(walk(road), "");
    EXPECT_TRUE(peer->errors().empty()) << describe();
    // Each tap sent its letter as the row offers it.
    std::string letters;
    for (const auto& frame : peer->frames()) {
        if (frame.command == -85 && frame.body.size() == 2 && frame.body[0] == 0) letters += char(frame.body[1]);
    }
    EXPECT_EQ(letters, DemoScript::LETTER_GAME_WORD) << describe();
}

TEST_F(MainRoadTest, AGuestPicksTheQuarrysBush) {
    auto road = entryRoad(false);
    const auto world = worldRoad();
    road.push_back(world[0]);
    road.push_back(world[1]);
    // Through the meadow's exit to the quarry, where the bush stands.
    for (const auto& step : world) {
        if (step.name == "walk right through the exit to the second map") road.push_back(step);
    }
    for (auto& step : bushRoad()) road.push_back(step);
    EXPECT_EQ(walk(road), "");
    EXPECT_TRUE(peer->errors().empty()) << describe();
    const ProtocolPeer::Bytes asked = {2}, tapped = {1}, pick = {4, 0, 0};
    const bool state = peerSaw(-34, asked);
    const bool menu = peerSaw(-34, tapped);
    const bool picked = peerSaw(22, pick);
    EXPECT_TRUE(state && menu && picked) << describe();
}

// The bag by keys: the panel's bag tab, the cap chosen (its menu and its info bubble) and
// worn, a potion used, the herbs dropped after the server's question.
TEST_F(MainRoadTest, AGuestWearsTheCapUsesAPotionAndDropsTheHerbs) {
    auto road = entryRoad(false);
    const auto world = worldRoad();
    for (size_t i = 0; i < 3; ++i) road.push_back(world[i]);
    // The row of a bag slot: the worn slots come first.
    const auto bagRow = [](int32_t slot) { return int32_t(Character::myCharacter()->equipment.size()) + slot; };
    const auto bagItemNamed = [](int32_t slot, const std::string& name) {
        const auto& bag = Character::myCharacter()->bag;
        return slot < int32_t(bag.size()) && bag[size_t(slot)] && bag[size_t(slot)]->itemTemplate &&
               bag[size_t(slot)]->itemTemplate->name == name;
    };
    const auto menuOpenWith = [](size_t entries) {
        return GameCanvas::menu && GameCanvas::menu->isOpen && !GameCanvas::menu->isAnimating() &&
               size_t(GameCanvas::menu->items.size()) == entries;
    };
    road.push_back({"Right moves the panel to its bag tab", [this] { client->tapKey(Key::Right); },
                    [bagItemNamed] { return SidePanel::mainPanel()->tabIndex == 1 && bagItemNamed(2, DemoScript::CAP_NAME); },
                    "b1-bag-tab"});
    road.push_back({"the cap's row by keys and Return: its menu and its info bubble",
                    [&, this] {
                        toRow(bagRow(2));
                        client->tapKey(Key::Return);
                    },
                    [menuOpenWith] {
                        const SidePanelPtr panel = SidePanel::mainPanel();
                        // Wear, give to the companion (Ann has one), the second use, then
                        // the assist's two wear lists.
                        return menuOpenWith(5) && panel->infoPopup && !panel->infoPopup->lines.empty() &&
                               panel->popupItem && panel->popupItem->itemTemplate->name == DemoScript::CAP_NAME;
                    },
                    "b2-cap-info"});
    road.push_back({"Return on its first entry wears it: the server sends the worn items and the bag anew",
                    [this] { client->tapKey(Key::Return); },
                    [this] {
                        const ProtocolPeer::Bytes wear = {4, 2};
                        const bool asked = peerSaw(-40, wear);
                        const auto& worn = Character::myCharacter()->equipment;
                        return asked && worn.size() == 3 && worn[2] && worn[2]->itemTemplate->name == DemoScript::CAP_NAME &&
                               !Character::myCharacter()->bag[2];
                    },
                    "b3-cap-worn"});
    road.push_back({"the potion's row, Return and Return: one potion used",
                    [this, bagRow] { chooseFromItemMenu(bagRow(0), 0); },
                    [] {
                        const auto& bag = Character::myCharacter()->bag;
                        return bag[0] && bag[0]->quantity == DemoScript::POTIONS - 1;
                    },
                    "b4-potion-used"});
    road.push_back({"the herbs' row, Return, Right past the assist's timed use (right after Use) to the second use "
                    "and Return: the server asks first",
                    [this, bagRow] { chooseFromItemMenu(bagRow(1), 2); },
                    [] {
                        const MessageDialogPtr dialog = GameCanvas::messageDialog;
                        return GameCanvas::currentDialog == dialog && dialog->leftCommand && !dialog->lines.empty() &&
                               dialog->lines[0] == DemoScript::DROP_QUESTION;
                    },
                    "b5-drop-question"});
    road.push_back({"its yes drops the herbs: their slot is empty",
                    [this] { tapCommand(GameCanvas::messageDialog->leftCommand); },
                    [] { return !Character::myCharacter()->bag[1] && GameCanvas::currentDialog == nullptr; },
                    "b6-herbs-dropped", 1});
    EXPECT_EQ(walk(road), "");
    EXPECT_TRUE(peer->errors().empty()) << describe();
    const ProtocolPeer::Bytes use = {0, 1, 0}, secondUse = {1, 1, 1}, yes = {3, 1, 1};
    const bool used = peerSaw(-43, use);
    const bool asked = peerSaw(-43, secondUse);
    const bool dropped = peerSaw(-43, yes);
    EXPECT_TRUE(used && asked && dropped) << describe();
}

// The warden's shop and box by keys: the cap bought (request 6, answered with the bag and
// the money), then F2, the box, and a potion moved from the box to the bag.
TEST_F(MainRoadTest, AGuestBuysAtTheWardensShopAndMovesAPotionOutOfTheBox) {
    auto road = entryRoad(false);
    const auto world = worldRoad();
    road.push_back(world[0]);
    road.push_back(world[1]);
    road.push_back({"the warden's Shop entry opens her shop, the bag beside it",
                    [this] {
                        askWarden();
                        chooseByKeys(DemoScript::SHOP_OPTION);
                    },
                    [] {
                        const SidePanelPtr panel = SidePanel::mainPanel();
                        return panel->isShown && panel->contentType == SidePanel::CONTENT_SHOP && panel->shopKind == 0 &&
                               SidePanel::secondPanel && SidePanel::secondPanel->contentType == SidePanel::CONTENT_BAG;
                    },
                    "s1-shop"});
    road.push_back({"Down to the cap's row and Return open its purchase menu",
                    [this] {
                        toRow(0);
                        client->tapKey(Key::Return);
                    },
                    // The purchase, then the assist's one-order buy.
                    [] { return menuShows(2) && GameCanvas::menu->items.elementAt(0)->actionId == 3000; }, "s2-shop-menu"});
    road.push_back({"Return buys it: the server sends the bag and the money anew",
                    [this] { client->tapKey(Key::Return); },
                    [this] {
                        const auto& bag = Character::myCharacter()->bag;
                        return peerSaw(6, {0, 0, 4}) && Character::myCharacter()->gold == DemoScript::MONEY_AFTER_CAP &&
                               bag.size() == 4 && bag[3] && bag[3]->itemTemplate->name == DemoScript::CAP_NAME;
                    },
                    "s3-cap-bought"});
    road.push_back({"F2 closes the shop", [this] { client->tapKey(Key::F2); },
                    // The HUD is back: no dialogue of the warden's is left open.
                    [] { return !SidePanel::mainPanel()->isShown && !Character::npcDialog; }, "s4-shop-closed"});
    road.push_back({"the warden's Box entry opens the box, the bag beside it",
                    [this] {
                        askWarden();
                        chooseByKeys(DemoScript::BOX_OPTION);
                    },
                    [] {
                        const SidePanelPtr panel = SidePanel::mainPanel();
                        return panel->isShown && panel->contentType == SidePanel::CONTENT_BOX && panel->boxUseAllowed &&
                               panel->boxUsedSlots == 2 && SidePanel::secondPanel;
                    },
                    "s5-box"});
    road.push_back({"the potions' row by keys, Return, Return on its first entry: they go to the bag",
                    [this] {
                        // The paged layout has its page row first.
                        const int32_t paged = SidePanel::panelStyle < 1 || SidePanel::panelStyle > 3;
                        toRow(paged ? 1 : 0);
                        client->tapKey(Key::Return);
                        runUntil([] { return GameCanvas::menu->isOpen && !GameCanvas::menu->isAnimating(); }, 5);
                        client->tapKey(Key::Return);
                    },
                    [this] {
                        const CharacterPtr me = Character::myCharacter();
                        return peerSaw(-40, {0, 0}) && me->box.size() == size_t(DemoScript::BOX_SLOTS) && me->box[0] &&
                               me->box[0]->itemTemplate->name != me->bag[0]->itemTemplate->name &&
                               me->bag[0]->quantity == DemoScript::POTIONS + DemoScript::BOX_POTIONS;
                    },
                    "s6-potion-moved"});
    road.push_back({"F2, then the warden's Combine entry opens her combine", [this] {
                        client->tapKey(Key::F2);
                        runUntil([] { return !SidePanel::mainPanel()->isShown; }, 5);
                        askWarden();
                        chooseByKeys(DemoScript::COMBINE_OPTION);
                    },
                    [] {
                        const SidePanelPtr panel = SidePanel::mainPanel();
                        return panel->isShown && panel->contentType == SidePanel::CONTENT_COMBINE && panel->combineHelpLines;
                    },
                    "s7-combine"});
    road.push_back({"the herbs, then the potions put in, and Return on the combine row: the animation plays",
                    [this] {
                        const SidePanelPtr panel = SidePanel::mainPanel();
                        const auto& bag = Character::myCharacter()->bag;
                        panel->perform(SidePanel::ACTION_COMBINE_ADD, bag[1]);
                        panel->perform(SidePanel::ACTION_COMBINE_ADD, bag[0]);
                        toRow(2);
                        client->tapKey(Key::Return);
                    },
                    [this] {
                        const SidePanelPtr panel = SidePanel::mainPanel();
                        return peerSaw(-81, {1, 2, 1, 0}) && panel->animationMode == 0 && panel->animationKind == 1 &&
                               panel->orbitRadius < 90;
                    },
                    "s8-combine-animation", 0, 2});
    road.push_back({"at its end the bag shows beside the panel again", [] {},
                    [] {
                        const SidePanelPtr panel = SidePanel::mainPanel();
                        return panel->animationMode == -1 && panel->panelInputEnabled && SidePanel::secondPanel &&
                               Character::myCharacter()->bag[0]->quantity == DemoScript::POTIONS + 1;
                    },
                    "s9-combine-done"});
    EXPECT_EQ(walk(road), "");
    EXPECT_TRUE(peer->errors().empty()) << describe();
}

// The options tab by keys: the settings, the music flipped, back to the main panel, then the
// system menu's number input.
TEST_F(MainRoadTest, TheFriendsListOfTheSystemMenuAnswersBo) {
    auto road = entryRoad(false);
    const auto world = worldRoad();
    for (size_t i = 0; i < 3; ++i) road.push_back(world[i]);
    road.push_back({"Left moves the panel to its options tab", [this] { client->tapKey(Key::Left); },
                    [] { return SidePanel::mainPanel()->mainTabKind() == SidePanel::MAIN_TAB_OPTIONS; },
                    "f1-options"});
    road.push_back({"the system menu row opens the system menu",
                    [&, this] {
                        toRow(6);
                        client->tapKey(Key::Return);
                    },
                    [] { return SidePanel::mainPanel()->contentType == SidePanel::CONTENT_SYSTEM; }, "f2-system-menu"});
    road.push_back({"its friends row brings the first player list with Bo and Cid",
                    [&, this] {
                        toRow(1);
                        client->tapKey(Key::Return);
                    },
                    [] {
                        const SidePanelPtr panel = SidePanel::mainPanel();
                        return panel->contentType == SidePanel::CONTENT_PLAYERS && panel->playerList.size() == 2;
                    },
                    "f3-friends"});
    road.push_back({"Bo's row offers the answer first, which opens the private-message input",
                    [&, this] {
                        runUntil([] { return SidePanel::mainPanel()->slideOffset == SidePanel::mainPanel()->slideTarget; }, 5);
                        chooseFromItemMenu(0, 0);
                    },
                    [] {
                        const SidePanelPtr panel = SidePanel::mainPanel();
                        return panel->chatBox && panel->chatBox->isOpen &&
                               panel->chatBox->title == UiText::privateMessageTitle;
                    },
                    "f4-answer"});
    road.push_back({"the typed line goes to Bo",
                    [this] {
                        for (const Key key : {Key::H, Key::I}) {
                            const char letter = char('a' + (int(key) - int(Key::A)));
                            client->host().injectTypedKey(key, std::string(1, letter));
                            client->host().injectKey(key, false);
                            client->tick();
                        }
                        client->tapKey(Key::Return);
                    },
                    [this] { return peerSaw(-72); }, "f5-sent"});
    EXPECT_EQ(walk(road), "");
    EXPECT_TRUE(peer->errors().empty()) << describe();
    const ProtocolPeer::Bytes toBo = {0x00, 0x00, 0x01, 0xF6, 0x00, 0x02, 'h', 'i'};
    const bool sent = peerSaw(-72, toBo);
    EXPECT_TRUE(sent) << describe();
}

TEST_F(MainRoadTest, TheOptionsTabReachesTheSettingsAndTheSystemMenuByKeys) {
    auto road = entryRoad(false);
    const auto world = worldRoad();
    for (size_t i = 0; i < 3; ++i) road.push_back(world[i]);
    bool musicBefore = false;
    road.push_back({"Left moves the panel to its options tab", [this] { client->tapKey(Key::Left); },
                    [] { return SidePanel::mainPanel()->mainTabKind() == SidePanel::MAIN_TAB_OPTIONS; },
                    "o1-options"});
    road.push_back({"the settings row by keys opens the settings",
                    [&, this] {
                        toRow(7);
                        client->tapKey(Key::Return);
                    },
                    [] { return SidePanel::mainPanel()->contentType == SidePanel::CONTENT_SETTINGS; }, "o2-settings"});
    road.push_back({"the music row flips the music",
                    [&, this] {
                        musicBefore = GameCanvas::soundEnabled;
                        toRow(2);
                        client->tapKey(Key::Return);
                    },
                    [&] { return GameCanvas::soundEnabled != musicBefore; }, "o3-music"});
    road.push_back({"F2 goes back to the main panel", [this] { client->tapKey(Key::F2); },
                    [] {
                        const SidePanelPtr panel = SidePanel::mainPanel();
                        return panel->contentType == SidePanel::CONTENT_MAIN && panel->slideOffset == panel->slideTarget;
                    },
                    "o4-back"});
    road.push_back({"the system menu row opens the system menu",
                    [&, this] {
                        toRow(6);
                        client->tapKey(Key::Return);
                    },
                    [] { return SidePanel::mainPanel()->contentType == SidePanel::CONTENT_SYSTEM; }, "o5-system-menu"});
    road.push_back({"its first row opens the number input",
                    [&, this] {
                        toRow(0);
                        client->tapKey(Key::Return);
                    },
                    [] {
                        const SidePanelPtr panel = SidePanel::mainPanel();
                        return panel->chatBox && panel->chatBox->isOpen;
                    },
                    "o6-code-input"});
    // Each digit goes down and up before a tick reads it, as a quick tap does in a window.
    road.push_back({"the code typed and sent goes to the server",
                    [this] {
                        for (const char digit : std::string("123456")) {
                            client->host().injectTypedKey(Key(int(Key::Num0) + (digit - '0')), std::string(1, digit));
                            client->host().injectKey(Key(int(Key::Num0) + (digit - '0')), false);
                            client->tick();
                        }
                        client->tapKey(Key::Return);
                    },
                    [this] { return peerSaw(-104); }, "o7-code-sent"});
    EXPECT_EQ(walk(road), "");
    EXPECT_TRUE(peer->errors().empty()) << describe();
    const ProtocolPeer::Bytes code = {0x00, 0x01, 0xE2, 0x40};
    const bool sent = peerSaw(-104, code);
    EXPECT_TRUE(sent) << describe();
    EXPECT_FALSE(SidePanel::mainPanel()->chatBox->isOpen);
}

// The skills tab by keys: Left twice from the tasks tab, the first stat's row, its one
// purchase confirmed (the server takes the raise and answers with the new stats); then the
// Strike row's menu and its slot menu, which puts it on the bar and sends the bar.
TEST_F(MainRoadTest, TheSkillsTabBuysOneRaiseAndPutsStrikeOnTheBarByKeys) {
    auto road = entryRoad(false);
    const auto world = worldRoad();
    for (size_t i = 0; i < 3; ++i) road.push_back(world[i]);
    const auto askedOne = [] {
        const MessageDialogPtr dialog = GameCanvas::messageDialog;
        return GameCanvas::currentDialog == dialog && dialog->leftCommand &&
               dialog->leftCommand->actionId == SidePanel::ACTION_ADD_STAT_1;
    };
    road.push_back({"Left twice moves the panel to its skills tab",
                    [this] {
                        client->tapKey(Key::Left);
                        client->tapKey(Key::Left);
                    },
                    [] { return SidePanel::mainPanel()->mainTabKind() == SidePanel::MAIN_TAB_SKILLS; }, "s1-skills-tab"});
    road.push_back({"Return on the first stat's row asks for one purchase",
                    [this] {
                        toRow(0);
                        client->tapKey(Key::Return);
                    },
                    askedOne, "s2-one-purchase"});
    road.push_back({"its yes sends the raise, and the server's new stats come back",
                    [this] { tapCommand(GameCanvas::messageDialog->leftCommand); },
                    [] {
                        const CharacterPtr own = Character::myCharacter();
                        return GameCanvas::currentDialog == nullptr && own->baseStatA == DemoScript::FIRST_STAT + 1 &&
                               own->statPoints == DemoScript::STAT_POINTS - DemoScript::FIRST_STAT_COST;
                    },
                    "s3-raised"});
    const auto menuWith = [](int32_t entries) {
        return GameCanvas::menu->isOpen && !GameCanvas::menu->isAnimating() && GameCanvas::menu->items.size() == entries;
    };
    road.push_back({"the Strike row by keys and Return: its bubble and its menu",
                    [this] {
                        toRow(SidePanel::FIRST_SKILL_ROW);
                        client->tapKey(Key::Return);
                    },
                    [menuWith] {
                        const SidePanelPtr panel = SidePanel::mainPanel();
                        return menuWith(2) && panel->infoPopup && !panel->infoPopup->lines.empty();
                    },
                    "s4-strike"});
    road.push_back({"Right and Return on its slot entry: the skill bar's slot menu",
                    [this] {
                        client->tapKey(Key::Right);
                        client->tapKey(Key::Return);
                    },
                    [menuWith] { return menuWith(10); }, "s5-slot-menu"});
    size_t barsBefore = 0;
    road.push_back({"Return on its first slot: Strike goes there and the bar to the server",
                    [&, this] {
                        barsBefore = count(-113);
                        client->tapKey(Key::Return);
                    },
                    [&, this] { return count(-113) > barsBefore && !GameCanvas::menu->isOpen; }, "s6-bar-saved"});
    EXPECT_EQ(walk(road), "");
    EXPECT_TRUE(peer->errors().empty()) << describe();
    const ProtocolPeer::Bytes raise = {16, 0, 0, 1};
    int raises = 0;
    raises += count(-30, raise);
    EXPECT_EQ(raises, 1) << describe();
}

// The options tab's "Events" row brings the achievements; the done one is claimed by keys
// and the server marks it claimed.
TEST_F(MainRoadTest, TheOptionsTabBringsTheAchievementsAndTheDoneOneIsClaimed) {
    auto road = entryRoad(false);
    const auto world = worldRoad();
    for (size_t i = 0; i < 3; ++i) road.push_back(world[i]);
    road.push_back({"Left moves the panel to its options tab", [this] { client->tapKey(Key::Left); },
                    [] { return SidePanel::mainPanel()->mainTabKind() == SidePanel::MAIN_TAB_OPTIONS; }, "a1-options"});
    road.push_back({"the events row by keys: the server's three achievements",
                    [this] {
                        toRow(1);
                        client->tapKey(Key::Return);
                    },
                    [] {
                        const SidePanelPtr panel = SidePanel::mainPanel();
                        return panel->contentType == SidePanel::CONTENT_ACHIEVEMENTS && panel->isShown &&
                               Character::myCharacter()->achievements.size() == size_t(DemoScript::ACHIEVEMENTS);
                    },
                    "a2-achievements"});
    road.push_back({"the done entry by keys and Return: claimed",
                    [this] {
                        toRow(DemoScript::DONE_ACHIEVEMENT);
                        client->tapKey(Key::Return);
                    },
                    [] {
                        const auto& list = Character::myCharacter()->achievements;
                        return list.size() > size_t(DemoScript::DONE_ACHIEVEMENT) &&
                               list[size_t(DemoScript::DONE_ACHIEVEMENT)]->claimed;
                    },
                    "a3-claimed"});
    EXPECT_EQ(walk(road), "");
    EXPECT_TRUE(peer->errors().empty()) << describe();
    const ProtocolPeer::Bytes claim = {uint8_t(DemoScript::DONE_ACHIEVEMENT)};
    int claims = 0;
    claims += count(-76, claim);
    EXPECT_EQ(claims, 1) << describe();
}

// The options tab's "Zones" row lists the meadow's zones; the second one chosen by keys is
// asked for once the panel has slid out, and the server sends the meadow again.
TEST_F(MainRoadTest, TheZonesRowListsTheMeadowsZonesAndMovesIntoTheChosenOne) {
    auto road = entryRoad(false);
    const auto world = worldRoad();
    for (size_t i = 0; i < 3; ++i) road.push_back(world[i]);
    road.push_back({"Left moves the panel to its options tab", [this] { client->tapKey(Key::Left); },
                    [] { return SidePanel::mainPanel()->mainTabKind() == SidePanel::MAIN_TAB_OPTIONS; }, "z1-options"});
    road.push_back({"the zones row by keys: the meadow's three zones",
                    [this] {
                        toRow(4);
                        client->tapKey(Key::Return);
                    },
                    [] {
                        const SidePanelPtr panel = SidePanel::mainPanel();
                        // Once the panel's open guard has run out, a choice can close it.
                        return panel->contentType == SidePanel::CONTENT_ZONES && panel->isShown &&
                               panel->rowCount == DemoScript::MEADOW_ZONES && panel->openGuardTicks == 0;
                    },
                    "z2-zones"});
    road.push_back({"the second zone by keys and Return: the panel slides out and the move goes to the server",
                    [this] {
                        toRow(1);
                        client->tapKey(Key::Return);
                    },
                    [this] {
                        const ProtocolPeer::Bytes second = {1};
                        const bool asked = peerSaw(21, second);
                        return asked && !SidePanel::mainPanel()->isShown;
                    },
                    "z3-moved"});
    EXPECT_EQ(walk(road), "");
    EXPECT_TRUE(peer->errors().empty()) << describe();
}

// The feature window on the road: z opens it over the world with the server's data, a tap
// on its second tab shows the goals, a tap on the first the levels again, and its cross
// closes it.
TEST_F(MainRoadTest, ZOpensTheFeatureWindowWhoseTabsSwitchByTaps) {
    auto road = entryRoad(false);
    const auto world = worldRoad();
    road.push_back(world[0]);
    road.push_back(world[1]);
    using W = ExtraFeatureWindow;
    road.push_back({"z opens the feature window with the server's levels", [this] { client->typeKey(Key::Z, "z"); },
                    [] {
                        return W::shown && W::featureData &&
                               int(W::featureData->entries.size()) == DemoScript::ACTIVITY_COLUMNS &&
                               int(W::featureData->options.size()) == DemoScript::ACTIVITY_GOALS;
                    },
                    "f1-feature-levels"});
    road.push_back({"a tap on the second tab shows the goals",
                    [this] { tapAt(W::windowX + 105, W::windowY + 205); }, [] { return W::currentTab == 1; },
                    "f2-feature-goals", 2});
    road.push_back({"a tap on the first tab shows the levels again",
                    [this] { tapAt(W::windowX + 40, W::windowY + 205); }, [] { return W::currentTab == 0; },
                    "f3-feature-levels-again", 2});
    // Level 2's first reward (the second column's upper cell): the server's answer marks it
    // taken, and so does the data the window asks for when it opens again.
    const auto secondTaken = [] {
        return W::featureData && W::featureData->entries.size() > 1 && W::featureData->entries[1].taken;
    };
    road.push_back({"a tap on level 2's reward claims it: the column shows it taken",
                    [this] { tapAt(W::windowX + 60 + 55 - 43 + 20, W::windowY + 85); }, secondTaken,
                    "f4-feature-level-claimed", 2});
    road.push_back({"the cross closes it", [this] { tapAt(W::windowX + 435, W::windowY + 16); },
                    [] { return !W::shown; }, "f5-feature-closed", 2});
    road.push_back({"z opens it again: level 2's reward is still taken",
                    [this] {
                        W::featureData.reset();
                        client->typeKey(Key::Z, "z");
                    },
                    [secondTaken] { return W::shown && secondTaken(); }, "f6-feature-reopened"});
    EXPECT_EQ(walk(road), "");
    EXPECT_TRUE(peer->errors().empty()) << describe();
    // Opening asked for both parts.
    const ProtocolPeer::Bytes levels = {1}, goals = {0};
    const bool askedLevels = peerSaw(109, levels);
    const bool askedGoals = peerSaw(110, goals);
    EXPECT_TRUE(askedLevels && askedGoals) << describe();
}

// The reward list on the road: the HUD's gift button opens it with the server's two groups,
// a tap on an item shows its box and the box's cross closes it, and a tap on a reached row's
// button claims it: the server's answer stamps the row.
TEST_F(MainRoadTest, TheGiftButtonOpensTheRewardListWhoseClaimIsStamped) {
    auto road = entryRoad(false);
    const auto world = worldRoad();
    road.push_back(world[0]);
    road.push_back(world[1]);
    using P = RewardListPanel;
    const auto panel = P::getInstance();
    const auto rowY = [&](int i) { return panel->panelY + 75 + i * (panel->rowH + 5) + panel->btnH / 2; };
    road.push_back({"the gift button opens the list with the hunt and the daily groups",
                    [this] {
                        tapAt(GameCanvas::screenWidth - P::OPEN_BUTTON_RIGHT - P::OPEN_BUTTON_SIZE / 2,
                              P::OPEN_BUTTON_TOP + P::OPEN_BUTTON_SIZE / 2);
                    },
                    [&] {
                        return panel->shown && P::rewardGroups.size() == 2 && P::rewardGroups[0] &&
                               P::rewardGroups[0]->title == DemoScript::REWARD_HUNT_TITLE &&
                               int(P::rewardGroups[0]->rows.size()) == DemoScript::REWARD_HUNT_ROWS;
                    },
                    "r1-reward-list", 2});
    road.push_back({"a tap on the first row's herbs opens their box",
                    [&, this] { tapAt(panel->panelX + panel->tabW + 40 + panel->cellW / 2, rowY(0)); },
                    [&] { return panel->infoShown && panel->infoItem && panel->infoItem->quantity == 2; },
                    "r2-item-box", 2});
    road.push_back({"the box's cross closes it",
                    [&, this] {
                        const P::Rect box = panel->boxArea();
                        tapAt(box.x + box.w - panel->closeW / 2 - 5, box.y + 3 + panel->closeW / 2);
                    },
                    [&] { return !panel->infoShown; }, "r3-item-box-closed", 2});
    road.push_back({"a tap on the second row's claim is answered with the row stamped",
                    [&, this] {
                        tapAt(panel->panelX + panel->tabW + 25 + panel->rowW - panel->stampW + 7 + panel->btnW / 2,
                              rowY(1));
                    },
                    [&] {
                        const RewardGroupPtr hunt = P::rewardGroups.empty() ? nullptr : P::rewardGroups[0];
                        return hunt && hunt->rows.size() > 1 && hunt->rows[1] &&
                               P::buttonFor(*hunt, *hunt->rows[1], P::groupValue(0)) == RewardButton::Stamp;
                    },
                    "r4-claim-stamped", 2});
    EXPECT_EQ(walk(road), "");
    EXPECT_TRUE(peer->errors().empty()) << describe();
    const ProtocolPeer::Bytes claim = {0, 0, 0, 1};
    bool asked = false, claimed = false;
    for (const auto& frame : peer->frames()) {
        asked |= frame.command == 103 && frame.body.empty();
        claimed |= frame.command == 105 && frame.body == claim;
    }
    EXPECT_TRUE(asked && claimed) << describe();
}

TEST_F(MainRoadTest, AGuestReachesTheCharacterList) {
    const std::string stop = walk(entryRoad(false));
    EXPECT_EQ(stop, "");
    EXPECT_TRUE(peerSaw(-101)) << describe();
    EXPECT_TRUE(peer->errors().empty()) << describe();
}

// Where the server goes away on the road: the request the peer drops the client on (none:
// the peer drops it while the character stands in the world) after the first `walked` steps
// of the guest's road into the world; the next step's act brings that request.
struct LossCase {
    const char* name;
    std::optional<int8_t> command;
    ProtocolPeer::Bytes body;  // the start of the request's body (all of it when `whole`)
    bool whole;
    size_t walked;
    // The client was dropped once before, on the start menu: the request comes right after
    // the connect made there (a stream that ends that soon counts as a failed
    // connect, though the server had answered).
    bool rightAfterReconnect = false;
};

void PrintTo(const LossCase& loss, std::ostream* out) { *out << loss.name; }

// The peer drops the first client at one step of the road and serves the next with the
// whole demo world: the client says the connection was lost and goes back to the login
// screen (a drop that soon after the connect counts as a failed connect: the login screen
// without a word, or the start menu, whose own attempts go on); from there taps alone take
// the player back to the start menu, connected again, and on to the character list (and back
// into the world when it was lost there).
class ConnectionLossRoadTest : public MainRoadTest, public ::testing::WithParamInterface<LossCase> {
protected:
    void startPeer(std::vector<ProtocolPeer::Step> steps) override {
        std::vector<ProtocolPeer::Step> dropping = steps;
        const LossCase& loss = GetParam();
        if (loss.command) dropping.insert(dropping.begin(), ProtocolPeer::dropStep(*loss.command, loss.body, loss.whole));
        if (loss.rightAfterReconnect) {
            peer->startSeries({steps, dropping, steps});
        } else {
            peer->startSeries({dropping, steps});
        }
    }
    // The client the peer serves after the drop.
    int32_t lastClient() const { return GetParam().rightAfterReconnect ? 2 : 1; }
    // The client has handled the drop of the peer's client `index`: it is no longer connected
    // (the guest's road passes the login screen while connected), or the start menu has
    // already connected again.
    bool dropNoticed(int32_t index) const {
        const ConnectionEvents pending = MessageHandler::pendingConnectionEvents(true);
        return (StartMenuScreen::connectState != 2 && !GameSession::getInstance()->isConnected() && !pending.lost &&
                !pending.failed) ||
               peer->connections() > index + 1;
    }
    static std::string state() {
        std::string t = " screen=";
        const ScreenPtr& cur = GameCanvas::currentScreen;
        t += cur == GameCanvas::startMenuScreen ? "start" : cur == GameCanvas::loginScreen ? "login" : cur ? "other" : "none";
        t += " dialog=" + std::string(GameCanvas::currentDialog ? "yes" : "no");
        if (GameCanvas::currentDialog == GameCanvas::messageDialog && GameCanvas::messageDialog) {
            for (const auto& line : GameCanvas::messageDialog->lines) t += "[" + line + "]";
        }
        t += " auto=" + std::to_string(StartMenuScreen::autoConnect) + " menu=" + std::to_string(StartMenuScreen::menuMode) +
             " state=" + std::to_string(StartMenuScreen::connectState.load()) + " retry=" +
             std::to_string(StartMenuScreen::retryTicks) + " dticks=" + std::to_string(StartMenuScreen::dialogTicks) +
             " wait=" + std::to_string(Character::waitingForMap) + " pending=" + std::to_string(LoginScreen::loginPending) +
             " conn=" + std::to_string(GameSession::getInstance()->isConnected());
        return t;
    }
    // Back to a connection with the peer's client `index`: once the reset to the login screen
    // has come, the message over it goes by its button (the loss, or a wait a reset from the
    // start menu left), the login screen's OK goes back to the start menu, and there a tap on
    // the play entry starts an attempt once the message's OK has stopped the menu's own.
    void reconnected(int32_t index) {
        const auto connected = [this, index] {
            return showing(GameCanvas::startMenuScreen) && peer->connections() == index + 1 &&
                   StartMenuScreen::connectState == 2 && GameSession::getInstance()->isConnected();
        };
        for (int round = 0; round < 8 && !connected(); ++round) {
            runUntil([] { return !GameCanvas::instance->pendingReset; }, 5);
            client->tick(2);
            if (GameCanvas::currentDialog && GameCanvas::currentDialog == GameCanvas::messageDialog &&
                GameCanvas::messageDialog->centreCommand) {
                tapCommand(GameCanvas::messageDialog->centreCommand);
                runUntil([] { return GameCanvas::currentDialog == nullptr; }, 5);
            } else if (showing(GameCanvas::loginScreen)) {
                tapCommand(LoginScreen::canvasLoginScreen()->okCommand);
                runUntil([] { return showing(GameCanvas::startMenuScreen); }, 5);
            } else if (showing(GameCanvas::startMenuScreen)) {
                if (!StartMenuScreen::autoConnect) tapCommand(StartMenuScreen::canvasStartMenu()->menuEntries.at(0));
                runUntil([&] { return connected() || !showing(GameCanvas::startMenuScreen); }, 15);
            }
        }
        ASSERT_TRUE(connected()) << describe() << state();
    }
    // The road a guest walks from a fresh start to the world.
    std::vector<RoadStep> guestRoad() {
        auto road = entryRoad(false);
        const auto world = worldRoad();
        road.push_back(world[0]);
        road.push_back(world[1]);
        return road;
    }
    static bool lostShown() {
        if (!GameCanvas::messageDialog || GameCanvas::currentDialog != GameCanvas::messageDialog) return false;
        std::string all;
        for (const auto& line : GameCanvas::messageDialog->lines) all += (all.empty() ? "" : " ") + line;
        return all == UiText::connectionLostText;
    }
    // The requests of the client served after the drop, as the peer read them.
    std::vector<ProtocolPeer::Frame> secondClient() const {
        std::vector<ProtocolPeer::Frame> out;
        for (const auto& frame : peer->frames()) {
            if (frame.connection == lastClient()) out.push_back(frame);
        }
        return out;
    }
};

ProtocolPeer::Bytes textField(const std::string& text) {
    ProtocolPeer::Bytes out = {uint8_t(text.size() >> 8), uint8_t(text.size())};
    out.insert(out.end(), text.begin(), text.end());
    return out;
}

TEST_P(ConnectionLossRoadTest, TheLoginScreenAndTapsLeadBackToTheCharacterList) {
    const LossCase& loss = GetParam();
    const std::vector<RoadStep> road = guestRoad();
    ASSERT_LE(loss.walked + (loss.command ? 1 : 0), road.size());
    const std::vector<RoadStep> before(road.begin(), road.begin() + long(loss.walked));
    ASSERT_EQ(walk(before), "");
    if (loss.rightAfterReconnect) {
        // Lost on the start menu, long after the connect: no word there, the login screen.
        peer->dropClient();
        ASSERT_TRUE(runUntil([this] { return dropNoticed(0); }, 30)) << describe() << state();
        reconnected(1);
        if (::testing::Test::HasFatalFailure()) return;
    }
    const int32_t dropped = lastClient() - 1;
    if (loss.command) {
        // The act that brings the request (a tap that missed is made again).
        bool noticed = false;
        for (int attempt = 0; attempt < 3 && !noticed; ++attempt) {
            road[loss.walked].act();
            noticed = runUntil([this, dropped] { return dropNoticed(dropped); }, 10);
        }
        ASSERT_TRUE(noticed) << describe();
    } else {
        peer->dropClient();
        ASSERT_TRUE(runUntil([] { return lostShown() && showing(GameCanvas::loginScreen); }, 30)) << describe();
    }
    EXPECT_GE(peer->connections(), lastClient()) << describe();
    shoot(std::string("loss-") + loss.name);
    reconnected(lastClient());
    if (::testing::Test::HasFatalFailure()) return;

    // On by taps: a data pack that never came is offered again; a guest whose name came
    // plays with it.
    const size_t from = loss.walked == 3 ? 2 : 4;
    std::vector<RoadStep> rest(road.begin() + long(from), road.begin() + 5);
    // Lost on the way into the world or in it: the character is chosen again and is back
    // on the meadow.
    const bool backInTheWorld = loss.walked >= 5;
    if (backInTheWorld) {
        RoadStep select = road[5];
        select.done = [this] {
            const ProtocolPeer::Bytes chosen = {0, 0, 0x01, 0xF5};
            for (const auto& frame : secondClient()) {
                if (frame.command == -38 && frame.body == chosen) return true;
            }
            return false;
        };
        rest.push_back(select);
        rest.push_back(road[6]);
    }
    ASSERT_EQ(walk(rest), "") << describe();
    EXPECT_TRUE(peer->errors().empty()) << describe();

    // The second client's road, byte for byte: the key request, the same client
    // information as the first client sent, the data pack when it is missing, the guest's
    // name when none came, its login and the character list.
    std::vector<ProtocolPeer::Frame> expected;
    const auto all = peer->frames();
    for (const auto& frame : all) {
        if (frame.connection == 0 && frame.command == -29 && !frame.body.empty() && frame.body[0] == 2) {
            expected.push_back({-27, {}, lastClient()});
            expected.push_back({-29, frame.body, lastClient()});
            break;
        }
    }
    ASSERT_EQ(expected.size(), 2u) << describe();
    if (loss.walked == 3) {
        expected.push_back({-74, {1}, lastClient()});
        expected.push_back({-74, {2}, lastClient()});
        expected.push_back({-74, {3}, lastClient()});
    }
    ProtocolPeer::Bytes guestAsk = textField("");
    guestAsk.push_back(1);
    // A guest new to the server logs in as its name comes, without a password; one that
    // has its name logs in with the guest password.
    const bool newGuest = loss.walked == 3;
    if (newGuest) {
        expected.push_back({-101, guestAsk, lastClient()});
        expected.push_back({-29, expected[1].body, lastClient()});
    }
    ProtocolPeer::Bytes login = {0};
    for (const std::string& text : {std::string(DemoScript::GUEST_NAME),
                                   std::string(newGuest ? "" : RequestService::DEFAULT_GUEST_PASSWORD),
                                   Midlet::clientVersion}) {
        const auto field = textField(text);
        login.insert(login.end(), field.begin(), field.end());
    }
    login.push_back(1);
    expected.push_back({-29, login, lastClient()});
    expected.push_back({-38, {}, lastClient()});
    if (backInTheWorld) expected.push_back({-38, {0, 0, 0x01, 0xF5}, lastClient()});
    std::string seen;
    for (const auto& frame : secondClient()) {
        seen += " " + std::to_string(frame.command) + "[";
        for (uint8_t b : frame.body) seen += " " + std::to_string(b);
        seen += " ]";
    }
    size_t at = 0;
    for (const auto& frame : secondClient()) {
        if (at < expected.size() && frame.command == expected[at].command && frame.body == expected[at].body) ++at;
    }
    EXPECT_EQ(at, expected.size()) << "second client sent:" << seen;
}

INSTANTIATE_TEST_SUITE_P(
    EachStep, ConnectionLossRoadTest,
    ::testing::Values(LossCase{"data-pack", int8_t(-74), {1}, true, 3}, LossCase{"login", int8_t(-29), {0}, false, 4},
                      LossCase{"game-data", int8_t(-87), {}, false, 4}, LossCase{"character-list", int8_t(-38), {}, true, 4},
                      LossCase{"map-entry", int8_t(-38), {0, 0, 0x01, 0xF5}, true, 5},
                      LossCase{"world", std::nullopt, {}, false, 7},
                      LossCase{"login-right-after-reconnect", int8_t(-29), {0}, false, 4, true}),
    [](const ::testing::TestParamInfo<LossCase>& info) {
        std::string name;
        for (const char* c = info.param.name; *c; ++c) {
            if (*c != '-') name += *c;
        }
        return name;
    });

// A first start while no server answers: the peer's port is closed before the client
// starts.
// Trading with Bo from his character menu: the trade opens, Bo's offer comes locked, the
// own offer is locked by a tap, the accept row chosen by keys and its yes tapped; the herb
// Bo offered arrives in the bag.
TEST_F(MainRoadTest, AGuestTradesWithBoByTapsAndKeys) {
    auto road = entryRoad(false);
    const auto world = worldRoad();
    road.push_back(world[0]);
    road.push_back(world[1]);
    const auto bo = boRoad();
    for (size_t i = 0; i < 3; ++i) road.push_back(bo[i]);
    const auto sawTrade = [this](const ProtocolPeer::Bytes& body) { return peerSaw(-86, body); };
    road.push_back({"Down to the trade entry and Return: the trade opens on the panel",
                    [this] {
                        client->tapKey(Key::Down);  // from "Add friend", where the menu opens
                        client->tapKey(Key::Return);
                    },
                    [sawTrade] {
                        const SidePanelPtr panel = SidePanel::mainPanel();
                        return sawTrade({0, 0, 0, 0x01, 0xF6}) && panel->isShown &&
                               panel->contentType == SidePanel::CONTENT_TRADE && panel->slideOffset == panel->slideTarget;
                    },
                    "t1-trade-open"});
    road.push_back({"a tap on the own offer's tab; Bo's offer comes, locked",
                    [this] {
                        const SidePanelPtr panel = SidePanel::mainPanel();
                        tapAt(panel->tabBarX + panel->tabWidth + panel->tabWidth / 2, SidePanel::TAB_TOP + 10);
                    },
                    [] {
                        const SidePanelPtr main = SidePanel::mainPanel();
                        const SidePanelPtr partner = SidePanel::partnerOfferPanel();
                        return main->tabIndex == 1 && main->partnerOfferLocked && partner->partnerOffer.size() == 1 &&
                               partner->partnerOfferMoney == 50;
                    },
                    "t2-own-offer-tab", 2, 20});
    road.push_back({"a tap on the lock row locks the own offer",
                    [this] {
                        const SidePanelPtr panel = SidePanel::mainPanel();
                        tapAt(panel->contentX + 20, panel->contentY + panel->rowHeight + 10);
                    },
                    [sawTrade] { return SidePanel::mainPanel()->ownOfferLocked && sawTrade({5}); },
                    "t3-own-locked"});
    road.push_back({"Down to the accept row and Return: the panel asks",
                    [this] {
                        toRow(2);
                        client->tapKey(Key::Return);
                    },
                    [] {
                        const MessageDialogPtr dialog = GameCanvas::messageDialog;
                        return GameCanvas::currentDialog == dialog && dialog && dialog->leftCommand && !dialog->lines.empty() &&
                               dialog->lines[0] == UiText::tradeAcceptQuestion;
                    },
                    "t4-accept-question"});
    road.push_back({"its yes accepts: the trade ends, the herb is in the bag beside all it held and Bo's gold is "
                    "in the purse",
                    [this] { tapCommand(GameCanvas::messageDialog->leftCommand); },
                    [sawTrade] {
                        const CharacterPtr me = Character::myCharacter();
                        const auto& bag = me->bag;
                        const auto spareTunic = size_t(DemoScript::SPARE_TUNIC_SLOT);
                        return sawTrade({7}) && bag.size() > spareTunic && bag[1] && bag[1]->quantity == 3 &&
                               bag[0] && bag[0]->quantity == DemoScript::POTIONS && bag[spareTunic] &&
                               me->gold == DemoScript::MONEY + 50 && !SidePanel::mainPanel()->isShown &&
                               !GameCanvas::currentDialog;
                    },
                    "t5-trade-done", 1});
    EXPECT_EQ(walk(road), "");
    EXPECT_TRUE(peer->errors().empty()) << describe();
    EXPECT_FALSE(sawTrade({3})) << "an accepted trade is not cancelled";
}

class NoServerRoadTest : public MainRoadTest {
protected:
    void SetUp() override {
        MainRoadTest::SetUp();
        if (peer) peer->stop();
        peer.reset();
    }
    // Every text a message dialog shows, once each in the order they came.
    void noteTexts() {
        if (!GameCanvas::messageDialog || GameCanvas::currentDialog != GameCanvas::messageDialog) return;
        std::string all;
        for (const auto& line : GameCanvas::messageDialog->lines) all += (all.empty() ? "" : " ") + line;
        if (std::find(texts.begin(), texts.end(), all) == texts.end()) texts.push_back(all);
    }
    bool tickNoting(const std::function<bool()>& done, int ticks) {
        for (int i = 0; i < ticks; ++i) {
            noteTexts();
            if (done()) return true;
            client->tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    std::vector<std::string> texts;
};

TEST_F(NoServerRoadTest, AFirstStartWithoutAServerTellsItInOneText) {
    ASSERT_TRUE(tickNoting([] { return showing(LoginScreen::canvasLoginScreen()) || showing(GameCanvas::startMenuScreen); }, 3000));
    tickNoting([] { return LoginScreen::canvasLoginScreen()->okCommand != nullptr; }, 100);
    client->tick(8);
    shoot("no-server-1");
    if (showing(LoginScreen::canvasLoginScreen())) {
        tapCommand(LoginScreen::canvasLoginScreen()->okCommand);
        ASSERT_TRUE(tickNoting([] { return showing(GameCanvas::startMenuScreen); }, 200));
    }
    // The reconnect loop's attempts, then its question.
    auto told = [this] {
        for (const auto& text : texts) {
            if (text.rfind(UiText::connectionFailedText, 0) == 0) return true;
        }
        return false;
    };
    ASSERT_TRUE(tickNoting(told, 4000));
    shoot("no-server-2");
    // Besides the wait, only the one connection-failed text (here in the loop's question).
    for (const auto& text : texts) {
        if (text == UiText::waitText) continue;
        EXPECT_EQ(text.rfind(UiText::connectionFailedText, 0), 0u) << text;
    }
}

// The bytes the program holds from the heap now.
size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

// A long run of random input (a fixed seed, so a failure repeats) on the client as far into
// the road as it goes, while the peer sends world messages at a steady rate: keys held and
// tapped, taps on the world and on the buttons, typed shortcut letters (the assist's
// switches and menus), chat lines typed and sent (the assist's words among them), and the
// side panel opened and used by keys. No fault, no sanitizer report, and the heap stays
// flat once it has warmed up.
// The soak runs on a small window (a logical screen at zoom 1), so that its many frames
// stay quick under the sanitizers.
class MainRoadSoakTest : public MainRoadTest {
protected:
    platform::WindowSize window() const override { return {512, 300}; }
    // The server item list's second command ends the game connection, as a player may ask;
    // random keys and taps can reach it, and the soak wants the client to stay. The demo
    // server here sends no server item list.
    std::string script() const override {
        std::istringstream lines(DemoScript::text());
        std::string kept, line;
        while (std::getline(lines, line)) {
            if (line.rfind("on -103 ", 0) != 0) kept += line + "\n";
        }
        return kept;
    }

    // The last inputs, for the report of a fault or a way out (a ring of fixed size, so
    // the record itself keeps the heap flat).
    static constexpr size_t RECENT = 48;
    std::array<std::string, RECENT> recent;
    size_t inputs = 0;
    int64_t tick = 0;
    void note(std::string what) {
        recent[inputs % RECENT] = std::to_string(tick) + ":" + std::move(what);
        ++inputs;
    }
    std::string recentInputs() const {
        std::string text;
        for (size_t i = inputs > RECENT ? inputs - RECENT : 0; i < inputs; ++i) text += " " + recent[i % RECENT];
        return text;
    }
    std::string recentRequests(size_t count) const {
        const auto frames = peer->frames();
        std::string text;
        for (size_t i = frames.size() > count ? frames.size() - count : 0; i < frames.size(); ++i) {
            text += " " + std::to_string(frames[i].command);
        }
        return text;
    }
    // The soak's one tick: the peer's clock is real, so its messages come in between.
    void step() {
        client->tick();
        ++tick;
        if (tick % 8 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void stepKey(Key key) {
        client->pressKey(key);
        step();
        client->releaseKey(key);
        step();
    }
    // Back on the entry screens (the start menu, the login, the character list).
    static bool onEntryScreens() {
        return showing(GameCanvas::startMenuScreen) || showing(LoginScreen::canvasLoginScreen()) ||
               showing(SelectCharacterScreen::instance) || showing(GameCanvas::serverListScreen) ||
               showing(SplashScreen::instance);
    }
    // The side panel stays off its options tab, whose entries include logging out and a new
    // login: ways out of the game a player chooses, which would end the soak's road.
    static bool onOptionsTab() {
        const SidePanelPtr panel = SidePanel::mainPanel();
        return panel && panel->isShown && panel->contentType == SidePanel::CONTENT_MAIN &&
               panel->mainTabKind() == SidePanel::MAIN_TAB_OPTIONS;
    }
};

// The words of the chat line: plain chat, the travel word, and every assist word of the
// chat table (a prefix word with a number), whatever the table holds. The time-scale word
// is left out: it changes how many ticks a frame runs, which the soak counts.
std::vector<std::string> soakChatLines() {
    std::vector<std::string> lines = {"hello meadow", "", "   ", "a line of forty characters or so, typed in",
                                      std::string(MapTravel::TRAVEL_WORD) + " " + std::to_string(DemoScript::SECOND_MAP),
                                      AutoTrainTexts::PICK_WORD};
    for (const auto& command : AssistTexts::COMMANDS) {
        const std::string word = command.word;
        if (word.rfind("/timescale", 0) == 0) continue;
        lines.push_back(command.match == AssistTexts::Match::Equal ? word : word + "3");
    }
    return lines;
}

TEST_F(MainRoadSoakTest, FiftyThousandTicksOfRandomKeysTapsChatPanelAndAssistKeepTheHeapFlat) {
    // As far as the road goes; once the character is chosen the peer's script ends and its
    // steady world messages begin.
    auto road = entryRoad(false);
    for (auto& step : worldRoad()) road.push_back(step);
    ASSERT_EQ(walk(road), "");
    ASSERT_TRUE(runUntil([this] { return peer->waitForScript(0); })) << describe();

    // Faults that escape the client are the host's log lines "<part> failed: ...".
    std::atomic<int> escaped{0};
    platform::setLogSink([&escaped](platform::LogLevel level, const std::string& text) {
        if (level == platform::LogLevel::Error && text.find(" failed") != std::string::npos) ++escaped;
        if (level == platform::LogLevel::Error) Log::reportError(text);
    });

    const size_t worldBefore = peer->wireOut().size();
    const auto started = std::chrono::steady_clock::now();
    RandomSource random;
    // Another seed walks other inputs: RPG_SOAK_SEED=<n> (the fixed one by default).
    const char* seedText = std::getenv("RPG_SOAK_SEED");
    random.setSeed(seedText ? std::strtoull(seedText, nullptr, 10) : 20261230);
    // The keys a player uses in the world and in the panel; the soft keys are left out (they
    // lead back to the start menu), Return opens the side panel.
    const Key keys[] = {Key::Up,   Key::Down, Key::Left, Key::Right, Key::Return, Key::Space,
                        Key::Num1, Key::Num2, Key::Num3, Key::Num5,  Key::A,      Key::Tab};
    const std::vector<std::string> chatLines = soakChatLines();
    constexpr int64_t TICKS = 50000;
    constexpr int64_t WARM_UP = 10000;
    const platform::WindowSize size = window();
    Key held = Key::Unknown;
    size_t warm = 0, highest = 0;
    // While connected: the world bytes the peer sent.
    size_t worldWhileConnected = 0;
    bool left = false;
    while (tick < TICKS) {
        const int roll = random.nextInt(1000);
        if (onOptionsTab()) {
            // Away from the options tab's ways out: whatever was held goes up, Left tabs away.
            if (held != Key::Unknown) client->releaseKey(held);
            held = Key::Unknown;
            note("off the options tab");
            stepKey(Key::Left);
        } else if (roll < 60) {
            if (held != Key::Unknown) client->releaseKey(held);
            held = keys[random.nextInt(int32_t(std::size(keys)))];
            client->pressKey(held);
            note("hold " + std::to_string(int(held)));
        } else if (roll < 100 && held != Key::Unknown) {
            client->releaseKey(held);
            held = Key::Unknown;
        } else if (roll < 130) {
            // A tap on the world, above the buttons along the bottom.
            const float x = float(random.nextInt(size.width)), y = float(random.nextInt(size.height * 2 / 3));
            note("tap " + std::to_string(int(x)) + "," + std::to_string(int(y)));
            client->pointerDown(x, y);
            step();
            client->pointerUp(x, y);
        } else if (roll < 136) {
            // A tap anywhere on the lower third: the skill bar, the exit and assist buttons.
            const float x = float(random.nextInt(size.width));
            const float y = float(size.height * 2 / 3 + random.nextInt(size.height / 3));
            note("low tap " + std::to_string(int(x)) + "," + std::to_string(int(y)));
            client->pointerDown(x, y);
            step();
            client->pointerUp(x, y);
        } else if (roll < 141) {
            // A shortcut letter: the assist's switches and menus.
            const int32_t letter = random.nextInt(26);
            note(std::string("letter ") + char('a' + letter));
            client->host().injectTypedKey(Key(int(Key::A) + letter), std::string(1, char('a' + letter)));
            step();
            client->releaseKey(Key(int(Key::A) + letter));
        } else if (roll < 144) {
            // A chat line: r opens the box, the line is typed (a character a tick) and sent.
            const std::string& line = chatLines[size_t(random.nextInt(int32_t(chatLines.size())))];
            note("chat '" + line + "'");
            client->host().injectTypedKey(Key::R, "r");
            step();
            client->releaseKey(Key::R);
            for (int i = 0; i < 3; ++i) step();
            client->host().injectText(line);
            for (size_t i = 0; i < line.size() + 2; ++i) step();
            stepKey(Key::Return);
        } else if (roll < 148) {
            // The side panel: Return opens it, a few moves and choices by keys, then F2.
            note("panel");
            stepKey(Key::Return);
            const int moves = 1 + random.nextInt(6);
            for (int i = 0; i < moves; ++i) {
                static constexpr Key panelKeys[] = {Key::Up, Key::Down, Key::Left, Key::Right, Key::Return};
                Key key = panelKeys[random.nextInt(int32_t(std::size(panelKeys)))];
                // The options tab's last rows log out and start a new login, and Up from its
                // first row reaches them: there every key tabs away, so its selection stays.
                if (onOptionsTab()) key = Key::Left;
                note("panel key " + std::to_string(int(key)));
                stepKey(key);
            }
            for (int i = 0; i < SidePanel::OPEN_GUARD_TICKS; ++i) step();
            // F2 only closes the panel here: in the world it is a soft key.
            if (SidePanel::mainPanel()->isShown) stepKey(Key::F2);
        }
        step();
        // The client's heap, every 100th tick after warm-up: the peer lives in this process
        // and keeps every frame and byte, which is no part of the client's.
        if (tick >= WARM_UP && tick % 100 == 0) {
            const size_t held = heapInUse(), peerHeld = peer->recordedBytes();
            const size_t clientHeap = held > peerHeld ? held - peerHeld : 0;
            if (warm == 0) warm = clientHeap;
            highest = std::max(highest, clientHeap);
        }
        if (!left && (!peer->connected() || onEntryScreens())) {
            left = true;
            worldWhileConnected = peer->wireOut().size() - worldBefore;
            const auto& shown = GameCanvas::currentScreen;
            std::cout << "[ soak ] the world was left at tick " << tick << (peer->connected() ? "" : ", disconnected")
                      << " for " << (shown ? typeid(*shown).name() : "no screen")
                      << "; last inputs:" << recentInputs() << "; last requests:" << recentRequests(30)
                      << "; last peer events:";
            const auto events = peer->events();
            for (size_t i = events.size() > 12 ? events.size() - 12 : 0; i < events.size(); ++i) {
                std::cout << " | " << events[i].substr(0, 80);
            }
            for (const auto& e : events) {
                if (e.find(" with 0 ") != std::string::npos || e.find("received -38") != std::string::npos) {
                    std::cout << " || " << e.substr(0, 120);
                }
            }
            std::cout << std::endl;
        }
        ASSERT_FALSE(::testing::Test::HasFailure()) << "at tick " << tick << "; last inputs:" << recentInputs();
    }
    if (held != Key::Unknown) client->releaseKey(held);
    client->tick();
    platform::setLogSink(nullptr);
    Log::installEngineSink();
    if (!left) worldWhileConnected = peer->wireOut().size() - worldBefore;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << "[ soak ] " << tick << " ticks in " << seconds << " s; client heap after warm-up " << warm
              << " bytes, highest later " << highest << " bytes (the peer's own records, not counted: "
              << peer->recordedBytes() << " bytes), " << peer->frames().size() << " requests seen, "
              << worldWhileConnected << " world bytes while connected" << std::endl;
    EXPECT_EQ(escaped.load(), 0) << "faults escaped the client";
    // Flat: what the run holds later stays within a generous margin of the warm heap
    // (screens and images come and go; a leak per tick or per message would go past it).
    EXPECT_LT(highest, warm + 24u * 1024 * 1024);
    // The client stayed in the world, and the steady world messages came meanwhile.
    EXPECT_FALSE(left) << describe();
    EXPECT_GT(worldWhileConnected, size_t(1000)) << describe();
    EXPECT_LE(GameScreen::monsters.size(), size_t(DemoScript::MONSTERS));
    // The map's own items and at most one drop for each kill (every fifth hit on a monster).
    const size_t kills = count(54) / size_t(DemoScript::MONSTER_HP / DemoScript::HIT);
    EXPECT_LE(GameScreen::mapItems.size(), size_t(DemoScript::MAP_ITEMS) + kills);
}

// Every message of the demo worlds goes out in the frame form the client reads it in: a
// message in the other form breaks every frame after it, and the client then reads the
// rest of the stream as messages the server never sent (a character list in the world).
TEST(DemoScriptFile, EveryMessageOfTheDemoWorldsComesInTheFrameFormTheClientReads) {
    ASSERT_TRUE(AssistController::largeGameDataFrames) << "the form of -28 the world is written for";
    for (const bool clanWorld : {false, true}) {
        std::istringstream lines(DemoScript::text(true, clanWorld));
        std::string line;
        size_t sends = 0;
        while (std::getline(lines, line)) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream tokens(line);
            std::string token, previous;
            while (tokens >> token) {
                if (previous == "send" || previous == "send-large") {
                    const int command = std::stoi(token);
                    EXPECT_EQ(previous == "send-large", GameSession::largeCommand(int8_t(command)))
                        << (clanWorld ? "clan world: " : "") << line.substr(0, 80);
                    ++sends;
                }
                previous = token;
            }
        }
        EXPECT_GT(sends, size_t(100));
    }
}

// The assist on the meadow: Tab focuses a slime and a starts the auto attack, which strikes
// it at the skill's pace until it falls; Bo, with his team flag, is in the nearby list, and
// a tap on his row takes the character beside him.
TEST_F(MainRoadTest, TabThenAStrikesTheSlimeAtTheSkillsPaceUntilItFalls) {
    auto road = entryRoad(false);
    const auto world = worldRoad();
    road.push_back(world[0]);
    road.push_back(world[1]);
    MonsterPtr slime;
    std::vector<int64_t> strikes;
    road.push_back({"walk up to the first slime; Tab moves the focus on to it, 1 picks the skill",
                    [this] {
                        client->pressKey(Key::Right);
                        runUntil([] { return Character::myCharacter()->x >= 360; }, 10);
                        client->releaseKey(Key::Right);
                        // Bo stands nearer: the focus reaches the slime after him.
                        for (int i = 0; i < 4 && !Character::myCharacter()->focusMonster; ++i) {
                            client->tapKey(Key::Tab);
                            runUntil([] { return Character::myCharacter()->focusMonster != nullptr; }, 1);
                        }
                        if (!Character::myCharacter()->currentSkill) client->tapKey(Key::Num1);
                    },
                    [&slime] {
                        slime = Character::myCharacter()->focusMonster;
                        return slime != nullptr && Character::myCharacter()->currentSkill != nullptr;
                    },
                    "a1-slime-focused"});
    road.push_back({"a starts the auto attack, which strikes until the slime falls; a again stops it",
                    [this, &slime, &strikes] {
                        size_t seen = count(54);
                        client->typeKey(Key::A, "a");
                        runUntil([&] {
                            if (count(54) > seen) {
                                seen = count(54);
                                strikes.push_back(SystemUtil::currentTimeMillis());
                            }
                            return slime->monsterState <= Monster::DYING;
                        }, 30);
                        shoot("a2-auto-attack");
                        client->typeKey(Key::A, "a");
                    },
                    [&slime, &strikes] {
                        return !AutoAttack::autoAttackOn && slime->monsterState <= Monster::DYING &&
                               strikes.size() >= size_t(DemoScript::MONSTER_HP / DemoScript::HIT);
                    },
                    "a2-slime-falls"});
    road.push_back({"Bo is in the nearby list with his flag; a tap on his row jumps beside him",
                    [this] {
                        runUntil([] { return bo() != nullptr && TransportCapsule::capsules.empty() && bo()->team != 0; });
                        client->tick();
                        for (int32_t i = 0; i < AssistFeatures::nearbyPlayers.size(); ++i) {
                            if (AssistFeatures::nearbyPlayers.elementAt(i) != bo()) continue;
                            tapAt(GameCanvas::screenWidth - AssistFeatures::nearbyRowWidth + 10,
                                  AssistFeatures::nearbyListTop() + i * (AssistFeatures::nearbyRowHeight + 1) + 3);
                        }
                    },
                    [] {
                        const CharacterPtr me = Character::myCharacter();
                        return bo() && me->focusCharacter == bo() && me->x == bo()->x;
                    },
                    "a3-bo-jump", 1});
    EXPECT_EQ(walk(road), "");
    EXPECT_TRUE(peer->errors().empty()) << describe();
    const int64_t pace = int64_t(Character::myCharacter()->currentSkill->cooldownMs) + AutoAttack::STEP_EXTRA_MS;
    ASSERT_GE(strikes.size(), 2u);
    EXPECT_GE(strikes.back() - strikes.front(), int64_t(strikes.size() - 1) * pace) << "no faster than the skill";
}

// Map travel from the quarry to the still pond: the travel line typed by keys in the chat
// box, then two hops by themselves (the quarry's exit, then the warden's way on the meadow).
TEST_F(MainRoadTest, AGuestTravelsFromTheQuarryToTheStillPondByAChatLine) {
    auto road = entryRoad(false);
    const auto world = worldRoad();
    road.push_back(world[0]);
    road.push_back(world[1]);
    for (const auto& step : world) {
        if (step.name == "walk right through the exit to the second map") road.push_back(step);
    }
    size_t before = 0;
    road.push_back({"r opens the chat box, the travel line is typed and sent",
                    [this, &before] {
                        runUntil([] { return TransportCapsule::capsules.empty(); }, 20);
                        client->typeKey(Key::R, "r");
                        runUntil([] { return ChatInputBox::instance && ChatInputBox::instance->isOpen; }, 5);
                        client->typeText(std::string(MapTravel::TRAVEL_WORD) + " " +
                                         std::to_string(DemoScript::THIRD_MAP));
                        // The field takes one typed character a tick.
                        client->tick(20);
                        before = peer->frames().size();
                        client->tapKey(Key::Return);
                    },
                    [] { return MapTravel::travelActive && MapTravelRunner::targetMap == DemoScript::THIRD_MAP; },
                    "12-travel-line", 0, 0});
    // The arrival's text, seen in the info panel's queue or on show while the road is polled.
    bool arrived = false;
    const auto arrivalShown = [&arrived] {
        const std::string text = std::string(MapTravelRunner::ARRIVAL_TEXT) + DemoScript::POND_NAME;
        const Info& info = *InfoPanel::getInstance()->info;
        for (int32_t i = 0; i < info.messages.size(); ++i) {
            arrived |= info.messages.elementRef(i) && info.messages.elementRef(i)->text == text;
        }
        arrived |= info.current && info.current->text == text;
        return arrived;
    };
    road.push_back({"the journey: the quarry's exit, then the warden's way to the pond",
                    [this, arrivalShown] { runUntil([arrivalShown] { return arrivalShown(); }, 40); },
                    [arrivalShown] { return onMap(DemoScript::THIRD_MAP) && !MapTravel::travelActive && arrivalShown(); },
                    "12b-still-pond", 0, 10});
    EXPECT_EQ(walk(road), "");
    EXPECT_TRUE(peer->errors().empty()) << describe();
    // No travel command went out as chat, and the journey's requests are the server's bytes:
    // on the quarry the stand in its exit (x 78 on its ground) and the exit's request, on
    // the meadow the warden's menu and her entry for the pond. (The walk to her is not
    // reported while the small vehicle still carries the character down.)
    std::vector<std::string> seen;
    const auto frames = peer->frames();
    for (size_t i = before; i < frames.size(); ++i) {
        const auto& f = frames[i];
        if (f.command != -7 && f.command != -23 && f.command != 33 && f.command != 32 && f.command != 44) continue;
        std::string line = std::to_string(f.command) + ":";
        for (size_t k = 0; k < f.body.size(); ++k) line += (k ? "," : "") + std::to_string(int(f.body[k]));
        if (seen.empty() || seen.back() != line) seen.push_back(line);
    }
    const std::string warden = "0," + std::to_string(DemoScript::WARDEN_TEMPLATE);
    const std::vector<std::string> expected = {"-7:0,0,78", "-23:", "33:" + warden,
                                               "32:" + warden + "," + std::to_string(DemoScript::POND_OPTION)};
    std::vector<std::string> keyRequests;
    for (const std::string& line : seen) {
        if (line.rfind("-7:", 0) != 0 || keyRequests.empty()) keyRequests.push_back(line);
    }
    ASSERT_GE(keyRequests.size(), 4u) << describe();
    EXPECT_EQ(std::vector<std::string>(keyRequests.begin(), keyRequests.begin() + 4), expected) << describe();
    for (const std::string& line : seen) EXPECT_NE(line.rfind("44:", 0), 0u) << line;
    EXPECT_TRUE(arrived) << describe();
    EXPECT_EQ(TileMap::mapName, DemoScript::POND_NAME);
}

// The committed demo script is the generator's output, so ./run plays what the tests walk.
TEST(DemoScriptFile, TheCommittedScriptIsTheGeneratorsOutput) {
    std::ifstream file(std::string(RPG_SOURCE_DIR) + "/tools/peer/demo.peer", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str(), DemoScript::text())
        << "run build/test/tools/demogen/rpg-demogen tools/peer/demo.peer and commit the result";
}

// ---- the clan world ----

// The road on the clan world, where Ann's task brings the clan tab and she has no clan yet.
class ClanWorldRoadTest : public MainRoadTest {
protected:
    std::string script() const override { return DemoScript::text(true, true); }
    static bool hasNotice(int32_t id) {
        for (int32_t i = 0; i < NoticeEntry::notices.size(); ++i) {
            if (NoticeEntry::notices.elementAt(i)->noticeId == id) return true;
        }
        return false;
    }
};

TEST_F(ClanWorldRoadTest, AnnJoinsTheMeadowKeepersWritesToTheClanAndPromotesCid) {
    auto road = entryRoad(false);
    const auto world = worldRoad();
    for (size_t i = 0; i < 2; ++i) road.push_back(world[i]);
    road.push_back({"Return opens the side panel on five tabs", [this] { client->tapKey(Key::Return); },
                    [] {
                        const SidePanelPtr panel = SidePanel::mainPanel();
                        return panel->isShown && panel->tabCount() == 5 && panel->slideOffset == panel->slideTarget;
                    },
                    "c1-five-tabs"});
    road.push_back({"Left twice reaches the clan tab, which searches with the empty text",
                    [this] {
                        client->tapKey(Key::Left);
                        client->tapKey(Key::Left);
                    },
                    [this] {
                        const SidePanelPtr panel = SidePanel::mainPanel();
                        // Each listed clan's banner: its icon set asked for and in, and the
                        // set's picture loaded by a paint, so the shot draws it.
                        const auto bannerIn = [this](int set) {
                            return peerSaw(-63, {uint8_t(set)}) &&
                                   SmallImageStore::images.get(PanelAssets::CLAN_EMBLEM_BASE + set - 1) != nullptr;
                        };
                        return panel->showsClanTab() && peerSaw(-47, {0, 0}) && panel->clanList &&
                               panel->clanList->size() == 2 && bannerIn(1) && bannerIn(2);
                    },
                    "c2-clan-list"});
    road.push_back({"the first clan's menu: join",
                    [this] { chooseFromItemMenu(2, 0); },
                    [this] {
                        const ClanPtr clan = Character::myCharacter()->clan;
                        return peerSaw(-51, {2, 0, 0, 0x0C, 0x81}) && clan &&
                               clan->id == DemoScript::MEADOW_CLAN_ID && NoticeEntry::notices.size() == 2 &&
                               SidePanel::mainPanel()->showingNotices;
                    },
                    "c3-joined"});
    road.push_back({"the write button opens the message input",
                    [this] {
                        runUntil([] { return !GameCanvas::menu->isOpen; }, 5);
                        toRow(0);
                        client->tapKey(Key::Return);
                    },
                    [] {
                        const SidePanelPtr panel = SidePanel::mainPanel();
                        return panel->chatBox && panel->chatBox->isOpen && panel->chatBox->title == UiText::clanMessageInputTitle;
                    },
                    "c4-message-input"});
    road.push_back({"the typed message goes out and comes back as a notice",
                    [this] {
                        client->typeText(DemoScript::CLAN_MESSAGE);
                        client->tick();
                        client->tapKey(Key::Return);
                    },
                    [this] {
                        bool sentMessage = false;
                        for (const auto& frame : peer->frames()) {
                            sentMessage |= frame.command == -51 && !frame.body.empty() && frame.body[0] == 0;
                        }
                        return sentMessage && hasNotice(DemoScript::ANN_MESSAGE_ID) &&
                               NoticeEntry::notices.elementAt(0)->messageLines.front() == DemoScript::CLAN_MESSAGE;
                    },
                    "c5-message-notice"});
    road.push_back({"the members button shows the three members",
                    [this] {
                        toRow(1);
                        toRow(0);
                        client->tapKey(Key::Right);
                        client->tapKey(Key::Right);
                        client->tapKey(Key::Return);
                    },
                    [] {
                        // Each row's value stands beside its packaged coin, not the stand-in
                        // picture the client shows while it asks a server for a missing one.
                        const SidePanelPtr panel = SidePanel::mainPanel();
                        const SmallPtr coin = SmallImageStore::images.get(PanelAssets::CLAN_MEMBER_VALUE_ICON);
                        return panel->showingMembers && panel->rowCount == 5 && coin && coin->smallImage &&
                               coin->smallImage != SmallImageStore::placeholder;
                    },
                    "c6-members"});
    road.push_back({"Cid's menu makes him a deputy",
                    [this] { chooseFromItemMenu(4, 0); },
                    [this] {
                        const SidePanelPtr panel = SidePanel::mainPanel();
                        const ClanMemberPtr cid = panel->ownClanMembers ? panel->ownClanMembers->elementAt(2) : nullptr;
                        return peerSaw(-56, {0, 0, 0x01, 0xF7, 1}) && cid && cid->role == 1;
                    },
                    "c7-cid-deputy"});
    EXPECT_EQ(walk(road), "");
    EXPECT_TRUE(peer->errors().empty()) << describe();
}

// The committed clan world is the generator's output, so ./run --world clan plays it.
TEST(DemoScriptFile, TheCommittedClanWorldIsTheGeneratorsOutput) {
    std::ifstream file(std::string(RPG_SOURCE_DIR) + "/tools/peer/clan.peer", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str(), DemoScript::text(true, true))
        << "run build/test/tools/demogen/rpg-demogen tools/peer/demo.peer and commit the result";
}

// Training on the meadow by keys: t opens the keeper's menu with the slime's entry, which
// starts the training: the character jumps to the nearest slime and strikes until it falls;
// the pick word then picks up the herb it dropped.
TEST_F(MainRoadTest, TheKeepersSlimeEntryTrainsOnTheSlimesAndThePickWordPicksTheirHerbs) {
    auto road = entryRoad(false);
    const auto world = worldRoad();
    road.push_back(world[0]);
    road.push_back(world[1]);
    size_t jumps = 0, strikes = 0;
    road.push_back({"t opens the keeper's menu with the slime and its HP",
                    [this] {
                        runUntil([] { return TransportCapsule::capsules.empty(); }, 20);
                        client->typeKey(Key::T, "t");
                        runUntil([] { return GameCanvas::menu->isOpen && !GameCanvas::menu->isAnimating(); }, 5);
                    },
                    [] {
                        return GameCanvas::menu->isOpen && GameCanvas::menu->items.size() > 0 &&
                               GameCanvas::menu->items.elementRef(0)->caption.rfind("Train on Slime (HP ", 0) == 0;
                    },
                    "t1-keeper-menu"});
    road.push_back({"its slime entry starts the training: jumps to a slime and strikes until it falls",
                    [this, &jumps, &strikes] {
                        jumps = count(-7);
                        strikes = count(54);
                        client->tapKey(Key::Return);
                        runUntil([] {
                            for (int32_t i = 0; i < GameScreen::monsters.size(); ++i) {
                                const MonsterPtr& m = GameScreen::monsters.elementRef(i);
                                if (m && m->deathCount > 0) return true;
                            }
                            return false;
                        }, 40);
                    },
                    [this, &jumps, &strikes] {
                        bool fell = false;
                        for (int32_t i = 0; i < GameScreen::monsters.size(); ++i) {
                            const MonsterPtr& m = GameScreen::monsters.elementRef(i);
                            fell |= m && m->deathCount > 0;
                        }
                        return AutoTrainCommands::trainOn && TrainingSpotKeeper::keeperActive && count(-7) > jumps &&
                               count(54) > strikes && fell;
                    },
                    "t2-training"});
    road.push_back({"the pick word picks up the herb the slime dropped",
                    [this] {
                        client->typeKey(Key::R, "r");
                        runUntil([] { return ChatInputBox::instance && ChatInputBox::instance->isOpen; }, 5);
                        client->typeText(AutoTrainTexts::PICK_WORD);
                        client->tick(20);
                        client->tapKey(Key::Return);
                        runUntil([this] { return count(-20) > 0; }, 20);
                    },
                    [this] { return AutoTrainCommands::pickOn && count(-20) > 0 && count(44) == 0; },
                    "t3-pick"});
    EXPECT_EQ(walk(road), "");
    EXPECT_TRUE(peer->errors().empty()) << describe();
}

}  // namespace
}  // namespace rpg
