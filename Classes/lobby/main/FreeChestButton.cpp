/*
 * Draws the lobby's free chest button and runs two separate countdowns against the player's
 * record. The per-frame update counts down to the moment the chest can be opened, and a one-second
 * timer counts down to the moment a legendary chest turns back into a plain one. Both measure from
 * the same boxReadTime, so that field must be current before either starts. The chest's type is
 * not copied into the button: changeFreeChestButton() reads it from the record, so the record is
 * changed first and the button redrawn afterwards.
 */
#include "lobby/main/FreeChestButton.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/player/UserInfo.h"
#include "core/sound/SoundManager.h"
#include "core/text/LocalizedString.h"
#include "engine/actions/Actions.h"
#include "engine/base/Clock.h"
#include "widgets/layout/Layout.h"

using namespace engine;

namespace {

constexpr Rect kPlate{0, 0, 278, 126};
constexpr Vec2 kIconAt{62, kPlate.height / 2};
constexpr int kLightsZ = 1;
constexpr int kFaceZ = 2;
constexpr int kTrappingsZ = 3;
constexpr int kSecondsPerHour = 3600;
constexpr std::string_view kExpiryTimer = "timerEndSpecialChest";

std::string picture(std::string_view name) {
    return fmt::format("ui_main_scene/main_free_chest_{}.png", name);
}

// Returns the shared record by reference, so what is written through it is seen by the lobby's
// other code as well.
UserGameInfo& record() {
    return UserInfo::getInstance().getUserGameInfo();
}

bool isSpecial() {
    return record().freeBoxType != UserGameInfo::kNormalFreeBox;
}

/// What is left of a time that counts from the reading of the chest's record.
int remainingOf(int seconds) {
    // With a record read at 1000 and a wait of 600 seconds, 400 are left at 1200. The result turns
    // negative once the time has passed, so callers test for zero or less.
    return static_cast<int>(record().boxReadTime + seconds - Clock::get().wallSeconds());
}

// The two pauses set the phase. The pairs used below, (0, 0.6) and (0.6, 0), both give a loop of
// 1.6 seconds, so the second light keeps trailing the first by 0.6 seconds and brightens while the
// first one fades.
Action shimmer(float firstPause, float lastPause) {
    return act::repeatForever(
        act::sequence({act::delay(firstPause), act::fadeIn(0.5F), act::fadeOut(0.5F), act::delay(lastPause)}));
}

}  // namespace

FreeChestButton::FreeChestButton(Callback onPress) : MenuItem(nullptr, nullptr, std::move(onPress)) {
    setContentSize(kPlate.size());
    plate_ = &addSprite(*this, picture("button_on"), {.anchor = anchor::kBottomLeft});
    icon_ = &addSprite(*this, picture("icon_special_on"), {.at = kIconAt, .z = kFaceZ});
    name_ = &addLabel(*this, LocalizedString("TEXT_FREE_BOX", "Free Chest"),
                      {.at = {126, 94},
                       .anchor = anchor::kTopLeft,
                       .z = kFaceZ,
                       .size = 26,
                       .color = {64, 254, 237},
                       .box = {120, 30},
                       .align = HAlign::Left});
    countdown_ = &addLabel(*this, "",
                           {.at = {128, 65},
                            .anchor = anchor::kTopLeft,
                            .z = kFaceZ,
                            .size = 18,  // Any larger, and the invitation to open it touches the frame.
                            .box = {200, 0},
                            .align = HAlign::Left,
                            .verticalAlign = VAlign::Top});

    // The sprites and labels must exist by now, because both calls use them. initSpecialChest()
    // may find the legendary chest already expired and end it at once; startFreeTimer() then draws
    // the plain one.
    if (isSpecial()) initSpecialChest(record().box_time < 1);
    startFreeTimer(record().box_time);
}

void FreeChestButton::startFreeTimer(int seconds) {
    waitSeconds_ = seconds;
    // The button is shown as waiting and the update scheduled before updateTime() runs, because
    // with no time left updateTime() reverses both. In the other order a chest that is due at once
    // would be left looking closed.
    changeFreeChestButton(false);
    scheduleUpdate();
    updateTime(remainingOf(seconds));
}

void FreeChestButton::update(float /*seconds*/) {
    const int remaining = remainingOf(waitSeconds_);
    // Runs every frame, but the text is rebuilt only when the whole second has changed.
    if (remaining != shownSeconds_) updateTime(remaining);
}

void FreeChestButton::updateTime(int remaining) {
    shownSeconds_ = remaining;
    if (remaining > 0) {
        // Hours are not wrapped into days: 3725 seconds read 01:02:05, and 90000 read 25:00:00.
        countdown_->setText(fmt::format("{}\n{:02}:{:02}:{:02} \n", LocalizedString("TEXT_FREE_BOX_TIME", "Free Chest"),
                                        remaining / kSecondsPerHour, remaining / 60 % 60, remaining % 60));
        return;
    }
    countdown_->setText(LocalizedString("TEXT_COMMON_GET_REWARD", "Settle rewards"));
    changeFreeChestButton(true);
    unscheduleUpdate();
}

