/*
 * Reuses a single cell for a separator, several ranked rows and an unranked one, as a scrolling
 * list would. Each update must therefore undo what the row before it left visible. Parts are
 * looked up by tag and compared by their boxes.
 */
#include <gmock/gmock.h>

#include "core/tables/TableRecords.h"
#include "online/league/RankingParts.h"
#include "support/GameDriver.h"

namespace {

using testing::IsEmpty;

// These tags have to match the ones RankingParts gives to the parts of a row.
const Find kRank{.tag = 10003};
const Find kChange{.tag = 10004};
const Find kChangeBox{.tag = 10005};
const Find kLine{.tag = 10011};

TEST(RankingRowTest, OneCellShowsEachKindOfRowInTurn) {
    GameDriver game({.boot = false});
    engine::Node& cell = *game.stage().addChild(engine::Node::create());
    RankingParts::makeLeagueRankingContent(cell, {.rank = RankingParts::kSeparatorRank});
    EXPECT_TRUE(game.sees(kLine));
    EXPECT_THAT(game.texts(), IsEmpty());

    struct Case {
        int change;
        const char* text;
        const char* arrow;
        bool widens;
    };
    // The sign only chooses the arrow; the text shows the bare number. Three digits still fit the
    // normal box, five do not.
    for (const Case& each : {Case{-3, "3", "down_arrow", false}, Case{48, "48", "up_arrow", false},
                             Case{111, "111", "up_arrow", false}, Case{-20486, "20486", "down_arrow", true}}) {
        SCOPED_TRACE(each.change);
        RankingParts::updateLeagueRankingContent(cell, {.name = "Ann", .rank = 1234, .rank_change = each.change});
        const ScreenNode number = game.find(kChange).value();
        const engine::Rect box = game.find(kChangeBox).value().box;
        EXPECT_EQ(number.text, each.text);
        EXPECT_TRUE(game.sees({.image = each.arrow}));
        // The box is 56 wide until the number needs more, then it takes the number's width plus
        // 36.
        EXPECT_FLOAT_EQ(box.width, each.widens ? number.box.width + 36 : 56);
        EXPECT_LT(number.box.maxX(), box.maxX());
        EXPECT_GT(box.x, game.find(kRank).value().box.maxX());
    }

    // Rank and change keep their defaults, which stand for an unranked player: a dash and no
    // change box.
    RankingParts::updateLeagueRankingContent(cell, {.name = "Ann"});
    EXPECT_EQ(game.find(kRank).value().text, "-");
    EXPECT_FALSE(game.sees(kChangeBox));
    EXPECT_FALSE(game.sees(kLine));
}

}  // namespace
