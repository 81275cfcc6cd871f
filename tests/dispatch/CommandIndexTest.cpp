/*
 * Holds a hand-written list of command and stage pairs and checks the dispatcher against it twice:
 * first the static rows of MessageTable, then the stages that a handled message reaches. Both
 * checks go through indexSet(), so a command added, removed or moved in the table needs the same
 * edit in INDEX and in the expected totals. The routing tests watch the dispatcher through
 * MessageHandler::stageObserver, while the last test reads the log instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "dispatch/MessageTable.h"
#include "net/Log.h"
#include "support/TestFixture.h"
#include "DispatchTestSupport.h"

namespace rpg {
namespace {

// One expected pair. A command with two stages takes two rows, as 66 does.
struct IndexRow {
    int command;
    Stage stage;
};

// Every command the client handles and the stage that handles it.
const IndexRow INDEX[] = {
    {-128, Stage::Pre},
    {-127, Stage::Pre},
    {-126, Stage::Pre},
    {-125, Stage::Pre},
    {-124, Stage::Pre},
    {-123, Stage::Pre},
    {-122, Stage::Pre},
    {-121, Stage::Pre},
    {-120, Stage::Pre},
    {-119, Stage::Pre},
    {-117, Stage::Pre},
    {-116, Stage::Pre},
    {-115, Stage::Pre},
    {-113, Stage::Pre},
    {-112, Stage::Main},
    {-111, Stage::Pre},
    {-110, Stage::Pre},
    {-109, Stage::Main},
    {-107, Stage::Main},
    {-106, Stage::Pre},
    {-105, Stage::Pre},
    {-103, Stage::Pre},
    {-102, Stage::Pre},
    {-101, Stage::Pre},
    {-100, Stage::Pre},
    {-99, Stage::Main},
    {-98, Stage::Main},
    {-97, Stage::Main},
    {-96, Stage::Main},
    {-95, Stage::Main},
    {-94, Stage::Main},
    {-93, Stage::Main},
    {-92, Stage::Main},
    {-91, Stage::Main},
    {-90, Stage::Main},
    {-89, Stage::Pre},
    {-88, Stage::Main},
    {-87, Stage::Main},
    {-86, Stage::Main},
    {-85, Stage::Main},
    {-84, Stage::Main},
    {-83, Stage::Main},
    {-82, Stage::Main},
    {-81, Stage::Main},
    {-80, Stage::Main},
    {-79, Stage::Main},
    {-77, Stage::Main},
    {-76, Stage::Main},
    {-75, Stage::Post},
    {-74, Stage::Main},
    {-73, Stage::Post},
    {-70, Stage::Main},
    {-69, Stage::Main},
    {-68, Stage::Main},
    {-67, Stage::Main},
    {-66, Stage::Main},
    {-65, Stage::Main},
    {-64, Stage::Main},
    {-63, Stage::Main},
    {-62, Stage::Main},
    {-61, Stage::Main},
    {-60, Stage::Main},
    {-59, Stage::Main},
    // The world notice: the one command the client's own index adds.
    {-58, Stage::Main},
    {-57, Stage::Main},
    {-53, Stage::Main},
    {-52, Stage::Main},
    {-51, Stage::Main},
    {-50, Stage::Main},
    {-47, Stage::Main},
    {-46, Stage::Main},
    {-45, Stage::Main},
    {-44, Stage::Main},
    {-43, Stage::Main},
    {-42, Stage::Main},
    {-41, Stage::Main},
    {-37, Stage::Main},
    {-36, Stage::Main},
    {-35, Stage::Main},
    {-34, Stage::Main},
    {-32, Stage::Main},
    {-31, Stage::Main},
    {-30, Stage::Main},
    {-29, Stage::Main},
    {-28, Stage::Main},
    {-26, Stage::Main},
    {-25, Stage::Main},
    {-24, Stage::Main},
    {-22, Stage::Main},
    {-21, Stage::Main},
    {-20, Stage::Main},
    {-19, Stage::Main},
    {-18, Stage::Main},
    {-17, Stage::Post},
    {-16, Stage::Post},
    {-14, Stage::Main},
    {-13, Stage::Post},
    {-12, Stage::Post},
    {-11, Stage::Post},
    {-10, Stage::Post},
    {-9, Stage::Post},
    {-8, Stage::Post},
    {-7, Stage::Post},
    {-6, Stage::Post},
    {-5, Stage::Post},
    {-4, Stage::Main},
    {-3, Stage::Post},
    {-2, Stage::Post},
    {-1, Stage::Post},
    {0, Stage::Main},
    {1, Stage::Main},
    {2, Stage::Main},
    {6, Stage::Main},
    {7, Stage::Main},
    {11, Stage::Main},
    {18, Stage::Post},
    {19, Stage::Post},
    {20, Stage::Main},
    {24, Stage::Main},
    {27, Stage::Main},
    {29, Stage::Main},
    {31, Stage::Pre},
    {32, Stage::Main},
    {33, Stage::Main},
    {38, Stage::Main},
    {39, Stage::Main},
    {40, Stage::Main},
    {41, Stage::Main},
    {42, Stage::Pre},
    {43, Stage::Main},
    {44, Stage::Post},
    {45, Stage::Post},
    {46, Stage::Main},
    {47, Stage::Main},
    {48, Stage::Pre},
    {50, Stage::Main},
    {51, Stage::Pre},
    {52, Stage::Pre},
    {54, Stage::Main},
    {56, Stage::Main},
    {57, Stage::Main},
    {58, Stage::Main},
    {62, Stage::Main},
    {63, Stage::Main},
    {64, Stage::Main},
    {65, Stage::Main},
    {66, Stage::Main},
    {66, Stage::Post},
    {68, Stage::Main},
    {69, Stage::Main},
    {74, Stage::Post},
    {81, Stage::Main},
    {82, Stage::Main},
    {83, Stage::Main},
    {84, Stage::Main},
    {85, Stage::Main},
    {86, Stage::Main},
    {87, Stage::Main},
    {88, Stage::Main},
    {90, Stage::Main},
    {92, Stage::Main},
    {93, Stage::Pre},
    {94, Stage::Main},
    {95, Stage::Post},
    {96, Stage::Post},
    {97, Stage::Post},
    {100, Stage::Pre},
    {101, Stage::Pre},
    {102, Stage::Pre},
    {103, Stage::Main},
    {109, Stage::Main},
    {110, Stage::Main},
    {112, Stage::Main},
    {113, Stage::Pre},
    {114, Stage::Pre},
    {121, Stage::Pre},
    {122, Stage::Pre},
    {123, Stage::Pre},
    {124, Stage::Pre},
    {125, Stage::Pre},
    {127, Stage::Pre},
};

// Puts the stage first and the command second, both as int, so that INDEX can be compared with the
// table as a set. The order of the rows does not matter, and 66 gives two entries, one per stage.
// A row entered twice would collapse into one.
std::set<std::pair<int, int>> indexSet() {
    std::set<std::pair<int, int>> out;
    for (const IndexRow& row : INDEX) out.insert({int(row.stage), row.command});
    return out;
}

TEST(CommandIndexTest, TheTableHoldsExactlyTheIndex) {
    // The streamed front() is evaluated only when the check fails, so it is not called on an empty
    // list.
    EXPECT_TRUE(MessageTable::problems().empty()) << MessageTable::problems().front();
    std::set<std::pair<int, int>> table;
    // Indexed by the numeric value of Stage, so the three stages must have the values 0, 1 and 2;
    // a fourth stage would need a longer array.
    int perStage[3] = {0, 0, 0};
    for (const MessageRow& row : MessageTable::rows()) {
        table.insert({int(row.stage), row.command});
        // Counts rows rather than set entries. A command listed twice for the same stage
        // disappears in the set, but raises the total here and fails the checks below.
        ++perStage[int(row.stage)];
        EXPECT_NE(row.name, nullptr);
        // INDEX has Main commands from -112 to 112, so the table's main range must cover at least
        // these.
        if (row.stage == Stage::Main) {
            EXPECT_GE(row.command, MessageTable::MAIN_FIRST);
            EXPECT_LE(row.command, MessageTable::MAIN_LAST);
        }
    }
    EXPECT_EQ(table, indexSet());
    // 40 + 116 + 25 makes 181 rows. Adding a command or moving it to another stage changes these
    // totals as well as INDEX.
    EXPECT_EQ(perStage[int(Stage::Pre)], 40);
    EXPECT_EQ(perStage[int(Stage::Main)], 116);
    EXPECT_EQ(perStage[int(Stage::Post)], 25);
    // Dropping the stage merges the two entries of 66, so 181 pairs become 180 commands.
    std::set<int> distinct;
    for (const auto& entry : table) distinct.insert(entry.second);
    EXPECT_EQ(distinct.size(), 180u);
    // Only 66 has two stages, and they are the main switch and the post stage.
    EXPECT_NE(MessageTable::find(Stage::Main, 66), nullptr);
    EXPECT_NE(MessageTable::find(Stage::Post, 66), nullptr);
    EXPECT_EQ(MessageTable::find(Stage::Pre, 66), nullptr);
}

class StageRoutingTest : public test::DispatchTest {};

// Every one of the 256 commands, with an empty body, reaches exactly the stages of the
// index, in stage order; no failure of one stops the dispatcher for the next message.
TEST_F(StageRoutingTest, EveryCommandReachesItsStages) {
    std::vector<std::pair<Stage, int8_t>> reached;
    // The observer appends to the local vector by reference, so reached keeps the order in which
    // the stages were reported.
    MessageHandler::stageObserver = [&](Stage stage, int8_t command) { reached.push_back({stage, command}); };
    const auto expected = indexSet();
    // The counter is an int because an int8_t could not go past 127 and the loop would not end.
    // The cast to int8_t is made where the pair is stored.
    for (int command = -128; command <= 127; ++command) {
        // Without this, the stages of earlier commands would still be in the vector and the
        // comparison would fail.
        reached.clear();
        handle(test::received(command, ByteArray{}));
        std::vector<std::pair<Stage, int8_t>> want;
        // The stages are tried in dispatch order and the vectors compared in order, so for 66 want
        // is Main, then Post. For a command with no row, such as -118, want stays empty and no
        // stage may be reported.
        for (Stage stage : {Stage::Pre, Stage::Main, Stage::Post}) {
            if (expected.count({int(stage), command})) want.push_back({stage, int8_t(command)});
        }
        // A main-stage handler that fails on the empty body stops the post stage; only 66
        // has both, and its main handler reads nothing yet.
        EXPECT_EQ(reached, want) << "command " << command;
    }
}

TEST_F(StageRoutingTest, SixtySixRunsMainThenPostOnOneBody) {
    std::vector<Stage> stages;
    MessageHandler::stageObserver = [&](Stage stage, int8_t command) {
        if (command == 66) stages.push_back(stage);
    };
    // A single message goes in and both stages are reported for it, main first.
    handle(test::received(66, test::Body().utf("key")));
    EXPECT_EQ(stages, (std::vector<Stage>{Stage::Main, Stage::Post}));
}

TEST_F(StageRoutingTest, EveryCommandButTheDataPackIsLoggedOnce) {
    Log::Capture capture;
    // The debug prefix alternates between two forms line by line; either counts.
    auto lines = [&](const std::string& text) {
        size_t n = 0;
        for (const LogLine& line : capture.lines()) {
            const std::string& t = line.text;
            // Compares the end of a line, since what stands before the bracket varies. For "]
            // message -15" the second form is "]. message -15", so text must start with the
            // bracket. No line can end in both forms, so n rises by at most one per line.
            for (const std::string& form : {text, "]." + text.substr(1)}) {
                if (t.size() >= form.size() && t.compare(t.size() - form.size(), form.size(), form) == 0) ++n;
            }
        }
        return n;
    };
    handle(test::received(-111, ByteArray{}));
    // -15 has no row in INDEX, so its log line does not depend on a stage handling it.
    handle(test::received(-15, ByteArray{}));
    // -74 is the exception in the test's name: it has a Main row, yet no line is expected for it.
    handle(test::received(-74, test::Body().byte(9)));
    EXPECT_EQ(lines("] message -111"), 1u);
    EXPECT_EQ(lines("] message -15"), 1u);
    EXPECT_EQ(lines("] message -74"), 0u);
}

}  // namespace
}  // namespace rpg
