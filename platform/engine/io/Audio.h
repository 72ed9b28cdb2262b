#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Service.h"

namespace engine {

/// Music and sound effects. Without a sound device it keeps the same state and plays nothing.
/// A file that does not exist is logged as missing either way.
class Audio : public Service<Audio> {
public:
    explicit Audio(bool openDevice);
    ~Audio();

    void preloadMusic(std::string_view path);
    void playMusic(std::string_view path, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    /// False while the music is paused.
    bool isMusicPlaying() const;
    /// Empty when the music is stopped.
    const std::string& currentMusic() const { return music_; }
    /// From 0 to 1.
    void setMusicVolume(float volume);

    void preloadEffect(std::string_view path);
    void playEffect(std::string_view path);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    void setEffectsVolume(float volume);

private:
    class Device;

    std::unique_ptr<Device> device_;
    std::string music_;
    bool musicPaused_ = false;
};

}  // namespace engine
