// The player's own background picture and music: the pickers, the picture load, the music
// load and the music switch.
#include <filesystem>
#include <system_error>

#include "app/FilePickers.h"
#include "app/Main.h"
#include "app/Routine.h"
#include "assist/AssistFeatures.h"
#include "assist/AssistMediaTexts.h"
#include "assist/LoadMusicTask.h"
#include "core/StaticReset.h"
#include "gfx/Image.h"
#include "screens/MapBackground.h"
#include "net/Log.h"
#include "platform/Files.h"
#include "platform/Png.h"

namespace rpg {

namespace fs = std::filesystem;
using T = AssistMediaTexts;

bool AssistFeatures::musicOn = false;
AudioSource AssistFeatures::musicPlayer;

namespace {
// Registers resetMediaStatics with the static reset at the Assist rank.
StaticReset assistMediaReset(StartupRank::Assist, &AssistFeatures::resetMediaStatics);

template <size_t N>
FileType fileType(const char* caption, const std::array<const char*, N>& extensions) {
    FileType type{caption, {}};
    for (const char* extension : extensions) type.Extensions.emplace_back(extension);
    return type;
}

FileType allFiles() { return FileType{T::ALL_FILES_CAPTION, {T::ALL_FILES_EXTENSION}}; }

// The first chosen path, when there is one and it is not empty.
template <typename Then>
FilePickers::PathsCallback firstPath(Then then) {
    // An empty answer from the picker ends here, so the load functions aren't called without a
    // path.
    return [then](const std::vector<std::string>& paths) {
        if (!paths.empty() && !paths.front().empty()) then(paths.front());
    };
}

template <typename Then>
FilePickers::PathCallback givenPath(Then then) {
    return [then](const OptText& path) {
        if (path && !path->empty()) then(*path);
    };
}
}  // namespace

// Resets the player along with the switch, so that musicOn never stays true beside a cleared
// player.
void AssistFeatures::resetMediaStatics() {
    musicPlayer.reset();
    musicOn = false;
}

void AssistFeatures::pickBackgroundPicture() {
    auto load = [](const std::string& path) { loadBackgroundPicture(path); };
    if (Main::isMobile()) {
        FilePickers::pickImage(T::PICTURE_TITLE, T::PICTURE_MIME, givenPath(load));
        return;
    }
    FilePickers::openFilePanel(T::PICTURE_TITLE, "", {fileType(T::PICTURE_CAPTION, T::PICTURE_EXTENSIONS), allFiles()},
                               false, firstPath(load));
}

// On the desktop each failure returns before customBackground is assigned, so the previous picture
// stays. Only the mobile branch can replace it with nothing.
bool AssistFeatures::loadBackgroundPicture(const std::string& path) {
    if (Main::isMobile()) {
        // The gallery's answer stands, none included: it clears the picture.
        MapBackground::customBackground = FilePickers::loadGalleryImage(path, 2048, false, true, false);
        return MapBackground::customBackground != nullptr;
    }
    // The size on disk and the size the header gives are checked before anything decodes,
    // so a huge file or a header that asks for a huge texture never reaches the decoder.
    std::error_code ec;
    const fs::path file(path);
    const bool regular = fs::is_regular_file(file, ec);
    // The size is asked only of a regular file, so a folder or a missing path is reported as
    // unreadable. The error code also catches a file that vanishes between the two calls.
    const uintmax_t bytesOnDisk = regular ? fs::file_size(file, ec) : 0;
    if (!regular || ec) {
        Log::reportError(std::string(T::PICTURE_UNREADABLE) + path);
        return false;
    }
    if (bytesOnDisk > MAX_PICTURE_BYTES) {
        Log::reportError(std::string(T::PICTURE_TOO_LARGE) + path);
        return false;
    }
    const std::optional<platform::Bytes> bytes = platform::Files::readFile(file);
    // The limit is tested again on the bytes actually read, because the file can grow after its
    // size was taken.
    if (!bytes || bytes->size() > MAX_PICTURE_BYTES) {
        Log::reportError(std::string(T::PICTURE_UNREADABLE) + path);
        return false;
    }
    const auto header = platform::encodedPictureSize(bytes->data(), bytes->size());
    if (!header) {
        Log::reportError(std::string(T::PICTURE_NOT_DECODED) + path);
        return false;
    }
    if (header->first > MAX_PICTURE_SIDE || header->second > MAX_PICTURE_SIDE) {
        Log::reportError(std::string(T::PICTURE_TOO_WIDE) + path);
        return false;
    }
    // A readable header doesn't prove that the pixel data is whole, so decoding can still fail
    // here. The side limit is passed along to the decoder as well.
    const auto pixels = platform::decodePicture(bytes->data(), bytes->size(), MAX_PICTURE_SIDE);
    if (!pixels) {
        Log::reportError(std::string(T::PICTURE_NOT_DECODED) + path);
        return false;
    }
    MapBackground::customBackground = Image::createImage(*pixels);
    return true;
}

void AssistFeatures::pickMusicFile() {
    auto load = [](const std::string& path) { startMusicLoad(path); };
    if (Main::isMobile()) {
        std::vector<std::string> types(T::MUSIC_FILE_TYPES.begin(), T::MUSIC_FILE_TYPES.end());
        FilePickers::pickFile(types, givenPath(load));
        return;
    }
    FilePickers::openFilePanel(T::MUSIC_TITLE, "", {fileType(T::MUSIC_CAPTION, T::MUSIC_EXTENSIONS), allFiles()}, false,
                               firstPath(load));
}

// Returns as soon as the routine is started; the result isn't reported to the caller.
void AssistFeatures::startMusicLoad(const std::string& path) {
    auto task = std::make_shared<LoadMusicTask>(path);
    RoutineRunner::start(task->run());
}

// Decides by the extension alone, without opening the file. The indices depend on the order of
// T::MUSIC_EXTENSIONS, so reordering that array would mislabel formats. Since the picker also
// offers all files, another extension can arrive here and gives Unknown.
platform::AudioFormat AssistFeatures::audioFormatOf(const std::string& path) {
    const std::string extension = FileType::extensionOf(path);
    if (extension == T::MUSIC_EXTENSIONS[0]) return platform::AudioFormat::Mpeg;
    if (extension == T::MUSIC_EXTENSIONS[1]) return platform::AudioFormat::Wav;
    if (extension == T::MUSIC_EXTENSIONS[2]) return platform::AudioFormat::OggVorbis;
    return platform::AudioFormat::Unknown;
}

// The switch flips even when no clip is loaded, so musicOn records what the player wants and not
// whether sound is playing. With a clip, looping is set before each play, and switching off stops
// it.
void AssistFeatures::toggleMusic() {
    musicOn = !musicOn;
    if (!musicPlayer.hasClip()) return;
    if (musicOn) {
        musicPlayer.loop = true;
        musicPlayer.play();
    } else {
        musicPlayer.stop();
    }
}

}  // namespace rpg
