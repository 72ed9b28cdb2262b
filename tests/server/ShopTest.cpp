/*
 * Buys from both shops and checks prices, stock, time limits and receipts. Products sold for gold
 * or crosses go through one request, while those for real money need two: one opens an order and
 * gives a secret code, the other completes it with that code. The helpers cover these paths and
 * build their forms from the rows of the live shop list, so the tests follow the catalogue's
 * prices and rotations.
 */
#include "server/ServerFixture.h"

namespace server {
namespace {

using testing::ElementsAre;

// Replies from this address give the new totals at the top level and not under `reward`, so the
// tests read them with `ok()` instead of `collect()`.
constexpr const char* kResource = "/Bramblyte/mobile/user/charge/resource";

class ShopTest : public ServerFixture {
protected:
    // Fetches the list at each call, so the row reflects purchases and time passed since the last
    // one.
    Json product(int seq) const { return rowOf(kim.shopList()["shop_list"], "product_seq", seq); }
    static std::string buyForm(const Json& row) {
        // A row without an item sends 0. Characters need the real number, because the one on offer
        // changes.
        return fmt::format("product_type={}&product_seq={}&item_seq={}", row["product_type"].asInt(),
                           row["product_seq"].asInt(), row.intOr("item_seq", 0));
    }
    /// Opens an order and gives the form that completes it.
    std::string order(int seq) const {
        // The amount of 0.01 is a false price sent on purpose; the test of listed prices shows
        // that the full price is credited all the same.
        const Json ready = kim.ok("/shop/charge/ready", fmt::format("product_seq={}&total_amount=0.01", seq));
        for (const char* key : {"token_id", "order_token", "user_seq"}) EXPECT_FALSE(ready[key].asText().empty());
        return fmt::format("product_seq={}&secret_code={}", seq, ready["secret_code"].asText());
    }
    // Opens a new order each time, so it can be repeated for the same product.
    Json payFor(int seq) const { return collect(kim, "/shop/charge/complete", order(seq)); }
    // Overwrites both amounts, so a test can leave the player with nothing in the other currency.
    void fund(int gold, int cash) {
        edit(kim, [&](PlayerState& player) {
            player.gold = gold;
            player.cash = cash;
        });
    }

