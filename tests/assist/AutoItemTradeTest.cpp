/*
 * Checks timed item use, buying, selling and the wear lists of the item trade helper. An order
 * starts with perform, which for a count or an interval opens the chat input box; the typed answer
 * comes back through onChatInput, and the box's title tells which question it belongs to. A buy
 * then sends its request at once, while selling and wearing run as routines that wait between
 * steps, so those tests move the clock and run what is due. Timed items are handled by Update,
 * once per tick.
 */
#include <gtest/gtest.h>

#include "app/Routine.h"
#include "assist/AutoItemTrade.h"
#include "assist/ItemAutomationSupport.h"
#include "assist/WorkerLoopTexts.h"
#include "panel/SidePanel.h"
#include "screens/ChatInputBox.h"
#include "ui/TextField.h"

namespace rpg {
namespace {

using T = WorkerLoopTexts;
using Trade = AutoItemTrade;

// Works on the item automation fixture, with helpers for passing time, answering the dialog and
// making items whose description matters.
class AutoItemTradeTest : public test::ItemAutomationTest {
protected:
    // Runs the due routines once per call, so a run with several waits needs several calls.
    void pass(int64_t ms) {
        clock().advance(ms);
        RoutineRunner::runDue();
    }

    // The player types `text` into the dialog the order opened and confirms it.
    static void answer(const std::string& text) {
        const std::shared_ptr<ChatInputBox> box = ChatInputBox::getInstance();
        box->textField->setText(text);
        // The title is read from the box as it stands, so the order must have opened its dialog
        // before this is called.
        Trade::getInstance()->onChatInput(text, box->title);
    }

