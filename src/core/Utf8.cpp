/*
 * Decoding and counting share one stepping function, so both agree on where each code point
 * starts, on malformed input too. Encoding goes the other way and picks one to four bytes by the
 * size of the code point. Trimming works on the bytes directly, since the characters it strips are
 * ASCII and never occur inside a longer sequence.
 */
#include "core/Utf8.h"

namespace rpg {

namespace {

// The code point at byte `i` and the bytes it takes; a malformed byte is U+FFFD on its own.
size_t step(const std::string& text, size_t i, char32_t& c) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits tell how many bytes follow; -1 marks a byte that cannot start a
    // sequence. The mask below keeps its payload: 0xE2 has two followers and keeps its low 4 bits.
    const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    c = extra <= 0 ? lead : char32_t(lead & (0x3F >> extra));
    bool ok = extra >= 0 && i + size_t(extra) < text.size();
    for (int k = 1; ok && k <= extra; ++k) {
        const unsigned char next = static_cast<unsigned char>(text[i + size_t(k)]);
        ok = (next & 0xC0) == 0x80;
        c = (c << 6) | (next & 0x3F);
    }
    if (!ok) {
        c = U'\uFFFD';
        // Only the lead is consumed, so E2 82 41 gives U+FFFD twice and then 'A'.
        return 1;
    }
    return size_t(extra) + 1;
}

}  // namespace

std::u32string Utf8::decode(const std::string& text) {
    std::u32string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        char32_t c = 0;
        i += step(text, i, c);
        out += c;
    }
    return out;
}

size_t Utf8::length(const std::string& text) {
    size_t count = 0;
    char32_t c = 0;
    for (size_t i = 0; i < text.size(); i += step(text, i, c)) ++count;
    return count;
}

std::string Utf8::encode(const std::u32string& text, size_t count) { return encodeRange(text, 0, count); }

std::string Utf8::encodeRange(const std::u32string& text, size_t from, size_t count) {
    std::string out;
    // Compares i - from because from + count would wrap when count is npos.
    for (size_t i = from; i < text.size() && i - from < count; ++i) {
        const char32_t c = text[i];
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

std::string Utf8::trim(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

}  // namespace rpg
