#pragma once

#include <cstddef>
#include <string>

namespace rpg {

// Text is UTF-8 everywhere; code that counts, indexes or cuts by character decodes once to
// code points. A malformed byte becomes U+FFFD, one per byte, and never swallows what
// follows, so a length limit counted in code points still holds on bad input.
std::u32string decodeUtf8(const std::string& text);
// The code points from `from` on, at most `count` of them, as UTF-8.
std::string encodeUtf8(const std::u32string& text, size_t from = 0, size_t count = std::u32string::npos);

}  // namespace rpg
