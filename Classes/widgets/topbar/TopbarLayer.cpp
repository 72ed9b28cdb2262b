/*
 * Draws gold, crosses and hearts from the player's record, counts down to the next heart each
 * second, and opens the shop when a panel is tapped. The bar reads the figures from the record
 * whenever it draws, so code that changes them calls dataLoad to redraw and checkHeart to start or
 * stop the timer. The timer step also writes: it puts due hearts into the record through
 * refillHearts. Touch handlers share one pressed panel, and setPressed keeps its plus picture in
 * step.
 */
#include "widgets/topbar/TopbarLayer.h"

#include <algorithm>

#include "core/player/UserInfo.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/input/TouchDispatcher.h"
#include "online/social/FriendRankingList.h"
#include "shop/popup/ShopPopup.h"
#include "widgets/layout/Layout.h"
#include "widgets/popup/CustomPopup.h"
#include "widgets/topbar/HeartRefill.h"

using namespace engine;

namespace {

constexpr float kMiddleY = 1232;
constexpr std::string_view kRefillTimer = "Timer";
constexpr std::string_view kPlus = "ui_main_scene/btn_plus_n.png";
constexpr std::string_view kPlusPressed = "ui_main_scene/btn_plus_p.png";
constexpr int kFirstPlusTag = 101;

struct PanelPlace {
    float left;
    float width;
    float plusLeft;
};
// One row for each panel, in the order of the shop tabs. basicUiSetting indexes it by panel, so it
// needs at least as many rows as panels_.
constexpr std::array kPanelPlaces{PanelPlace{28, 200, 185}, PanelPlace{261, 162, 394}, PanelPlace{438, 274, 668}};

UserGameInfo& record() {
    return UserInfo::getInstance().getUserGameInfo();
}

}  // namespace

TopbarLayer::TopbarLayer() {
    ServerRequest::getInstance().setTopBarHttpRequestCompleted(this);
    basicUiSetting();
    enableTouch({.priority = 0, .swallows = false});
}

void TopbarLayer::basicUiSetting() {
    for (std::size_t k = 0; k < panels_.size(); ++k) {
        const PanelPlace& place = kPanelPlaces[k];
        panels_[k].background =
            &addNineSlice(*this, "ui_common/common_ui_topbar_bg.png", {27, 0, 4, 46}, {place.width, 46},
                          {.at = {place.left, kMiddleY}, .anchor = anchor::kLeft, .z = 1});
        panels_[k].plus = &addSprite(*this, kPlus,
                                     {.at = {place.plusLeft, 1252},
                                      .anchor = anchor::kTopLeft,
                                      .z = 2,
                                      .tag = kFirstPlusTag + static_cast<int>(k)});
    }
    addSprite(*this, "ui_common/common_ui_icon_gold.png",
              {.at = {7, 1256}, .anchor = anchor::kTopLeft, .z = 3, .scale = 0.8F});
    addSprite(*this, "ui_common/common_ui_icon_cash.png",
              {.at = {239, 1260}, .anchor = anchor::kTopLeft, .z = 3, .scale = 0.7F});
    goldNumber_ = &addGroup(*this, {.anchor = anchor::kBottomRight, .z = 2, .tag = kGoldNumberTag, .scale = 0.8F});
    crossNumber_ = &addGroup(*this, {.anchor = anchor::kBottomRight, .z = 2, .tag = kCrossNumberTag, .scale = 0.8F});
    heartMark_ = &addGroup(*this, {.anchor = anchor::kBottomRight, .z = 2});
    timerLabel_ = &addLabel(*this, " ", {.at = {635, kMiddleY}, .z = 2, .size = 26});
    for (std::size_t k = 0; k < heartIcons_.size(); ++k) {
        Sprite& icon = addSprite(*this, "ui_common/common_ui_icon_heart.png",
                                 {.z = 3, .tag = kFirstHeartTag + static_cast<int>(k)});
        // The first vector is the icon's top left corner, 24 further right for each heart, so x is
        // 491 for k = 2. Half the icon's size turns it into the centre.
        icon.setPosition(Vec2{443 + 24 * k, 1251} + Vec2{icon.width() / 2, -icon.height() / 2});
        heartIcons_[k] = &icon;
    }
    // Adds the hearts already due, so that the figures drawn next include them. It may call
    // dataLoad itself, and therefore needs every label and icon above to exist.
    checkHeart();
    dataLoad();
}

