/*
 * Turns picture names into paths for the host's language, and queues textures and sounds ahead of
 * their use. The battle preload works as a chain: it resets the counter, queues the listed
 * pictures with a callback that counts and reports each one, then queues a last picture whose
 * callback changes the scene. The counter and the listener belong to the one shared instance, so
 * progress preloads that overlap add to the same count.
 */
#include "core/resources/ResourcesManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "core/app/Host.h"
#include "core/player/UserInfo.h"
#include "core/scene/SceneManager.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/io/Audio.h"
#include "engine/render/FrameAnimation.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

constexpr int kIntroTutorialStage = -1;

constexpr std::array kBattleEffects{
    "sounds/pop_fail.mp3",
    "sound/game/game_block_move.mp3",
    "sound/game/game_block_hint.mp3",
    "sound/game/game_block_pop_3.mp3",
    "sound/game/game_block_pop_4.mp3",
    "sound/game/game_block_pop_5.mp3",
    "sound/game/game_block_pop_6.mp3",
    "sound/game/game_combo_1.mp3",
    "sound/game/game_combo_2.mp3",
    "sound/game/game_combo_3.mp3",
    "sound/game/game_combo_4.mp3",
    "sound/game/game_combo_5.mp3",
    "sound/game/game_combo_6.mp3",
    "sound/game/game_combo_7.mp3",
    "sound/game/game_combo_8.mp3",
    "sound/game/item/game_item_warning.mp3",
    "sound/game/game_matching.mp3",
    "sound/game/game_ready_1.wav",
    "sound/game/game_ready_2.wav",
    "sound/game/game_ready_3.wav",
    "sound/game/game_ready_fight.wav",
    "sound/game/game_result_lose.wav",
    "sound/game/game_result_win.wav",
    "sound/game/item/game_item_electric.mp3",
    "sound/game/item/game_item_freeze_end.mp3",
    "sound/game/item/game_item_freeze_start.mp3",
    "sound/game/item/game_item_heal.mp3",
    "sound/game/item/game_item_mirror_effect.mp3",
    "sound/game/item/game_item_mirror.mp3",
    "sound/game/item/game_item_smoke_1.mp3",
    "sound/game/item/game_item_smoke_2.mp3",
    "sound/game/item/game_item_use.mp3",
    "sound/game/item/game_item_warning.mp3",
};

}  // namespace

// Korean is handled here and the rest goes to setSpriteCN, where a language other than Chinese
// gets "en". A direct call to setSpriteCN therefore gives "en" for Korean as well.
std::string ResourcesManager::setSprite(std::string_view file, std::string_view folder) {
    if (Host::getInstance().language() == Language::Korean) return fmt::format("{}/ko/{}", folder, file);
    return setSpriteCN(file, folder);
}

std::string ResourcesManager::setSpriteCN(std::string_view file, std::string_view folder) {
    return fmt::format("{}/{}/{}", folder, Host::getInstance().language() == Language::Chinese ? "cn" : "en", file);
}

void ResourcesManager::preLoadResource(const Paths& paths) {
    for (const std::string& path : paths) TextureCache::get().loadAsync(path);
}

void ResourcesManager::removeResources(const Paths& paths) {
    for (const std::string& path : paths) TextureCache::get().remove(path);
}

void ResourcesManager::preLoadSoundResource() {
    preLoadResource(getLoginResources());
    Audio& audio = SoundManager::getInstance().getAudioEngine();
    audio.preloadMusic("sound/bgm/bgm_game_2.mp3");
    for (const char* effect : kBattleEffects) audio.preloadEffect(effect);
}

void ResourcesManager::preLoadResourceProgress(const Paths& paths) {
    for (const std::string& path : paths) {
        // The count is not reset here, so a direct call goes on from the last value.
        TextureCache::get().loadAsync(path, guarded(this, [this](Texture&) { imageLoaded(); }));
    }
}

void ResourcesManager::preLoadGameSceneResource() {
    engine::log("preLoadGameSceneResource start");
    // The reset comes before the queueing because the callbacks count up from it.
    loadedCount_ = 0;
    preLoadResourceProgress(getGameResources());
    // Loads complete in order, so this one comes after all the others.
    TextureCache::get().loadAsync("ui_zombieshop_scene/animation/rare_skull.png",
                                  guarded(this, [this](Texture&) { imageLoadedFinish(); }));
}

void ResourcesManager::imageLoaded() {
    ++loadedCount_;
    if (listener_) listener_->resourceProgress(loadedCount_);
}

// Runs when the extra picture arrives. That picture does not go through imageLoaded, so it is
// missing from the logged count. Both branches name SCENE_LOGIN as the scene being left, so the
// battle preload has to be started from there.
void ResourcesManager::imageLoadedFinish() const {
    engine::log("Image loaded count : {}", loadedCount_);
    SceneManager& scenes = SceneManager::getInstance();
    if (UserInfo::getInstance().getTutorialStep() == UserInfo::kTutorialAfterSignUp) {
        scenes.changeGameSceneTutorial(SCENE_LOGIN, GameMode::Single, 0, kIntroTutorialStage);
    } else {
        scenes.changeScene(SCENE_LOGIN, SCENE_MAIN);
    }
}

Action ResourcesManager::getAnimateSprite(std::string_view file, int frameWidth, int frameHeight, int columns, int rows,
                                          int frameCount, float delay) {
    // The cap keeps the animation inside the grid: 4 columns and 2 rows with a frameCount of 10
    // give 8 frames.
    return animate(sheetFrames(file, {frameWidth, frameHeight}, columns, std::min(frameCount, columns * rows)), delay);
}
