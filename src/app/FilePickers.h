#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Object.h"
#include "gfx/Fwd.h"
#include "ui/FileType.h"

namespace rpg {

// The platform's pickers. On the desktop the open-file dialog is the client's own
// (OpenFileDialog). The phone pickers (the image gallery and the native file picker) have
// no build here: they report that they are not available and call back with no path.
class FilePickers {
public:
    using PathsCallback = std::function<void(const std::vector<std::string>&)>;
    using PathCallback = std::function<void(const OptText&)>;
    static constexpr const char* NOT_AVAILABLE_TEXT = "this picker is not available on this platform: ";

    // Desktop: the open-file dialog with its title, start folder (empty: the player's home
    // folder) and filters; `done` gets the chosen paths, empty when cancelled. One path at
    // most is chosen: the multiple flag asks for more, which no caller wants.
    static void openFilePanel(const std::string& title, const std::string& startFolder,
                              const std::vector<FileType>& filters, bool multiple, PathsCallback done);

    // Phones: an image from the gallery, given a title and a MIME type.
    static void pickImage(const std::string& title, const std::string& mimeType, PathCallback done);
    // Phones: a file of the given types.
    static void pickFile(const std::vector<std::string>& fileTypes, PathCallback done);
    // Phones: the gallery's image at a path, no larger than `maxSize` a side; null when it
    // gives none.
    static ImagePtr loadGalleryImage(const std::string& path, int32_t maxSize, bool readable, bool mipmaps,
                                     bool linearColour);
    // Whether the phone pickers exist on this build.
    static bool phonePickersAvailable() { return false; }
};

}  // namespace rpg
