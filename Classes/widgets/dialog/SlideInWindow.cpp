/*
 * Builds a window as a backdrop plus a panel that starts one screen above its place, then tells
 * the listed screens that they are covered and claims the reply slot. Control later passes to
 * showAni, which drops the panel and pops in the close button once it has landed. Closing posts
 * the opposite status to the same screens.
 */
#include "widgets/dialog/SlideInWindow.h"

#include "widgets/layout/Layout.h"

using namespace engine;

namespace {

constexpr int kMenuZ = 10;

}  // namespace

SlideInWindow::SlideInWindow(const std::vector<std::string_view>& screens)
    : screens_(screens.begin(), screens.end()),
      backdrop_(&addBackdrop(*this)),
      panel_(&addGroup(*this, {.at = motion::kAboveScreen})),
      menu_(&addMenu(*panel_, {.z = kMenuZ, .tag = kMenuTag})) {
    enableTouch({.priority = 0, .swallows = true});
    tellScreens(TouchStatus::Covered);
    takeReplies();
}

void SlideInWindow::showAni() {
    motion::dropIn(*panel_, [this] { showBackBtnAni(); });
}

void SlideInWindow::showBackBtnAni() {
    // The button is optional, and the weak reference is also empty once the button is gone.
    if (closeButton_) closeButton_->runAction(motion::popIn());
}

CustomMenuItem& SlideInWindow::addWindowCloseButton(Vec2 center, int tag) {
    return addWindowCloseButton([this] { goToBackPage(); }, {.at = center, .tag = tag, .sound = sound::kDismiss});
}

CustomMenuItem& SlideInWindow::addWindowCloseButton(OnClick onClick, const ButtonOptions& options) {
    auto& button = addCloseButton(*menu_, std::move(onClick), options);
    // Scale and opacity become zero here, so an override of showAni must still get to
    // showBackBtnAni or the button stays unseen.
    motion::prepareForPopIn(button);
    closeButton_ = &button;
    return button;
}

void SlideInWindow::takeReplies() {
    ServerRequest::getInstance().setHttpRequestCompleted(this);
}

void SlideInWindow::close() {
    // The lobby looks for open windows when it hears the news, so this one must be gone first.
    removeFromParent();
    tellScreens(TouchStatus::Uncovered);
}

void SlideInWindow::tellScreens(TouchStatus status) const {
    for (const std::string_view screen : screens_) TouchStatusNotification::post(screen, status);
}
