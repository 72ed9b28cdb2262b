/*
 * Plays music through the engine and sends effects as messages to the Java side. Both switches
 * live in the store and count as on until one is stored. Effects read the store at each play,
 * whereas music goes by bgmOn_, a copy that playBGM() refreshes and offBgm() clears.
 */
#include "core/sound/SoundManager.h"

#include "core/java/JavaBridge.h"
#include "engine/actions/Actions.h"
#include "engine/io/Audio.h"
#include "engine/io/KeyValueStore.h"

using namespace engine;

namespace {

constexpr std::string_view kBgmKey = "sound_bgm";
constexpr std::string_view kEffectKey = "sound_se";

void storeSwitch(std::string_view key, bool on) {
    KeyValueStore::get().setBool(key, on);
    KeyValueStore::get().flush();
}

}  // namespace

SoundManager::SoundManager() : audio_(Audio::get()) {
    audio_.setMusicVolume(kMusicVolume);
    audio_.setEffectsVolume(kEffectsVolume);
}

bool SoundManager::isBgmOn() {
    return KeyValueStore::get().getBool(kBgmKey, true);
}

bool SoundManager::isEffectOn() {
    return KeyValueStore::get().getBool(kEffectKey, true);
}

void SoundManager::playBGM(std::string_view file, bool loop) {
    // Refreshed even if music is playing and nothing starts, so that a later playBGMDontCheck()
    // obeys the current switch.
    bgmOn_ = isBgmOn();
    if (!audio_.isMusicPlaying()) playBGMDontCheck(file, loop);
}

void SoundManager::playBGMDontCheck(std::string_view file, bool loop) {
    if (bgmOn_) audio_.playMusic(file, loop);
}

void SoundManager::stopBGM() {
    audio_.stopMusic();
}

void SoundManager::onBgm() {
    // Must come before playBGM(), which reads the switch back from the store.
    storeSwitch(kBgmKey, true);
    playBGM(kLobbyMusic, true);
}

void SoundManager::offBgm() {
    bgmOn_ = false;
    storeSwitch(kBgmKey, false);
    stopBGM();
}

void SoundManager::playEffect(std::string_view file) {
    if (isEffectOn()) playAndroidSound(file);
}

Action SoundManager::actionPlayEffect(std::string file) {
    // The step owns its file name because it runs later, and the switch is read then, not when the
    // action is made.
    return act::call([file = std::move(file)] { getInstance().playEffect(file); });
}

void SoundManager::playAndroidSound(std::string_view file) {
    JavaBridge::msgFunc(JavaCommandCode::PlaySound, file);
}

void SoundManager::releaseSound() {
    JavaBridge::msgFunc(JavaCommandCode::ReleaseSound, "SOUND_RELEASE");
}

void SoundManager::stopEffect() {
    audio_.stopAllEffects();
}

void SoundManager::onEffect() {
    storeSwitch(kEffectKey, true);
}

void SoundManager::offEffect() {
    storeSwitch(kEffectKey, false);
    stopEffect();
}
