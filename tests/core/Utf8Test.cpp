#include <gtest/gtest.h>

#include "core/Utf8.h"

namespace rpg {
namespace {

TEST(Utf8Test, DecodingCountsCodePointsAndReplacesEachBadByte) {
    const struct {
        std::string bytes;
        std::u32string points;
    } cases[] = {
        {"abc", U"abc"},
        {"\xC3\xA9t\xC3\xA9", U"\u00E9t\u00E9"},        // two-byte letters
        {"\xE2\x82\xAC", U"\u20AC"},                    // three bytes
        {"\xF0\x9F\x98\x80", U"\U0001F600"},            // four bytes
        {"\xC3", U"\uFFFD"},                            // cut short at the end
        {"\xC3x", U"\uFFFDx"},                          // a bad continuation swallows nothing
        {"\xFF\xFE", U"\uFFFD\uFFFD"},                  // one replacement per byte
        {"\x80z", U"\uFFFDz"},                          // a lone continuation byte
        {"\xE2\x82", U"\uFFFD\uFFFD"},                  // three bytes cut after two
        {"", U""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8::decode(c.bytes), c.points) << c.bytes;
        EXPECT_EQ(Utf8::length(c.bytes), c.points.size()) << c.bytes;
    }
}

TEST(Utf8Test, EncodingTakesARangeOfCodePoints) {
    const std::u32string text = U"h\u00E9llo\U0001F600";
    EXPECT_EQ(Utf8::encode(text), "h\xC3\xA9llo\xF0\x9F\x98\x80");
    EXPECT_EQ(Utf8::encodeRange(text, 1, 2), "\xC3\xA9l");
    EXPECT_EQ(Utf8::encodeRange(text, 5), "\xF0\x9F\x98\x80");
    EXPECT_EQ(Utf8::encodeRange(text, 9, 3), "");
    EXPECT_EQ(Utf8::encode(Utf8::decode("na\xC3\xAFve")), "na\xC3\xAFve");
    EXPECT_EQ(Utf8::encode(text, 2), "h\xC3\xA9");
}

}  // namespace
}  // namespace rpg