void FreeChestButton::changeFreeChestButton(bool ready) {
    ready_ = ready;
    const bool special = isSpecial();
    // A chest that is ready has the same plate whichever its type; only the waiting plate differs.
    // The icon depends on both, so a legendary chest still waiting gets icon_special_off.
    setPicture(*plate_, picture(ready ? "button_on" : (special ? "button_special_off" : "button_off")));
    plate_->setTextureRect(kPlate);
    setPicture(*icon_, picture(fmt::format("icon_{}_{}", special ? "special" : "nomal", ready ? "on" : "off")));
    // The plain name gives way to the legendary title, which initSpecialChest() puts at nearly the
    // same spot.
    name_->setVisible(!special);
    if (lock_) lock_->setVisible(!ready);
}

void FreeChestButton::grantSpecialChest() {
    UserGameInfo& player = record();
    player.freeBoxType = UserGameInfo::kSpecialFreeBox;
    // The expiry is pushed back by the whole waiting time, so the chest does not vanish before it
    // can be opened. An expiry of 7200 with a wait of 3600 becomes 10800, both counted from
    // boxReadTime.
    player.free_box_delete_time += player.box_time;
    changeFreeChestButton(ready_);
    initSpecialChest(ready_);
}

void FreeChestButton::initSpecialChest(bool ready) {
    // The icon drops from eight times its size to normal in 0.6 seconds, while the sound starts
    // 0.1 seconds in. They are separate actions so that they run side by side.
    icon_->setScale(8);
    icon_->runAction(act::eased(ease::backIn, act::scaleTo(0.6F, 1)));
    icon_->runAction(act::sequence({act::delay(0.1F), SoundManager::actionPlayEffect("sound/ui/login_title.mp3")}));

    Node& trappings = addGroup(*this, {.z = kTrappingsZ});
    trappings_ = &trappings;
    lock_ = &addSprite(trappings, picture("lock"), {.at = kIconAt, .visible = !ready});
    addLocalizedSprite(trappings, "free_legendary_chest.png", "ui_main_scene",
                       {.at = {126, kPlate.height - 26}, .anchor = anchor::kTopLeft});

    Sprite& bubble =
        addSprite(trappings, picture("special_bubble"), {.at = {-4, kIconAt.y + 20}, .anchor = anchor::kBottomLeft});
    bubble.runAction(act::repeatForever(act::sequence({act::eased(ease::sineInOut, act::moveBy(0.9F, {0, 6})),
                                                       act::eased(ease::sineInOut, act::moveBy(0.9F, {0, -6}))})));
    bubbleText_ = &addLabel(
        bubble,
        LocalizedFormat("TEXT_PUSH_FREEBOX_BUBBLE", "The limited legendary chest will disappear after %d hours!",
                        record().free_box_delete_time / kSecondsPerHour),
        {.at = {94, 38}, .size = 17, .color = kBlack, .fitWidth = 174});

    addSpecialLights();
    // The timer is scheduled before the first check, since that check may end the chest and
    // unschedule it again.
    schedule(kExpiryTimer, 1, [this] { timerEndSpecialChest(); });
    timerEndSpecialChest();
}

void FreeChestButton::addSpecialLights() {
    Node& lights = addGroup(*this, {.z = kLightsZ});
    lights_ = &lights;
    addSprite(lights, picture("effect_top_light"), {.at = {0, kPlate.height}, .anchor = anchor::kTopLeft});
    addSprite(lights, picture("special_effect_light"), {.at = kIconAt, .opacity = 0}).runAction(shimmer(0, 0.6F));
    addSprite(lights, picture("special_effect_light_2"), {.at = kIconAt, .opacity = 0}).runAction(shimmer(0.6F, 0));
    addSprite(lights, picture("special_effect_bg"), {.at = kPlate.center(), .opacity = 0})
        .runAction(act::repeatForever(act::sequence({
            act::scaleTo(0, 0.8F, 0.7F),
            act::spawn({act::eased(ease::sineOut, act::scaleTo(1.4F, 1.2F)),
                        act::sequence({act::fadeIn(0.5F), act::fadeOut(0.9F)})}),
        })));
}

void FreeChestButton::timerEndSpecialChest() {
    const int remaining = remainingOf(record().free_box_delete_time);
    if (remaining <= 0) return endSpecialChest();
    // Whole hours are rounded down but never shown below one: 7199 seconds and 1800 seconds both
    // read as 1 hour.
    bubbleText_->setText(LocalizedFormat("TEXT_PUSH_FREEBOX_BUBBLE", "Disappear after %d hours!",
                                         std::max(remaining / kSecondsPerHour, 1)));
}

void FreeChestButton::endSpecialChest() {
    record().freeBoxType = UserGameInfo::kNormalFreeBox;
    unschedule(kExpiryTimer);
    // Both groups are held weakly and are empty for a plain chest, so this may be called for a
    // chest of either type. The lock and the bubble hang on the trappings and go with them.
    if (lights_) lights_->removeFromParent();
    if (trappings_) trappings_->removeFromParent();
    changeFreeChestButton(ready_);
}
