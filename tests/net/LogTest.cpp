/*
 * Checks that the ordinary log calls stay silent and uncounted until test mode is on, while
 * reportError writes regardless, under a per-second limit that follows the fixture's clock.
 */
#include <gtest/gtest.h>

#include "store/SystemUtil.h"
#include "net/Log.h"
#include "support/TestFixture.h"

namespace rpg {
namespace {

class LogTest : public test::RpgTest {};

TEST_F(LogTest, NothingIsWrittenOrCountedWhileTestModeIsOff) {
    Log::Capture log;
    Log::info("a");
    Log::plain("b");
    Log::warning("c");
    Log::error("d");
    EXPECT_EQ(Log::logCount, 0);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(LogTest, InfoAlternatesItsTwoPrefixesAndCountsOnlyItself) {
    SystemUtil::testMode = true;
    Log::Capture log;
    Log::info("one");
    Log::plain("bare");
    Log::info("two");
    Log::warning("careful");
    Log::info("three");
    Log::error("bad");
    Log::discard("never");
    EXPECT_EQ(Log::logCount, 3);
    const auto lines = log.lines();
    // Seven calls leave six lines, because discard writes none.
    ASSERT_EQ(lines.size(), 6u);
    // The logged words are three characters long, so dropping three leaves the prefix. The third
    // info must return to the first prefix although other levels were logged in between.
    const std::string first = lines[0].text.substr(0, lines[0].text.size() - 3);
    const std::string second = lines[2].text.substr(0, lines[2].text.size() - 3);
    EXPECT_NE(first, second);
    EXPECT_EQ(lines[0].text, first + "one");
    EXPECT_EQ(lines[1].text, "bare");
    EXPECT_EQ(lines[2].text, second + "two");
    EXPECT_EQ(lines[4].text, first + "three");
    EXPECT_EQ(lines[3].level, LogLevel::Warning);
    EXPECT_EQ(lines[5].level, LogLevel::Error);
    EXPECT_FALSE(log.contains("never"));
}

TEST_F(LogTest, TheErrorLogIsAlwaysOnAndLimitedPerSecond) {
    Log::Capture log;
    for (int i = 0; i < 20; ++i) Log::reportError("fault " + std::to_string(i));
    // Five of the twenty go through; the other fifteen are reported as a number once a second has
    // passed and another error arrives.
    EXPECT_EQ(log.count("fault "), 5u);
    clock().advance(1000);
    Log::reportError("fault later");
    EXPECT_TRUE(log.contains("15 more errors were not logged"));
    EXPECT_TRUE(log.contains("fault later"));
}

}  // namespace
}  // namespace rpg
