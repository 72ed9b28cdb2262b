/*
 * Runs a modal popup from its setters to its removal. The setters store texts, index and delegate,
 * show() builds the frame from them, and present() puts the popup into a scene. A click ends in
 * report(), which calls the delegate or, if there is none, dismisses the popup. Popup and delegate
 * know each other through weak references, so either may go first; setDelegate() keeps the two
 * sides in step.
 */
#include "widgets/popup/CustomPopup.h"

#include <limits>
#include <utility>

#include "engine/base/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "shop/ShopItem.h"
#include "widgets/layout/Layout.h"
#include "widgets/popup/PopupFrame.h"

using namespace engine;

namespace {

constexpr int kPopupBackdropOpacity = 204;
constexpr float kCaptionSize = 24;
constexpr float kMessageSize = 30;

std::string noticeTitle() {
    return LocalizedString("TEXT_NOTICE", "Notification");
}

}  // namespace

// dismiss() does not report to the delegate, so no overridable method is called while the delegate
// is being destroyed.
CustomPopupDelegate::~CustomPopupDelegate() {
    dismissPopups();
}

void CustomPopupDelegate::dismissPopups() {
    // The list is emptied before the loop, which then walks a list of its own: whatever a
    // dismissal sets off may change popups_ without upsetting the iteration. Popups that are
    // already gone are skipped.
    for (const Weak<CustomPopup>& popup : std::exchange(popups_, {})) {
        if (popup) popup->dismiss();
    }
}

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
    : kind_(kind), frameSize_(PopupFrame::sizeOrDefault(width, height)), top_(PopupFrame::topOrDefault(top)) {}

Ref<CustomPopup> CustomPopup::create(CustomPopupKind kind, int width, int height, int top) {
    return makeRef<CustomPopup>(kind, width, height, top);
}

Ref<CustomPopup> CustomPopup::customMessageBox(std::string_view title, std::string_view message) {
    auto popup = create(CustomPopupKind::Confirm);
    popup->setTitle(title);
    popup->setMesasge(message);
    return popup;
}

Ref<CustomPopup> CustomPopup::showBox(const Box& box, CustomPopupDelegate* delegate) {
    auto popup = create(box.kind);
    popup->setIndex(box.index);
    popup->setTitle(box.title);
    popup->setMesasge(box.message);
    popup->setPositiveButton(box.positive);
    popup->setNegativeButton(box.negative);
    popup->setDelegate(delegate);
    popup->show();
    return popup;
}

Ref<CustomPopup> CustomPopup::showNotice(std::string_view message, CustomPopupDelegate* delegate, int index) {
    return showBox({CustomPopupKind::Confirm, index, noticeTitle(), message}, delegate);
}

Ref<CustomPopup> CustomPopup::showQuestion(std::string_view message, CustomPopupDelegate* delegate, int index,
                                           std::string_view title) {
    // The default title is a temporary string behind a view. It lives until showBox() returns, and
    // setTitle() has copied it by then.
    return showBox({CustomPopupKind::TwoButtons, index, title.empty() ? noticeTitle() : title, message}, delegate);
}

Ref<CustomPopup> CustomPopup::showNetworkError(CustomPopupDelegate* delegate, int index) {
    return showNotice(
        LocalizedString("TEXT_COMMON_NETWORK_ERROR", "Network connection is unstable.\nPlease try again."), delegate,
        index);
}

void CustomPopup::setDelegate(CustomPopupDelegate* delegate) {
    // Leaves the former delegate's list first; otherwise that delegate's end would still dismiss a
    // popup that now answers to another.
    if (delegate_) std::erase(delegate_->popups_, this);
    delegate_ = delegate;
    if (delegate == nullptr) return;
    // Clears out the entries of popups that are gone, so that the list of a long-lived delegate
    // does not grow with each popup it has shown.
    std::erase_if(delegate->popups_, [](const Weak<CustomPopup>& popup) { return !popup; });
    delegate->popups_.emplace_back(this);
}

void CustomPopup::show() {
    swallowTouches();
    Node& container = addGroup(*this, {.at = motion::kAboveScreen});
    Node& frame = PopupFrame::addHanging(container, frameSize_, top_);
    if (!title_.empty()) PopupFrame::addTitle(frame, title_);
    if (!message_.empty()) PopupFrame::addMessage(frame, message_, kMessageSize);
    addBoxButtons(frame);
    motion::dropIn(container);
    present();
}

// NoButtons matches neither branch and leaves the frame bare; such a box has to be dismissed by
// code.
void CustomPopup::addBoxButtons(Node& frame) {
    if (kind_ == CustomPopupKind::Confirm) {
        PopupFrame::addConfirm(
            frame, [this] { onClickConfirm(); }, kCaptionSize);
    } else if (kind_ == CustomPopupKind::TwoButtons) {
        PopupFrame::addNoAndYes(frame, {negativeCaption_, [this] { onClickNegative(); }},
                                {positiveCaption_, [this] { onClickPositive(); }}, kCaptionSize);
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
    // The scene now shares ownership of the popup. Without a host the popup is added nowhere, and
    // lives only as long as the caller's reference.
    if (host != nullptr) host->addChild(Ref<Node>(this), std::numeric_limits<int>::max());
}

void CustomPopup::dismiss() {
    setTouchEnabled(false);
    removeItems();
}

// Leaving the parent may drop the last reference and destroy the popup, so it has to be the last
// step.
void CustomPopup::removeItems() {
    removeAllChildren();
    removeFromParent();
}

void CustomPopup::onClickConfirm() {
    sound::play(sound::kDismiss);
    report(&CustomPopupDelegate::onClickConfirmButton);
}

// Once a popup is marked as selling a product and has a delegate, the click goes out as a kBuyCash
// notification instead of a report: product 42 posts "42". The popup stays open after that. If
// product_ is null, nothing is posted.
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

// The same report as onClickNegative(), without the sound.
void CustomPopup::friendFightCancel() {
    report(&CustomPopupDelegate::onClickNegativeButton);
}

// The delegate's method may dismiss the popup and so destroy it; nothing here may use a member
// after the call.
void CustomPopup::report(Report click) {
    if (delegate_) {
        (delegate_.get()->*click)(this, index_);
    } else {
        dismiss();
    }
}
