/*
 * Checks the automatic recovery helper: when it drinks a potion, how its settings are typed,
 * stored and loaded, and the home stock and notice board chores it does on the side. Everything
 * runs through Update, which paces its jobs differently: the potion check and the board request go
 * by the clock, the home stock and the board answers by the tick count. Tests therefore set both
 * by hand. The settings are static fields, and LocalStore keeps them across a reset.
 */
#include <gtest/gtest.h>

#include "store/LocalStore.h"
#include "assist/AutoRecovery.h"
#include "assist/ItemAutomationSupport.h"
#include "assist/ItemAutomationTexts.h"
#include "core/StaticReset.h"
#include "model/HarvestNpc.h"
#include "panel/NoticeEntry.h"
#include "screens/ChatInputBox.h"
#include "ui/TextField.h"

namespace rpg {
namespace {

using T = ItemAutomationTexts;

// Starts with the clock far enough on for the timed jobs to be due at the first Update, and with a
// named character, since the board tells its own notices by the sender's name.
class AutoRecoveryTest : public test::ItemAutomationTest {
protected:
    void SetUp() override {
        ItemAutomationTest::SetUp();
        clock().advance(1000000);
        GameScreen::potionCount = 5;
        me->name = "Bo";
    }
    // Answers the open dialog as the chat box would.
    void answer(const std::string& text) {
        ChatInputBox::getInstance()->textField->setText(text);
        AutoRecovery::getInstance()->onChatInput(text, ChatInputBox::getInstance()->title);
    }
    // The recovery check drank the bag's potion.
    bool triedPotion() {
        me->bag = {item(20, AutoRecovery::POTION_TYPE, 3)};
        requests.sent.clear();
        AutoRecovery::lastCheck = 0;
        GameScreen::instance->lastPotionTime = 0;
        AutoRecovery::Update();
        return count(-43) == 1;
    }
    static NoticeEntryPtr notice(int32_t id, const std::string& owner, int32_t filled, int32_t wanted) {
        auto n = std::make_shared<NoticeEntry>();
        n->noticeId = id;
        n->senderName = owner;
        n->currentCount = filled;
        n->requiredCount = wanted;
        return n;
    }
};

TEST_F(AutoRecoveryTest, TypedPercentsAreClampedIntoOneToNinetyNine) {
    struct Case {
        const char* typed;
        int32_t expected;
    } cases[] = {{"100", 99}, {"0", 1}, {"1", 1}, {"-5", 1}, {" 42 ", 42}};
    for (const Case& c : cases) {
        // Starts from 0, which no typed number can produce, so the result must come from the
        // answer.
        AutoRecovery::hpPercent = 0;
        AutoRecovery::getInstance()->perform(5, nullptr);
        // The title has to be checked before the answer, because answering resets the box and
        // empties it.
        ASSERT_EQ(ChatInputBox::getInstance()->title, AutoRecovery::hpPercentDialog.title);
        answer(c.typed);
        EXPECT_EQ(AutoRecovery::hpPercent, c.expected) << c.typed;
        EXPECT_FALSE(ChatInputBox::getInstance()->isOpen) << "the box is reset after an answer";
        EXPECT_EQ(ChatInputBox::getInstance()->title, "");
    }
    AutoRecovery::getInstance()->perform(7, nullptr);
    // A text that isn't a number is refused with a message, unlike 0 or 100, which are moved into
    // the range.
    answer("lots");
    EXPECT_EQ(lastMessage(), T::MP_PERCENT_ERROR);
    EXPECT_EQ(AutoRecovery::mpPercent, 0) << "a malformed number keeps the old value";
}

TEST_F(AutoRecoveryTest, TheRecoveryRules) {
    // The percent comes first: at 0 the rule is off, so 10 HP below a limit of 5000 still drinks
    // nothing. With a percent set, either limit is enough, which is why 4000 of 10000 drinks at 40
    // %.
    struct Case {
        int32_t percent, below;
        int64_t hp, maxHp;
        bool drinks;
    } cases[] = {
        {30, 0, 31, 100, false},        // 31 % is above 30 %
        {30, 5000, 31, 100, true},      // but 31 points are below 5000
        {30, 5000, 4000, 10000, true},  // 40 % but below 5000 points
        {30, 0, 30, 100, true},         // at the percent
        {0, 5000, 10, 100, false},      // the points only act through the percent rule
        {30, 0, 0, 100, false},         // no HP: nothing
    };
    for (const Case& c : cases) {
        AutoRecovery::hpPercent = c.percent;
        AutoRecovery::hpBelow = c.below;
        me->hp = c.hp;
        me->maxHp = c.maxHp;
        EXPECT_EQ(triedPotion(), c.drinks) << c.percent << "% " << c.below << " at " << c.hp << "/" << c.maxHp;
    }
}

TEST_F(AutoRecoveryTest, TheIntervalPacesTheCheck) {
    AutoRecovery::hpPercent = 50;
    me->hp = 10;
    AutoRecovery::Update();
    const int64_t first = AutoRecovery::lastCheck;
    // With an interval of 0 the check still needs some time to pass to show here, since lastCheck
    // takes the clock's time.
    clock().advance(16);
    AutoRecovery::Update();
    EXPECT_GT(AutoRecovery::lastCheck, first) << "interval 0: every tick";
    AutoRecovery::checkIntervalSeconds = 2;
    const int64_t second = AutoRecovery::lastCheck;
    clock().advance(2000);
    AutoRecovery::Update();
    EXPECT_EQ(AutoRecovery::lastCheck, second) << "2000 ms is not more than 2 s";
    // The comparison is strict, so 2001 ms after the last check is the first moment that counts.
    clock().advance(1);
    AutoRecovery::Update();
    EXPECT_GT(AutoRecovery::lastCheck, second);
}

TEST_F(AutoRecoveryTest, TheMenuReloadsOnlyWithTheSaveSwitch) {
    // With the switch at 0 the stored 40 is ignored and the value in memory stays.
    LocalStore::writeInt(T::KEY_SAVE, 0);
    LocalStore::writeInt(T::KEY_HP_PERCENT, 40);
    AutoRecovery::hpPercent = 20;
    AutoRecovery::showMenu();
    EXPECT_EQ(AutoRecovery::hpPercent, 20);
    LocalStore::writeInt(T::KEY_SAVE, 1);
    AutoRecovery::showMenu();
    EXPECT_EQ(AutoRecovery::hpPercent, 40);
}

TEST_F(AutoRecoveryTest, StoredFormsReadBackAfterAReset) {
    AutoRecovery::boardAnswerOn = true;
    AutoRecovery::hpPercent = 35;
    AutoRecovery::mpBelow = 1200;
    // This action turns saving on and writes the settings, so they must be set before it.
    AutoRecovery::getInstance()->perform(8, nullptr);
    ASSERT_TRUE(AutoRecovery::saveSettings);
    EXPECT_EQ(LocalStore::readString(T::KEY_MP_BELOW).value_or(""), "1200") << "thresholds as decimal text";
    // Clears the static fields but not the store, so what is read afterwards can come from nowhere
    // else.
    resetAll();
    AutoRecovery::loadSettings();
    EXPECT_TRUE(AutoRecovery::saveSettings);
    EXPECT_TRUE(AutoRecovery::boardAnswerOn);
    EXPECT_FALSE(AutoRecovery::boardRequestOn);
    EXPECT_EQ(AutoRecovery::hpPercent, 35);
    EXPECT_EQ(AutoRecovery::mpBelow, 1200);
    EXPECT_EQ(AutoRecovery::checkIntervalSeconds, 0) << "not stored";
}

TEST_F(AutoRecoveryTest, BadStoredValuesReadSafely) {
    LocalStore::writeInt(T::KEY_SAVE, 1);
    LocalStore::writeString(T::KEY_HP_BELOW, "many");
    LocalStore::writeInt(T::KEY_HP_PERCENT, 120);
    LocalStore::writeInt(T::KEY_MP_PERCENT, 0);
    // A value other than 0, to show that the unreadable text overwrites it and doesn't leave the
    // old one.
    AutoRecovery::hpBelow = 9;
    AutoRecovery::loadSettings();
    EXPECT_EQ(AutoRecovery::hpBelow, 0) << "not a number reads 0";
    EXPECT_EQ(AutoRecovery::hpPercent, 99) << "clamped as a typed one";
    // Differs from typing, where 0 becomes 1. A stored 0 must stay, or loading would switch on a
    // rule that was off.
    EXPECT_EQ(AutoRecovery::mpPercent, 0) << "0 stays the rule off";
}

TEST_F(AutoRecoveryTest, HomeStockMovesOneBagPotionEveryHundredTicks) {
    TileMap::mapId = 22;
    AutoRecovery::homeStockOn = true;
    // 19 is one short of the 20 at which the stock counts as full, so a potion is still moved.
    me->box = {item(20, AutoRecovery::POTION_TYPE, 19)};
    // The empty slot 1 lies before the potion, so the search has to get past a null entry.
    me->bag = {item(5, 0, 1), nullptr, item(20, AutoRecovery::POTION_TYPE, 3)};
    // 150 is no multiple of 100, so this Update does nothing for the stock. 200 and 300 are.
    GameCanvas::tickCount = 150;
    AutoRecovery::Update();
    EXPECT_EQ(count(-40), 0u);
    GameCanvas::tickCount = 200;
    AutoRecovery::Update();
    ASSERT_EQ(count(-40), 1u);
    EXPECT_EQ(sentWith(-40)[0].body, (ByteArray{1, 2})) << "into the box, from the potion's slot";
    me->box[0]->quantity = 20;
    GameCanvas::tickCount = 300;
    AutoRecovery::Update();
    EXPECT_EQ(count(-40), 1u) << "the box holds 20";
    TileMap::mapId = 24;
    // The box is short again and the tick is still 300, which leaves the map as the one reason not
    // to move.
    me->box[0]->quantity = 1;
    AutoRecovery::Update();
    EXPECT_EQ(count(-40), 1u) << "only on the home maps";
}

TEST_F(AutoRecoveryTest, BoardRequestAndAnswers) {
    AutoRecovery::boardRequestOn = true;
    AutoRecovery::boardAnswerOn = true;
    NoticeEntry::notices.addElement(notice(1, "Bo", 0, 3));      // own
    NoticeEntry::notices.addElement(notice(2, "Ann", 3, 3));     // full
    NoticeEntry::notices.addElement(notice(3, "Cid", 0, 0));     // not a request
    NoticeEntry::notices.addElement(notice(260, "Dee", 1, 3));   // open
    NoticeEntry::notices.addElement(notice(5, "Eve", 1, 3));     // a later open one
    // 40 is a multiple of 20, so the answers are due in this Update, as is the first board
    // request.
    GameCanvas::tickCount = 40;
    AutoRecovery::Update();
    ASSERT_EQ(count(-51), 1u);
    EXPECT_EQ(sentWith(-51)[0].body, (ByteArray{1}));
    ASSERT_EQ(count(-54), 1u) << "one entry per pass";
    // Id 260 in four bytes, 1 x 256 + 4. The first three notices are skipped as own, full and
    // without a wanted count, and the one after it has to wait for a later pass.
    EXPECT_EQ(sentWith(-54)[0].body, (ByteArray{0, 0, 1, 4}));
    clock().advance(300999);
    GameCanvas::tickCount = 41;
    AutoRecovery::Update();
    EXPECT_EQ(count(-51), 1u) << "more than 300999 ms are needed";
    EXPECT_EQ(count(-54), 1u) << "only every 20th tick";
    clock().advance(1);
    // The tick is still 41, so the request follows the clock alone and doesn't wait for a 20th
    // tick as the answers do.
    AutoRecovery::Update();
    EXPECT_EQ(count(-51), 2u);
}

}  // namespace
}  // namespace rpg
