/*
 * Runs a sale popup with two kinds of page, an overview of the packages and a detail page for one,
 * and current_ tells which is shown. The first press on a package's action button opens its detail
 * page, and the next one starts the payment. The result comes to inAppComplete(), which hands part
 * and chest to delivery_. When the chest has closed, onRewardBoxOpenComplete() marks the new parts
 * and, if they complete the set, opens the skin popup. Whatever opens or closes something over
 * this popup must end with refreshTouches().
 */
#include "shop/limited/LimitedCharacterPackagePopup.h"

#include <fmt/core.h>

#include <array>

#include "core/player/UserInfo.h"
#include "engine/base/NotificationCenter.h"
#include "shop/ShopItem.h"
#include "shop/common/SaleTime.h"
#include "shop/common/ShopNotices.h"
#include "shop/common/Trade.h"
#include "widgets/layout/Layout.h"
#include "widgets/layout/TouchStatus.h"

using namespace engine;

namespace {

constexpr std::string_view kCountdown = "Timer";
constexpr int kCloseTag = 5;
constexpr int kBackTag = 10;
constexpr int kSkinPopupZ = 1000;
constexpr float kBarY = 190;
constexpr Size kBarSize{720, 236};
constexpr float kHelpMargin = 50;

/// Where each package stands in the overview.
struct Place {
    float character;
    float box;
    float helpRight;
};
// The length of this table also limits how many packages are shown. The first two numbers are x
// positions, one on the stage and one on the bar.
constexpr std::array kPlaces{Place{202, 180, 360}, Place{518, 540, 720}};
constexpr float kDetailHelpRight = 540;

std::string overviewDescription() {
    return LocalizedString("TEXT_LIMIT_SKIN_DESCRIPTION", "description");
}

}  // namespace

LimitedCharacterPackagePopup::LimitedCharacterPackagePopup()
    : delivery_(*this, {.partClosed = [this] { refreshTouches(); },
                        .chestClosed = [this](const RewardBox& chest) { onRewardBoxOpenComplete(chest); }}),
      payment_(*this, {}) {
    ServerRequest::getInstance().setHttpRequestCompleted(this);
    enableTouch({.priority = 0, .swallows = true});
    addFrame();
    addStage();
    addHelpBox();
    // Packages take their places in catalogue order, so the stage and the bar must exist by now. A
    // third limited package would find packages_.size() at 2 and be left out, which keeps
    // kPlaces[index] in range.
    for (const auto& item : UserInfo::getInstance().getShopItemInfo()) {
        if (item->getPackageType() == ShopItem::kLimitedPackageType && packages_.size() < kPlaces.size())
            addPackage(item);
    }
    descriptionLabel_->setVisible(!packages_.empty());
    // A recount can bring new parts without a chest being opened here.
    NotificationCenter::get().addObserver(this, Trade::kRecounted, [this] { updateGetParts(); });
    schedule(kCountdown, 1, [this] { Timer(); });
    // Fills the label at once instead of a second later. It comes after schedule(), so a sale that
    // is already over can stop the countdown just started.
    Timer();
}

Ref<LimitedCharacterPackagePopup> LimitedCharacterPackagePopup::create() {
    return makeRef<LimitedCharacterPackagePopup>();
}

void LimitedCharacterPackagePopup::addFrame() {
    addFadingDim(*this, {.at = kScreenCenter}, kQuickDimSeconds);
    addSprite(*this, "ui_contest_popup/ranking_popup_top_frame.png", {.at = {360, 1280}, .anchor = anchor::kTop});
    addCaption(
        addSprite(*this, "ui_player_popup/player_popup_title_bg.png", {.at = {360, 1230}, .anchor = anchor::kTop}),
        LocalizedString("TEXT_LIMIT_SKIN_NEW_ZOMBIE", "New Zombies"), {.at = {0, 13}, .size = 34});
    bar_ = addChild(ColorLayer::create({19, 23, 37}, kBarSize), 2);
    bar_->setPositionY(kBarY);
    addSprite(*this, "ui_player_popup/player_popup_frame.png",
              {.at = {360, kBarY + kBarSize.height}, .anchor = anchor::kBottom, .z = 2});
    addSprite(*this, "ui_contest_popup/contest_popup_bottom_frame.png",
              {.at = {360, kBarY}, .anchor = anchor::kTop, .z = 4});

    menu_ = &addMenu(*this, {.z = 10});
    motion::popInNow(addCloseButton(*menu_, [this] { close(); }, {.at = {360, 86}, .tag = kCloseTag}));
    backButton_ = &addButton(*menu_, pressable("ui_limited_character_package_popup/limit_buy_button_back"),
                             [this] {
                                 // Leaving the page during a payment would clear current_, which
                                 // tells onRewardBoxOpenComplete() whose set the chest belongs to.
                                 if (!payment_.isRunning()) changePage({});
                             },
                             {.at = {74, kBarY + 122}, .tag = kBackTag, .enabled = false});
    motion::prepareForPopIn(*backButton_);
}

