#include "widgets/popup/CustomPopup.h"

#include <algorithm>
#include <limits>

#include "engine/base/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "shop/ShopItem.h"
#include "widgets/layout/Layout.h"
#include "widgets/popup/PopupFrame.h"

using namespace engine;

namespace {

constexpr int kDefaultSide = 600;
constexpr int kDefaultTop = 250;
constexpr int kPopupBackdropOpacity = 204;
constexpr float kButtonsY = 80;
constexpr float kButtonGap = 60;
constexpr float kCaptionSize = 24;
constexpr Color kMessageColor{93, 106, 133};

std::string captionOr(const std::string& caption, std::string_view key, std::string_view fallback) {
    return caption.empty() ? LocalizedString(key, fallback) : caption;
}

void addTitle(Node& frame, std::string_view title) {
    const Vec2 at{frame.width() / 2, frame.height() - 120};
    addNineSlice(frame, "custompopup_img/title_plate.png", {80, 0, 20, 92}, {frame.width() - 70, 92}, {.at = at});
    addLabel(frame, title, {.at = at, .size = 60, .box = {frame.width() - 160, 80}});
}

/// The muted lettering needs a pale ground; it fills the room between the title and the buttons.
void addMessage(Node& frame, std::string_view message) {
    const Vec2 at = frame.contentSize().center();
    const float height = std::max(frame.height() - 360, 90.0F);
    addNineSlice(frame, "custompopup_img/message_plate.png", {}, {frame.width() - 70, height}, {.at = at});
    addLabel(frame, message, {.at = at, .size = 30, .color = kMessageColor, .box = {frame.width() - 100, height - 24}});
}

}  // namespace

void CustomPopupDelegate::onClickConfirmButton(CustomPopup* popup, int /*index*/) {
    popup->dismiss();
}

void CustomPopupDelegate::onClickPositiveButton(CustomPopup* popup, int /*index*/) {
    popup->dismiss();
}

void CustomPopupDelegate::onClickNegativeButton(CustomPopup* popup, int /*index*/) {
    popup->dismiss();
}

void CustomPopupDelegate::onClickBackButton(CustomPopup* popup, int /*index*/) {
    popup->dismiss();
}

CustomPopup::CustomPopup(CustomPopupKind kind, int width, int height, int top)
    : kind_(kind),
      frameSize_(width != 0 ? width : kDefaultSide, height != 0 ? height : kDefaultSide),
      top_(top != 0 ? top : kDefaultTop) {}

Ref<CustomPopup> CustomPopup::create(CustomPopupKind kind, int width, int height, int top) {
    return makeRef<CustomPopup>(kind, width, height, top);
}

Ref<CustomPopup> CustomPopup::customMessageBox(std::string_view title, std::string_view message) {
    auto popup = create(CustomPopupKind::Confirm);
    popup->setTitle(title);
    popup->setMesasge(message);
    return popup;
}

Ref<CustomPopup> CustomPopup::showNotice(std::string_view message, CustomPopupDelegate* delegate, int index) {
    auto popup = customMessageBox(LocalizedString("TEXT_NOTICE", "Notification"), message);
    popup->setDelegate(delegate);
    popup->setIndex(index);
    popup->show();
    return popup;
}

Ref<CustomPopup> CustomPopup::showNetworkError(CustomPopupDelegate* delegate, int index) {
    return showNotice(
        LocalizedString("TEXT_COMMON_NETWORK_ERROR", "Network connection is unstable.\nPlease try again."), delegate,
        index);
}

void CustomPopup::show() {
    swallowTouches();
    Node& container = addGroup(*this, {.at = motion::kAboveScreen});
    Node& frame = PopupFrame::addHanging(container, frameSize_, static_cast<float>(top_));
    if (!title_.empty()) addTitle(frame, title_);
    if (!message_.empty()) addMessage(frame, message_);
    addBoxButtons(frame);
    motion::dropIn(container);
    present();
}

void CustomPopup::addBoxButtons(Node& frame) {
    // Entering after the popup puts the menu ahead of the popup's own handler, which has the same priority.
    Menu& menu = addMenu(frame, {.priority = kPopupTouchPriority});
    const auto add = [&](std::string_view stem, std::string caption, void (CustomPopup::*click)(), float side) {
        auto& button =
            addButton(menu, pressable(stem), [this, click] { (this->*click)(); },
                      {.anchor = anchor::kBottom, .caption = std::move(caption), .captionSize = kCaptionSize});
        button.setPosition({frame.width() / 2 + side * (button.width() + kButtonGap) / 2, kButtonsY});
    };
    if (kind_ == CustomPopupKind::Confirm) {
        add("ui_common/common_ui_btn_confirm", LocalizedString("TEXT_COMMON_CONFIRM", "Confirm"),
            &CustomPopup::onClickConfirm, 0);
    } else if (kind_ == CustomPopupKind::TwoButtons) {
        add("ui_common/common_ui_btn_no", captionOr(negativeCaption_, "TEXT_COMMON_NO", "No"),
            &CustomPopup::onClickNegative, -1);
        add("ui_common/common_ui_btn_ok", captionOr(positiveCaption_, "TEXT_COMMON_YES", "Yes"),
            &CustomPopup::onClickPositive, 1);
    }
}

void CustomPopup::swallowTouches() {
    enableTouch({.priority = kPopupTouchPriority, .swallows = true});
}

void CustomPopup::addBackdropUnlessOff() {
    if (!noBackdrop_) addBackdrop(*this, kPopupBackdropOpacity);
}

void CustomPopup::present() {
    addBackdropUnlessOff();
    Director& director = Director::get();
    Scene* host = director.runningScene() != nullptr ? director.runningScene() : director.topScene();
    if (host != nullptr) host->addChild(Ref<Node>(this), std::numeric_limits<int>::max());
}

void CustomPopup::dismiss() {
    setTouchEnabled(false);
    removeItems();
}

void CustomPopup::removeItems() {
    removeAllChildren();
    removeFromParent();
}

void CustomPopup::onClickConfirm() {
    sound::play(sound::kDismiss);
    report(&CustomPopupDelegate::onClickConfirmButton);
}

void CustomPopup::onClickPositive() {
    sound::play(sound::kAccept);
    if (!delegate_ || !sellsProduct_) {
        report(&CustomPopupDelegate::onClickPositiveButton);
    } else if (product_) {
        NotificationCenter::get().post(kBuyCash, std::to_string(product_->getProductSeq()));
    }
}

void CustomPopup::onClickNegative() {
    sound::play(sound::kDismiss);
    report(&CustomPopupDelegate::onClickNegativeButton);
}

void CustomPopup::onClickBack() {
    sound::play(sound::kDismiss);
    report(&CustomPopupDelegate::onClickBackButton);
}

void CustomPopup::friendFightCancel() {
    report(&CustomPopupDelegate::onClickNegativeButton);
}

void CustomPopup::report(Report click) {
    if (delegate_) {
        (delegate_.get()->*click)(this, index_);
    } else {
        dismiss();
    }
}
