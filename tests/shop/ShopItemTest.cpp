/*
 * Builds shop rows from JSON and checks the values they derive, then follows a whole catalogue as
 * the player's offer changes. Single rows come from item(); the catalogue goes in through
 * player(), whose rows are shared references, so a change to a held row shows in the next offer.
 */
#include <fmt/core.h>

#include <limits>

#include "shop/ShopItem.h"
#include "support/ModelTest.h"
#include "widgets/reward/RewardBox.h"

using namespace engine;
using namespace testing;

namespace {

engine::Ref<ShopItem> item(std::string_view row) {
    return makeRef<ShopItem>(json(row));
}

}  // namespace

using ShopProduct = ModelTest;

// A drop from 1000 to 800.1 is 19.99 percent and must give 19, where rounding would give 20. From
// 9.9 to 6.93 is exactly 30, which an error in the doubles must not pull down to 29. A former
// price of 0 gives 0 instead of a division by zero.
TEST_F(ShopProduct, TheDiscountIsTheExactShareCutToAWholePercent) {
    for (const auto& [was, is, percent] : std::vector<std::tuple<double, double, int>>{
             {100, 80, 20}, {100, 90, 10}, {30, 20, 33}, {9.9, 6.93, 30}, {1000, 800.1, 19}, {0, 5, 0}}) {
        const auto product = item(fmt::format(R"({{"discounted_price": {}, "final_price": {}}})", was, is));
        EXPECT_EQ(product->getDisCountPercent(), percent) << was << " to " << is;
    }
}

TEST_F(ShopProduct, PriceNameAndContentsFollowFromTheRow) {
    const auto crosses = item(R"({"product_type": 3, "price": 0, "final_price": 5.5, "cash": 60})");
    EXPECT_EQ(crosses->getPrice(), 5.5);
    EXPECT_EQ(crosses->getPayID(), "Cross60");
    EXPECT_EQ(crosses->getMoneyType(), RewardType::Gold);

    const auto package = item(R"({"product_type": 4, "price": 30, "final_price": 5, "box_type": 4, "cash": 100,
                                  "gold": 0, "item_seq": 19999, "package_type": 10, "limit_item_group": 8,
                                  "expired_date": 100})");
    EXPECT_EQ(package->getPrice(), 30);
    EXPECT_THAT(package->getPackageItemsNameList(), ElementsAre(RewardBox::getRewardBoxNameToType(4), "Cross 100"));
    EXPECT_FALSE(package->getIsViewShopList());
    // Group 8 is added to 10000, 20000, 30000 and 40000. The huge group in the next check would
    // overflow an int in that sum, and the first number stays at 19999.
    EXPECT_THAT(package->getLimitedItemSeqs(), ElementsAre(10008, 20008, 30008, 40008));
    EXPECT_EQ(item(R"({"limit_item_group": 2147483647})")->getLimitedItemSeqs().front(), 19999);
    // A price that no figure could hold, or none at all.
    EXPECT_EQ(item(R"({"final_price": 4294967296.5})")->getPrice(), std::numeric_limits<int>::max() / 100);
    // A negative price becomes 0. The ceiling in the check above is 21474836, which still fits an
    // int when multiplied by 100.
    EXPECT_EQ(item(R"({"final_price": -3})")->getPrice(), 0);
    game.away(30);
    EXPECT_EQ(package->getRemainingSaleTime(), 70);

    EXPECT_TRUE(item(R"({"product_type": 6, "item_seq": 10004})")->hasSlot());
    EXPECT_FALSE(item(R"({"product_type": 6, "item_seq": 19999})")->hasSlot());
}

TEST_F(ShopProduct, TheOfferMovesOnAndAHeldRowOutlivesItsCatalogue) {
    player().updateShopCatalogue(json(R"({"is_first": 1,
        "shop_list": [{"product_type": 4, "product_seq": 401, "buy_max_count": 1}],
        "vip_shop_list": [{"reward_seq": 1, "user_seq": 0}, {"reward_seq": 2}]})"));
    EXPECT_EQ(player().getShowPackageType(), PackageOffer::StarterPackage);
    const engine::Ref<ShopItem> held = player().getGuildPackageItem(PackageOffer::StarterPackage);
    // One purchase reaches the buy_max_count of 1, so the starter package gives way to the next
    // offer.
    held->setBuyCount(1);
    EXPECT_EQ(player().getShowPackageType(), PackageOffer::FirstCross);

    player().updateShopCatalogue(json(R"({"shop_list": []})"));
    EXPECT_EQ(player().getShowPackageType(), PackageOffer::None);
    EXPECT_EQ(held->getProductSeq(), 401);
    // The second catalogue has no vip_shop_list, and the rewards of the first one are still there.
    ASSERT_THAT(player().getVipRewardInfoList(), SizeIs(2));
    // The presence of user_seq marks a reward as received, even with the value 0.
    EXPECT_TRUE(player().getVipRewardInfoList()[0]->received);
    EXPECT_FALSE(player().getVipRewardInfoList()[1]->received);
}
