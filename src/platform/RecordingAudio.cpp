#include "platform/RecordingAudio.h"

#include <cstdio>

namespace rpg::platform {

std::string AudioCall::str() const {
    static const char* const names[] = {"load", "playOnce", "loopMusic", "stop", "stopMusic", "stopAll"};
    char text[64];
    std::snprintf(text, sizeof text, "%s %d %g", names[int(op)], int(index), double(volume));
    return text;
}

bool RecordingAudio::loadClip(int32_t index, const std::vector<uint8_t>& wavBytes) {
    calls_.push_back({AudioCall::Op::Load, index, 0});
    if (wavBytes.empty()) return false;
    loaded_.insert(index);
    return true;
}

void RecordingAudio::playOnce(int32_t index, float volume) { calls_.push_back({AudioCall::Op::PlayOnce, index, volume}); }

void RecordingAudio::loopMusic(int32_t index, float volume) {
    calls_.push_back({AudioCall::Op::LoopMusic, index, volume});
    musicPlaying_ = true;
}

void RecordingAudio::stop(int32_t index) { calls_.push_back({AudioCall::Op::Stop, index, 0}); }

void RecordingAudio::stopMusic() {
    calls_.push_back({AudioCall::Op::StopMusic, -1, 0});
    musicPlaying_ = false;
}

void RecordingAudio::stopAll() {
    calls_.push_back({AudioCall::Op::StopAll, -1, 0});
    musicPlaying_ = false;
}

std::vector<AudioCall> RecordingAudio::callsOf(AudioCall::Op op) const {
    std::vector<AudioCall> out;
    for (const AudioCall& call : calls_) {
        if (call.op == op) out.push_back(call);
    }
    return out;
}

}  // namespace rpg::platform
