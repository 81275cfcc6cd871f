/*
 * Plays server messages about map entities, combat, items and map data straight into the message
 * handler and checks the state they leave behind. That state is shared and static: the lists of
 * GameScreen and TileMap, the panels, the effect layers and the own character, so the fixture
 * fills in templates and the own character before each test. A body that runs out or names
 * something absent makes the handler drop that message with a log line, which the tests read
 * through a log capture. The last test cuts a valid body of each command listed there at every
 * length and then checks that the dispatch table really handles those commands.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DispatchTestSupport.h"
#include "app/GameCanvas.h"
#include "model/AmountText.h"
#include "store/LocalStore.h"
#include "data/TileMap.h"
#include "fx/InfoPanel.h"
#include "dispatch/MessageHandler.h"
#include "dispatch/MessageTable.h"
#include "gfx/CanvasGraphics.h"
#include "model/Character.h"
#include "model/EntityTestSupport.h"
#include "model/Item.h"
#include "model/ItemOption.h"
#include "model/ItemOptionTemplate.h"
#include "model/ItemTemplate.h"
#include "model/LargeSpriteMonster.h"
#include "model/MapBackgroundObject.h"
#include "model/MapItem.h"
#include "model/Monster.h"
#include "model/MonsterTestSupport.h"
#include "model/SkillPaint.h"
#include "fx/MapEffect.h"
#include "fx/SpecialSkillEffect.h"
#include "core/GameMath.h"
#include "net/Log.h"
#include "model/TemplateTableById.h"
#include "panel/SidePanel.h"
#include "screens/GameScreen.h"

namespace rpg {
namespace {

using test::Body;
using test::received;

// The tests lean on the type of each template: type 6 is summed up in bagType6Total, while types
// 9, 10 and 34 are picked up as money instead of as named items.
constexpr int16_t COUNTED = 300;  // type 6
constexpr int16_t SWORD = 301;    // type 2
constexpr int16_t GOLD = 302;     // type 9
constexpr int16_t GEMS = 303;     // type 10
constexpr int16_t TOKENS = 304;   // type 34

// The handlers on the recording renderer, without a running client.
class EntityItemMessagesTest : public test::EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        SystemUtil::testMode = true;
        // The width the canvas gives the panels.
        SidePanel::basePanelWidth = SidePanel::CANVAS_PANEL_WIDTH;
        // Templates and skill paints are found by index, so both tables must be filled before a
        // message names one. The bodies below use monster templates as high as 41.
        test::makeTemplates(50);
        for (int i = 0; i < 50; ++i) GameScreen::skillPaints.push_back(std::make_shared<SkillPaint>(i));
        addTemplate(COUNTED, 6, "Potion");
        addTemplate(SWORD, 2, "Sword");
        addTemplate(GOLD, 9, "Gold");
        addTemplate(GEMS, 10, "Gems");
        addTemplate(TOKENS, 34, "Tokens");
        // The own character is one shared object. Id 1 is how the messages below address it; the
        // helper characters use other ids.
        own = Character::myCharacter();
        own->charId = 1;
        own->isMe = true;
        own->x = 200;
        own->y = 100;
    }

    // Item bodies carry just a template id, so a template has to be in the table before a message
    // that names it is handled.
    static void addTemplate(int16_t id, int8_t type, const std::string& name) {
        TemplateTableById::add(std::make_shared<ItemTemplate>(id, type, 0, name, "", 1, 0, 1, -1, false));
    }

    // Runs the handler at once on the calling thread. A fault inside it does not reach the test as
    // an exception; it shows up as a log line.
    static void handle(int command, const Body& body) { MessageHandler::getInstance()->onMessage(received(command, body)); }

    // Stands to the left of the own character by default and joins the map's list, where messages
    // find it by its id.
    static CharacterPtr other(int id, int x = 100) {
        auto c = std::make_shared<Character>();
        c->charId = id;
        c->x = x;
        c->y = 100;
        GameScreen::characters.addElement(c);
        return c;
    }

    // The id is not the list position. Many messages name a monster by position, so a test's first
    // monster is index 0 whatever its id, and several monsters may share one id.
    static MonsterPtr monster(int id, int x = 150) {
        auto m = std::make_shared<Monster>(id, false, false, false, false, false, int8_t(1), int8_t(0), 100, int8_t(1),
                                           100, int16_t(x), int16_t(100), int8_t(Monster::STAND), int8_t(0));
        GameScreen::monsters.addElement(m);
        return m;
    }

    CharacterPtr own;
};

// ---- map entity messages ----

TEST_F(EntityItemMessagesTest, SkillOnTargetsTakesAtMostTenTrailingCharactersAndLeavesTheRestUnread) {
    const auto caster = other(50);
    monster(9, 300);
    std::vector<CharacterPtr> listed;
    // The characters stand at x 70 to 81, left of the caster at 100, while the monster stands at
    // 300 on its right. The final facing therefore tells which target was looked at last.
    for (int id = 60; id < 72; ++id) listed.push_back(other(id, 10 + id));
    Body body;
    // Caster 50, skill 3, then one monster given by list index 0. The character ids that follow
    // have no count; they run on to the end of the body.
    body.i32(50).byte(3).byte(1).byte(0);
    for (int id = 60; id < 72; ++id) body.i32(id);
    // The message is kept so that its reader can be asked afterwards what was left: 12 ids less
    // the 10 taken leave 2 of 4 bytes each.
    const MessagePtr m = received(-4, body);
    MessageHandler::getInstance()->onMessage(m);
    ASSERT_EQ(caster->targetMonsters.size(), 1u);
    ASSERT_EQ(caster->targetCharacters.size(), 10u);
    EXPECT_EQ(caster->targetCharacters[0], listed[0]);
    EXPECT_EQ(caster->targetCharacters[9], listed[9]);
    EXPECT_EQ(m->getReader().available(), 8) << "the eleventh and twelfth ids stay unread";
    EXPECT_EQ(caster->focusCharacter, listed[0]);
    EXPECT_EQ(caster->focusMonster, nullptr);
    EXPECT_EQ(caster->direction, -1) << "facing the last one read, on its left";
}

TEST_F(EntityItemMessagesTest, SkillOnTargetsEndingAfterTheMonstersKeepsTheMonsterFocus) {
    const auto caster = other(50);
    const auto target = monster(9, 300);
    const auto before = other(51);
    // An older target list shows that a body without character ids leaves the list as it was
    // instead of emptying it.
    caster->targetCharacters = {before};
    handle(-4, Body().i32(50).byte(3).byte(1).byte(0));
    EXPECT_EQ(caster->focusMonster, target);
    EXPECT_EQ(caster->direction, 1);
    ASSERT_EQ(caster->targetCharacters.size(), 1u);
    EXPECT_EQ(caster->targetCharacters[0], before);
    // No monster at all fails the message where the first one is focused.
    Log::Capture capture;
    handle(-4, Body().i32(50).byte(3).byte(0));
    EXPECT_TRUE(capture.contains("message -4 dropped"));
}

TEST_F(EntityItemMessagesTest, TheTargetingResetLetsGoOfTheFocusAndResetsTheWorldInput) {
    const auto screen = GameScreen::getInstance();
    // The fields start away from their reset values, so each check below shows a change made by
    // the message.
    own->hp = own->maxHp = 100;
    own->focusMonster = std::make_shared<Monster>();
    own->sentX = own->sentY = 5;
    screen->tapBlocked = true;
    ASSERT_TRUE(screen->centreCommand);
    handle(-22, Body());
    EXPECT_EQ(own->focusMonster, nullptr);
    EXPECT_EQ(own->sentX, -9999);
    EXPECT_FALSE(screen->tapBlocked);
    // The reset works in both directions: it lifts the block on taps but sets the one on the
    // character's input.
    EXPECT_TRUE(Character::inputBlocked);
    EXPECT_EQ(screen->centreCommand, nullptr);

    // A dead own character gets no revive command in the centre either.
    own->hp = 0;
    own->actionState = Character::STATE_DEAD;
    handle(-22, Body());
    EXPECT_EQ(screen->centreCommand, nullptr);
}

TEST_F(EntityItemMessagesTest, MoneyPickUpsAddTheSecondAmountToTheirCurrency) {
    // Each row names the one field its money type changes. The unused pointer to member is null,
    // and the checks below skip it.
    const struct {
        int16_t templateId;
        int64_t Character::*gold;
        int32_t Character::*currency;
    } cases[] = {{GOLD, &Character::gold, nullptr},
                 {GEMS, nullptr, &Character::secondCurrency},
                 {TOKENS, nullptr, &Character::thirdCurrency}};
    int16_t mapId = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.templateId);
        own->gold = 100;
        own->secondCurrency = 100;
        own->thirdCurrency = 100;
        // A travel of -1 marks a float text slot as free, so the next text lands in slot 0, where
        // the test looks for it.
        GameScreen::floatTextTravel.fill(-1);
        // Each round needs an item with a new id, because a picked-up item stays in the list while
        // it flies to the character.
        GameScreen::mapItems.addElement(std::make_shared<MapItem>(0, mapId, c.templateId, 210, 100, 0));
        // The message carries the amounts 5 and 7, and the second is the one added: 100 + 7 = 107.
        handle(-20, Body().i16(mapId).utf("").i16(5).i16(7));
        if (c.gold) {
            EXPECT_EQ((*own).*c.gold, 107);
        }
        if (c.currency) {
            EXPECT_EQ((*own).*c.currency, 107);
        }
        EXPECT_EQ(GameScreen::floatTextStrings[0], "+7");
        EXPECT_EQ(GameScreen::floatTextY[0], own->y - own->height);
        ++mapId;
    }
    // The text still stands for 107 although the later rounds set the gold back to 100 by hand: it
    // is made by the gold pick-up, not by a change of the field.
    EXPECT_EQ(*own->goldText, AmountText::shortAmount(107));
    EXPECT_EQ(*own->thirdCurrencyText, SystemUtil::formatShortNumber(107));
}

TEST_F(EntityItemMessagesTest, OtherPickUpsNameTheItemAndANumberOnlyFromOne) {
    GameScreen::mapItems.addElement(std::make_shared<MapItem>(0, 4, SWORD, 210, 100, 0));
    GameScreen::mapItems.addElement(std::make_shared<MapItem>(0, 5, SWORD, 210, 100, 0));
    // Reads the newest line of the info panel, so it must be called right after the message whose
    // line is wanted.
    const auto shown = [] { return InfoPanel::getInstance()->info->messages.lastElement()->text; };
    // A number of 0 leaves just the name; the 3 below is put in front of it. An item that is not
    // money needs no second amount in its body.
    handle(-20, Body().i16(4).utf("").i16(0));
    EXPECT_EQ(shown(), "Picked up Sword");
    handle(-20, Body().i16(5).utf("").i16(3));
    EXPECT_EQ(shown(), "Picked up 3 Sword");
    EXPECT_EQ(GameScreen::mapItems.elementAt(0)->motionState, MapItem::STATE_FLYING);
}

// The first item lies at the character's own x of 210, which gives no side to turn to, so the
// facing of -1 stays. The second lies at 300 on the right and turns it to 1.
TEST_F(EntityItemMessagesTest, OtherPickUpUnderTheCharacterKeepsItsFacing) {
    const auto c = other(50, 210);
    c->direction = -1;
    GameScreen::mapItems.addElement(std::make_shared<MapItem>(0, 4, SWORD, 210, 100, 0));
    handle(-19, Body().i16(4).i32(50));
    EXPECT_EQ(c->direction, -1);
    GameScreen::mapItems.addElement(std::make_shared<MapItem>(0, 6, SWORD, 300, 100, 0));
    handle(-19, Body().i16(6).i32(50));
    EXPECT_EQ(c->direction, 1);
}

TEST_F(EntityItemMessagesTest, MaxHpIndexIsUnsignedAndTheLookIndexSigned) {
    // List index 200 has to exist, so 201 monsters are needed. The same byte is 200 when read
    // unsigned and 200 - 256 = -56 when read signed.
    for (int i = 0; i < 201; ++i) monster(i);
    handle(-84, Body().byte(200).i32(777));
    EXPECT_EQ(GameScreen::monsters.elementAt(200)->maxHp, 777);
    Log::Capture capture;
    handle(-112, Body().byte(1).byte(200).i16(12));
    EXPECT_TRUE(capture.contains("message -112 dropped")) << "index -56 names no monster";
    handle(-112, Body().byte(1).byte(3).i16(12));
    EXPECT_TRUE(GameScreen::monsters.elementAt(3)->imageMode);
    // Switching the look off takes no image number, so the body ends after the index.
    handle(-112, Body().byte(0).byte(3));
    EXPECT_FALSE(GameScreen::monsters.elementAt(3)->imageMode);
}

TEST_F(EntityItemMessagesTest, OwnDropChecksItsBagSlot) {
    own->bag.assign(2, nullptr);
    own->bag[1] = std::make_shared<Item>();
    own->bag[1]->itemTemplate = TemplateTableById::get(SWORD);
    // Slot 1 is emptied and the item appears on the map with id 9 at 220, 100.
    handle(-18, Body().byte(1).i16(9).i16(220).i16(100));
    EXPECT_EQ(own->bag[1], nullptr);
    ASSERT_EQ(GameScreen::mapItems.size(), 1);
    EXPECT_EQ(GameScreen::mapItems.elementAt(0)->mapItemId, 9);
    Log::Capture capture;
    // The bag has slots 0 and 1. Slot 5 lies past its end and -1 before its start, so both bounds
    // are tried.
    handle(-18, Body().byte(5).i16(10).i16(220).i16(100));
    handle(-18, Body().byte(-1).i16(11).i16(220).i16(100));
    EXPECT_EQ(GameScreen::mapItems.size(), 1) << "slots outside the bag drop nothing";
    EXPECT_TRUE(capture.contains("message -18 dropped"));
}

// ---- combat messages ----

TEST_F(EntityItemMessagesTest, PetLeavingRemovesEveryMonsterOfItsOwnerAlsoSideBySide) {
    const auto owner = other(70);
    const auto a = monster(70);
    const auto b = monster(70);
    const auto keep = monster(3);
    const auto c = monster(70);
    owner->petMonster = a;
    handle(-95, Body().byte(7).i32(70));
    ASSERT_EQ(GameScreen::monsters.size(), 1);
    EXPECT_EQ(GameScreen::monsters.elementAt(0), keep);
    EXPECT_EQ(owner->petMonster, nullptr);
    (void)b;
    (void)c;
}

TEST_F(EntityItemMessagesTest, OwnPetAppearsFortyPixelsAheadOfTheOwnCharacter) {
    own->direction = -1;
    // Owner 1 is the own character, with monster template 5 and 300 hp. It stands at 200 facing
    // left, so the pet goes to 200 - 40 = 160.
    handle(-95, Body().byte(0).i32(1).i16(5).i32(300));
    ASSERT_TRUE(own->petMonster);
    EXPECT_EQ(own->petMonster->x, 160);
    EXPECT_TRUE(own->petMonster->isPet);
    EXPECT_EQ(own->petMonster->hp, 300);
    EXPECT_EQ(own->petSummonTicks, 30);
    EXPECT_EQ(GameScreen::monsters.size(), 1);
}

TEST_F(EntityItemMessagesTest, MissShowsTheMissTextWithoutAHurtPose) {
    const auto c = other(50);
    GameScreen::floatTextTravel.fill(-1);
    // The second number is the new hp and the third the damage. A damage of 0 makes it a miss, yet
    // the hp of 80 is still taken over.
    handle(56, Body().i32(50).i32(80).i32(0).boolean(false).byte(-1));
    EXPECT_EQ(c->hp, 80);
    EXPECT_EQ(c->hurtTicks, 0);
    EXPECT_EQ(GameScreen::floatTextStrings[0], UiText::missFloatText);
}

TEST_F(EntityItemMessagesTest, HeldSkillOutsideTheHoldingNumbersReadsBothListsAndHoldsNobody) {
    const auto m = monster(4);
    const auto c = other(50);
    // Skill 41 has to come first: it must leave the flags unset, and flags already set by 42 would
    // hide that.
    for (int skill : {41, 42}) {
        SCOPED_TRACE(skill);
        // One monster by index 0 held for 9, then one character by id 1 held for 7. Both lists are
        // read to the end for either skill, which the empty reader proves.
        const MessagePtr msg =
            received(-45, Body().byte(0).i32(50).i16(skill).byte(1).byte(0).byte(9).byte(1).i32(1).byte(7));
        MessageHandler::getInstance()->onMessage(msg);
        EXPECT_EQ(msg->getReader().available(), 0);
        EXPECT_EQ(m->holdFlag, skill == 42);
        EXPECT_EQ(own->holdFlag, skill == 42);
        EXPECT_EQ(GameScreen::ownHeld, skill == 42);
    }
    EXPECT_EQ(m->holdDuration, 9);
    EXPECT_EQ(own->holdDuration, 7);
}

TEST_F(EntityItemMessagesTest, SpecialMoveStartsThePoseWithTheServerArguments) {
    const auto c = other(50);
    // After the caster and skill 24 come the mode 2, the facing -1, a duration of 500, the
    // alternative flag and the two arguments 3 and 4.
    handle(-45, Body().byte(20).i32(50).i16(24).byte(2).byte(-1).i16(500).byte(1).byte(3).byte(4));
    EXPECT_TRUE(c->specialPose);
    EXPECT_EQ(c->specialPoseKind, 24);
    EXPECT_TRUE(c->specialPoseAlt);
    EXPECT_EQ(c->specialPoseMode, 2);
    EXPECT_EQ(c->direction, -1);
    EXPECT_EQ(c->specialPoseA, 3);
    EXPECT_EQ(c->specialPoseB, 4);
}

TEST_F(EntityItemMessagesTest, ASpecialSkillChargesWhereTheCasterStoodAndReleasesAtItsTargets) {
    const auto c = other(50);
    // Step 20 is the charge: skill 26 at level 3 for 800 ms. It puts one effect into layer 3 and
    // one into layer 1.
    handle(-45, Body().byte(20).i32(50).i16(26).byte(1).byte(1).i16(800).byte(0).byte(3).byte(0));
    ASSERT_EQ(SpecialEffectLayer::layers[3].size(), 1u);
    ASSERT_EQ(SpecialEffectLayer::layers[1].size(), 1u);
    const auto aura = SpecialEffectLayer::layers[3][0];
    EXPECT_EQ(aura->kind, 20);
    EXPECT_EQ(aura->level, 3);
    EXPECT_EQ(aura->duration, 800);
    EXPECT_NE(aura->source, c) << "a copy keeps the spot of the charge";
    EXPECT_EQ(SpecialEffectLayer::layers[1][0]->kind, 23);
    // The charge effects are cleared so that the counts and positions checked below belong to the
    // release alone.
    SpecialEffectLayer::clearAll();

    // The release: aimed at (200, 180), 3000 ms, spread 0, variant 2; monster 9 is caught,
    // monster 8 has left the map and character 50 is caught too.
    const auto m = monster(9, 200);
    handle(-45, Body().byte(21).i32(50).i16(26).i16(200).i16(180).i16(3000).i16(0).byte(2).byte(3)
                    .byte(0).byte(9).byte(0).byte(8).byte(1).i32(50));
    // The vortex's mark at the cast point goes in first, from the vortex's set-up.
    ASSERT_EQ(SpecialEffectLayer::layers[1].size(), 2u);
    EXPECT_EQ(SpecialEffectLayer::layers[1][0]->kind, 16);
    const auto vortex = SpecialEffectLayer::layers[1][1];
    EXPECT_EQ(vortex->kind, 26);
    EXPECT_EQ(vortex->variant, 2);
    EXPECT_EQ(vortex->level, 3);
    // Three targets are listed and two are kept. The one no longer on the map is left out without
    // failing the message.
    EXPECT_EQ(vortex->targets.size(), 2u);
    EXPECT_EQ(vortex->originX, 200);
    EXPECT_EQ(SpecialEffectLayer::layers[3][0]->kind, 20);
    EXPECT_EQ(c->specialPosePhase, 1);
}

TEST_F(EntityItemMessagesTest, ASpecialSkillTargetCountPastTheBodyFailsTheMessage) {
    other(50);
    Log::Capture capture;
    // The body announces 100 targets and carries one. The targets are read before the effect is
    // put into its layer, so the failure leaves layer 1 empty.
    handle(-45, Body().byte(21).i32(50).i16(26).i16(200).i16(180).i16(3000).i16(0).byte(2).byte(100)
                    .byte(0).byte(9));
    EXPECT_TRUE(SpecialEffectLayer::layers[1].empty());
    EXPECT_TRUE(capture.contains("-45"));
}

// ---- item messages ----

TEST_F(EntityItemMessagesTest, BagCountChangesApplyOnlyDecreasesToTheCountedTotal) {
    // A whole bag of two slots: five counted items in slot 0 and, through template -1, nothing in
    // slot 1. The whole bag sets the total to 5.
    handle(-36, Body().byte(0).byte(2).i16(COUNTED).i32(5).utf("").utf("").byte(0).i16(-1));
    EXPECT_EQ(GameScreen::bagType6Total, 5);
    // Sub code 2 sets the count of one slot. Going from 5 to 3 takes 2 off the total.
    handle(-36, Body().byte(2).byte(0).i32(3));
    EXPECT_EQ(GameScreen::bagType6Total, 3);
    handle(-36, Body().byte(2).byte(0).i32(8));
    EXPECT_EQ(GameScreen::bagType6Total, 3) << "a rise is not counted";
    EXPECT_EQ(own->bag[0]->quantity, 8);
    // A count of 0 empties the slot instead of leaving an item with no quantity.
    handle(-36, Body().byte(2).byte(0).i32(0));
    EXPECT_EQ(own->bag[0], nullptr);
    // A slot outside the bag or an empty one fails with nothing changed.
    Log::Capture capture;
    // Slot 7 is outside the bag of two, and slot 1 is inside it but holds no item to change.
    handle(-36, Body().byte(2).byte(7).i32(1));
    handle(-36, Body().byte(2).byte(1).i32(1));
    EXPECT_TRUE(capture.contains("message -36 dropped"));
    EXPECT_EQ(own->bag.size(), 2u);
}

// Each bag item read is measured against the worn item of its type: the whole bag (-36)
// and an item changed in place with new options (100).
TEST_F(EntityItemMessagesTest, BagItemsReadAreComparedWithTheWornItemOfTheirType) {
    // An option refers to its template by index, so entry 0 must exist before the worn item or a
    // message uses it.
    GameScreen::getInstance()->itemOptionTemplates = {std::make_shared<ItemOptionTemplate>(0, "Attack+#", 0)};
    auto worn = std::make_shared<Item>();
    worn->itemTemplate = TemplateTableById::get(SWORD);
    worn->options = std::vector<ItemOptionPtr>{std::make_shared<ItemOption>(GameScreen::getInstance()->itemOptionTemplates[0], 9)};
    own->equipment = {worn};
    // The bag item has attack 4 against the worn 9, which gives 4 - 9 = -5. In this message an
    // option's id and value take four bytes each.
    handle(-36, Body().byte(0).byte(1).i16(SWORD).i32(1).utf("").utf("").byte(1).i32(0).i32(4));
    ASSERT_NE(own->bag[0], nullptr);
    EXPECT_EQ(own->bag[0]->compareValue, -5);
    // The new value 12 gives 12 - 9 = 3. Here the option id is one byte and its value two, so the
    // two layouts cannot share a body.
    handle(100, Body().byte(1).byte(0).i16(SWORD).i32(1).utf("").utf("").byte(1).byte(0).i16(12));
    EXPECT_EQ(own->bag[0]->compareValue, 3);
}

TEST_F(EntityItemMessagesTest, TemplateFlagsDependOnTheOrderOfTheBag) {
    // The flags are tied to the template ids 193 and 194 themselves, so these two numbers cannot
    // be swapped for others.
    addTemplate(193, 3, "A");
    addTemplate(194, 3, "B");
    // Builds a whole-bag message with two single items that have no options, in slots 0 and 1 in
    // the order given.
    const auto bag = [](int first, int second) {
        return Body().byte(0).byte(2).i16(first).i32(1).utf("").utf("").byte(0).i16(second).i32(1).utf("").utf("").byte(0);
    };
    handle(-36, bag(193, 194));
    EXPECT_TRUE(GameScreen::ownsItem193);
    EXPECT_TRUE(GameScreen::ownsItem194);
    handle(-36, bag(194, 193));
    EXPECT_FALSE(GameScreen::ownsItem193);
    EXPECT_TRUE(GameScreen::ownsItem194);
}

TEST_F(EntityItemMessagesTest, ShopTabTablesOnNarrowAndWideScreens) {
    // A narrow screen lists one name more than there are tabs and keeps at most 5 in the panel's
    // table. A wide one lists exactly the tabs, keeps at most 4 and opens a second panel. With 2
    // tabs neither limit is reached, so the counts are 3 and 2.
    const struct {
        int screenWidth;
        int tabs;
        size_t names;
        size_t kept;
        bool secondPanel;
    } cases[] = {
        {300, 6, 7, 5, false},
        {400, 6, 6, 4, true},
        // Fewer tabs than the list keeps: only the tabs there are.
        {300, 2, 3, 3, false},
        {400, 2, 2, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.screenWidth) + " " + std::to_string(c.tabs));
        GameCanvas::screenWidth = c.screenWidth;
        // The second panel is static. Without this, one opened by a wide round would still be
        // there in the next narrow round.
        SidePanel::secondPanel.reset();
        Body body;
        body.byte(2).byte(c.tabs);
        for (int t = 0; t < c.tabs; ++t) {
            // A line break splits a tab name into two lines, and a name without one gets an empty
            // second line. The page counts are 10, 11 and so on, so a mix-up of tabs would show.
            body.utf(t == 0 ? "Top\nline" : "Plain").byte(10 + t).byte(1);
            // One item per tab: the sword with shop entry 40 and, after the prices and a flag,
            // quantity 3.
            body.i16(SWORD).i16(40).i32(100).i32(0).byte(1).i32(3).byte(0).byte(0).byte(0).byte(0);
        }
        handle(-44, body);
        const SidePanelPtr panel = SidePanel::mainPanel();
        ASSERT_EQ(panel->shopTabNames.size(), c.names);
        EXPECT_EQ(panel->shopTabNames[0][0], "Top");
        EXPECT_EQ(panel->shopTabNames[0][1], "line");
        EXPECT_EQ(panel->shopTabNames[1][1], "");
        EXPECT_EQ(panel->tabNameTable[SidePanel::CONTENT_SHOP].size(), c.kept);
        EXPECT_EQ(panel->pageCounts.size(), size_t(c.tabs));
        EXPECT_EQ(panel->pageCounts[1], 11);
        EXPECT_EQ(panel->contentType, SidePanel::CONTENT_SHOP);
        EXPECT_TRUE(panel->isShown);
        EXPECT_EQ(bool(SidePanel::secondPanel), c.secondPanel);
        if (c.secondPanel) {
            EXPECT_EQ(SidePanel::secondPanel->contentType, SidePanel::CONTENT_SHOP_SIDE);
        }
        ASSERT_EQ(own->itemPages.size(), size_t(c.tabs));
        EXPECT_EQ(own->itemPages[0][0]->shopEntryId, 40);
        EXPECT_EQ(own->itemPages[0][0]->quantity, 3);
    }
}

TEST_F(EntityItemMessagesTest, ShopTabAnewNeedsTheTabArraysOfAKindTwoShop) {
    GameCanvas::screenWidth = 300;
    Log::Capture capture;
    // No shop has been opened, so there are no tab arrays to write into. This command runs in the
    // stage before the main one, which has its own wording for a failure.
    handle(-100, Body().byte(0).byte(1).byte(2).byte(0));
    EXPECT_TRUE(capture.contains("pre-stage message -100 failed"));
    // A kind 2 shop with one tab and no items is enough to make the arrays.
    handle(-44, Body().byte(2).byte(1).utf("Tab").byte(1).byte(0));
    // Tab 0 gets page count 5, page number 6 and two entries. Template -1 leaves the first empty,
    // and an option count of -1 leaves the second with no option list at all, which differs from
    // an empty one.
    handle(-100, Body().byte(0).byte(5).byte(6).byte(2).i16(-1).i16(SWORD).i16(8).i32(1).i32(2).byte(0).i32(4)
                     .byte(0).byte(-1).byte(0));
    const SidePanelPtr panel = SidePanel::mainPanel();
    EXPECT_EQ(panel->pageCounts[0], 5);
    EXPECT_EQ(panel->currentPages[0], 6);
    ASSERT_EQ(own->itemPages[0].size(), 2u);
    EXPECT_EQ(own->itemPages[0][0], nullptr);
    EXPECT_EQ(own->itemPages[0][1]->shopEntryId, 8);
    EXPECT_FALSE(own->itemPages[0][1]->options.has_value());
}

TEST_F(EntityItemMessagesTest, BoxOpensWithItsFlag) {
    GameCanvas::screenWidth = 400;
    // The flag byte 2 forbids using the box and 1 allows it. The wide screen gives room for the
    // bag in a second panel beside it.
    handle(-35, Body().byte(1).byte(2));
    const SidePanelPtr panel = SidePanel::mainPanel();
    EXPECT_FALSE(panel->boxUseAllowed);
    EXPECT_EQ(panel->contentType, SidePanel::CONTENT_BOX);
    ASSERT_TRUE(SidePanel::secondPanel);
    EXPECT_EQ(SidePanel::secondPanel->contentType, SidePanel::CONTENT_BAG);
    handle(-35, Body().byte(1).byte(1));
    EXPECT_TRUE(panel->boxUseAllowed);
}

TEST_F(EntityItemMessagesTest, WornItemOptionsEndWithTheBodyAndCheckTheSlot) {
    own->equipment.assign(2, nullptr);
    own->equipment[1] = std::make_shared<Item>();
    // The body stops where the options would begin. That is a valid end: the item gets an empty
    // list, not a missing one.
    handle(90, Body().byte(1).i32(77).byte(-3));
    EXPECT_EQ(own->equipment[1]->detailNumber, 77);
    EXPECT_EQ(own->equipment[1]->detailByte, -3);
    ASSERT_TRUE(own->equipment[1]->optionList.has_value());
    EXPECT_TRUE(own->equipment[1]->optionList->isEmpty());
    Log::Capture capture;
    // Slot 200 lies outside the two worn slots. Slot 0 on the next line exists but has nothing in
    // it.
    handle(90, Body().byte(200).i32(1).byte(1));
    handle(90, Body().byte(0).i32(1).byte(1));
    EXPECT_TRUE(capture.contains("message 90 dropped"));
}

// ---- map data messages ----

TEST_F(EntityItemMessagesTest, MonsterSpriteStoresTheFrameTablesALargeMonsterWaitsFor) {
    // A known speed makes the single step at the end predictable.
    Monster::monsterTemplates[40]->speed = 5;
    auto boss = std::make_shared<LargeSpriteMonster>(3, 100, 200, 40, 500, 1000);
    GameScreen::monsters.addElement(boss);
    boss->moveOrder(300, -1);
    // Taken after the move order, so that just the effect of the updates is measured.
    const int32_t startX = boss->x;
    boss->update();
    EXPECT_EQ(boss->x, startX) << "no lists yet";
    const ByteArray sheet{1, 0, 3, 4, 10, 6, 0, 1, 1, -1, -4, 0, 2, 0, 0, 2, 0, 0, -1, -1};
    const ByteArray png = MapBackgroundObject::encodePng(Image::createImage(4, 4)).value();
    Body body;
    // Template 40, then the sprite sheet and the picture, each with its length in front. The play
    // kind and the frame table follow behind them.
    body.byte(40).byte(0).i32(int32_t(sheet.size()));
    for (int8_t b : sheet) body.byte(b);
    body.i32(int32_t(png.size()));
    for (int8_t b : png) body.byte(b);
    body.byte(1).byte(17);
    // Each of the 17 rows starts with its own length of 2. Row 1 holds 5 and 6 while the others
    // hold 0 and 1, so reading row 1 back shows that the rows kept their places.
    for (int row = 0; row < 17; ++row) body.byte(2).byte(row == 1 ? 5 : 0).byte(row == 1 ? 6 : 1);
    handle(11, body);
    ASSERT_EQ(Monster::frameTableMap.size(), 1u);
    // The table is filed under the template number written as text.
    EXPECT_EQ(Monster::frameTableMap[0].first, "40");
    EXPECT_EQ(Monster::frameTableMap[0].second[1], (std::vector<int32_t>{5, 6}));
    EXPECT_TRUE(Monster::monsterTemplates[40]->sprite->image);
    boss->update();
    EXPECT_EQ(boss->x, startX + 5) << "walks once its lists are there";

    // Play kind 3 stores no table; a table of 0 rows is stored empty.
    Monster::frameTableMap.clear();
    Body kind3 = Body().byte(41).byte(0).i32(int32_t(sheet.size()));
    for (int8_t b : sheet) kind3.byte(b);
    kind3.i32(int32_t(png.size()));
    for (int8_t b : png) kind3.byte(b);
    // Body methods append to the object itself, so the copy has to be taken before the ending of
    // the first message is written.
    Body empty = kind3;
    handle(11, kind3.byte(3).byte(2));
    EXPECT_TRUE(Monster::frameTableMap.empty());
    handle(11, empty.byte(2).byte(0));
    ASSERT_EQ(Monster::frameTableMap.size(), 1u);
    EXPECT_TRUE(Monster::frameTableMap[0].second.empty());
}

TEST_F(EntityItemMessagesTest, BackgroundImageIsKeptStoredAtHighZoomAndRetinted) {
    const ByteArray png = MapBackgroundObject::encodePng(Image::createImage(8, 8)).value();
    auto object = std::make_shared<MapBackgroundObject>();
    // An object on the map uses image 40. The tinted picture is made for such users, and its key
    // holds the image number and the two ones set here.
    object->imageId = 40;
    object->layer = 1;
    TileMap::backgroundObjects.addElement(object);
    TileMap::tileSetId = 1;
    TileMap::mapId = 3;
    // Sends the same picture each time, so any difference between the two rounds comes from the
    // zoom alone.
    const auto send = [&](int16_t id) {
        Body body;
        body.i16(id).i32(int32_t(png.size()));
        for (int8_t b : png) body.byte(b);
        handle(-32, body);
    };
    send(40);
    EXPECT_TRUE(MapBackgroundObject::backgroundImageCache.count(MapBackgroundObject::plainKey(40)));
    EXPECT_FALSE(MapBackgroundObject::backgroundImageCache.count(MapBackgroundObject::tintedKey(40, 1, 1)))
        << "zoom 1 shows images untinted";
    EXPECT_FALSE(LocalStore::readBytes("2bgimage40").has_value());
    CanvasGraphics::zoom = 2;
    send(40);
    EXPECT_TRUE(MapBackgroundObject::backgroundImageCache.count(MapBackgroundObject::tintedKey(40, 1, 1)));
    // The stored key starts with the zoom, so pictures for different zooms do not overwrite each
    // other.
    EXPECT_EQ(LocalStore::readBytes("2bgimage40"), png);
    // The zoom is static and would otherwise carry over into code that runs after this test.
    CanvasGraphics::zoom = 1;
}

TEST_F(EntityItemMessagesTest, MapItemsAreNotListedTwiceAndMonsterFlagsSetByCommand) {
    // The value -2 is followed by one more short, which other values such as the 7 below do not
    // have. The second message repeats map item id 5 and therefore adds nothing.
    handle(68, Body().i16(5).i16(SWORD).i16(10).i16(20).i32(-2).i16(3));
    handle(68, Body().i16(5).i16(SWORD).i16(10).i16(20).i32(7));
    EXPECT_EQ(GameScreen::mapItems.size(), 1);
    const auto m = monster(3);
    // The position of a command in this row is the index of the flag it sets, so 86 stands for
    // flag 3.
    const int commands[] = {81, 82, 85, 86, 87};
    for (size_t i = 0; i < 5; ++i) {
        handle(commands[i], Body().byte(0).boolean(true));
        EXPECT_TRUE(m->monsterFlags[i]);
    }
    handle(86, Body().byte(0).boolean(false));
    EXPECT_FALSE(m->monsterFlags[3]);
    EXPECT_EQ(MapEffect::mapEffects.size(), 1) << "the puff of a cleared fourth flag";
}

TEST_F(EntityItemMessagesTest, BackgroundObjectsAndTileRules) {
    // Two objects: image 7 with one pair, whose halves 4 and 5 go to separate lists, and image 8
    // with none. An object's id is its position in the message, so the second gets 1.
    handle(-31, Body().i16(2).i16(7).byte(3).i16(10).i16(20).byte(1).byte(4).byte(5).i16(8).byte(1).i16(0).i16(0)
                    .byte(0));
    ASSERT_EQ(TileMap::backgroundObjects.size(), 2);
    const auto first = TileMap::backgroundObjects.elementAt(0);
    EXPECT_EQ(first->imageId, 7);
    EXPECT_EQ(first->listA, std::vector<int32_t>{4});
    EXPECT_EQ(first->listB, std::vector<int32_t>{5});
    EXPECT_EQ(TileMap::backgroundObjects.elementAt(1)->objectId, 1);
    // A message replaces the earlier objects instead of adding to them, so a count of 0 clears the
    // list.
    handle(-31, Body().i16(0));
    EXPECT_EQ(TileMap::backgroundObjects.size(), 0);
    // One tile set with one rule: value 16 applies to the two tiles 3 and 9.
    handle(-82, Body().byte(1).byte(1).i32(16).byte(2).byte(3).byte(9));
    ASSERT_EQ(TileMap::tileTypeValues.size(), 1u);
    EXPECT_EQ(TileMap::tileTypeValues[0], std::vector<int32_t>{16});
    EXPECT_EQ(TileMap::tileTypeTiles[0][0], (std::vector<int32_t>{3, 9}));
}


// Every command of these families, with a valid body cut at every length and with bytes
// beyond the layout: each is handled or dropped with its log line, never worse.
TEST_F(EntityItemMessagesTest, EveryCommandOfTheFamiliesSurvivesEveryCutOfItsBody) {
    // Several commands appear once per sub code because each sub code has a layout of its own. A
    // new sub code needs its own entry here to be covered.
    const std::vector<std::pair<int, Body>> bodies = [] {
        std::vector<std::pair<int, Body>> b;
        b.emplace_back(-4, Body().i32(50).byte(3).byte(1).byte(0).i32(60).i32(61));
        b.emplace_back(54, Body().i32(50).byte(3).byte(0).byte(1));
        b.emplace_back(-112, Body().byte(1).byte(0).i16(12));
        b.emplace_back(-84, Body().byte(0).i32(500));
        b.emplace_back(-14, Body().i32(50).i16(9).i16(SWORD).i16(100).i16(120));
        b.emplace_back(-18, Body().byte(0).i16(9).i16(100).i16(120));
        b.emplace_back(-19, Body().i16(9).i32(50));
        b.emplace_back(-20, Body().i16(9).utf("").i16(5).i16(7));
        b.emplace_back(-21, Body().i16(9));
        b.emplace_back(-22, Body());
        b.emplace_back(56, Body().i32(50).i32(80).i32(20).boolean(true).byte(2));
        b.emplace_back(-95, Body().byte(0).i32(50).i16(5).i32(300));
        b.emplace_back(-95, Body().byte(1).i32(50).byte(50));
        b.emplace_back(-95, Body().byte(2).i32(3).i32(50).i32(20).i32(80));
        b.emplace_back(-95, Body().byte(3).i32(50).i32(3).i32(80).i32(0));
        b.emplace_back(-95, Body().byte(5).i32(50).byte(2).i32(3).i32(20).i32(80));
        b.emplace_back(-95, Body().byte(6).i32(50));
        b.emplace_back(-95, Body().byte(7).i32(50));
        b.emplace_back(83, Body().i32(50).byte(0));
        b.emplace_back(-45, Body().byte(0).i32(50).i16(42).byte(1).byte(0).byte(9).byte(1).i32(50).byte(7));
        b.emplace_back(-45, Body().byte(20).i32(50).i16(24).byte(9).byte(1).i16(500).byte(1).byte(3).byte(4));
        // Neither monster 7 nor character 9 is on the map, so this body also takes the path where
        // a listed target is not found.
        b.emplace_back(-45, Body().byte(21).i32(50).i16(3).i16(1).i16(2).i16(3).i16(4).byte(5).byte(2).byte(0).byte(7)
                                .byte(1).i32(9));
        for (int sub : {1, 3, 4, 5, 6, 7, 8}) b.emplace_back(-45, Body().byte(sub).i32(50).i16(3).i16(2000));
        b.emplace_back(-37, Body().byte(0).i16(30).byte(1).i16(SWORD).i32(1).utf("a").utf("b").byte(1).i32(0).i32(5));
        b.emplace_back(-36, Body().byte(0).byte(2).i16(COUNTED).i32(3).utf("").utf("").byte(0).i16(-1));
        b.emplace_back(-36, Body().byte(2).byte(0).i32(1));
        b.emplace_back(-35, Body().byte(0).byte(1).i16(SWORD).i32(3).utf("").utf("").byte(0));
        b.emplace_back(-35, Body().byte(1).byte(1));
        b.emplace_back(-35, Body().byte(2).byte(0).i32(0));
        // The shop kinds share one long body. They read different parts of it, so for some kinds
        // the full body already has bytes left over.
        for (int kind : {0, 1, 2, 3, 4, 8}) {
            b.emplace_back(-44, Body().byte(kind).byte(1).utf("A\nB").byte(3).byte(1).i16(SWORD).i16(40).i32(100).i32(0)
                                    .byte(1).i32(3).byte(0).byte(1).i32(0).i32(4).byte(0).byte(1).i16(1).i16(2).i16(3)
                                    .i16(4));
        }
        b.emplace_back(-100, Body().byte(0).byte(5).byte(6).byte(1).i16(SWORD).i16(8).i32(1).i32(2).byte(0).i32(4)
                                 .byte(0).byte(1).byte(3).i16(9).byte(0));
        b.emplace_back(11, Body().byte(1).byte(0).i32(2).byte(0).byte(0).i32(2).byte(1).byte(2).byte(1).byte(1).byte(2)
                               .byte(0).byte(1));
        b.emplace_back(-66, Body().i16(3).i32(0).byte(1).i32(0));
        b.emplace_back(-32, Body().i16(40).i32(2).byte(1).byte(2));
        b.emplace_back(-31, Body().i16(1).i16(7).byte(3).i16(10).i16(20).byte(1).byte(4).byte(5));
        b.emplace_back(-93, Body().i16(2).byte(1).byte(2));
        b.emplace_back(-77, Body().i16(2).byte(1).byte(2));
        b.emplace_back(-82, Body().byte(1).byte(1).i32(16).byte(2).byte(3).byte(9));
        b.emplace_back(68, Body().i16(5).i16(SWORD).i16(10).i16(20).i32(-2).i16(3));
        for (int command : {81, 82, 85, 86, 87}) b.emplace_back(command, Body().byte(0).boolean(false));
        b.emplace_back(66, Body().utf("key").byte(1).i32(2).byte(1).byte(2));
        return b;
    }();
    // The bodies refer to this cast: character 50, the monster at index 0 and the pet of owner 50.
    // Without them many handlers would stop at the lookup and leave the later reads untried.
    const auto caster = other(50, 120);
    monster(3, 160)->monsterId = 3;
    caster->petMonster = monster(50, 100);
    own->bag.assign(1, nullptr);
    Log::Capture capture;
    for (const auto& [command, body] : bodies) {
        const ByteArray full = body.bytes();
        // Goes two past the full length: a body of 5 bytes is tried with 0 to 7 bytes, the last
        // two runs padded with -1.
        for (size_t cut = 0; cut <= full.size() + 2; ++cut) {
            // The smaller of the two lengths keeps the end iterator inside the body once the cut
            // has passed it.
            ByteArray part(full.begin(), full.begin() + std::ptrdiff_t(std::min(cut, full.size())));
            for (size_t extra = full.size(); extra < cut; ++extra) part.push_back(-1);
            SCOPED_TRACE(std::to_string(command) + " cut at " + std::to_string(cut));
            // Handled messages can empty the slot or replace the whole bag, so each run gets back
            // one slot with a sword in it. Other state is left to carry over from run to run.
            own->bag.resize(1);
            if (!own->bag[0]) {
                own->bag[0] = std::make_shared<Item>();
                own->bag[0]->itemTemplate = TemplateTableById::get(SWORD);
            }
            MessageHandler::getInstance()->onMessage(received(command, part));
            // Map items are not listed twice, so one left by an earlier run could keep a later run
            // from adding its own.
            GameScreen::mapItems.removeAllElements();
        }
    }
    // The loop above would also pass for a command that nobody handles. This checks that each one
    // has a row with a real handler, looking in the early stage for -100 and in the main stage for
    // the rest.
    for (const auto& [command, body] : bodies) {
        const MessageRow* row = MessageTable::find(command == -100 ? Stage::Pre : Stage::Main, int8_t(command));
        ASSERT_NE(row, nullptr) << command;
        EXPECT_NE(row->handler, &MessageTable::notHandled) << command;
    }
}

}  // namespace
}  // namespace rpg