    static ItemPtr described(int16_t templateId, const std::string& description) {
        ItemPtr i = item(templateId);
        // The wear lists store this text and compare by it, so items in one test need different
        // descriptions to be told apart.
        i->itemTemplate->description = description;
        return i;
    }
};

TEST_F(AutoItemTradeTest, TwoTimedEntriesOfFiveSecondsAreNeverUsedInOneTick) {
    // The entry carries template id 500, by which it is later looked up and removed.
    Trade::getInstance()->perform(Trade::ACTION_ASK_INTERVAL, std::make_shared<Trade::Item>(500, "Tea", 1));
    EXPECT_EQ(ChatInputBox::getInstance()->title, T::INTERVAL_TITLE);
    // The side panel is hidden once the question is up.
    EXPECT_FALSE(SidePanel::mainPanel()->isShown);
    answer("5");
    EXPECT_EQ(lastMessage(), std::string(T::TIMED_USE_SET) + "Tea" + T::TIMED_USE_EVERY + "5" + T::TIMED_USE_SECONDS);
    EXPECT_FALSE(ChatInputBox::getInstance()->isOpen);
    Trade::getInstance()->perform(Trade::ACTION_ASK_INTERVAL, std::make_shared<Trade::Item>(501, "Soup", 2));
    answer("5");
    ASSERT_EQ(Trade::timedItems.size(), 2u);
    EXPECT_TRUE(Trade::hasTimedItem(501));

    std::vector<int64_t> usesOf1, usesOf2;
    const int64_t start = clock().currentTimeMillis();
    // 400 ticks of 50 ms make 20 s. The fourth use of each entry falls shortly after 15 s and a
    // fifth would come after 20 s, so four uses are expected of each.
    for (int32_t tick = 0; tick < 400; ++tick) {
        // Cleared per tick, so the count below is the number of uses in this one Update.
        requests.sent.clear();
        Trade::Update();
        ASSERT_LE(count(-43), 1u) << "tick " << tick;
        if (count(-43) == 1) {
            const ByteArray body = sentWith(-43)[0].body;
            (body == ByteArray{0, 1, 1} ? usesOf1 : usesOf2).push_back(clock().currentTimeMillis() - start);
        }
        clock().advance(50);
    }
    // 20 s: each used at once and then every 5 s and a tick.
    EXPECT_EQ(usesOf1, (std::vector<int64_t>{0, 5050, 10100, 15150}));
    // Both are due at the first tick, but one Update uses a single item, so the second entry waits
    // until 50 ms. Exactly 5000 ms after a use is not yet enough, so the next comes one tick
    // later: 50 + 5050 = 5100.
    EXPECT_EQ(usesOf2, (std::vector<int64_t>{50, 5100, 10150, 15200}));

    // Removal goes by the template id alone, passed as a boxed number, and leaves the other entry
    // in place.
    Trade::getInstance()->perform(Trade::ACTION_REMOVE_TIMED, std::make_shared<BoxedInt>(500));
    EXPECT_FALSE(Trade::hasTimedItem(500));
    EXPECT_TRUE(Trade::hasTimedItem(501));
}

TEST_F(AutoItemTradeTest, ABuyOfTwoHundredFiftySendsOneOrderWithAFourByteCount) {
    const auto order = std::make_shared<Trade::Item>(77, 3, 1, 0);
    Trade::getInstance()->perform(Trade::ACTION_ASK_COUNT, order);
    EXPECT_EQ(ChatInputBox::getInstance()->title, T::BUY_COUNT_TITLE);
    answer("250");
    ASSERT_EQ(requests.sent.size(), 1u);
    // Bytes are signed here, so the low byte of 250 reads 250 - 256 = -6.
    EXPECT_EQ(requests.sent[0], (test::WireRequest{6, ByteArray{0, 0, 77, 0, 0, 0, -6}}))
        << "price kind 1 flipped to 0, the template in 2 bytes, 250 in 4";
    // The count is put back to 0 once the order is sent.
    EXPECT_EQ(order->count, 0);
    EXPECT_FALSE(ChatInputBox::getInstance()->isOpen);

    // Buy flag 0 goes out as price kind 1.
    Trade::getInstance()->perform(Trade::ACTION_ASK_COUNT, std::make_shared<Trade::Item>(300, 0, 0, 0));
    answer("70000");
    // Template 300 is 1 x 256 + 44, and 70000 is 1 x 65536 + 17 x 256 + 112. A count this large
    // would not fit in two bytes.
    EXPECT_EQ(requests.sent[1].body, (ByteArray{1, 1, 44, 0, 1, 17, 112}));
}

TEST_F(AutoItemTradeTest, ACountBelowOneOrNoNumberSendsNothing) {
    // Buying (flag 0) and selling (flag 1) share the rules: a number below 1 and a text that isn't
    // wholly a number get different messages.
    struct Case {
        int32_t sellFlag;
        const char* text;
        const char* message;
    } cases[] = {{0, "0", T::TRADE_BAD_COUNT}, {0, "-2", T::TRADE_BAD_COUNT}, {0, "x", T::TRADE_BAD_NUMBER},
                 {1, "0", T::TRADE_BAD_COUNT}, {1, "-1", T::TRADE_BAD_COUNT}, {1, "3x", T::TRADE_BAD_NUMBER}};
    // Gives the sell orders a matching item in slot 0, so it is the typed text that stops them.
    me->bag = {item(40)};
    for (const Case& c : cases) {
        Trade::getInstance()->perform(Trade::ACTION_ASK_COUNT, std::make_shared<Trade::Item>(40, 0, 1, c.sellFlag));
        answer(c.text);
        EXPECT_EQ(lastMessage(), c.message) << c.text;
        // A sale would start after a wait of 100 ms, so time has to pass before the absence of
        // requests means anything.
        pass(5000);
        EXPECT_TRUE(requests.sent.empty()) << c.text;
        EXPECT_EQ(RoutineRunner::runningCount(), 0u);
    }
}

TEST_F(AutoItemTradeTest, TheSellRunEndsOnAChangedSlotOrPastTheGoldLimit) {
    struct Case {
        const char* name;
        bool emptySlot;
        bool rich;
        const char* message;
    } cases[] = {{"emptied after the first sale", true, false, T::SELL_SLOT_CHANGED},
                 {"gold past the limit after the first sale", false, true, T::SELL_FINISHED}};
    for (const Case& c : cases) {
        requests.sent.clear();
        me->gold = 1000;
        me->bag = {item(1), item(2), item(40, 0, 3)};
        // Template 40 in bag slot 2, with the sell flag set. The run compares the slot with the
        // order as it goes, which is why emptying it ends the run.
        const auto order = std::make_shared<Trade::Item>(40, 2, 1, 1);
        Trade::getInstance()->perform(Trade::ACTION_ASK_COUNT, order);
        EXPECT_EQ(ChatInputBox::getInstance()->title, T::SELL_COUNT_TITLE);
        answer("3");
        EXPECT_TRUE(requests.sent.empty()) << "the run waits 100 ms first";
        pass(100);
        ASSERT_EQ(count(7), 1u) << c.name;
        // A sale takes two requests 100 ms apart. The first carries 2 + 3 = 5, the second the bare
        // slot 2.
        EXPECT_EQ(sentWith(7)[0].body, (ByteArray{0, 1, 0, 5})) << "asks with the slot + 3";
        pass(100);
        ASSERT_EQ(count(7), 2u);
        EXPECT_EQ(sentWith(7)[1].body, (ByteArray{1, 1, 0, 2})) << "confirms with the slot";
        if (c.emptySlot) me->bag[2] = nullptr;
        // One above the limit, set after the first sale, so the run has to look at the gold again
        // before the second.
        if (c.rich) me->gold = Trade::SELL_GOLD_LIMIT + 1;
        pass(1000);
        EXPECT_EQ(lastMessage(), c.message) << c.name;
        // Of 3 ordered, one was sold. A run that ends early leaves the rest in the order.
        EXPECT_EQ(order->count, 2);
        pass(5000);
        EXPECT_EQ(count(7), 2u) << "one sale only: " << c.name;
        EXPECT_EQ(RoutineRunner::runningCount(), 0u);
    }
    // A whole run of two sales ends with the finished message and count 0.
    requests.sent.clear();
    me->gold = 0;
    me->bag = {item(40, 0, 3)};
    const auto order = std::make_shared<Trade::Item>(40, 0, 1, 1);
    Trade::getInstance()->perform(Trade::ACTION_ASK_COUNT, order);
    answer("2");
    // Thirty passes rather than one of 3000 ms, since a single pass would take the run one step
    // further and no more.
    for (int i = 0; i < 30; ++i) pass(100);
    // Two sales of two requests each.
    EXPECT_EQ(count(7), 4u);
    EXPECT_EQ(order->count, 0);
    EXPECT_EQ(lastMessage(), T::SELL_FINISHED);
}

TEST_F(AutoItemTradeTest, TheWearListsTakeDescriptionsAndTheRunPutsThemOnLastSlotFirst) {
    const ItemPtr tunic = described(60, "A tunic");
    const ItemPtr boots = described(61, "Boots");
    me->bag = {tunic, described(62, "A hat"), boots};
    const std::shared_ptr<Trade> trade = Trade::getInstance();
    trade->perform(Trade::ACTION_WEAR_A_ADD, tunic);
    trade->perform(Trade::ACTION_WEAR_A_ADD, boots);
    trade->perform(Trade::ACTION_WEAR_B_ADD, boots);
    trade->perform(Trade::ACTION_WEAR_B_REMOVE, boots);
    // The tunic was never on list B, and removing it there changes nothing.
    trade->perform(Trade::ACTION_WEAR_B_REMOVE, tunic);
    EXPECT_EQ(Trade::wearListA, (std::vector<std::string>{"A tunic", "Boots"}));
    EXPECT_TRUE(Trade::wearListB.empty());
    EXPECT_TRUE(Trade::onWearList(0, *tunic));
    EXPECT_FALSE(Trade::onWearList(1, *tunic));

    Trade::startWearRun(0);
    ASSERT_EQ(count(-40), 1u);
    // The run starts at the highest slot, so the boots in slot 2 go before the tunic in slot 0.
    // The hat in slot 1 is on no list and is passed over without a request or a wait of its own.
    EXPECT_EQ(sentWith(-40)[0].body, (ByteArray{4, 2}));
    EXPECT_TRUE(Trade::wearRunBusy);
    // A second start while the run goes is refused at once, before the run's next step.
    Trade::startWearRun(0);
    // The busy flag is one for both lists, so a run of list A also stands in the way of list B.
    Trade::startWearRun(1);
    EXPECT_EQ(lastMessage(), T::WEAR_RUN_BUSY);
    EXPECT_EQ(RoutineRunner::runningCount(), 1u);
    pass(100);
    ASSERT_EQ(count(-40), 2u);
    EXPECT_EQ(sentWith(-40)[1].body, (ByteArray{4, 0}));
    // The flag is cleared one step after the last request, not together with it.
    pass(100);
    EXPECT_FALSE(Trade::wearRunBusy);
    EXPECT_EQ(RoutineRunner::runningCount(), 0u);
    // Free again: a new run starts.
    Trade::startWearRun(0);
    // The bag hasn't changed, as nothing here really puts the items on, so the new run begins with
    // the boots again.
    EXPECT_EQ(count(-40), 3u);
    trade->perform(Trade::ACTION_WEAR_A_REMOVE, tunic);
    EXPECT_EQ(Trade::wearListA, (std::vector<std::string>{"Boots"}));
}

TEST_F(AutoItemTradeTest, AnEmptyAnswerClosesTheDialogAndAnotherTitleIsLeftAlone) {
    Trade::getInstance()->perform(Trade::ACTION_ASK_INTERVAL, std::make_shared<Trade::Item>(500, "Tea", 1));
    answer("");
    EXPECT_FALSE(ChatInputBox::getInstance()->isOpen);
    EXPECT_TRUE(Trade::timedItems.empty());
    const std::shared_ptr<ChatInputBox> box = ChatInputBox::getInstance();
    // The helper is the listener of this box too, so the title is all that tells it the answer
    // isn't its own.
    box->open(Trade::getInstance(), "Something else");
    answer("5");
    EXPECT_TRUE(box->isOpen) << "not its dialog: the box stays as it is";
    EXPECT_TRUE(Trade::timedItems.empty());
}

}  // namespace
}  // namespace rpg
