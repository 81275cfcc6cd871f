/*
 * Lays a caption out by trying the cheapest change first: the given lines, then their words filled
 * afresh, then cutting. Widths are always measured with the caller's font, and nothing is kept
 * between calls.
 */
#include "panel/PanelTabCaption.h"

#include "core/Utf8.h"

namespace rpg::PanelTabCaption {

namespace {

bool fits(GameFont& font, const std::vector<std::string>& lines, int32_t width) {
    for (const std::string& line : lines) {
        if (font.stringWidth(line) > width) return false;
    }
    return true;
}

std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : text) {
        // Splitting by bytes is sound in UTF-8, where no byte of a multi-byte character equals a
        // space; runs of spaces yield no empty words.
        if (c == ' ') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

// The words filled line by line to the width; a word wider than the width stands alone.
std::vector<std::string> rewrap(GameFont& font, const std::vector<std::string>& words, int32_t width) {
    std::vector<std::string> lines;
    for (const std::string& word : words) {
        // The empty check must come first, since back() needs a line to exist.
        if (!lines.empty() && font.stringWidth(lines.back() + ' ' + word) <= width) {
            lines.back() += ' ' + word;
        } else {
            lines.push_back(word);
        }
    }
    return lines;
}

}  // namespace

std::vector<std::string> fit(GameFont& font, const std::string& first, const std::string& second, int32_t width) {
    std::vector<std::string> given{first};
    if (!second.empty()) given.push_back(second);
    if (fits(font, given, width)) return given;
    std::vector<std::string> words = wordsOf(first);
    for (std::string& w : wordsOf(second)) words.push_back(std::move(w));
    std::vector<std::string> lines = rewrap(font, words, width);
    // Captions of spaces alone give no words, and three or more lines overflow the box; both
    // return to the given split, which has at least one line.
    if (lines.empty() || lines.size() > MAX_LINES) lines = given;
    for (std::string& line : lines) line = cut(font, line, width);
    return lines;
}

std::string cut(GameFont& font, const std::string& line, int32_t width) {
    if (font.stringWidth(line) <= width) return line;
    const std::u32string points = Utf8::decode(line);
    // Tries the longest prefix first: five characters are tried as 4, 3, 2, then 1 plus the mark.
    // Counting code points keeps a multi-byte character whole.
    for (size_t keep = points.size(); keep-- > 1;) {
        std::string shorter = Utf8::encode(points, keep) + CUT_MARK;
        if (font.stringWidth(shorter) <= width) return shorter;
    }
    // Not even one character and the mark fit: the first character alone, as narrow as it gets.
    return points.empty() ? std::string() : Utf8::encode(points, 1);
}

}  // namespace rpg::PanelTabCaption
