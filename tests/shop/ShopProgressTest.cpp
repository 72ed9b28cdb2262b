/*
 * Checks the figures behind two shop displays: the VIP bar with its next reward, worked out from a
 * track of thresholds and a total, and the countdown texts, worked out from a number of seconds.
 */
#include <gmock/gmock.h>

#include "shop/ShopItem.h"
#include "shop/common/SaleTime.h"
#include "shop/popup/VipProgress.h"
#include "support/GameDriver.h"

using namespace testing;

namespace {

ShopCatalogue::VipRewards trackOf(const std::vector<int>& thresholds) {
    ShopCatalogue::VipRewards track;
    for (const int threshold : thresholds) {
        track.push_back(engine::makeRef<VipRewardInfo>());
        track.back()->threshold = threshold;
    }
    return track;
}

TEST(VipProgress, TheBarRunsEvenlyFromPointToPointOnAnyTrack) {
    struct Case {
        std::vector<int> thresholds;
        int total;
        float percentage;
    };
    // Four thresholds sit at 0, 33.3, 66.7 and 100 percent. A total of 400 is halfway from 300 to
    // 500 and gives 50; 0 is half a step before the first and gives -16.65. Equal thresholds must
    // not divide by zero, and the last track spans four billion, more than an int holds.
    const std::vector<int> four{100, 300, 500, 1000};
    for (const Case& one :
         {Case{four, 400, 50}, Case{four, 0, -16.65F}, Case{four, 5000, 100}, Case{{}, 9, 0}, Case{{10}, 9, 0},
          Case{{10}, 10, 100}, Case{{10, 10, 20}, 5, 0}, Case{{-2'000'000'000, 2'000'000'000}, 0, 50}}) {
        EXPECT_NEAR(VipProgress::of(trackOf(one.thresholds), one.total).percentage, one.percentage, 0.05)
            << PrintToString(one.thresholds) << " at " << one.total;
    }
}

TEST(VipProgress, TheNextRewardIsTheFirstNotReceivedWhetherReachedOrNot) {
    const auto track = trackOf({100, 300});
    track[0]->received = true;
    // An index from 0: the second reward is next although 300 is not reached.
    EXPECT_EQ(VipProgress::of(track, 100).next, 1U);
    track[1]->received = true;
    EXPECT_EQ(VipProgress::of(track, 300).next, std::nullopt);
}

TEST(SaleTime, CountdownsEndOnZeroAndOnlyTheLimitedSaleCountsDays) {
    const GameDriver game({.boot = false});
    constexpr int kDayHourMinuteSecond = 86400 + 3600 + 60 + 1;
    EXPECT_EQ(SaleTime::untilNewCharacters(1), "00:00:00");
    // A second is taken off first, so 90061 shows as 25:01:00, and 86400 below falls just short of
    // a day.
    EXPECT_EQ(SaleTime::untilNewCharacters(kDayHourMinuteSecond), "25:01:00");
    EXPECT_THAT(SaleTime::untilLimitedSaleEnds(kDayHourMinuteSecond), MatchesRegex("Ends in 1.+ 01:01:00"));
    EXPECT_EQ(SaleTime::untilLimitedSaleEnds(86400), "Ends in 23:59:59");
}

}  // namespace
