/*
 * Plays sounds through SDL_mixer along two separate paths: decoded clips on mixer channels, and
 * files streamed as the mixer's music. Channel 0 carries the looping clip and the others the
 * one-shots. If the device does not open, the object stays usable: loads and opens fail, and play
 * requests do nothing. File clips may outlive the object, so they watch a shared token before they
 * free anything.
 */
#include "platform/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "platform/PlatformLog.h"

namespace rpg::platform {

namespace {
// Channel 0 is the music source; the mixer never hands it to a one-shot.
constexpr int MUSIC_CHANNEL = 0;
// Bounds the table, which grows to the highest index loaded; 4095 is the last index accepted.
constexpr int MAX_CLIPS = 4096;

// Rounds to the nearest mixer step: with a maximum of 128, 0.7 gives 89.6 + 0.5, cut to 90.
// Volumes outside 0 to 1 are clamped.
int mixVolume(float volume) { return int(std::clamp(volume, 0.0f, 1.0f) * float(MIX_MAX_VOLUME) + 0.5f); }

class SdlFileClip final : public FileClip {
public:
    SdlFileClip(std::filesystem::path path, Mix_Music* music, std::weak_ptr<bool> deviceLife)
        : path_(std::move(path)), music_(music), deviceLife_(std::move(deviceLife)) {}
    ~SdlFileClip() override {
        // Once the token has expired the mixer is closed or closing, and the music handle must not
        // be passed to it any more.
        if (!deviceLife_.expired()) Mix_FreeMusic(music_);
    }
    // The clip owns its music handle; a copy would free it twice.
    SdlFileClip(const SdlFileClip&) = delete;
    SdlFileClip& operator=(const SdlFileClip&) = delete;
    const std::filesystem::path& path() const override { return path_; }
    Mix_Music* music() const { return music_; }

private:
    std::filesystem::path path_;
    Mix_Music* music_;
    std::weak_ptr<bool> deviceLife_;
};
}  // namespace

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error_ = std::string("cannot start SDL audio: ") + SDL_GetError();
    } else {
        // Kept apart from open_, so the destructor shuts the subsystem down even when only the
        // device failed to open.
        subsystemStarted_ = true;
        if (Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024) != 0) {
            error_ = std::string("cannot open the audio device: ") + Mix_GetError();
        } else {
            Mix_AllocateChannels(ONE_SHOT_CHANNELS + 1);
            // Reserving the first channel keeps Mix_PlayChannel(-1, ...) from picking it, which
            // leaves ONE_SHOT_CHANNELS for one-shots.
            Mix_ReserveChannels(1);
            open_ = true;
        }
    }
    if (!open_) platformLog(LogLevel::Error, error_ + "; the client goes on without sound");
}

SdlAudio::~SdlAudio() {
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    // The order matters: playback halts, then our own clip is released while the token still
    // lives, so it can free its music. Only then does the token go, which makes clips held
    // elsewhere skip their free. Chunks are freed before the mixer closes, and the subsystem goes
    // last.
    playingFile_.reset();
    deviceLife_.reset();
    for (Mix_Chunk* c : chunks_) {
        if (c != nullptr) Mix_FreeChunk(c);
    }
    chunks_.clear();
    if (open_) Mix_CloseAudio();
    if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::chunk(int32_t index) const {
    if (index < 0 || size_t(index) >= chunks_.size()) return nullptr;
    return chunks_[size_t(index)];
}

bool SdlAudio::loadClip(int32_t index, const std::vector<uint8_t>& wavBytes) {
    if (!open_ || index < 0 || index >= MAX_CLIPS || wavBytes.empty()) return false;
    SDL_RWops* rw = SDL_RWFromConstMem(wavBytes.data(), int(wavBytes.size()));
    if (rw == nullptr) return false;
    // The 1 hands rw to the mixer, which closes it on failure too. The sound is decoded here, so
    // wavBytes need not outlive the call.
    Mix_Chunk* loaded = Mix_LoadWAV_RW(rw, 1);
    if (loaded == nullptr) {
        platformLog(LogLevel::Warning, "cannot decode clip " + std::to_string(index) + ": " + Mix_GetError());
        return false;
    }
    if (chunks_.size() <= size_t(index)) chunks_.resize(size_t(index) + 1, nullptr);
    if (chunks_[size_t(index)] != nullptr) {
        // Must run before the new chunk is stored, because stop() finds the channels to halt
        // through the old pointer. A failed decode returns earlier and leaves the old clip in
        // place.
        stop(index);
        Mix_FreeChunk(chunks_[size_t(index)]);
    }
    chunks_[size_t(index)] = loaded;
    return true;
}

bool SdlAudio::hasClip(int32_t index) const { return chunk(index) != nullptr; }

void SdlAudio::playOnce(int32_t index, float volume) {
    Mix_Chunk* c = chunk(index);
    if (!open_ || c == nullptr) return;
    // All channels busy: the sound is dropped, as a full mixer does.
    const int channel = Mix_PlayChannel(-1, c, 0);
    // The volume belongs to the channel and outlasts a sound, so it is set for each play. A
    // channel of -1 must not get here: Mix_Volume would take it as all channels.
    if (channel >= 0) Mix_Volume(channel, mixVolume(volume));
}

void SdlAudio::loopMusic(int32_t index, float volume) {
    Mix_Chunk* c = chunk(index);
    // While music plays, a further call changes neither clip nor volume; call stopMusic() first to
    // switch.
    if (!open_ || c == nullptr || Mix_Playing(MUSIC_CHANNEL) != 0) return;
    Mix_Volume(MUSIC_CHANNEL, mixVolume(volume));
    Mix_PlayChannel(MUSIC_CHANNEL, c, -1);
}

void SdlAudio::stop(int32_t index) {
    Mix_Chunk* c = chunk(index);
    if (!open_ || c == nullptr) return;
    for (int channel = 0; channel <= ONE_SHOT_CHANNELS; ++channel) {
        // A clip can sound on several channels at once, the music channel included. Mix_GetChunk
        // still names the last chunk after a channel has finished, hence the Mix_Playing test.
        if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == c) Mix_HaltChannel(channel);
    }
}

