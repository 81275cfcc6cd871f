#pragma once

#include <cstddef>
#include <string>

namespace rpg {

// Text is UTF-8 everywhere; code that counts, indexes or cuts by character decodes once to
// code points. A malformed byte becomes U+FFFD, one per byte, and never swallows what
// follows, so a length limit counted in code points still holds on bad input.
class Utf8 {
public:
    static std::u32string decode(const std::string& text);
    // How many code points decode gives, without building them.
    static size_t length(const std::string& text);
    // The first `count` code points of `text` (all of them by default).
    static std::string encode(const std::u32string& text, size_t count = std::u32string::npos);
    // The code points from `from` on, at most `count` of them.
    static std::string encodeRange(const std::u32string& text, size_t from, size_t count = std::u32string::npos);
    // The text without the spaces, tabs and line breaks at either end.
    static std::string trim(const std::string& text);
};

}  // namespace rpg
