#pragma once

#include <functional>

#include "shop/payment/InAppListener.h"
#include "shop/payment/PaymentOrder.h"
#include "widgets/popup/Spinner.h"

/// Runs a screen's real-money purchases, one at a time: asks the activity for the channel's user, has the server open
/// an order, has the activity take the payment, and has the server verify it.
///
/// It shows its own spinner and failure notices. Its replies bypass the general slot, so no popup can take them.
class PaymentExchange : public virtual engine::Tracked {
public:
    enum class Waiting { Silently, WithSpinner };

    /// A verified purchase reaches `screen` with the new balances already stored; any other end calls `onFailed`.
    PaymentExchange(IInAppListener& screen, std::function<void()> onFailed);

    /// Starts a purchase; does nothing while one is running.
    void buyAndroid(const ShopItem& item, Waiting waiting);
    /// The screen must stay open meanwhile, or the payment would never be verified.
    bool isRunning() const { return stage_ != Stage::Idle; }

private:
    enum class Stage { Idle, AskingForUser, Ordering, Paying, Verifying };

    void onUpdate360UserInfo();
    void onUpdateTencentUserInfo();
    template <class ChannelUser>
    void requestOrder(PaymentOrder::Channel channel, const ChannelUser& user);
    void pay(const ApiReply& order);
    /// Hands the order to the Java side, whichever channel it is for.
    void buy360Item(std::string_view userSeq) const;
    void requestChargeComplete(const Endpoint& endpoint);
    void finish(const ApiReply& verdict);
    void paymentFailed();
    void abandon();

    IInAppListener& screen_;
    std::function<void()> onFailed_;
    Stage stage_ = Stage::Idle;
    PaymentOrder order_;
    Spinner spinner_;
};