void SdlAudio::stopMusic() {
    if (open_) Mix_HaltChannel(MUSIC_CHANNEL);
}

void SdlAudio::stopAll() {
    // Halts the channels only; a streamed file plays on until stopFileClip().
    if (open_) Mix_HaltChannel(-1);
}

bool SdlAudio::isMusicPlaying() const { return open_ && Mix_Playing(MUSIC_CHANNEL) != 0; }

bool SdlAudio::isPlaying(int32_t index) const {
    Mix_Chunk* c = chunk(index);
    if (!open_ || c == nullptr) return false;
    for (int channel = 0; channel <= ONE_SHOT_CHANNELS; ++channel) {
        if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == c) return true;
    }
    return false;
}

FileClipPtr SdlAudio::openFileClip(const std::filesystem::path& path, AudioFormat format, std::string& error) {
    if (!open_) {
        error = "the audio device is not open";
        return nullptr;
    }
    // The file is opened by its own name: nothing of the path is read as an address.
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (rw == nullptr) {
        error = std::string("cannot open the file: ") + SDL_GetError();
        return nullptr;
    }
    Mix_Music* music = nullptr;
    // A known format picks the decoder outright, while Unknown lets the mixer detect it. The mixer
    // takes over rw in each case, so the failure path below does not close it.
    switch (format) {
        case AudioFormat::Mpeg: music = Mix_LoadMUSType_RW(rw, MUS_MP3, 1); break;
        case AudioFormat::Wav: music = Mix_LoadMUSType_RW(rw, MUS_WAV, 1); break;
        case AudioFormat::OggVorbis: music = Mix_LoadMUSType_RW(rw, MUS_OGG, 1); break;
        case AudioFormat::Unknown: music = Mix_LoadMUS_RW(rw, 1); break;
    }
    if (music == nullptr) {
        error = std::string("the file does not decode: ") + Mix_GetError();
        return nullptr;
    }
    return std::make_shared<SdlFileClip>(path, music, deviceLife_);
}

void SdlAudio::playFileClip(const FileClipPtr& clip, bool loop) {
    // Gives null for a null clip and for one made by another audio implementation, which has no
    // mixer handle to play.
    const auto* file = dynamic_cast<const SdlFileClip*>(clip.get());
    if (!open_ || file == nullptr) return;
    Mix_HaltMusic();
    // Mix_PlayMusic counts plays, so 1 means once, whereas Mix_PlayChannel counts repeats and uses
    // 0 for that.
    if (Mix_PlayMusic(file->music(), loop ? -1 : 1) != 0) {
        platformLog(LogLevel::Warning, std::string("cannot play the file: ") + Mix_GetError());
        playingFile_.reset();
        return;
    }
    // Holding the clip keeps its music from being freed while it streams, even if the caller lets
    // go of it.
    playingFile_ = clip;
}

void SdlAudio::stopFileClip() {
    if (open_) Mix_HaltMusic();
    playingFile_.reset();
}

// A file that ends by itself leaves playingFile_ set, so the mixer has to be asked as well.
bool SdlAudio::isFileClipPlaying() const { return open_ && playingFile_ && Mix_PlayingMusic() != 0; }

}  // namespace rpg::platform