// The holders are anchored at their bottom right, so `right` is where the number ends and longer
// numbers grow to the left.
void TopbarLayer::setImageNumberLabel(Node& holder, std::string_view text, float right) {
    StringUtils::SetImageNumber(holder, text, StringUtils::DigitStyle::Normal, StringUtils::DigitColor::White);
    holder.setPosition({right, kMiddleY});
}

void TopbarLayer::dataLoad() {
    const UserGameInfo& player = record();
    // A negative balance shows as 0; the record keeps its value.
    const int gold = std::max(player.gold, 0);
    engine::log("gold = {} cash = {} heart = {} ", gold, player.cash, player.heart);
    setImageNumberLabel(*goldNumber_, std::to_string(gold), 191);
    setImageNumberLabel(*crossNumber_, std::to_string(player.cash), 399);
    // With 3 hearts, icons 0 to 2 show. Above five all of them show, and the mark gives the real
    // count.
    for (std::size_t k = 0; k < heartIcons_.size(); ++k) heartIcons_[k]->setVisible(static_cast<int>(k) < player.heart);
    showHeartMark();
}

void TopbarLayer::showHeartMark() {
    const int hearts = record().heart;
    heartMark_->setVisible(hearts >= HeartRefill::kFull);
    timerLabel_->setVisible(hearts < HeartRefill::kFull);
    if (hearts == HeartRefill::kFull) {
        heartMark_->setScale(1);
        // kFullMark is a single character, hence the view of length 1.
        setImageNumberLabel(*heartMark_, {&StringUtils::kFullMark, 1}, 690);
    } else if (hearts > HeartRefill::kFull) {
        heartMark_->setScale(0.8F);
        // Seven hearts read as 7, the separator and 5. This text is longer than the full mark, so
        // it is drawn smaller.
        setImageNumberLabel(*heartMark_, fmt::format("{}{}{}", hearts, StringUtils::kSeparator, HeartRefill::kFull),
                            675);
    }
}

void TopbarLayer::checkHeart() {
    // Stopped first, so that a repeated call does not leave two timers, and a full set leaves
    // none.
    unschedule(kRefillTimer);
    showHeartMark();
    if (record().heart >= HeartRefill::kFull) return;
    engine::log("m : {}, s : {}", minutesShown_, secondsShown_);
    schedule(kRefillTimer, 1, [this] { Timer(); });
    // Shows the countdown at once. It has to follow schedule, because this first step may fill the
    // hearts and must then find the timer to stop it.
    Timer();
}

void TopbarLayer::Timer() {
    const int before = record().heart;
    const HeartRefill refill = refillHearts();
    const std::time_t now = Clock::get().wallSeconds();
    const std::time_t left = refill.secondsLeftAt(now);
    minutesShown_ = static_cast<int>(left / 60 % 10);
    secondsShown_ = static_cast<int>(left % 60);
    timerLabel_->setText(refill.countdownAt(now));
    // The whole bar is redrawn only when a heart has arrived; on other ticks the label's text is
    // enough.
    if (refill.hearts != before) setHeart();
    if (refill.isFull()) {
        engine::log("heart 0");
        showHeartMark();
        unschedule(kRefillTimer);
    }
}

void TopbarLayer::setHeart() {
    engine::log("set heart : {}", record().heart);
    dataLoad();
}

