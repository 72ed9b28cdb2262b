/*
 * Draws one mission into a table cell: background, title, dividing line, reward, and a button on
 * the right. fill runs the steps in order, and the later helpers add their nodes straight to the
 * cell. The mission's state alone decides the button's picture, whether it can be pressed, and
 * whether progress or a word lies on it. Nothing is kept between calls, so a changed mission shows
 * only once its cell is filled again.
 */
#include "lobby/mission/MissionRow.h"

#include <fmt/format.h>

#include "core/player/UserInfo.h"
#include "core/text/LocalizedString.h"
#include "lobby/RewardIcon.h"
#include "lobby/mission/MissionContent.h"
#include "widgets/layout/Layout.h"

using namespace engine;

namespace {

enum Tag {
    kBackgroundTag = 100,
    kTitleTag = 101,
    kStatusTag = 102,
    kAmountTag = 103,
    kIconTag = 104,
    kGradeTag = 105,
    kProgressTag = 202,
    kLineTag = 1011,
    kMenuTag = 1020,
    kButtonTag = 1021,
    kRewardBackgroundTag = 1041,
};

constexpr float kRewardY = 70;
constexpr Vec2 kIconAt{76, kRewardY};
constexpr float kPartScale = 0.6F;
constexpr float kButtonTextWidth = 120;
constexpr float kHalfDigit = 11;

// Hearts, gold and crosses have a picture for their type, while a part shows its own icon with its
// grade at the lower right. A part that the player's data does not know gets no icon, but its
// amount is still drawn.
void addReward(Node& cell, const MissionContent& mission) {
    addSprite(cell, "ui_mission_scene/mission_content_reward_bg.png",
              {.at = {34, kRewardY}, .anchor = anchor::kLeft, .tag = kRewardBackgroundTag});

    if (mission.getRewardType() != RewardType::Part) {
        addSprite(cell, rewardIcon(mission.getRewardType()), {.at = kIconAt, .tag = kIconTag});
    } else if (const AvatarParts* part = UserInfo::getInstance().findPart(mission.getItemSeq())) {
        addSprite(cell, part->getFileNameIcon(), {.at = kIconAt, .tag = kIconTag, .scale = kPartScale});
        addSprite(cell, AvatarParts::getRankImagePath(part->getGrade()),
                  {.at = kIconAt + Vec2{24, -22}, .tag = kGradeTag, .scale = 0.8F});
    }
    addDigits(cell, std::to_string(mission.getReward()),
              {.at = {134, kRewardY}, .anchor = anchor::kLeft, .tag = kAmountTag});
}

// The picture ending in "clear" belongs to a reward that waits, and the one ending in "get" to a
// reward already taken.
std::string_view buttonPicture(MissionState state) {
    switch (state) {
        case MissionState::RewardWaiting: return "ui_mission_scene/mission_content_button_clear";
        case MissionState::RewardTaken: return "ui_mission_scene/mission_content_button_get";
        default: return "ui_mission_scene/mission_content_button";
    }
}

// The button is built in each state, since the text is placed by its bounds. It is enabled only
// while the reward waits, so onReceive cannot be started by a press in the other two.
void addStatus(Node& cell, const MissionContent& mission, OnClick onReceive) {
    const MissionState state = mission.getState();
    const Node& button =
        addButton(addScrollMenu(cell, {.tag = kMenuTag}), pressable(buttonPicture(state)), std::move(onReceive),
                  {.at = {472, kRewardY},
                   .anchor = anchor::kRight,
                   .tag = kButtonTag,
                   .enabled = state == MissionState::RewardWaiting});
    const Vec2 middle = button.boundingBox().center() + Vec2{0, 3};

    if (state == MissionState::InProgress) {
        // The digit pictures draw an "s" as a stroke.
        Node& progress = addDigits(cell, fmt::format("{}s{}", mission.getCount(), mission.getMaxCount()),
                                   {.at = middle, .tag = kProgressTag});
        // Long progress shrinks to 120 wide and short progress stops at 0.9: a width of 200 gives
        // 0.6, while a width of 100 would give 1.2 and is held at 0.9.
        progress.setScale(std::min(0.9F, kButtonTextWidth / progress.width()));
        // A row of digits starts at the middle of the first.
        progress.setPositionX(middle.x + kHalfDigit * progress.scaleX());
        return;
    }
    const std::string_view key =
        state == MissionState::RewardWaiting ? "TEXT_MISSION_RECEIVE" : "TEXT_MISSION_COMPLETE";
    addLabel(cell, LocalizedString(key, key),
             {.at = middle, .tag = kStatusTag, .size = 28, .fitWidth = kButtonTextWidth});
}

}  // namespace

void MissionRow::fill(Node& cell, const MissionContent& mission, OnClick onReceive) {
    // The background is 10 lower than the row and centred in it, which leaves 5 free above and
    // below, and so a gap of 10 between neighbouring rows.
    addNineSlice(cell, "ui_mission_scene/mission_content_bg.png", {}, {kSize.width, kSize.height - 10},
                 {.at = kSize.center(), .tag = kBackgroundTag});
    addLabel(cell, mission.getText(),
             {.at = {34, 166}, .anchor = anchor::kLeft, .tag = kTitleTag, .size = 36, .fitWidth = 440});
    addSprite(cell, "ui_mission_scene/mission_content_line.png", {.at = {kSize.width / 2, 128}, .tag = kLineTag});
    addReward(cell, mission);
    addStatus(cell, mission, std::move(onReceive));
}
