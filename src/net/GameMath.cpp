/*
 * Cuts a text at each occurrence of a separator, scanning left to right.
 */
#include "net/GameMath.h"

namespace rpg {

std::vector<std::string> GameMath::split(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    // An empty separator would match without moving start, and the loop would never end.
    if (separator.empty()) {
        pieces.push_back(text);
        return pieces;
    }
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    // The rest is kept even when empty: "a;b;" gives "a", "b" and "".
    pieces.push_back(text.substr(start));
    return pieces;
}

}  // namespace rpg
