#pragma once

#include <string>
#include <vector>

#include "platform/Audio.h"

struct Mix_Chunk;

namespace rpg::platform {

// Sound through SDL_mixer: clips decoded from WAV bytes, one-shots on the free channels,
// music looping on a reserved channel. When the device cannot be opened (no sound card,
// no driver) the failure is logged once and every call stays silent.
class SdlAudio final : public Audio {
public:
    // The channels that one-shots share; one more is kept for the music.
    static constexpr int ONE_SHOT_CHANNELS = 16;

    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool isOpen() const override { return open_; }
    // Why the device did not open, empty when it did.
    const std::string& error() const { return error_; }

    bool loadClip(int32_t index, const std::vector<uint8_t>& wavBytes) override;
    bool hasClip(int32_t index) const override;
    void playOnce(int32_t index, float volume) override;
    void loopMusic(int32_t index, float volume) override;
    void stop(int32_t index) override;
    void stopMusic() override;
    void stopAll() override;
    bool isMusicPlaying() const override;
    // Whether any channel plays that clip.
    bool isPlaying(int32_t index) const;

    // Files play as the mixer's music stream, read from the file while they play.
    FileClipPtr openFileClip(const std::filesystem::path& path, AudioFormat format, std::string& error) override;
    void playFileClip(const FileClipPtr& clip, bool loop) override;
    void stopFileClip() override;
    bool isFileClipPlaying() const override;

private:
    Mix_Chunk* chunk(int32_t index) const;

    bool open_ = false;
    bool subsystemStarted_ = false;
    std::string error_;
    std::vector<Mix_Chunk*> chunks_;
    // The clip on the music stream, kept open while it plays.
    FileClipPtr playingFile_;
    // Expires with the device: a clip that outlives it no longer frees its stream.
    std::shared_ptr<bool> deviceLife_ = std::make_shared<bool>(true);
};

}  // namespace rpg::platform
