/*
 * Shows the large texts of a battle and the fading ghost of a block. Each call adds a sprite that
 * runs its own animation and, except for the final verdict, removes itself, so callers keep no
 * handle. The countdown has no timer here: the caller invokes showRreayText once per step.
 */
#include "battle/scene/panels/Banners.h"

#include <fmt/format.h>

#include "battle/board/Block.h"
#include "battle/scene/BattleLayers.h"
#include "battle/scene/panels/BattlePictures.h"
#include "widgets/layout/Layout.h"

using namespace engine;

namespace {

void showCount(Node& scene, int number) {
    // Used twice: the number falls from 540 to 440 while appearing and on to 340 while fading, 0.9
    // seconds in all.
    const Action drop = act::moveBy(0.2F, {0, -100});
    addSprite(scene, fmt::format("ui_game_scene/ready_{}.png", number),
              {.at = {360, 540}, .z = battleZ::kCountdown, .opacity = 0})
        .runAction(act::sequence({act::spawn({drop, act::fadeIn(0.2F)}), act::delay(0.5F),
                                  act::spawn({drop, act::fadeOut(0.2F)}), act::removeSelf()}));
    sound::play(fmt::format("sound/game/game_ready_{}.wav", number));
}

void showFight(Node& scene) {
    addLocalizedSprite(scene, "ready_fight.png", kBattleFolder,
                       {.at = {360, 440}, .z = battleZ::kCountdown, .scale = 1.1F, .opacity = 0})
        .runAction(act::sequence({act::spawn({act::scaleBy(0.2F, 0.9F), act::fadeIn(0.2F)}), act::delay(0.5F),
                                  act::fadeOut(0.1F), act::removeSelf()}));
    sound::play("sound/game/game_ready_fight.wav");
}

// Whatever is neither Draw nor Win gets the losing picture.
std::string_view verdictPicture(GameResult result) {
    if (result == GameResult::Draw) return "draw_text.png";
    return result == GameResult::Win ? "win_text.png" : "lose_text.png";
}

}  // namespace

// `step` must lie between 1 and 4, as the number picks the files: 0 would ask for ready_4.png.
void showRreayText(Node& scene, int step) {
    if (step == kFightStep) {
        showFight(scene);
    } else {
        showCount(scene, kFightStep - step);
    }
}

void showFinishIt(Node& scene) {
    addLocalizedSprite(scene, "finish_it.png", kBattleFolder, {.at = {360, 900}, .z = battleZ::kBanner, .opacity = 0})
        .runAction(act::sequence({act::fadeIn(1), act::delay(0.5F), act::fadeOut(1), act::removeSelf()}));
}

void ResultTextTimeOver(Node& scene) {
    // The scales multiply, so the text grows to 1.2 and settles at 1.2 × 0.8 = 0.96.
    addLocalizedSprite(scene, "timeover_text.png", kBattleFolder, {.at = kScreenCenter, .z = battleZ::kBanner})
        .runAction(act::sequence({act::scaleBy(0.3F, 1.2F), act::scaleBy(0.3F, 0.8F), act::delay(0.3F),
                                  act::fadeOut(0.1F), act::removeSelf()}));
}

void ResultTextDraw(Node& scene, GameResult result, bool timeOver) {
    // The verdict has no removeSelf and stays on screen. A draw makes no sound here.
    addLocalizedSprite(scene, verdictPicture(result), kBattleFolder,
                       {.at = {360, timeOver ? 640 : 923}, .z = battleZ::kBanner, .scale = 1.2F, .opacity = 0})
        .runAction(act::fadeIn(1));
    if (result == GameResult::Win) sound::play("sound/game/game_result_win.wav");
    if (result == GameResult::Lose) sound::play("sound/game/game_result_lose.wav");
}

void attackFullStack(Node& scene, AttackStackKind kind) {
    // The scaling ends after 0.4 seconds and the fade after 0.5; removal waits for the longer.
    const Action vanish = act::spawn({act::scaleTo(0.4F, isSpecialAttack(kind) ? 1.7F : 0.7F), act::fadeOut(0.5F)});
    addSprite(scene, Block::getBlockFileName(kind), {.at = {275, 890}, .z = battleZ::kComboText})
        .runAction(act::sequence({vanish, act::removeSelf()}));
}
