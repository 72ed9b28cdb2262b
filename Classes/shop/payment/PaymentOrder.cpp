/*
 * Turns one shop item into the texts of a purchase. `of` copies the product, title and price; a
 * ready form then opens the order, and the complete form and the pay text carry it on. `channel`
 * must be set before a ready form or the pay text is built, because the amount depends on it, and
 * `secretCode` before the complete form and the pay text.
 */
#include "shop/payment/PaymentOrder.h"

#include <fmt/core.h>

#include <array>
#include <cmath>

#include "core/app/AppManager.h"
#include "core/player/PlayerRecords.h"
#include "shop/ShopItem.h"

namespace {

constexpr const char* kAndroidCharge = "A";

/// How Tencent wants each kind of login to identify itself.
struct TencentSession {
    std::string_view loginKind;
    TencentUserInfo::Text key;
    std::string_view id;
    std::string_view type;
};

// The login kind picks the row, and `key` picks which of the user's texts is sent as openkey.
// Login kind "2" sends OpenKey together with "hy_gameid" and "wc_actoken".
constexpr std::array kTencentSessions{
    TencentSession{"1", TencentUserInfo::PayKey, "openid", "kp_actoken"},
    TencentSession{"2", TencentUserInfo::OpenKey, "hy_gameid", "wc_actoken"},
    TencentSession{"7", TencentUserInfo::PayKey, "hy_gameid", "st_dummy"},
};

std::string encoded(std::string_view text) {
    return AppManager::getUrlEncode(text);
}

/// Product, amount and a quantity of one.
std::string itemLine(const PaymentOrder& order) {
    return fmt::format("{}*{}*1", order.productSeq, order.amount());
}

}  // namespace

PaymentOrder PaymentOrder::of(const ShopItem& item) {
    return {.productSeq = item.getProductSeq(), .title = item.getPayID(), .price = item.getPrice()};
}

int PaymentOrder::amount() const {
    // 360 needs rounding, because 19.99 * 100 can come out just below 1999 as a double and a bare
    // cast would give 1998. For Tencent the cast comes first, so 19.99 gives 190.
    return channel == Channel::Q360 ? static_cast<int>(std::lround(price * 100)) : static_cast<int>(price) * 10;
}

RequestParams PaymentOrder::anonymousReadyForm(std::string_view subject) const {
    return {{"product_seq", std::to_string(productSeq)},
            {"charge_type", kAndroidCharge},
            {"charge_kind", "360"},
            {"subject", encoded(subject)},
            {"out_trade_no", std::to_string(productSeq)},
            {"total_amount", fmt::format("{:f}", price)}};
}

RequestParams PaymentOrder::readyForm(const Q360UserInfo& user) const {
    RequestParams form = anonymousReadyForm({});
    // Replaces the empty subject of the anonymous form: product 12 at 0.99 on the 360 channel
    // gives "12*99*1".
    form["subject"] = itemLine(*this);
    form["openid"] = encoded(user.texts[Q360UserInfo::OpenId]);
    form["uname"] = encoded(user.texts[Q360UserInfo::UserName]);
    return form;
}

RequestParams PaymentOrder::readyForm(const TencentUserInfo& user) const {
    RequestParams form{{"product_seq", std::to_string(productSeq)},
                       {"charge_type", kAndroidCharge},
                       {"openid", encoded(user.texts[TencentUserInfo::OpenId])},
                       {"pf", encoded(user.texts[TencentUserInfo::Pf])},
                       {"pfkey", encoded(user.texts[TencentUserInfo::PfKey])},
                       {"payitem", itemLine(*this)},
                       {"goodsmeta", fmt::format("{0}*{0}", encoded(title))},
                       {"zoneid", "2"},
                       {"goodsurl", ""}};
    // A login kind without a row leaves openkey, session_id and session_type out of the form.
    for (const TencentSession& session : kTencentSessions) {
        if (session.loginKind != user.texts[TencentUserInfo::LoginKind]) continue;
        form["openkey"] = encoded(user.texts[session.key]);
        form["session_id"] = session.id;
        form["session_type"] = session.type;
    }
    return form;
}

RequestParams PaymentOrder::completeForm() const {
    return {{"product_seq", std::to_string(productSeq)}, {"secret_code", encoded(secretCode)}};
}

std::string PaymentOrder::payText(std::string_view userName, std::string_view userSeq) const {
    return fmt::format("{}:{}:{}:{}:{}:{}:{}", productSeq, title, title, amount(), secretCode, userName, userSeq);
}
