#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/Audio.h"

namespace rpg::platform {

// One audio call as the client made it.
struct AudioCall {
    enum class Op { Load, PlayOnce, LoopMusic, Stop, StopMusic, StopAll, OpenFile, PlayFile, StopFile };
    Op op{};
    int32_t index = -1;
    float volume = 0;

    // The file of a file call, as given.
    std::string file;
    // A compact text form for readable failures, e.g. "playOnce 11 0.5"; a file call
    // names its file, e.g. "playFile song.wav loop".
    std::string str() const;
};

// An audio for unit tests: it plays nothing and records every call. Clips load from any
// bytes that are not empty; the music source plays from its start until it is stopped.
class RecordingAudio final : public Audio {
public:
    bool isOpen() const override { return true; }
    bool loadClip(int32_t index, const std::vector<uint8_t>& wavBytes) override;
    bool hasClip(int32_t index) const override { return loaded_.count(index) != 0; }
    void playOnce(int32_t index, float volume) override;
    void loopMusic(int32_t index, float volume) override;
    void stop(int32_t index) override;
    void stopMusic() override;
    void stopAll() override;
    bool isMusicPlaying() const override { return musicPlaying_; }
    // A file decodes when its first bytes are those of the format (any of the three for
    // Unknown): a WAV RIFF header, an Ogg page, an ID3 tag or an MPEG frame sync.
    FileClipPtr openFileClip(const std::filesystem::path& path, AudioFormat format, std::string& error) override;
    void playFileClip(const FileClipPtr& clip, bool loop) override;
    void stopFileClip() override;
    bool isFileClipPlaying() const override { return filePlaying_ != nullptr; }
    // The clip the file source plays, null when it plays none.
    const FileClipPtr& playingFile() const { return filePlaying_; }

    const std::vector<AudioCall>& calls() const { return calls_; }
    // Only the calls of one kind, in order.
    std::vector<AudioCall> callsOf(AudioCall::Op op) const;
    void clear() { calls_.clear(); }

private:
    std::vector<AudioCall> calls_;
    std::set<int32_t> loaded_;
    bool musicPlaying_ = false;
    FileClipPtr filePlaying_;
};

}  // namespace rpg::platform
