/*
 * Takes one real-money purchase at a time from the tap to the delivered reward. The stages run
 * AskingForUser, Ordering, Paying, Verifying and back to Idle, moved on by notifications from the
 * activity and replies from the server in turn. Each step checks the stage it expects, so a late
 * or repeated notification changes nothing. Failures end in abandon, which makes the exchange
 * ready for the next purchase.
 */
#include "shop/payment/PaymentExchange.h"

#include "core/app/GameApp.h"
#include "core/app/Notifications.h"
#include "core/java/JavaBridge.h"
#include "core/player/UserInfo.h"
#include "core/text/LocalizedString.h"
#include "engine/base/NotificationCenter.h"
#include "shop/common/Trade.h"
#include "widgets/popup/CustomPopup.h"

using namespace engine;

namespace {

constexpr int kPaymentFailedIndex = 2000;

// An order counts as open only if the reply is ok and has all three keys; otherwise pay gives up
// before any money is asked for.
bool isOpenOrder(const ApiReply& reply) {
    const Json& order = reply.json();
    return reply.ok() && order.has("secret_code") && order.has("token_id") && order.has("order_token");
}

void showFailureNotice(std::string_view fallback) {
    CustomPopup::showNotice(LocalizedString("TEXT_ERROR_IN_APP_VERIFY", fallback), nullptr, kPaymentFailedIndex);
}

}  // namespace

PaymentExchange::PaymentExchange(IInAppListener& screen, std::function<void()> onFailed)
    : screen_(screen), onFailed_(std::move(onFailed)) {
    using namespace notification;
    const auto on = [this](std::string_view name, std::function<void()> step) {
        NotificationCenter::get().addObserver(this, name, std::move(step));
    };
    // Either user notification leads to requestOrder, and the one that comes first decides the
    // channel.
    on(kAndroid360UserInfo, [this] { onUpdate360UserInfo(); });
    on(kAndroidTencentUserInfo, [this] { onUpdateTencentUserInfo(); });
    on(k360BuyComplete, [this] { requestChargeComplete(api::kShopChargeComplete); });
    on(kTencentBuyComplete, [this] { requestChargeComplete(api::kShopChargeComplete); });
    // A test purchase differs only in the endpoint that verifies it.
    on(kTestBuyComplete, [this] { requestChargeComplete(api::kShopChargeComplete2); });
    for (const std::string_view name : {k360BuyFail, kTencentBuyFail, kTestBuyFail})
        on(name, [this] { paymentFailed(); });
}

void PaymentExchange::buyAndroid(const ShopItem& item, Waiting waiting) {
    // A second tap must not replace order_ or the listener while the first purchase still needs
    // them.
    if (isRunning()) return;
    stage_ = Stage::AskingForUser;
    order_ = PaymentOrder::of(item);
    InAppListener::getInstance().setListener(&screen_);
    if (waiting == Waiting::WithSpinner) spinner_.show();
    GameApp::get360UserInfo();
}

void PaymentExchange::onUpdate360UserInfo() {
    requestOrder(PaymentOrder::Channel::Q360, UserInfo::getInstance().get360UserInfo());
}

void PaymentExchange::onUpdateTencentUserInfo() {
    requestOrder(PaymentOrder::Channel::Tencent, UserInfo::getInstance().getTencentUserInfo());
}

template <class ChannelUser>
void PaymentExchange::requestOrder(PaymentOrder::Channel channel, const ChannelUser& user) {
    // The user info can be announced again at any time; without a purchase waiting for it, that
    // must not open an order.
    if (stage_ != Stage::AskingForUser) return;
    stage_ = Stage::Ordering;
    order_.channel = channel;
    ServerRequest::getInstance().doPost(this, api::kShopChargeReady, withLoginToken(order_.readyForm(user)),
                                        [this](const ApiReply& reply) { pay(reply); });
}

void PaymentExchange::pay(const ApiReply& order) {
    if (!isOpenOrder(order)) {
        abandon();
        CustomPopup::showNetworkError();
        return;
    }
    stage_ = Stage::Paying;
    // Kept in order_ because the pay text and the later verification are both made from it.
    order_.secretCode = order.json().getString("secret_code");
    buy360Item(order.json().getString("user_seq"));
}

// The name comes from the 360 user even when the order was opened for Tencent.
void PaymentExchange::buy360Item(std::string_view userSeq) const {
    const std::string& userName = UserInfo::getInstance().get360UserInfo().texts[Q360UserInfo::UserName];
    JavaBridge::msgFunc(JavaCommandCode::Buy360, order_.payText(userName, userSeq));
}

void PaymentExchange::requestChargeComplete(const Endpoint& endpoint) {
    // Leaving Paying here means that a repeated buy notification cannot have the same order
    // verified twice.
    if (stage_ != Stage::Paying) return;
    stage_ = Stage::Verifying;
    spinner_.dismiss();
    Trade::post(*this, endpoint, order_.completeForm(), [this](const ApiReply& reply) { finish(reply); });
}

// A readable refusal tells the player that the payment did not complete; an unreadable reply is
// reported as a network error. On success the reward is booked before the screen hears of it, so
// the screen finds the new totals in UserInfo.
void PaymentExchange::finish(const ApiReply& verdict) {
    if (!verdict.ok()) {
        abandon();
        if (verdict.parsed()) {
            showFailureNotice("결제를 정상적으로 완료하지 못했습니다.\n게임사에 문의해주세요.");
        } else {
            CustomPopup::showNetworkError();
        }
        return;
    }
    // Idle comes before the listener is called, so the screen could start its next purchase from
    // there.
    stage_ = Stage::Idle;
    const Json& reply = verdict.json();
    UserInfo& player = UserInfo::getInstance();
    player.updateReward(reply["reward"]);
    reply.read("charge_total", player.getUserGameInfo().charge_total);
    InAppListener::getInstance().complete(true, reply);
    if (reply.has("charge_total")) NotificationCenter::get().post(UserInfo::kChargeToralChanged);
}

void PaymentExchange::paymentFailed() {
    // While a request is out, its reply decides.
    if (stage_ != Stage::AskingForUser && stage_ != Stage::Paying) return;
    abandon();
    showFailureNotice("Payment was unsuccessful.");
}

// The stage is reset before onFailed_ runs, so the callback finds the exchange idle.
void PaymentExchange::abandon() {
    stage_ = Stage::Idle;
    spinner_.dismiss();
    if (onFailed_) onFailed_();
}
