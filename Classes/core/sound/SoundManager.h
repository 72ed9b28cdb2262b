#pragma once

#include <string>
#include <string_view>

#include "engine/actions/Action.h"
#include "engine/base/Singleton.h"

namespace engine {
class Audio;
}

/// Music goes through the engine, effects through the Java side. Each has a switch in the key-value store.
class SoundManager : public engine::Singleton<SoundManager> {
public:
    static constexpr std::string_view kLobbyMusic = "sound/bgm/bgm_ui.mp3";
    static constexpr float kMusicVolume = 0.4F;
    static constexpr float kEffectsVolume = 0.5F;

    SoundManager();

    /// The stored switches.
    static bool isBgmOn();
    static bool isEffectOn();

    /// Does nothing while other music plays.
    void playBGM(std::string_view file, bool loop);
    /// Also over music that plays. It obeys the switch as last seen, not the store.
    void playBGMDontCheck(std::string_view file, bool loop);
    void stopBGM();
    /// Also starts the lobby's music.
    void onBgm();
    void offBgm();

    void playEffect(std::string_view file);
    /// playEffect as a step of an action sequence.
    static engine::Action actionPlayEffect(std::string file);
    /// Plays whatever the switch says.
    void playAndroidSound(std::string_view file);
    /// Lets the Java side drop the effects that it has loaded.
    void releaseSound();
    /// Stops the engine's effects; it does not reach those of the Java side.
    void stopEffect();
    void onEffect();
    void offEffect();

    engine::Audio& getAudioEngine() { return audio_; }
    /// The volumes are fixed; these two change nothing.
    void setBGMVolume(int /*volume*/) {}
    void setEffectVolume(int /*volume*/) {}

private:
    engine::Audio& audio_;
    bool bgmOn_ = true;
};
