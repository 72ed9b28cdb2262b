/*
 * Checks what a PaymentOrder derives from its price, title, channel and user: the amount in the
 * channel's unit, and the form fields for either kind of user info. An order that names no channel
 * counts as the 360 one does.
 */
#include "shop/payment/PaymentOrder.h"

#include <gmock/gmock.h>

#include "core/player/PlayerRecords.h"

using namespace testing;

namespace {

TEST(PaymentOrder, EachChannelCountsThePriceInItsOwnUnit) {
    struct Case {
        double price;
        int q360;
        int tencent;
    };
    // The first channel counts hundredths and the second whole units times ten, so 6.5 gives 650
    // but 60, not 65. As a double, 0.29 * 100 falls just below 29, and plain truncation would give
    // 28.
    for (const Case& one : {Case{6, 600, 60}, Case{6.5, 650, 60}, Case{0.29, 29, 0}}) {
        PaymentOrder order{.price = one.price};
        EXPECT_EQ(order.amount(), one.q360);
        order.channel = PaymentOrder::Channel::Tencent;
        EXPECT_EQ(order.amount(), one.tencent);
    }
}

TEST(PaymentOrder, AUserNameCannotAddToThe360Form) {
    const PaymentOrder order{.productSeq = 301, .title = "Cross60", .price = 6};
    // The hex digits of an escape may be in either case, hence the comparison that ignores case.
    EXPECT_THAT(order.readyForm(Q360UserInfo{{"id", "token", "a&b=c"}}),
                UnorderedElementsAre(Pair("product_seq", "301"), Pair("charge_type", "A"), Pair("charge_kind", "360"),
                                     Pair("subject", "301*600*1"), Pair("out_trade_no", "301"),
                                     Pair("total_amount", "6.000000"), Pair("openid", "id"),
                                     Pair("uname", StrCaseEq("a%26b%3Dc"))));
}

TEST(PaymentOrder, TheTencentFormNamesASessionOnlyForAKnownLogin) {
    const PaymentOrder order{.productSeq = 402, .title = "A B", .price = 30, .channel = PaymentOrder::Channel::Tencent};
    const auto formFor = [&](const std::string& loginKind) {
        return order.readyForm(TencentUserInfo{{"id", "open", "pay", "pf", "pfkey", loginKind}});
    };
    const auto session = [](const char* key, const char* id, const char* type) {
        return AllOf(Contains(Pair("openkey", key)), Contains(Pair("session_id", id)),
                     Contains(Pair("session_type", type)));
    };
    EXPECT_THAT(formFor("1"), session("pay", "openid", "kp_actoken"));
    EXPECT_THAT(formFor("2"), session("open", "hy_gameid", "wc_actoken"));
    EXPECT_THAT(formFor("7"), session("pay", "hy_gameid", "st_dummy"));
    // Login kind 5 gets no openkey at all. The item text holds the price in tenths, 30 * 10 = 300,
    // and the space in the title is escaped.
    EXPECT_THAT(formFor("5"), AllOf(Not(Contains(Key("openkey"))), Contains(Pair("payitem", "402*300*1")),
                                    Contains(Pair("goodsmeta", "A%20B*A%20B"))));
}

}  // namespace
