/*
 * Decides which files an open-file filter lets through, by comparing lower-cased extensions.
 */
#include "ui/FileType.h"

#include <filesystem>


namespace rpg {

std::string FileType::asciiLower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    }
    return text;
}

// "photo.PNG" gives "png" and "a.tar.gz" gives "gz"; ".profile" and a name ending in a dot give an
// empty string.
std::string FileType::extensionOf(const std::string& fileName) {
    std::string extension = std::filesystem::path(fileName).extension().string();
    if (!extension.empty()) extension.erase(0, 1);
    return asciiLower(extension);
}

bool FileType::admits(const std::string& fileName) const {
    const std::string extension = extensionOf(fileName);
    for (const std::string& wanted : Extensions) {
        // "*" also admits names without an extension; an empty Extensions list admits nothing.
        if (wanted == "*" || (!extension.empty() && asciiLower(wanted) == extension)) return true;
    }
    return false;
}

std::string FileType::caption() const {
    std::string text = Name + " (";
    for (size_t i = 0; i < Extensions.size(); ++i) {
        if (i > 0) text += ", ";
        text += Extensions[i];
    }
    return text + ")";
}

}  // namespace rpg