void LimitedCharacterPackagePopup::addStage() {
    stage_ = &addSprite(*this, limitedPicture("character_bg"), {.at = {360, 1139}, .anchor = anchor::kTop, .z = 1});
    detailBackdrop_ = &addGroup(*stage_, {.opacity = 0});
    // changePage() fades the group as a whole, and both pictures have to follow.
    detailBackdrop_->setCascade(true);
    addSprite(*detailBackdrop_, limitedPicture("character_bg_dim"), {.anchor = anchor::kBottomLeft});
    addSprite(*detailBackdrop_, limitedPicture("buy_parts_bg"), {.at = {360, 550}, .anchor = anchor::kTop});

    Sprite& plate = addSprite(*stage_, limitedPicture("time_bg"), {.at = {360, 604}, .z = 3});
    timeLabel_ = &addLabel(plate, "", {.at = plate.contentSize().center(), .size = 26, .box = {340, 44}});
    descriptionLabel_ =
        &addLabel(*stage_, overviewDescription(), {.at = {360, 56}, .z = 3, .size = 22, .box = {550, 80}});
}

void LimitedCharacterPackagePopup::addHelpBox() {
    helpBox_ = &addNineSlice(*this, limitedPicture("question_info_text_bg"), {}, {400, 488},
                             {.at = {520, 410}, .anchor = anchor::kBottomRight, .z = 11, .visible = false});
    helpLabel_ = &addLabel(
        *helpBox_, "",
        {.anchor = anchor::kBottomRight, .size = 20, .color = kBlack, .box = {314, 0}, .align = HAlign::Left});
}

void LimitedCharacterPackagePopup::addPackage(const Ref<ShopItem>& item) {
    // Taken before the push, so it is the index that the new package is about to get.
    const std::size_t index = packages_.size();
    const LimitedSet set{item->getLimitedItemGroupSeq(), item->getLimitedSkinSeq()};
    packages_.push_back(
        {item, set, LimitedShowcase(*stage_, set, kPlaces[index].character), craeteButton(set.group, index)});
}

LimitedPackageBox LimitedCharacterPackagePopup::craeteButton(int group, std::size_t package) {
    // The callbacks hold an index and not a reference, because packages_ may move its elements as
    // it grows.
    return {*bar_, group, kPlaces[package].box, [this, package] { menuCallbackMove(package); },
            [this, package] { menuCallbackQuestion(package); }};
}

void LimitedCharacterPackagePopup::showAni() {
    motion::dropIn(*this);
}

void LimitedCharacterPackagePopup::close() {
    if (payment_.isRunning() || delivery_.isChestOpen()) return;
    removeFromParent();
    if (delegate_) delegate_->onClickLimitedCharacterPackagePopupBackButton(0);
}

// Rearranges every package at each change. With package 0 chosen, it moves to the middle and shows
// its price, while package 1 fades out and its box is hidden; with none chosen, both return to
// their own places.
void LimitedCharacterPackagePopup::changePage(std::optional<std::size_t> package) {
    current_ = package;
    helpBox_->setVisible(false);
    for (std::size_t i = 0; i < packages_.size(); ++i) {
        Package& one = packages_[i];
        if (!package) {
            one.showcase.showOverview();
            one.box.showOverview();
        } else if (i == package) {
            one.showcase.showDetail();
            one.box.showDetail(one.item->getPrice());
            // Notes whether the set was whole when the page opened, so the skin popup comes only
            // for a set completed afterwards.
            skinShown_ = one.set.isGetComplete();
        } else {
            one.showcase.fadeOut();
            one.box.hide();
        }
    }
    // A fade from the last page change may still be running and would pull against the new one.
    detailBackdrop_->stopAllActions();
    detailBackdrop_->runAction(act::fadeTo(LimitedShowcase::kPageSeconds, package ? 255 : 0));
    backButton_->setEnabled(package.has_value());
    backButton_->stopAllActions();
    backButton_->runAction(package ? motion::popIn() : act::scaleTo(LimitedShowcase::kPageSeconds, 0));
    descriptionLabel_->setText(package ? packages_[*package].set.description() : overviewDescription());
    // Both pages share timeLabel_. updateGetParts() writes the set's progress on a detail page and
    // Timer() the time left in the overview, so of these two calls only one sets the text.
    updateGetParts();
    Timer();
}

