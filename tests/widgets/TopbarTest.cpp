/*
 * Checks the heart timer on its own, then the top bar that shows gold, cash and hearts and writes
 * refilled hearts back to the player's record. The bar tests fill the record first, add the bar,
 * and let game time pass. They compare the bar through reading(), which turns the pictures on
 * screen into one string.
 */
#include "engine/base/Clock.h"
#include "widgets/WidgetStage.h"
#include "widgets/topbar/HeartRefill.h"
#include "widgets/topbar/TopbarLayer.h"

using namespace engine;
using namespace testing;

namespace {

TEST(HeartRefillTest, AddsTheHeartsThatAreDue) {
    struct Case {
        int hearts, timer, elapsed, heartsAfter;
        const char* countdown;
    };
    // A heart is due when the timer runs out and then every 300 seconds, up to five. With 3
    // hearts, 100 seconds to go and 150 elapsed, one heart is added and 250 seconds remain, shown
    // as 4:10. A timer of 725 is cut to its remainder of 125, or 2:05, without adding hearts, and
    // 7 hearts stay 7.
    const Case cases[] = {{3, 100, 150, 4, "4:10"}, {2, 10, 700, 5, "0:00"}, {2, 10, 10, 3, "5:00"},
                          {0, 10, 310, 2, "5:00"},  {4, 0, 0, 5, "0:00"},    {1, 70, 5, 1, "1:05"},
                          {1, 9, 0, 1, "0:09"},     {1, 725, 0, 1, "2:05"},  {7, 10, 9000, 7, "0:00"}};
    for (const Case& one : cases) {
        HeartRefill refill{one.hearts, one.timer, 1000};
        refill.advanceTo(1000 + one.elapsed);
        EXPECT_EQ(refill.hearts, one.heartsAfter) << one.timer << " " << one.elapsed;
        EXPECT_EQ(refill.countdownAt(1000 + one.elapsed), one.countdown) << one.timer << " " << one.elapsed;
    }
}

class TopbarTest : public WidgetStage {
protected:
    TopbarLayer& open(int gold, int hearts, int secondsToNextHeart) {
        game_.stage().children().front()->childByTag<MenuItem>(kNoTag)->setEnabled(false);
        record().gold = gold;
        record().cash = 120;
        record().heart = hearts;
        record().heart_time = secondsToNextHeart;
        // The seconds to the next heart count from this moment, so it must be the current time.
        record().heartReadTime = Clock::get().wallSeconds();
        return *game_.stage().addChild(makeRef<TopbarLayer>());
    }

    /// The bar from left to right: its digits, and an 'h' for each heart.
    std::string reading() const {
        // Keyed by x, the map sorts the symbols from left to right whatever order the tree lists
        // them in.
        std::map<float, char> symbols;
        for (const ScreenNode& node : game_.tree()) {
            // Takes the character just before a four-letter extension such as ".png", so a name
            // ending in "5.png" gives '5'. Letters in the expected strings, such as 'm' and 's',
            // come the same way.
            if (node.image.find("/num_") != std::string::npos) symbols[node.box.x] = node.image.end()[-5];
            if (node.image.find("icon_heart") != std::string::npos) symbols[node.box.x] = 'h';
        }
        std::string text;
        for (const auto& [x, symbol] : symbols) text += symbol;
        return text;
    }
};

TEST_F(TopbarTest, CountsDownAndRefillsThePlayersRecord) {
    open(124500, 3, 2);
    game_.snapshot("widgets_topbar");
    EXPECT_EQ(reading(), "124500120hhh");
    EXPECT_TRUE(game_.sees({.text = "0:02"}));

    game_.stepSeconds(2.1);
    EXPECT_EQ(reading(), "124500120hhhh");
    EXPECT_TRUE(game_.sees({.text = "5:00"}));

    // The time away covers the one heart still due; the count stops at five and the countdown text
    // goes.
    game_.away(1000);
    settle("topbar_full");
    game_.step(10);
    EXPECT_EQ(reading(), "124500120hhhhhm");
    EXPECT_EQ(record().heart, 5);
    EXPECT_THAT(game_.texts(), IsEmpty());
}

TEST_F(TopbarTest, ShowsSpareHeartsAndNoDebt) {
    open(-50, 7, 0);
    settle("topbar_spare");
    // Gold of -50 reads as 0, and hearts beyond five appear as a number after the five icons.
    EXPECT_EQ(reading(), "0120hhhhh7s5");
}

TEST_F(TopbarTest, ASpentHeartBurstsAndComesBackAtItsOwnSize) {
    TopbarLayer& bar = open(0, 5, 3);
    // The record is lowered before the burst, and the callback still sees 4 because it runs before
    // the refill.
    record().heart = 4;
    bar.useHeart([this] { note("spent", record().heart); });
    game_.stepSeconds(0.7);
    EXPECT_EQ(reading(), "0120hhhh");
    EXPECT_THAT(events_, IsEmpty());

    game_.stepSeconds(3);
    EXPECT_THAT(events_, ElementsAre("spent 4"));
    EXPECT_EQ(game_.waitFor({.tag = 904}).box.size(), game_.waitFor({.tag = 900}).box.size());
}

TEST_F(TopbarTest, APanelAnswersOnlyATapThatStaysOnItWhileTheBarIsEnabled) {
    TopbarLayer& bar = open(0, 5, 0);
    const Vec2 goldPanel{120, 1232};
    const Vec2 crossPanel{340, 1232};
    // Done while the bar is still enabled, so the silence can only come from letting go on another
    // panel.
    game_.drag(crossPanel, goldPanel);
    bar.setTopbarTouchEnable(false);
    game_.tap(crossPanel);
    game_.step();
    EXPECT_THAT(game_.log().sounds(), IsEmpty());
    EXPECT_FALSE(game_.sees({.image = "btn_plus_p"}));

    bar.setTopbarTouchEnable(true);
    game_.tap(crossPanel);
    game_.step();
    EXPECT_THAT(game_.log().sounds(), Contains(sound::kAccept));
    EXPECT_NE(bar.childByTag(TopbarLayer::kShopTag), nullptr);
    game_.stepSeconds(1);
    EXPECT_TRUE(game_.sees({.image = "shop_tab_cash_on"}));
}

}  // namespace
