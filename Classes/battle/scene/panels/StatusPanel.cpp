/*
 * Builds one fighter's side of the loading screen and later plays its reaction to the comparison.
 * The constructor stacks the background, the figures, the league in versus, and a sample skeleton
 * on its ground. The loading screen reads strength from both panels and then calls showOff on
 * each. That call reaches beyond the panel, since it also enlarges the stronger fighter's skeleton
 * for the battle.
 */
#include "battle/scene/panels/StatusPanel.h"

#include "battle/fighter/Character.h"
#include "core/player/UserInfo.h"
#include "core/tables/SystemData.h"
#include "engine/skeleton/SkeletonNode.h"
#include "widgets/layout/Layout.h"

using namespace engine;

namespace {

constexpr int kLeftTag = 4;
constexpr int kRightTag = 5;
constexpr float kStrongerBattleScale = 1.1F;

void addFigure(Node& panel, std::string_view icon, const std::string& value, float y, Color color, bool outline) {
    addLocalizedSprite(panel, icon, "ui_gameloding_img", {.at = {46, y}, .anchor = anchor::kLeft});
    addLabel(panel, value, {.at = {276, y}, .anchor = anchor::kRight, .size = 30, .color = color, .outline = outline});
}

}  // namespace

StatusPanel::StatusPanel(const UserInfo& player, Character& fighter, bool isLeft, bool versus)
    : fighter_(&fighter), sample_(fighter.getSampleSkeletonNode()), isLeft_(isLeft) {
    const Sprite& background = addSprite(
        *this, versus ? "ui_gameloding_img/match_status_bg.png" : "ui_gameloding_img/single_match_status_bg.png",
        {.anchor = anchor::kBottomLeft});
    // The panel takes the picture's size, so that its bottom anchor has a width to centre on.
    setContentSize(background.contentSize());
    setAnchor(anchor::kBottom);
    setTag(isLeft ? kLeftTag : kRightTag);

    addFigures();
    if (versus) addLeague(player.getUserGameInfo().league_point);

    const float x = isLeft ? 150 : 194;
    addSprite(*this, "ui_gameloding_img/match_ground.png", {.at = {x, 398}});
    // The right-hand sample is turned by 180 degrees to face the other fighter, which leaves its
    // scale positive.
    addNode(*this, sample_, {.at = {x, 400}, .z = isLeft ? 101 : 100, .scale = 0.85F}).setRotationY(isLeft ? 0 : 180);
}

void StatusPanel::addFigures() {
    const Avatar& avatar = *fighter_->getAvatar();
    addFigure(*this, "match_power.png", avatar.getPrintPower(), 135, {248, 0, 20}, false);
    addFigure(*this, "match_hp.png", avatar.getPrintHealth(), 66, {90, 255, 9}, true);
}

void StatusPanel::addLeague(int leaguePoints) {
    const int league = SystemData::getInstance().parseLeagueSeqToLeaguePoint(leaguePoints);
    addSprite(*this, League::getSmallLeagueImagePath(league), {.at = {62, 244}});
    addLabel(*this, std::to_string(leaguePoints), {.at = {234, 244}, .anchor = anchor::kRight, .size = 32});
    addSprite(*this, "ui_contest_popup/league_ranking_trophy_icon.png", {.at = {260, 246}});
}

// Attack and health weigh the same: 300 attack with 900 health equals 600 with 600.
float StatusPanel::strength() const {
    const Avatar& avatar = *fighter_->getAvatar();
    return avatar.getTotalAttack() + avatar.getTotalHealth();
}

void StatusPanel::showOff(bool isStronger) {
    sample_->setAnimation(isStronger ? "action_ready_high" : "action_ready_low", false);
    // Queued behind the reaction, which plays once, and then loops.
    sample_->addAnimation(fighter_->getDefalutPose(), true);
    if (!isStronger) return;
    sample_->runAction(act::sequence({act::delay(0.2F), act::scaleTo(1.2F, 1.14F)}));
    // This skeleton is mirrored by a negative x scale, so the sign must be kept or the right-hand
    // fighter would turn round. The scale is absolute, so a repeated call does not add up.
    fighter_->getSkeletonNode()->setScale(isLeft_ ? kStrongerBattleScale : -kStrongerBattleScale, kStrongerBattleScale);
}

void StatusPanel::setSkillIcon() {
    // Icons stand 56 apart: 66, 122, 178 and so on.
    float x = 66;
    for (const SkillInfo& skill : fighter_->getAvatar()->getTotalSkill()) {
        addSprite(*this, AvatarParts::getSkillIconPath(skill.type), {.at = {x, 10}, .scale = 0.7F});
        x += 56;
    }
}
