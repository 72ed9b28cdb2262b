/*
 * Gives development scenes a ready-made player, a button to trigger something and a way to change
 * scenes. The player is put together in code and written into the shared UserInfo, so it replaces
 * whatever that held before.
 */
#include "lobby/developer/DeveloperScene.h"

#include "core/player/UserInfo.h"
#include "core/scene/SceneManager.h"
#include "core/sound/SoundManager.h"
#include "engine/io/Audio.h"
#include "widgets/layout/Layout.h"

using namespace engine;

void DeveloperScene::createAvatar() {
    const auto part = [](AvatarPartType type, const char* name) {
        return makeRef<AvatarParts>(PartValues{.type = type, .name = name});
    };
    const Ref<AvatarParts> weapon = part(AvatarPartType::Weapon, "club");
    weapon->setFinishCommand(FinishCommand{"finish_club", {1, 2, 3, 1, 2}});
    weapon->setPartsSkillInfo({SkillType::PotionRecoveryUp, 1});
    weapon->setPartsSkillInfo({SkillType::FreezeActionRate, 0.01F});

    UserInfo& player = UserInfo::getInstance();
    // Rating and ranking are written first because init() below is handed this same game info.
    player.getUserGameInfo().ratingpoint = 1900;
    player.getUserGameInfo().ranking = 123456;
    player.init(PlayerKind::Real, player.getUserIDInfo(),
                makeRef<Avatar>(part(AvatarPartType::Head, "pajama"), part(AvatarPartType::Body, "samurai"),
                                part(AvatarPartType::Leg, "witch"), weapon),
                player.getUserGameInfo(), UserInfo::loadStatusInfo());
}

void DeveloperScene::addTestButton(std::function<void()> onClick) {
    // Each call makes its own menu at the same spot, so a second button would cover the first.
    Menu& menu = addMenu(*this, {.at = {kScreenCenter.x, 0}, .z = 15});
    addButton(menu, {"CloseNormal.png", "CloseSelected.png"}, std::move(onClick),
              {.at = {0, 200}, .tag = 1, .scale = 3});
}

void DeveloperScene::switchScene(SceneId from, SceneId to) {
    SceneManager::getInstance().changeScene(from, to);
    // Sets the effects volume back to its standard value on every change of scene made here.
    SoundManager::getInstance().getAudioEngine().setEffectsVolume(SoundManager::kEffectsVolume);
}
