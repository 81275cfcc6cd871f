/*
 * Passes desktop file choices to the client's own dialog and answers the phone pickers at once
 * with a logged notice and no result.
 */
#include "app/FilePickers.h"

#include "net/Log.h"
#include "ui/OpenFileDialog.h"

namespace rpg {

void FilePickers::openFilePanel(const std::string& title, const std::string& startFolder,
                                const std::vector<FileType>& filters, bool, PathsCallback done) {
    OpenFileDialog::open(title, startFolder, filters, std::move(done));
}

void FilePickers::pickImage(const std::string&, const std::string&, PathCallback done) {
    Log::reportError(std::string(NOT_AVAILABLE_TEXT) + "image gallery");
    // The callback runs before this method returns, so callers must be ready for it by then. The
    // check matters because calling an empty std::function throws.
    if (done) done(std::nullopt);
}

void FilePickers::pickFile(const std::vector<std::string>&, PathCallback done) {
    Log::reportError(std::string(NOT_AVAILABLE_TEXT) + "file picker");
    if (done) done(std::nullopt);
}

ImagePtr FilePickers::loadGalleryImage(const std::string&, int32_t, bool, bool, bool) {
    Log::reportError(std::string(NOT_AVAILABLE_TEXT) + "image gallery");
    return nullptr;
}

}  // namespace rpg
