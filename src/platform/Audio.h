#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace rpg::platform {

// How an audio file is to be read; Unknown lets the back end tell from the file itself.
enum class AudioFormat { Unknown, Mpeg, Wav, OggVorbis };

// An audio file opened for the file source. The back end that opened it reads it while it
// plays; it stays open as long as someone holds it.
class FileClip {
public:
    virtual ~FileClip() = default;
    // The file it was opened from.
    virtual const std::filesystem::path& path() const = 0;
};
using FileClipPtr = std::shared_ptr<FileClip>;

// The engine's sound: clips by index, loaded from packaged bytes; one-shots that mix on
// free channels; one looping music source; stopping. Every operation runs on the main
// thread. An index without a loaded clip plays nothing.
class Audio {
public:
    virtual ~Audio() = default;

    // Whether sound reaches a device; a closed audio accepts every call and stays silent.
    virtual bool isOpen() const = 0;
    // Decodes a WAV file's bytes into the clip of that index; false when it cannot.
    virtual bool loadClip(int32_t index, const std::vector<uint8_t>& wavBytes) = 0;
    virtual bool hasClip(int32_t index) const = 0;
    // Plays the clip once at a volume of 0 to 1 on a free channel.
    virtual void playOnce(int32_t index, float volume) = 0;
    // Loops the clip on the music source unless the source already plays.
    virtual void loopMusic(int32_t index, float volume) = 0;
    // Stops every channel playing that clip.
    virtual void stop(int32_t index) = 0;
    virtual void stopMusic() = 0;
    virtual void stopAll() = 0;
    virtual bool isMusicPlaying() const = 0;

    // Opens an audio file the player chose, read in `format`; null with `error` set when it
    // cannot be read or does not decode in that format.
    virtual FileClipPtr openFileClip(const std::filesystem::path& path, AudioFormat format, std::string& error) = 0;
    // The file source: one clip at a time, beside the music and the one-shots. Playing a
    // clip replaces whatever the source played.
    virtual void playFileClip(const FileClipPtr& clip, bool loop) = 0;
    virtual void stopFileClip() = 0;
    virtual bool isFileClipPlaying() const = 0;

    // The audio the client plays through; a silent one until a host installs another.
    static Audio& current();
    // Installs an audio; nullptr puts the silent one back. The caller keeps it alive.
    static void setCurrent(Audio* audio);
};

// Accepts everything and plays nothing.
class SilentAudio final : public Audio {
public:
    bool isOpen() const override { return false; }
    bool loadClip(int32_t, const std::vector<uint8_t>&) override { return false; }
    bool hasClip(int32_t) const override { return false; }
    void playOnce(int32_t, float) override {}
    void loopMusic(int32_t, float) override {}
    void stop(int32_t) override {}
    void stopMusic() override {}
    void stopAll() override {}
    bool isMusicPlaying() const override { return false; }
    FileClipPtr openFileClip(const std::filesystem::path&, AudioFormat, std::string& error) override {
        error = "no audio device";
        return nullptr;
    }
    void playFileClip(const FileClipPtr&, bool) override {}
    void stopFileClip() override {}
    bool isFileClipPlaying() const override { return false; }
};

}  // namespace rpg::platform