void TopbarLayer::useHeart(std::function<void()> done) {
    engine::log("heart count : {}", record().heart);
    // Spending from a full set starts the countdown here.
    checkHeart();
    // The count is already lowered, so it is the index of the icon that goes: from 3 hearts to 2,
    // icon 2. The clamp keeps the index within 0 to 4 when there are more hearts than icons.
    const auto spent = static_cast<std::size_t>(std::clamp(record().heart, 0, HeartRefill::kFull - 1));
    heartIcons_[spent]->runAction(act::sequence({
        act::eased(ease::exponentialOut, act::scaleTo(0.3F, 2)),
        act::hide(),
        // The icon comes back with the next heart, and must not be twice its size then.
        act::scaleTo(0, 1),
        act::delay(0.5F),
        act::call(std::move(done)),
    }));
}

void TopbarLayer::setTopbarTouchEnable(bool enabled) {
    engine::log("set Top bar touch enable {:d} -> {:d}", buttonsEnabled_, enabled);
    buttonsEnabled_ = enabled;
    // Lets go of a panel held at that moment, so that lifting the finger does not open the shop.
    if (!enabled) setPressed({});
}

bool TopbarLayer::onTouchBegan(const Touch& touch) {
    for (std::size_t k = 0; buttonsEnabled_ && k < panels_.size(); ++k) {
        if (!panels_[k].background->containsWorldPoint(touch.location)) continue;
        setPressed(k);
        break;
    }
    // Every touch is claimed, even off the panels or with the buttons off. No panel becomes
    // pressed then, and the end of the touch opens nothing.
    return true;
}

void TopbarLayer::onTouchMoved(const Touch& touch) {
    // Sliding off a panel drops it for good: sliding back does not press it again.
    if (!pressedPanelHolds(touch)) setPressed({});
}

void TopbarLayer::onTouchEnded(const Touch& touch) {
    // Copied before setPressed clears pressed_. It stays empty when the finger lifts outside the
    // panel.
    const auto tapped = pressedPanelHolds(touch) ? pressed_ : std::nullopt;
    setPressed({});
    if (!tapped) return;
    sound::play(sound::kAccept);
    openShop(static_cast<int>(*tapped));
}

void TopbarLayer::onTouchCancelled(const Touch& /*touch*/) {
    setPressed({});
}

bool TopbarLayer::pressedPanelHolds(const Touch& touch) const {
    return pressed_ && panels_[*pressed_].background->containsWorldPoint(touch.location);
}

void TopbarLayer::setPressed(std::optional<std::size_t> panel) {
    const auto show = [this](std::size_t k, bool down) {
        panels_[k].plus->setTexture(down ? kPlusPressed : kPlus);
        // On a quick tap the growing may still be running, and it would pull against the
        // shrinking.
        panels_[k].plus->stopAllActions();
        panels_[k].plus->runAction(act::scaleTo(0.1F, down ? 1.1F : 1));
    };
    // The old panel is released before pressed_ changes and the new one is shown after, as both
    // steps read pressed_. Clearing when nothing is pressed does nothing.
    if (pressed_) show(*pressed_, false);
    pressed_ = panel;
    if (pressed_) show(*pressed_, true);
}

void TopbarLayer::openShop(int tab) {
    // The cast needs the values of ShopTab to follow the order of the panels. The z of -1 puts the
    // shop behind the bar's own children, which start at 1.
    addWindow(ShopPopup::create(this, static_cast<ShopTab>(tab)), -1, kShopTag)->showAni();
}

std::optional<int> TopbarLayer::drawLayer() const {
    return isTopBarReached() ? std::optional(screenLayer::kTopBar) : Layer::drawLayer();
}

void TopbarLayer::onExit() {
    // The screen is leaving, and whatever it left open goes deaf with it. Layers register again when they enter.
    TouchDispatcher::get().removeAllHandlers();
    Layer::onExit();
}

void TopbarLayer::httpRequestListener(const ApiReply& reply) {
    if (reply.transferred()) engine::log("{} completed", reply.tag());
    // Only a reply that did not parse brings up the error; a refusal that did parse passes here in
    // silence.
    if (reply.parsed()) return;
    FriendRankingList::getInstance().clearTouch();
    CustomPopup::showNetworkError();
}
