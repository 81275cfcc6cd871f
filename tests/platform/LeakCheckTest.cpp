#include <gtest/gtest.h>

#include "support/Process.h"

namespace rpg {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif

// LeakSanitizer's silence about the client only means something if it speaks up about a
// program that does leak.
TEST(LeakCheckTest, AProgramThatLeaksIsReported) {
    if (!kAddressSanitizer) GTEST_SKIP() << "not an AddressSanitizer build";
    auto result = test::runProcess({RPG_LSAN_PROBE});
    EXPECT_NE(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("LeakSanitizer"), std::string::npos) << result.output;
}

}  // namespace
}  // namespace rpg
