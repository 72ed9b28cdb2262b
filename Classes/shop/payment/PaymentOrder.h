#pragma once

#include <string>
#include <string_view>

#include "core/net/ServerRequest.h"

class ShopItem;
struct Q360UserInfo;
struct TencentUserInfo;

/// One real-money purchase, and the forms and pay texts in which the server and the channels hear of it.
/// The forms are encoded and lack only the login token.
struct PaymentOrder {
    enum class Channel { Q360, Tencent };

    static PaymentOrder of(const ShopItem& item);

    /// The price in the channel's unit: hundredths for 360, tenths of the whole part for Tencent.
    int amount() const;

    RequestParams readyForm(const Q360UserInfo& user) const;
    RequestParams readyForm(const TencentUserInfo& user) const;
    /// The 360 form without a user, for channels that know none.
    RequestParams anonymousReadyForm(std::string_view subject) const;
    RequestParams completeForm() const;

    /// What the activity needs to take the payment, on either channel.
    std::string payText(std::string_view userName, std::string_view userSeq) const;

    int productSeq = 0;
    std::string title;
    double price = 0;
    /// Known once the activity has answered with its channel's user.
    Channel channel = Channel::Q360;
    /// The server's code for this order.
    std::string secretCode{};
};
