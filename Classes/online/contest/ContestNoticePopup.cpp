/*
 * Shows a contest's announcement as a panel that drops in from above the screen. popupShow()
 * stores the contest, builds the poster and the controls on one panel, adds the popup to the
 * running scene and starts the motion. The buttons report to the delegate first and dismiss the
 * popup afterwards. The check box also marks the contest as hidden for today before taking the
 * same way out as the close button.
 */
#include "online/contest/ContestNoticePopup.h"

#include "engine/scene/Director.h"
#include "online/contest/ContestContent.h"
#include "widgets/layout/Layout.h"
#include "widgets/popup/PopupFrame.h"

using namespace engine;

namespace {

constexpr Size kPanelSize{677, 1047};
constexpr float kPanelTop = 1280 - 110;
constexpr int kPopupZ = 80;
constexpr int kControlsPriority = -9999;
constexpr float kBarHeight = 90;

enum Tag { kDoNotShowTag = 0, kCloseTag = 1, kGetCashTag = 6 };

}  // namespace

void ContestNoticePopup::popupShow(const Ref<Contest>& contest) {
    // Must be set before the poster is built, which reads the title, prize and dates from it.
    contest_ = contest;
    enableTouch({.priority = kControlsPriority, .swallows = true});
    addBackdrop(*this);
    // Everything that moves hangs on this group, which starts out of sight; the backdrop belongs
    // to the popup itself and stays in place.
    Node& panel = addGroup(*this, {.at = motion::kAboveScreen});
    addHangingChain(panel, "custompopup_img/title_chain.png", {.at = {360, kPanelTop - 10}, .anchor = anchor::kBottom});
    PopupFrame::add(panel, kPanelSize, {360, kPanelTop}, anchor::kTop, 0);
    // The poster's bottom centre, 66 above the panel's lower edge: 1170 - 1047 + 66 = 189. The
    // controls are centred on the dark bar at the poster's foot, at 189 + 45 = 234.
    const Vec2 foot{360, kPanelTop - kPanelSize.height + 66};
    addPoster(panel, foot);
    addControls(panel, foot.y + kBarHeight / 2);
    Director::get().runningScene()->addChild(Ref(this), kPopupZ);
    motion::dropIn(panel);
}

void ContestNoticePopup::next() {
    // The listener is called while the popup is still up, because it receives the popup as an
    // argument.
    if (CustomPopupDelegate* listener = delegate()) listener->onClickConfirmButton(this, getIndex());
    dismiss();
}

void ContestNoticePopup::addPoster(Node& panel, Vec2 foot) const {
    using namespace ContestContent;
    Sprite& poster = addSprite(panel, "ui_player_popup/contest_notice_bg.jpg", {.at = foot, .anchor = anchor::kBottom});
    // What follows is placed in the poster's own coordinates, as its children.
    const float middle = poster.width() / 2;
    addLabel(poster, titleOf(*contest_), {.at = {middle, 846}, .size = 58, .fitWidth = 560}).setShadow({2, -3});
    addLabel(poster, LocalizedString("TEXT_CONTEST_TOTAL_PRICE", "TOTAL PRIZE"),
             {.at = {middle, 758}, .size = 38, .color = kCaptionYellow})
        .setShadow({2, -3});
    // The start is counted back from the last digit: five steps of 76 before middle + 248, which
    // is middle - 132.
    addPrizeDigits(poster, *contest_, {middle + 248 - 5 * 76, 672}, 76);
    // The caption ends at middle - 54 and the dates begin at middle - 46, so the two grow away
    // from each other and keep a gap of 8 at any text length.
    addLabel(
        poster, LocalizedString("TEXT_CONTEST_PERIOD", "Event Period"),
        {.at = {middle - 54, 598}, .anchor = anchor::kTopRight, .size = 28, .color = kHeadingGreen, .fitWidth = 230});
    addLabel(poster, contest_->getPrintShortStartTime() + " ~ " + contest_->getPrintShortEndTime(),
             {.at = {middle - 46, 598}, .anchor = anchor::kTopLeft, .size = 28, .fitWidth = 330});
    poster.addChild(ColorLayer::create({0, 0, 0, 204}, {poster.width(), kBarHeight}));
}

void ContestNoticePopup::addControls(Node& panel, float barY) {
    Menu& menu = addMenu(panel, {.z = 1, .priority = kControlsPriority});
    const auto getCash = [this] {
        if (CustomPopupDelegate* listener = delegate()) listener->onClickPositiveButton(this, getIndex());
        dismiss();
    };
    addButton(menu, pressable("ui_player_popup/refund_popup_link_button"), getCash,
              {.at = {360, 340},
               .tag = kGetCashTag,
               .pressedScale = 1.1F,
               .caption = LocalizedString("TEXT_CONTEST_GET_REAL_CASH_NOW", "GET REAL CASH NOW!"),
               .captionSize = 36});

    const auto hideToday = [this] {
        // The contest is hidden before next() runs, so a listener that asks getIsPopup() already
        // gets false.
        contest_->doNotShow();
        next();
    };
    const Node& check = addButton(menu, pressable("ui_notice/notice_check"), hideToday,
                                  {.at = {80, barY}, .anchor = anchor::kLeft, .tag = kDoNotShowTag});
    const Node& close = addButton(menu, pressable("ui_notice/notice_close"), [this] { next(); },
                                  {.at = {640, barY},
                                   .anchor = anchor::kRight,
                                   .tag = kCloseTag,
                                   .caption = LocalizedString("TEXT_COMMON_CLOSE", "Close"),
                                   .captionSize = 28});
    // The label takes the room between the two buttons, with 10 free on either side, so both must
    // exist before it is measured. If the check box ended at 130 and the close button began at
    // 520, the text would start at 140 and be fitted to 370.
    const float left = check.boundingBox().maxX() + 10;
    addLabel(panel, LocalizedString("TEXT_NOTICE_DO_NOT_SHOW", "Do not show for the rest of the day"),
             {.at = {left, barY},
              .anchor = anchor::kLeft,
              .z = 1,
              .size = 28,
              .fitWidth = close.boundingBox().x - left - 10});
}
