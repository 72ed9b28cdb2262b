/*
 * Plays one piece of music and overlapping effects through SDL_mixer. Without a device, files are
 * still checked and missing ones reported, and music_ and musicPaused_ still change, so callers
 * see the same state with no sound. The mixer may be called only while device_ is set.
 */
#include "engine/io/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 24;

bool checkExists(std::string_view path) {
    const bool exists = Files::get().exists(path);
    if (!exists) logMissing(Missing::File, path);
    return exists;
}

int mixerVolume(float volume) {
    // The mixer's scale ends at 128, so 0.5 gives 64 and 1.7 is held at 128. A negative volume
    // must not get through, because the mixer takes it as a question and changes nothing.
    return static_cast<int>(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME);
}

}  // namespace

/// The open mixer and what has been loaded into it.
class Audio::Device {
public:
    static std::unique_ptr<Device> open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0) {
                Mix_AllocateChannels(kEffectChannels);
                return std::make_unique<Device>();
            }
            // Undoes the successful start of the subsystem, which SDL counts, when only the mixer
            // failed to open.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
        log("playing without sound: {}", SDL_GetError());
        return nullptr;
    }

    Device() = default;
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device() {
        // Music and effects are freed by hand because the members would otherwise outlast this
        // body, and the mixer must still be open when they go.
        music_.reset();
        effects_.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void playMusic(std::string_view path, bool loop) {
        // Kept in a member because the mixer goes on reading from it while it plays.
        music_.reset(Mix_LoadMUS(Files::get().fullPath(path).c_str()));
        if (!music_ || Mix_PlayMusic(music_.get(), loop ? -1 : 1) != 0) log("cannot play {}: {}", path, SDL_GetError());
    }

    void playEffect(std::string_view path) {
        // Each path is loaded once and kept until the device closes. A failed load leaves a null
        // entry, so it is logged the first time and later calls stay silent without trying again.
        auto [entry, added] = effects_.try_emplace(std::string(path), nullptr, Mix_FreeChunk);
        if (added) {
            entry->second.reset(Mix_LoadWAV(Files::get().fullPath(path).c_str()));
            if (!entry->second) log("cannot play {}: {}", path, SDL_GetError());
        }
        // The mixer picks a free channel for -1; when all 24 are busy, the effect is dropped.
        if (entry->second) Mix_PlayChannel(-1, entry->second.get(), 0);
    }

private:
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};
    std::map<std::string, std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>> effects_;
};

Audio::Audio(bool openDevice) : device_(openDevice ? Device::open() : nullptr) {}

Audio::~Audio() = default;

// Music is streamed and an effect decodes within a frame, so preloading only has to find the file.
void Audio::preloadMusic(std::string_view path) {
    checkExists(path);
}

void Audio::preloadEffect(std::string_view path) {
    checkExists(path);
}

void Audio::playMusic(std::string_view path, bool loop) {
    // Comes before the check, so a missing file still ends the old music and leaves music_ empty.
    stopMusic();
    if (!checkExists(path)) return;
    music_ = path;
    if (device_) device_->playMusic(path, loop);
}

void Audio::stopMusic() {
    music_.clear();
    musicPaused_ = false;
    if (device_) Mix_HaltMusic();
}

void Audio::pauseMusic() {
    musicPaused_ = true;
    if (device_) Mix_PauseMusic();
}

void Audio::resumeMusic() {
    musicPaused_ = false;
    if (device_) Mix_ResumeMusic();
}

bool Audio::isMusicPlaying() const {
    // The mixer counts paused music as playing, hence the separate flag. It is asked because a
    // piece that does not loop ends by itself; without a device, such a piece counts as playing
    // until it is stopped or paused.
    return !music_.empty() && !musicPaused_ && (!device_ || Mix_PlayingMusic() != 0);
}

void Audio::setMusicVolume(float volume) {
    if (device_) Mix_VolumeMusic(mixerVolume(volume));
}

void Audio::playEffect(std::string_view path) {
    if (checkExists(path) && device_) device_->playEffect(path);
}

void Audio::pauseAllEffects() {
    // Here and below, -1 means every effect channel; music is not among them.
    if (device_) Mix_Pause(-1);
}

void Audio::resumeAllEffects() {
    if (device_) Mix_Resume(-1);
}

void Audio::stopAllEffects() {
    if (device_) Mix_HaltChannel(-1);
}

void Audio::setEffectsVolume(float volume) {
    if (device_) Mix_Volume(-1, mixerVolume(volume));
}

}  // namespace engine
