/*
 * Wraps text greedily by code point and serves as the slow reference to compare a faster wrap
 * with.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/Utf8.h"
#include "gfx/GameFont.h"

namespace rpg::test {

// The wrapping as it always was, one measure of the whole pending line per character: the
// lines any faster wrap must give.
inline std::vector<std::string> wrappedOneCharacterAtATime(GameFont& font, const std::string& text,
                                                           int32_t maxWidth) {
    const std::u32string cps = Utf8::decode(text);
    auto part = [&](size_t from, size_t count) { return Utf8::encodeRange(cps, from, count); };
    std::vector<std::string> lines;
    size_t start = 0, i = 0;
    while (i < cps.size()) {
        // Codes 10 and 8 both end the line and are dropped themselves; two in a row give an empty
        // line.
        if (cps[i] == 10 || cps[i] == 8) {
            lines.push_back(part(start, i - start));
            start = ++i;
            continue;
        }
        const size_t length = i + 1 - start;
        if (font.stringWidth(part(start, length)) > maxWidth) {
            // The position counts from start: with start 4 and a space at 3, the line is
            // characters 4 to 6 and the next begins at 8, measured afresh.
            const size_t space = cps.substr(start, length).rfind(U' ');
            if (space != std::u32string::npos) {
                lines.push_back(part(start, space));
                start = start + space + 1;
                i = start;
            } else {
                lines.push_back(part(start, length - 1));
                start = i;
                // Stepping past the character that did not fit keeps the loop moving even when it
                // is wider than maxWidth alone.
                ++i;
            }
            continue;
        }
        ++i;
    }
    const std::u32string rest = cps.substr(std::min(start, cps.size()));
    // A remainder of blanks only gives no line, so an empty text gives an empty list.
    if (rest.find_first_not_of(U" \t\r\n\v\f") != std::u32string::npos) lines.push_back(Utf8::encode(rest));
    return lines;
}

}  // namespace rpg::test