    const Client kim = join("Kim");
};

TEST_F(ShopTest, TheCatalogueHasTheShapeThatTheScreensRelyOn) {
    const Json list = kim.shopList();
    std::map<int, std::vector<int>> byType;
    int limited = 0;
    for (const Json& row : list["shop_list"].elements()) {
        const int type = row["product_type"].asInt();
        byType[type].push_back(row["product_seq"].asInt());
        // Adds 1 for each row whose package type is 10, since a true comparison counts as 1.
        limited += row.intOr("package_type", 0) == 10;
        EXPECT_GE(row["price"].asInt(), type <= 2 ? 10 : 1) << row.dump();
        // An end date must be present for types 4 and 6 and for no other type.
        EXPECT_EQ(row.intOr("expired_date", 0) > 0, type == 4 || type == 6) << row.dump();
        // Reads as a condition: if the type is 4, there must be a purchase limit above zero.
        EXPECT_TRUE(type != 4 || row["buy_max_count"].asInt() > 0) << row.dump();
    }
    EXPECT_THAT(byType[1], ElementsAre(101, 102, 103, 104));
    EXPECT_THAT(byType[2], ElementsAre(201, 202, 203));
    EXPECT_EQ(byType[5].size(), 3U);
    EXPECT_EQ(byType[6].size(), 3U);
    EXPECT_EQ(limited, 2);
    EXPECT_EQ(list["store_list"], list["shop_list"]);
}

TEST_F(ShopTest, EveryProductCostsItsListedPriceAndOnlyInItsOwnMoney) {
    const Json list = kim.shopList()["shop_list"];
    for (const Json& row : list.elements()) {
        SCOPED_TRACE(row.dump());
        const int seq = row["product_seq"].asInt();
        const int price = row["price"].asInt();
        // A row without `price_type` is sold for real money. It cannot be bought directly, and
        // paying for it raises the charge total by its listed price.
        if (!row.has("price_type")) {
            EXPECT_EQ(kim.status("/shop/buy/Shop", buyForm(row)), Status::NotAllowed);
            const int total = stateOf(kim).chargeTotal;
            EXPECT_EQ(payFor(seq)["charge_total"], total + price);
            continue;
        }
        EXPECT_EQ(kim.status("/shop/charge/ready", buyForm(row)), Status::NotAllowed);
        const bool inGold = row["price_type"] == 2;
        // One short in the right currency and nothing in the other: at a price of 10 the player
        // has 9. The status then has to name the currency that is lacking.
        fund(inGold ? price - 1 : 0, inGold ? 0 : price - 1);
        EXPECT_EQ(kim.status("/shop/buy/Shop", buyForm(row)), inGold ? Status::NotEnoughGold : Status::NotEnoughCash);
        // With exactly the price in hand the purchase leaves zero, so the totals in the reply are
        // just what the product gives. Hearts are not reset, hence the count taken beforehand.
        fund(inGold ? price : 0, inGold ? 0 : price);
        const int hearts = stateOf(kim).heart;
        const Json reply = collect(kim, "/shop/buy/Shop", buyForm(row));
        EXPECT_EQ(reply["reward"],
                  Json({{"gold", row.intOr("gold", 0)}, {"cash", 0}, {"heart", hearts + row.intOr("heart", 0)}}));
        EXPECT_EQ(reply.has("box"), row.has("box_type"));
    }
    // Product 101 exists but is of type 1, and 204 is not in the list for type 2. Both are bad
    // requests, not refused sales.
    EXPECT_EQ(kim.status("/shop/buy/Shop", "product_type=2&product_seq=101"), Status::BadRequest);
    EXPECT_EQ(kim.status("/shop/buy/Shop", "product_type=2&product_seq=204"), Status::BadRequest);
}

TEST_F(ShopTest, ACharacterIsSoldOnceInEachRotation) {
    fund(100000, 0);
    const Json row = product(601);
    // The form must name the character now on offer; another one is refused although there is gold
    // enough.
    EXPECT_EQ(kim.status("/shop/buy/Shop", "product_type=6&product_seq=601&item_seq=40013"), Status::NotAllowed);
    collect(kim, "/shop/buy/Shop", buyForm(row));
    // In the last second of the rotation the same character is still listed as bought.
    pass(row["expired_date"].asInt() - 1);
    EXPECT_EQ(product(601)["item_seq"], row["item_seq"]);
    EXPECT_EQ(product(601)["buy_yn"], 0);
    EXPECT_EQ(kim.status("/shop/buy/Shop", buyForm(row)), Status::NotAllowed);

    const std::vector<Json> before{row["item_seq"], product(602)["item_seq"], product(603)["item_seq"]};
    pass(1);
    EXPECT_EQ(product(601)["buy_yn"], 1);
    // The three characters are compared together, because a single place could draw the same one
    // again.
    EXPECT_NE((std::vector{product(601)["item_seq"], product(602)["item_seq"], product(603)["item_seq"]}), before);
}

TEST_F(ShopTest, AnOrderIsCreditedOnceToItsOwnerForItsProduct) {
    const std::string form = order(301);
    // Eve has the right code but did not open the order. The answer is the same as for a code that
    // does not exist.
    EXPECT_EQ(join("Eve").status("/shop/charge/complete", form), Status::OrderUnknown);
    // The form now names product 305 ahead of its own 301, and the order was opened for 301.
    EXPECT_EQ(kim.status("/shop/charge/complete", "product_seq=305&" + form), Status::OrderUnknown);
    EXPECT_EQ(kim.status("/shop/charge/complete2", "product_seq=301&secret_code=guess"), Status::OrderUnknown);

    EXPECT_EQ(kim.shopList()["is_first"], 1);
    // The three refusals before this did not use up the order, and either of the two completing
    // addresses accepts it.
    const Json first = collect(kim, "/shop/charge/complete2", form);
    EXPECT_THAT(columnOf(first["box"]["item_list"], "item_seq"), ElementsAre(10015, 20015, 30015, 40015));
    EXPECT_EQ(kim.status("/shop/charge/complete", form), Status::OrderSettled);
    // Kim starts with 30 crosses, and the first purchase pays the product's 60 twice. The second
    // pays it once and brings no chest: 150 + 60 = 210.
    EXPECT_EQ(stateOf(kim).cash, 30 + 60 + 60);
    EXPECT_EQ(kim.shopList()["is_first"], 0);
    EXPECT_FALSE(payFor(301).has("box"));
    EXPECT_EQ(stateOf(kim).cash, 210);
}

TEST_F(ShopTest, PackagesSellOutAndOnlyTheWeeklyOnesComeBack) {
    // Opened while the package was still for sale. It must not be completed after another order
    // has used up the only one.
    const std::string spare = order(401);
    EXPECT_TRUE(payFor(401).has("box"));
    EXPECT_NE(kim.status("/shop/charge/complete", spare), Status::Ok);
    // Buying a package does not use up the bonus for a first purchase.
    EXPECT_EQ(kim.shopList()["is_first"], 1);
    for (int i = 0; i < 3; ++i) payFor(403);
    // Three is the limit for this package, so a fourth order cannot even be opened.
    EXPECT_EQ(kim.status("/shop/charge/ready", "product_seq=403"), Status::NotAllowed);
    pass(product(403)["expired_date"].asInt());
    EXPECT_EQ(product(403)["buy_count"], 0);
    EXPECT_EQ(product(401)["buy_count"], 1);
}

TEST_F(ShopTest, FourLimitedPackagesEarnTheSkin) {
    for (int i = 0; i < 4; ++i) {
        // Checked before each of the four payments, so the skin cannot arrive early.
        EXPECT_EQ(kim.ok("/user/selectUser")["user_char_info2"], Json::array());
        payFor(411);
    }
    EXPECT_THAT(kim.ok("/user/selectUser")["user_char_info2"].elements(),
                ElementsAre(Json({{"item_seq", 10008}, {"skin_seq", product(411)["skin_seq"]}})));
    // The package can still be bought a fifth time, and still brings its chest.
    EXPECT_TRUE(payFor(411).has("box"));
}

TEST_F(ShopTest, AGiftIsClaimedOnceItsTotalIsReached) {
    EXPECT_EQ(kim.status("/shop/recive/Gift", "reward_seq=1"), Status::NotAllowed);
    EXPECT_EQ(kim.status("/shop/recive/Gift", "reward_seq=99"), Status::BadRequest);
    // This one payment reaches the totals for gifts 1 and 2.
    payFor(302);
    EXPECT_TRUE(collect(kim, "/shop/recive/Gift", "reward_seq=1").has("box"));
    EXPECT_EQ(kim.status("/shop/recive/Gift", "reward_seq=1"), Status::NotAllowed);
    const Json track = kim.shopList()["vip_shop_list"];
    EXPECT_TRUE(rowOf(track, "reward_seq", 1).has("user_seq"));
    // Gift 2 could be claimed already, as the next request shows, so `user_seq` marks a gift as
    // claimed and not just as reached.
    EXPECT_FALSE(rowOf(track, "reward_seq", 2).has("user_seq"));
    collect(kim, "/shop/recive/Gift", "reward_seq=2");
    EXPECT_EQ(kim.ok("/user/selectUser")["user_info"]["wing_seq"], 1);
}

TEST_F(ShopTest, AnAdvertPaysAtMostEveryHalfMinute) {
    EXPECT_EQ(kim.ok(kResource, "charge_seq=105")["heart"], 6);
    pass(29);
    // A different advert is refused as well, so the two share one waiting time. The refusal does
    // not start it again: 29 + 1 seconds are enough.
    EXPECT_EQ(kim.status(kResource, "charge_seq=204"), Status::NotAllowed);
    pass(1);
    EXPECT_EQ(kim.ok(kResource, "charge_seq=204")["gold"], 1500);
}

TEST_F(ShopTest, TheMoneyShopSellsGoldAndHeartsAndHonoursAReceiptOnce) {
    // Comes first, while Kim still has his starting crosses; even those do not cover this offer.
    EXPECT_EQ(kim.status(kResource, "charge_seq=203"), Status::NotEnoughCashForResource);
    EXPECT_EQ(kim.ok(kResource, "charge_seq=201")["gold"], 21000);
    EXPECT_EQ(kim.ok(kResource, "charge_seq=102")["heart"], 27);
    EXPECT_FALSE(kim.ok("/Bramblyte/mobile/user/random/key", "charge_seq=301")["random_key"].asText().empty());

    const std::string receipt = "charge_seq=301&product_id=cash_1000&token=x";
    EXPECT_EQ(kim.ok(kResource, receipt)["cash"], 50);
    EXPECT_EQ(kim.status(kResource, receipt), Status::OrderSettled);
    // A receipt is spent for everyone, not just for the player who used it.
    EXPECT_EQ(join("Eve").status(kResource, receipt), Status::OrderSettled);
    // Uses a new token, so the refusal comes from the product, which does not belong to this
    // offer.
    EXPECT_EQ(kim.status(kResource, "charge_seq=302&product_id=cash_1000&token=y"), Status::OrderUnknown);
    EXPECT_EQ(kim.status(kResource, "charge_seq=303&product_id=cash_1000&token=y"), Status::NotAllowed);
    // The token of a used receipt also counts as settled when it is given as the code of an order.
    EXPECT_EQ(kim.status("/shop/charge/complete", "product_seq=301&secret_code=x"), Status::OrderSettled);
    // None of the refused attempts added anything to the 50 crosses.
    EXPECT_EQ(stateOf(kim).cash, 50);
}

}  // namespace
}  // namespace server
