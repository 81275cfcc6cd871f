/*
 * Holds the captions, file filters and log messages that the picture and music code in
 * AssistFeatures uses. The message texts end in a colon and a space because the path is appended
 * directly.
 */
#pragma once

#include <array>
#include <cstdint>

namespace rpg {

// The fixed words of the player's own background picture and music.
struct AssistMediaTexts {
    static constexpr const char* PICTURE_TITLE = "Choose a background picture";
    static constexpr const char* PICTURE_MIME = "image/*";
    static constexpr const char* PICTURE_CAPTION = "Pictures";
    // Only filters the desktop file panel, which offers all files beside it; whether a picture is
    // accepted is decided by its content.
    static constexpr std::array<const char*, 3> PICTURE_EXTENSIONS = {"png", "jpg", "jpeg"};
    static constexpr const char* MUSIC_TITLE = "Choose a music file";
    static constexpr const char* MUSIC_CAPTION = "Music";
    // In the order audioFormatOf reads them: MPEG audio, WAV, Ogg Vorbis.
    static constexpr std::array<const char*, 3> MUSIC_EXTENSIONS = {"mp3", "wav", "ogg"};
    // The mobile picker takes these MIME types where the desktop panel takes extensions, so a new
    // format needs an entry in both arrays.
    static constexpr std::array<const char*, 3> MUSIC_FILE_TYPES = {"audio/mpeg", "audio/wav", "audio/ogg"};
    static constexpr const char* ALL_FILES_CAPTION = "All files";
    static constexpr const char* ALL_FILES_EXTENSION = "*";

    static constexpr const char* PICTURE_UNREADABLE = "background picture not read: ";
    // The figure is plain text, not derived from MAX_PICTURE_BYTES, so the two have to be changed
    // together.
    static constexpr const char* PICTURE_TOO_LARGE = "background picture refused, over 16 MB: ";
    static constexpr const char* PICTURE_TOO_WIDE = "background picture refused, over 4096 pixels a side: ";
    static constexpr const char* PICTURE_NOT_DECODED = "background picture does not decode: ";
    static constexpr const char* MUSIC_NOT_LOADED = "music not loaded: ";
    static constexpr const char* MUSIC_NO_CLIP = "music not loaded, the file gave no clip: ";
    static constexpr const char* MUSIC_LOADED = "music loaded: ";
};

}  // namespace rpg