void LimitedCharacterPackagePopup::Timer() {
    if (current_) return;
    // The first package's time stands for the whole sale. Without packages it counts as 0, which
    // shows the sale as ended.
    const int remaining = packages_.empty() ? 0 : packages_.front().item->getRemainingSaleTime();
    timeLabel_->setText(remaining > 0 ? SaleTime::untilLimitedSaleEnds(remaining) : SaleTime::ended());
    // Only the repetition stops here. changePage() calls Timer() directly, so the text still
    // returns with the overview.
    if (remaining <= 0) unschedule(kCountdown);
}

void LimitedCharacterPackagePopup::menuCallbackMove(std::size_t package) {
    // On a detail page the other box is hidden, so the package pressed is the current one.
    if (current_) {
        buyItem(*packages_[package].item);
    } else {
        changePage(package);
    }
}

void LimitedCharacterPackagePopup::buyItem(const ShopItem& package) {
    payment_.buyAndroid(package, PaymentExchange::Waiting::WithSpinner);
}

void LimitedCharacterPackagePopup::menuCallbackQuestion(std::size_t package) {
    // Both packages share one help box and each press toggles it. With the help for package 0
    // open, the question button of package 1 closes it, and a second press shows its own text.
    helpBox_->setVisible(!helpBox_->isVisible());
    if (!helpBox_->isVisible()) return;
    helpLabel_->setText(LocalizedString(fmt::format("TEXT_LIMIT_SKIN_QUESTION_{}", packages_[package].set.group)));
    // The text must be set first, as the box is sized from the label. A label 314 wide and 100
    // high gives a box of 364 by 150, and the label's lower right corner then goes to (344, 30).
    helpBox_->setContentSize({helpLabel_->width() + kHelpMargin, helpLabel_->height() + kHelpMargin});
    helpBox_->setPositionX(current_ ? kDetailHelpRight : kPlaces[package].helpRight);
    helpLabel_->setPosition({helpBox_->width() - 20, 30});
}

void LimitedCharacterPackagePopup::httpRequestListener(const ApiReply& reply) {
    if (!reply.parsed()) CustomPopup::showNetworkError(this);
}

void LimitedCharacterPackagePopup::inAppComplete(bool /*ok*/, const Json& reply) {
    // The flag is ignored: what counts is whether the reply holds anything. An empty one gives no
    // goods and no notice.
    if (!reply) return;
    delivery_.givePart(reply["item_list"], Delivery::Entrance::Festive);
    delivery_.openChest(reply["box"]);
    // If neither a part nor a chest has opened a window, the notice is the only sign that the
    // purchase went through.
    if (!delivery_.isOpen()) ShopNotices::showBuySuccess(*this);
    refreshTouches();
}

void LimitedCharacterPackagePopup::onRewardBoxOpenComplete(const RewardBox& chest) {
    ServerRequest::getInstance().setHttpRequestCompleted(this);
    TouchStatusNotification::post(TouchStatusNotification::kMain, TouchStatus::RedrawFighter);

    // A purchase starts on a detail page, and the page cannot be left until its chest has been opened.
    Package& package = packages_[current_.value_or(0)];
    // This has to run before updateGetParts(), since celebrate() fades in only those icons that
    // are still hidden.
    for (const RewardBox::RewardInfo& reward : chest.getRewardItemList()) {
        if (reward.parts && setNumberOf(reward.parts->getItemSeq()) == package.set.group)
            package.showcase.celebrate(reward.parts->getType());
    }
    updateGetParts();

    // Say three of the four parts were owned when the page opened and this chest brings the
    // fourth: the popup opens once, and later chests on this page find skinShown_ set.
    if (!skinShown_ && package.set.isGetComplete()) {
        skinShown_ = true;
        package.set.grantSkin();
        skinPopup_ = addChild(LimitedSkinGetPopup::create(package.set.group, package.set.skin), kSkinPopupZ);
        skinPopup_->setLimitedSkinGetPopupDelegateDelegate(this);
        skinPopup_->showAni();
    }
    refreshTouches();
}

void LimitedCharacterPackagePopup::onClickLimitedSkinGetPopupBackButton(int) {
    // Cleared before refreshTouches(), which would otherwise still count the popup as open.
    skinPopup_.reset();
    ServerRequest::getInstance().setHttpRequestCompleted(this);
    refreshTouches();
}

void LimitedCharacterPackagePopup::updateGetParts() {
    for (Package& package : packages_) package.showcase.updateGetParts();
    if (current_) timeLabel_->setText(packages_[*current_].set.progressText());
}

void LimitedCharacterPackagePopup::refreshTouches() {
    // Worked out afresh from what is open rather than counted, so repeated calls give the same
    // result.
    const bool free = !skinPopup_ && !delivery_.isOpen();
    menu_->setEnabled(free);
    for (Package& package : packages_) package.box.setTouchEnabled(free);
}
