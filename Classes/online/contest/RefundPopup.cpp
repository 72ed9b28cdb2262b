/*
 * Lays out the refund screen: a title plate, a panel with the player's identification code and
 * amount, the refund instructions and a button that opens the refund page. The code and amount
 * come from the player's record, the instructions and address from SystemData. The constructor
 * builds it all in one pass, and addCashPanel has to run before addMethodPanel, whose position
 * hangs on the edge it returns.
 */
#include "online/contest/RefundPopup.h"

#include <fmt/core.h>

#include "core/java/JavaBridge.h"
#include "core/player/UserInfo.h"
#include "core/tables/SystemData.h"
#include "online/contest/ContestContent.h"
#include "online/league/RankingParts.h"
#include "widgets/layout/Layout.h"

using namespace engine;

namespace {

constexpr int kLinkTag = 6;

std::string picture(std::string_view name) {
    return fmt::format("ui_player_popup/{}.png", name);
}

std::string title() {
    return LocalizedString("TEXT_CONTEST_CASH_REFUND", "CASH REFUNDS");
}

// Picks smaller letters for longer addresses, as the caption's box is fixed at 390 by 76. The
// limits are inclusive and count bytes: 30 gives 36, 31 gives 32, 80 gives 28 and 81 gives 24.
float letterSizeFor(std::string_view address) {
    if (address.size() <= 30) return 36;
    if (address.size() <= 60) return 32;
    return address.size() <= 80 ? 28 : 24;
}

}  // namespace

RefundPopup::RefundPopup() {
    RankingParts::addScreenFrame(*this, kQuickDimSeconds, 190, [this] { close(); });
    Sprite& plate =
        addSprite(*this, picture("player_popup_title_bg"), {.at = {360, 1230}, .anchor = anchor::kTop, .z = 3});
    addLabel(plate, title(), {.at = {plate.width() / 2, 54}, .size = 34, .fitWidth = 340});
    // The 2 makes the lower panel overlap the upper one, so no gap shows between them.
    addMethodPanel(addCashPanel() + 2);

    const std::string url = SystemData::getInstance().getContestRefundUrl();
    // The callback keeps its own copy of the address, because the local is gone by the time of a
    // press. The string from title() is a temporary that lasts until openWebViewPopup returns,
    // which covers the view made from it.
    Node& link = addButton(*this, pressable("ui_player_popup/refund_popup_link_button"),
                           [url] { openWebViewPopup(title(), url); },
                           {.at = {360, 266}, .z = 3, .tag = kLinkTag, .pressedScale = 1.1F});
    addCaption(link, url, {.at = {0, 2}, .size = letterSizeFor(url), .box = {390, 76}}).setShadow({2, -3});
}

void RefundPopup::showAni() {
    motion::dropIn(*this);
}

void RefundPopup::close() {
    removeFromParent();
    if (delegate_) delegate_->onClickRefundPopupBackButton(0);
}

void RefundPopup::openWebViewPopup(std::string_view title, std::string_view url) {
    JavaBridge::showWebPage(title, url);
}

float RefundPopup::addCashPanel() {
    const UserGameInfo& record = UserInfo::getInstance().getUserGameInfo();
    Sprite& panel =
        addSprite(*this, picture("refund_popup_cash_bg"), {.at = {360, 1139}, .anchor = anchor::kTop, .z = 1});
    addCaption(addSprite(panel, picture("player_popup_contest_cash_title_bg"), {.at = {360, 300}}),
               LocalizedString("TEXT_CONTEST_IDENTIFICATION_CODE", "IDENTIFICATION CODE"), {.size = 26});
    // The box is as wide as the panel's layout and centred on y 188, so the code takes up y 113 to
    // 263, below the heading at 300.
    addNode(panel, Label::create(record.identificationCode, "", 90, {720, 150}, HAlign::Center, VAlign::Center),
            {.at = {360, 188}})
        .setShadow({4, -4});

    // Sliced in nine so that the corners keep their shape while the bar is stretched to 628 by 56.
    Node& bar = addNineSlice(panel, picture("player_popup_contest_cash_info_bg"), {10, 10, 102, 36}, {628, 56},
                             {.at = {360, 68}});
    addLabel(bar, LocalizedString("TEXT_CONTEST_REFUNDABLE_AMOUNT", "Refundable Amount"),
             {.at = {16, 28}, .anchor = anchor::kLeft, .size = 24, .fitWidth = 340});
    // The amount shown as refundable is non_refunds_money. Anchored at the right, it grows
    // leftwards from x 608 to 408 at most, while the label on the left ends by 356, so the two
    // can't meet.
    addLabel(bar, ContestContent::prizeText(record.non_refunds_money),
             {.at = {bar.width() - 20, 28},
              .anchor = anchor::kRight,
              .color = ContestContent::kPrizeYellow,
              .fitWidth = 200});
    return panel.boundingBox().y;
}

// Takes the y of the top edge and subtracts the height, since a layer is placed by its bottom: a
// top of 700 gives 134.
void RefundPopup::addMethodPanel(float top) {
    constexpr Size kSize{720, 566};
    Node& panel = *addChild(ColorLayer::create(ContestContent::kPanelBlue, kSize), 1);
    panel.setPositionY(top - kSize.height);
    addLabel(panel, LocalizedString("TEXT_CONTEST_REFUND_METHOD", "Refund Method"),
             {.at = {50, 516}, .anchor = anchor::kTopLeft, .size = 26, .color = {26, 195, 75}, .fitWidth = 420});
    // Text starts at the top of its box and runs down from y 464 to 144 at most within the panel.
    addLabel(panel, SystemData::getInstance().getContestRefundDescription(),
             {.at = {50, 464},
              .anchor = anchor::kTopLeft,
              .size = 24,
              .box = {620, 320},
              .align = HAlign::Left,
              .verticalAlign = VAlign::Top});
}
