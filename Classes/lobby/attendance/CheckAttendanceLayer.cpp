/*
 * Shows the week's bonuses as a modal board and plays one fixed sequence on it. The constructor
 * builds the rows and starts the flask; when that is full, today's icon is stamped, then its
 * label, and then the delegate hears of the reward. The layer does not show its confirm button
 * itself: the delegate has to call showConfirmButton(), or the board stays open. Rows are found
 * again by tag, the day for an icon and the day plus an offset for a label.
 */
#include "lobby/attendance/CheckAttendanceLayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "core/text/LocalizedString.h"
#include "engine/actions/Actions.h"
#include "engine/ui/ProgressBar.h"
#include "widgets/layout/Layout.h"
#include "widgets/layout/TouchStatus.h"

using namespace engine;

namespace {

// Indexed by day minus 1. These icons are fixed and do not come from the reward in today's
// Attendance.
constexpr std::array<std::string_view, Attendance::kDays> kBoardIcons{"gold",  "heart", "gold", "cash",
                                                                      "heart", "cash",  "cash"};
constexpr int kConfirmTag = 50;
/// A day's icon has the day as its tag, and its label this much more.
constexpr int kLabelTagOffset = 100;
constexpr int kBoardZ = 4;
constexpr int kFutureOpacity = 100;
constexpr float kFullFlaskSeconds = 1;

/// Brings `node` down on the board like a rubber stamp.
void stamp(Node& node, float pause, std::function<void()> done) {
    // The node starts large and transparent, drops from scale 2 to 1.5 and settles at 1.2, the
    // size it keeps. `done` runs only after it has landed.
    node.setScale(2);
    node.setOpacity(0);
    node.setVisible(true);
    node.runAction(act::sequence({
        act::delay(pause),
        act::spawn({act::fadeIn(0.01F),
                    act::sequence({act::scaleTo(0.1F, 1.5F), act::eased(ease::backOut, act::scaleTo(0.1F, 1.2F))})}),
        act::call(std::move(done)),
    }));
}

}  // namespace

CheckAttendanceLayer::CheckAttendanceLayer(const Attendance& today) : today_(today) {
    // A day that is not on the board would leave nothing to stamp, and so no way to close.
    today_.day = std::clamp(today_.day, 1, Attendance::kDays);
    defaultSettingUI();
    enableTouch({.priority = 0, .swallows = true});
    // Paired with the Uncovered posted on closing; whatever listens would otherwise go on
    // believing that it is covered.
    TouchStatusNotification::post(TouchStatusNotification::kMain, TouchStatus::Covered);
}

void CheckAttendanceLayer::defaultSettingUI() {
    addBackdrop(*this);
    addChild(CommonDialog::create(696, 882, 92, CommonDialogTitleStyle::NormalWithoutGrass,
                                  LocalizedString("TEXT_DAILY_BONUS", "Daily bonus"), false),
             1);
    confirm_ = &addSprite(*this, "ui_common/common_ui_big_btn_confirm_n.png",
                          {.at = {360, 240}, .z = 1, .tag = kConfirmTag, .visible = false});
    addCaption(*confirm_, LocalizedString("TEXT_COMMON_CONFIRM", "Confirm"), {.size = 36});
    for (int day = 1; day <= Attendance::kDays; ++day) addDay(day);
    fillFlask();
}

void CheckAttendanceLayer::addDay(int day) {
    // Rows are 90 apart and day 1 has the lowest y, 470. Day 7 is pulled back by 10, to 1000.
    const int y = 470 + 90 * (day - 1) - (day == Attendance::kDays ? 10 : 0);
    const int opacity = day > today_.day ? kFutureOpacity : 255;
    // Today's icon and label stay hidden until they are stamped. Earlier days show in full and
    // later ones are faint.
    const bool visible = day != today_.day;

    addLabel(*this, LocalizedFormat(fmt::format("TEXT_DAY_{}", day), "%dDay", day),
             {.at = {260, y + 26}, .anchor = anchor::kTopLeft, .z = kBoardZ, .fitWidth = 88, .opacity = 170});
    addSprite(*this, fmt::format("ui_common/common_ui_icon_big_{}.png", kBoardIcons[static_cast<std::size_t>(day - 1)]),
              {.at = {400, y}, .z = kBoardZ, .tag = day, .opacity = opacity, .visible = visible});
    addLabel(*this, LocalizedString(fmt::format("TEXT_REWARD_{}", day), "x1"),
             {.at = {450, y + 26},
              .anchor = anchor::kTopLeft,
              .z = kBoardZ,
              .tag = day + kLabelTagOffset,
              .opacity = opacity,
              .visible = visible});
}

void CheckAttendanceLayer::fillFlask() {
    // The share sets both the level and the duration, so the flask fills at the same speed on any
    // day: day 3 reaches about 43 percent in 0.43 seconds.
    const float share = static_cast<float>(today_.day) / Attendance::kDays;
    const auto flask = ProgressBar::create("ui_attendance/flask_full.png", ProgressBar::Fill::FromBottom);
    if (flask) addNode(*this, flask, {.at = {149, kScreenSize.height - 266}, .anchor = anchor::kTopLeft, .z = 2});
    addSprite(*this, "ui_attendance/flask_background.png",
              {.at = {125, kScreenSize.height - 230}, .anchor = anchor::kTopLeft, .z = 3});

    sound::play("sound/ui/attendance_flask.mp3");
    runAction(act::sequence({
        act::tween(kFullFlaskSeconds * share,
                   [flask, share](Node&, float progress) {
                       // The bar may be missing, but the tween still runs, because the stamping
                       // and thus the way to close the board come after it.
                       if (flask) flask->setPercentage(100 * share * progress);
                   }),
        act::delay(0.2F),
        act::call([this] { stampReward(); }),
    }));
}

void CheckAttendanceLayer::stampReward() {
    // The tags are dereferenced unchecked, which holds because the constructor clamps the day and
    // addDay() has made a row for each.
    stamp(*childByTag(today_.day), 0.2F, [this] {
        stamp(*childByTag(today_.day + kLabelTagOffset), 0.01F, [this] {
            if (delegate_) delegate_->onEndEvent(today_.rewardType, today_.amount);
        });
    });
}

bool CheckAttendanceLayer::isOnConfirm(const Touch& touch) const {
    // A hidden button must not react, or the board could be closed before the reward is stamped.
    return confirm_->isVisible() && confirm_->containsWorldPoint(touch.location);
}

bool CheckAttendanceLayer::onTouchBegan(const Touch& touch) {
    if (isOnConfirm(touch)) {
        sound::play(sound::kDismiss);
        confirm_->runAction(motion::jelly());
    }
    // Every touch is claimed, also those off the button, so that none reaches the screen below.
    return true;
}

void CheckAttendanceLayer::onTouchEnded(const Touch& touch) {
    if (!isOnConfirm(touch)) return;
    if (delegate_) delegate_->onCloseCheckAttendance(0);
    // Removal may release the layer, so the delegate is told first and nothing after this line
    // uses a member.
    removeFromParent();
    TouchStatusNotification::post(TouchStatusNotification::kMain, TouchStatus::Uncovered);
}
