/*
 * Stands in for a sound device by appending each request to one list and keeping just enough state
 * to answer the queries about loaded clips, music and the playing file. Music and file playback
 * are tracked apart, so stopping one leaves the other as it was. Nothing ends by itself: a clip
 * played once counts as playing until it is stopped or replaced.
 */
#include "platform/RecordingAudio.h"

#include <cstdio>
#include <cstring>

#include "platform/Files.h"

namespace rpg::platform {

std::string AudioCall::str() const {
    // Indexed by the numeric value of Op, so the order here must match the enum.
    static const char* const names[] = {"load",     "playOnce", "loopMusic", "stop",    "stopMusic",
                                        "stopAll",  "openFile", "playFile",  "stopFile"};
    if (op == Op::OpenFile || op == Op::StopFile) return std::string(names[int(op)]) + (file.empty() ? "" : " " + file);
    // For PlayFile, index holds the loop flag and not a clip number.
    if (op == Op::PlayFile) return std::string(names[int(op)]) + " " + file + (index != 0 ? " loop" : " once");
    char text[64];
    std::snprintf(text, sizeof text, "%s %d %g", names[int(op)], int(index), double(volume));
    return text;
}

bool RecordingAudio::loadClip(int32_t index, const std::vector<uint8_t>& wavBytes) {
    // Recorded before the check, so a refused load shows up in the list too. An empty reload
    // returns false but leaves an earlier clip of that index loaded.
    calls_.push_back({AudioCall::Op::Load, index, 0, {}});
    if (wavBytes.empty()) return false;
    loaded_.insert(index);
    return true;
}

void RecordingAudio::playOnce(int32_t index, float volume) { calls_.push_back({AudioCall::Op::PlayOnce, index, volume, {}}); }

void RecordingAudio::loopMusic(int32_t index, float volume) {
    calls_.push_back({AudioCall::Op::LoopMusic, index, volume, {}});
    musicPlaying_ = true;
}

void RecordingAudio::stop(int32_t index) { calls_.push_back({AudioCall::Op::Stop, index, 0, {}}); }

void RecordingAudio::stopMusic() {
    calls_.push_back({AudioCall::Op::StopMusic, -1, 0, {}});
    musicPlaying_ = false;
}

void RecordingAudio::stopAll() {
    calls_.push_back({AudioCall::Op::StopAll, -1, 0, {}});
    musicPlaying_ = false;
}

namespace {
class RecordedFileClip final : public FileClip {
public:
    explicit RecordedFileClip(std::filesystem::path path) : path_(std::move(path)) {}
    const std::filesystem::path& path() const override { return path_; }

private:
    std::filesystem::path path_;
};

bool startsWith(const Bytes& bytes, size_t at, const char* magic) {
    const size_t n = std::strlen(magic);
    // The length test comes first, so a short file never has memory past its end compared.
    return bytes.size() >= at + n && std::memcmp(bytes.data() + at, magic, n) == 0;
}

bool looksLike(const Bytes& bytes, AudioFormat format) {
    switch (format) {
        // Bytes 4 to 7 hold the RIFF size and are skipped; a match therefore needs at least 12
        // bytes.
        case AudioFormat::Wav: return startsWith(bytes, 0, "RIFF") && startsWith(bytes, 8, "WAVE");
        case AudioFormat::OggVorbis: return startsWith(bytes, 0, "OggS");
        case AudioFormat::Mpeg:
            // A frame sync is eleven set bits: FF FB passes because FB & E0 is E0, while FF 1B
            // fails.
            return startsWith(bytes, 0, "ID3") || (bytes.size() >= 2 && bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0);
        case AudioFormat::Unknown:
            return looksLike(bytes, AudioFormat::Wav) || looksLike(bytes, AudioFormat::OggVorbis) ||
                   looksLike(bytes, AudioFormat::Mpeg);
    }
    return false;
}
}  // namespace

FileClipPtr RecordingAudio::openFileClip(const std::filesystem::path& path, AudioFormat format, std::string& error) {
    // The requested format travels in index, but str() leaves it out. Failed opens are recorded as
    // well, and error is written only on failure.
    calls_.push_back({AudioCall::Op::OpenFile, int32_t(format), 0, path.filename().string()});
    const std::optional<Bytes> bytes = Files::readFile(path);
    if (!bytes) {
        error = "cannot open the file";
        return nullptr;
    }
    if (!looksLike(*bytes, format)) {
        error = "the file does not decode";
        return nullptr;
    }
    return std::make_shared<RecordedFileClip>(path);
}

void RecordingAudio::playFileClip(const FileClipPtr& clip, bool loop) {
    // A null clip leaves no record and does not disturb the file already playing.
    if (!clip) return;
    calls_.push_back({AudioCall::Op::PlayFile, loop ? 1 : 0, 0, clip->path().filename().string()});
    filePlaying_ = clip;
}

void RecordingAudio::stopFileClip() {
    calls_.push_back({AudioCall::Op::StopFile, -1, 0, {}});
    filePlaying_.reset();
}

std::vector<AudioCall> RecordingAudio::callsOf(AudioCall::Op op) const {
    std::vector<AudioCall> out;
    for (const AudioCall& call : calls_) {
        if (call.op == op) out.push_back(call);
    }
    return out;
}

}  // namespace rpg::platform
