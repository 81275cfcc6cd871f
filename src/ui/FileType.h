#pragma once

#include <string>
#include <vector>

namespace rpg {

// One filter of the open-file dialog: its caption and the extensions it admits (without
// the dot; "*" admits every file). Extensions match whatever the case of the file name.
struct FileType {
    std::string Name;
    std::vector<std::string> Extensions;

    bool admits(const std::string& fileName) const;
    // The extension of a file name in lower case, without the dot; empty when it has none.
    static std::string extensionOf(const std::string& fileName);
    // Letters A-Z made small, nothing else changed: file names sort and match alike on
    // every locale.
    static std::string asciiLower(std::string text);
    // "Pictures (png, jpg)": the caption and its extensions.
    std::string caption() const;
};

}  // namespace rpg
