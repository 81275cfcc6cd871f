/*
 * Converts between UTF-8 bytes and code points, so that callers can count and cut by character.
 * Both directions work in a single pass and keep no state.
 */
#include "app/Utf8.h"

namespace rpg {

std::u32string Utf8::decode(const std::string& s) {
    std::u32string out;
    size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        const size_t extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : 4;
        // Covers both a byte that cannot begin a sequence and a sequence that the string's end
        // cuts short.
        if (extra == 4 || i + extra >= s.size()) {
            out += U'\uFFFD';
            ++i;
            continue;
        }
        char32_t c = extra == 0 ? b : char32_t(b & (0x3F >> extra));
        bool ok = true;
        for (size_t k = 1; k <= extra && ok; ++k) {
            const auto n = static_cast<unsigned char>(s[i + k]);
            ok = (n & 0xC0) == 0x80;
            c = (c << 6) | (n & 0x3F);
        }
        // Skips one byte rather than the announced length, so a valid character right after a
        // broken lead byte is still decoded.
        if (!ok) {
            out += U'\uFFFD';
            ++i;
            continue;
        }
        out += c;
        i += extra + 1;
    }
    return out;
}

// Stops at count code points or at the end, whichever comes first. 0x20AC falls in the three-byte
// branch and yields E2 82 AC.
std::string Utf8::encode(const std::u32string& s, size_t count) {
    std::string out;
    for (size_t i = 0; i < count && i < s.size(); ++i) {
        const char32_t c = s[i];
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace rpg
