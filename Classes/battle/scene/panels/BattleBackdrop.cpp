/*
 * Builds the fixed scenery of a battle and later lays the blood, dim and finish pictures over it.
 * The constructor adds its nodes to the scene and keeps references to the few it changes
 * afterwards, so the scene must outlive this object.
 */
#include "battle/scene/panels/BattleBackdrop.h"

#include <algorithm>

#include "battle/scene/BattleLayers.h"
#include "battle/scene/panels/BattlePictures.h"
#include "battle/scene/rules/LifeGauge.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr Size kBoardArea{720, 722};
constexpr Vec2 kBoardFoot{360, 53};
constexpr std::string_view kFinishBackground = "ui_game_scene/finish_background.png";

}  // namespace

BattleBackdrop::BattleBackdrop(Node& scene)
    : scene_(scene),
      backgroundLayer_(addGroup(scene, {.at = {360, 1054}, .z = battleZ::kBackground})),
      blood_(addStretchedSprite(scene, "ui_game_scene/hp_blood_fx.png", kBoardArea,
                                {.at = kBoardCentre, .z = battleZ::kBlood, .opacity = 0})) {
    // Placed relative to the layer: (360, 1054) plus (0, 60).
    addStretchedSprite(backgroundLayer_, "ui_game_scene/bg_top_cemetery.png", {720, 670}, {.at = {0, 60}});
    addStretchedSprite(scene, "ui_game_scene/bg_middle.png", kBoardArea, {.at = kBoardCentre, .z = battleZ::kMiddle});
    addSprite(scene, "ui_game_scene/bg_bottom_line.png",
              {.at = kBoardFoot, .anchor = anchor::kTop, .z = battleZ::kBottomLine});
    addSprite(scene, "ui_game_scene/bg_bottom.png", {.at = kBoardFoot, .anchor = anchor::kTop, .z = battleZ::kBottom});
}

void BattleBackdrop::showBlood(float healthRatio) {
    // Opacity can rise here but not fall: at 120, a new value of 80 leaves it at 120.
    blood_.setOpacity(std::max(blood_.opacity(), bloodOpacity(healthRatio)));
}

void BattleBackdrop::dimBoard() {
    addStretchedSprite(scene_, "ui_game_scene/dim.png", {720, 828},
                       {.at = kBoardCentre, .z = battleZ::kDim, .opacity = 0})
        .runAction(act::fadeIn(0.5F));
}

void BattleBackdrop::showFinishBackgrounds() {
    // Hidden rather than removed, because blood_ must stay valid for later showBlood calls.
    blood_.setVisible(false);
    addStretchedSprite(scene_, kFinishBackground, {720, 527},
                       {.at = {360, 1393}, .z = battleZ::kFinishTop, .opacity = 0})
        .runAction(act::spawn({act::moveTo(1, {360, 1177}), act::fadeIn(2)}));
    // Half of 621 is 310.5, so the picture stands on the screen's lower edge.
    bottomFinishBackground_ = &addStretchedSprite(scene_, kFinishBackground, {720, 621},
                                                  {.at = {360, 310.5}, .z = battleZ::kFinishBottom, .opacity = 0});
    bottomFinishBackground_->runAction(act::fadeIn(2));
}
