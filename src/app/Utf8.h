#pragma once

#include <string>

namespace rpg {

// UTF-8 text to code points and back, for the places that count, cut or insert characters.
class Utf8 {
public:
    // Malformed bytes become U+FFFD, one per byte, so counting and limits still hold.
    static std::u32string decode(const std::string& text);
    // The first `count` code points of `text` (all of them by default).
    static std::string encode(const std::u32string& text, size_t count = std::u32string::npos);
};

}  // namespace rpg
