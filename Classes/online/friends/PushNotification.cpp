/*
 * Asks a modal question over whatever scene is running. The setters come first, since show reads
 * the kind, texts and captions once while it builds the frame. A press on Yes or No reaches the
 * delegate, then the popup removes itself, and Yes goes on to join the friend room.
 */
#include "online/friends/PushNotification.h"

#include <limits>

#include "engine/scene/Director.h"
#include "online/LoadBalancingListener.h"
#include "widgets/layout/Layout.h"
#include "widgets/popup/PopupFrame.h"

using namespace engine;

namespace {

constexpr int kBackdropShade = 102;
constexpr float kTextSize = 35;

}  // namespace

PushNotification::PushNotification(Kind kind, int width, int height, int top)
    : kind_(kind), frameSize_(PopupFrame::sizeOrDefault(width, height)), top_(PopupFrame::topOrDefault(top)) {}

Ref<PushNotification> PushNotification::create(Kind kind, int width, int height, int top) {
    return makeRef<PushNotification>(kind, width, height, top);
}

void PushNotification::show() {
    enableTouch({.priority = kPopupTouchPriority, .swallows = true});
    addBackdrop(*this, kBackdropShade);
    Node& container = addGroup(*this, {.at = motion::kAboveScreen});
    Node& frame = PopupFrame::addHanging(container, frameSize_, top_);
    if (!title_.empty()) PopupFrame::addTitle(frame, title_);
    if (!message_.empty()) PopupFrame::addMessage(frame, message_, kTextSize);
    if (kind_ == Kind::YesNo) {
        PopupFrame::addNoAndYes(frame, {negativeCaption_, [this] { onClickNegative(); }},
                                {positiveCaption_, [this] { onClickPositive(); }}, kTextSize);
    } else {
        PopupFrame::addConfirm(
            frame, [this] { onClickConfirm(); }, kTextSize);
    }
    container.runAction(motion::slideHome());
    // The largest z puts it above its siblings, and kTag lets dismissOpen find it. Without a
    // running scene nothing is added.
    if (Scene* host = Director::get().runningScene()) {
        host->addChild(Ref<Node>(this), std::numeric_limits<int>::max(), kTag);
    }
}

void PushNotification::dismiss() {
    removeAllChildren();
    removeFromParent();
}

void PushNotification::dismissOpen() {
    const Scene* host = Director::get().runningScene();
    // The cast makes a child of another type with the same tag count as no popup.
    if (auto* open = host != nullptr ? dynamic_cast<PushNotification*>(host->childByTag(kTag)) : nullptr)
        open->dismiss();
}

void PushNotification::joinGame() {
    LoadBalancingListener::getInstance().joinFriendRoom();
}

// The delegate is told while the popup still exists. Dismissing may release the last reference to
// it, so joining comes after and, being static, uses no member.
void PushNotification::onClickPositive() {
    if (delegate_) delegate_->onClickPositiveButton(this, index_);
    dismiss();
    joinGame();
}

void PushNotification::onClickNegative() {
    if (delegate_) delegate_->onClickNegativeButton(this, index_);
    dismiss();
}
