/*
 * Checks hearts, arcade stages, league fights, rankings and contests by playing them through the
 * HTTP endpoints. A fight takes two requests: the start spends a heart and returns a fight_seq,
 * and the finish reports the outcome under that number. An arcade stage may also be finished
 * without a start, which decides what it pays. The tests move the server's clock with pass instead
 * of waiting, and use stateOf and edit to read or set what replies do not show or what would take
 * many fights to reach.
 */
#include "server/ServerFixture.h"

namespace server {
namespace {

using testing::ElementsAre;

// These values are sent as they are in victory_yn and success_yn, so they must match what the
// server expects; a fight refuses 3.
constexpr int kLoss = 0;
constexpr int kWin = 1;
constexpr int kDraw = 2;

class BattleTest : public ServerFixture {
protected:
    // The number comes from the reply to the start, so either fighter can report on the same
    // fight.
    static std::string resultForm(const Json& start, int outcome) {
        return fmt::format("fight_seq={}&victory_yn={}", start["target_info"]["fight_seq"].asInt(), outcome);
    }
    Json fightComputer(int outcome) {
        // A heart grows back in 300 seconds, which covers the one the start costs, so fights can
        // follow each other without end.
        pass(300);
        return collect(kim, "/game/finishGame", resultForm(kim.ok("/game/startGame", "fight_type=1"), outcome));
    }
    // Stages are counted from 1 to 160 across chapters of ten: stage 20 gives (19 / 10) + 1 =
    // chapter 2 and (19 % 10) + 1 = stage 10. No heart is spent here; playStage does that first.
    Json finishStage(int stage, int outcome) {
        return collect(
            kim, "/game/finishArcadeGame",
            fmt::format("chapter={}&stage={}&success_yn={}", (stage - 1) / 10 + 1, (stage - 1) % 10 + 1, outcome));
    }
    Json playStage(int stage, int outcome) {
        pass(300);
        kim.ok("/game/startArcadeGame");
        return finishStage(stage, outcome);
    }

    const Client kim = join("Kim");
};

TEST_F(BattleTest, HeartsGrowBackAsOnTheTopBar) {
    const auto spend = [&] { return kim.ok("/game/startArcadeGame")["user"]; };
    const auto hearts = [](int count, int seconds) { return Json{{"heart", count}, {"heart_time", seconds}}; };
    // Time spent with full hearts is not saved up: the countdown starts at 300 with the first
    // heart spent.
    pass(1000);
    EXPECT_EQ(spend(), hearts(4, 300));
    pass(299);
    // Spending another heart does not restart the countdown, so one second is left of the 300.
    EXPECT_EQ(spend(), hearts(3, 1));
    // The first second brings the fourth heart and the other 300 the fifth. Now full, the player
    // spends one and a new countdown starts.
    pass(301);
    EXPECT_EQ(spend(), hearts(4, 300));
    pass(100);
    for (int left = 3; left >= 0; --left) EXPECT_EQ(spend(), hearts(left, 200));
    EXPECT_EQ(kim.status("/game/startArcadeGame"), Status::NoHeart);
    EXPECT_EQ(kim.status("/game/startGame", "fight_type=1"), Status::NoHeart);
    // 200 seconds finish the running heart and 300 the next, which makes two. The remaining 50
    // leave 250 to go, and one heart is spent.
    pass(550);
    EXPECT_EQ(spend(), hearts(1, 250));
    // The one heart is spent and the countdown begins anew at 300, where otherwise the player
    // would have to wait out the 5000 seconds as well.
    pass(-5000);
    EXPECT_EQ(spend(), hearts(0, 300)) << "a clock set back";

    // Hearts above five are kept but do not grow: after a whole day, seven less the one spent are
    // six.
    edit(kim, [](PlayerState& player) { player.heart = 7; });
    pass(kDay.seconds);
    EXPECT_EQ(spend()["heart"], 6);
}

TEST_F(BattleTest, AStagePaysForAFirstClearOrAHeart) {
    // The first clear pays although no heart was spent. After it, a win pays half, and only if a
    // start came before; the finish uses that start up, so the next one earns nothing again.
    const int firstClear = finishStage(1, kWin)["reward"]["add_gold"].asInt();
    EXPECT_EQ(stateOf(kim).clearStage, 1);
    EXPECT_EQ(finishStage(1, kWin)["reward"]["add_gold"], 0);
    EXPECT_EQ(playStage(1, kWin)["reward"]["add_gold"], firstClear / 2);
    EXPECT_EQ(finishStage(1, kWin)["reward"]["add_gold"], 0);
    // Draws and losses take turns here. Neither drops a part or counts as a clear.
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(playStage(2, i % 2 ? kLoss : kDraw)["reward"].has("item_seq"));
    EXPECT_EQ(stateOf(kim).clearStage, 1);

    // Chapter 17 lies beyond the 160 stages and stage 0 before the first. An empty outcome and
    // "2x" must be refused as well, not read as 0 and 2.
    for (const char* form : {"chapter=17&stage=1&success_yn=1", "chapter=1&stage=0&success_yn=1",
                             "chapter=1&stage=2&success_yn=", "chapter=1&stage=2x&success_yn=1"}) {
        EXPECT_EQ(kim.status("/game/finishArcadeGame", form), Status::BadRequest) << form;
    }
}

TEST_F(BattleTest, TheWholeArcadeDropsItsBossesPartsAndALossEasesTheComputer) {
    int level = 0;
    for (int stage = 1; stage <= 160; ++stage) {
        const Json reply = finishStage(stage, kWin);
        level = reply["single_level"].asInt();
        EXPECT_TRUE(level >= 1 && level <= 30) << stage;
        const bool dropped = reply["reward"].has("item_seq");
        // The first three stages must drop nothing, and from then on each fifth stage must drop a
        // part. For the stages between, either is accepted.
        EXPECT_TRUE(stage <= 3 ? !dropped : stage % 5 != 0 || dropped) << stage;
    }
    EXPECT_EQ(level, 30);
    // A loss lowers the level by two and a win raises it by one, so 30 becomes 28 and then 29. The
    // highest stage cleared stays as it is.
    EXPECT_EQ(playStage(160, kLoss)["single_level"], 28);
    EXPECT_EQ(playStage(160, kWin)["single_level"], 29);
    EXPECT_EQ(stateOf(kim).clearStage, 160);
}

TEST_F(BattleTest, TheBestFinishCountOfOwnedPartsIsKept) {
    // The first report sets the weapon's count to 3, and the lower 1 must not replace it. Part
    // 10007 is not owned and 0 names no part, so both are passed over without failing the request.
    for (const std::string deeds : {"weapon_seq=40001&weapon_command_cnt=3&set_seq=10007&set_command_cnt=4",
                                    "weapon_seq=40001&weapon_command_cnt=1", "weapon_seq=0&weapon_command_cnt=4"}) {
        kim.ok("/game/finishArcadeGame", "chapter=1&stage=1&success_yn=1&" + deeds);
    }
    EXPECT_THAT(columnOf(kim.ok("/user/selectUser")["user_char_info"], "command_cnt"), ElementsAre(0, 0, 0, 3, 0));
}

TEST_F(BattleTest, TheComputerOpponentIsAsStrongAsThePlayer) {
    edit(kim, [](PlayerState& player) {
        player.leaguePoint = 900;
        player.parts[40007] = {.level = 4, .worn = true};
    });
    const Json start = kim.ok("/game/startGame", "fight_type=1");
    EXPECT_NEAR(start["target_info"]["league_point"].asInt(), 900, 40);
    EXPECT_EQ(start["user"], Json({{"heart", 4}, {"heart_time", 300}}));
    // The opponent copies the level of each slot, so only the fourth, where the edit put a part of
    // level 4, stands out.
    EXPECT_THAT(columnOf(start["target_item_info"], "item_level"), ElementsAre(1, 1, 1, 4));
    const Json items = stranger().ok("/user/selectSystem", "item_v=0&league_v=0&ai_v=0")["item_info"];
    // The slot number runs along with the parts and is advanced in the last check, which also
    // proves that the opponent wears one part in each slot, in order.
    for (int slot = 1; const int part : columnOf(start["target_item_info"], "item_seq")) {
        const Json item = rowOf(items, "item_seq", part);
        EXPECT_EQ(item["item_grade"], slot == 4 ? 3 : 0);
        EXPECT_EQ(item["item_part"], slot++);
    }
}

TEST_F(BattleTest, ResultsMoveThePointsTheStreakAndTheLeague) {
    struct Case {
        int outcome, change, streak, league;
    };
    // The points run 0, 30, 62, 67, 101, 86. A win gives 30 and two more for each win before it in
    // the streak; a draw gives 5 and keeps the streak; a loss takes 15 and ends it, but cannot go
    // below zero. 101 points lift the player into league 2, and 86 put them back.
    for (const Case& fight : {Case{kLoss, 0, 0, 1},
                              {kWin, 30, 1, 1},
                              {kWin, 32, 2, 1},
                              {kDraw, 5, 2, 1},
                              {kWin, 34, 3, 2},
                              {kLoss, -15, 0, 1}}) {
        const Json info = fightComputer(fight.outcome)["user_info"];
        EXPECT_EQ(info["add_league_point"], fight.change);
        EXPECT_EQ(info["victory_val"], fight.streak);
        EXPECT_EQ(info["league_point"], stateOf(kim).leaguePoint);
        EXPECT_EQ(stateOf(kim).league, fight.league);
    }
    const Json record = kim.ok("/user/selectUser")["user_info"];
    for (const auto& [key, value] :
         {std::pair{"win", 3}, {"lose", 2}, {"draw", 1}, {"max_victory_val", 3}, {"max_league_point", 101}}) {
        EXPECT_EQ(record[key], value) << key;
    }
    // With one point left, a loss can take no more than that one, and the reply must then say 0.
    edit(kim, [](PlayerState& player) { player.leaguePoint = 1; });
    EXPECT_EQ(fightComputer(kLoss)["user_info"]["add_league_point"], 0) << "-1 would hide the league row";
}

TEST_F(BattleTest, AFullGaugeGivesItsChestAndCarriesTheRestOver) {
    std::set<int> opened;
    for (int i = 0; i < 45; ++i) {
        // Taken before the fight, because a full gauge hands out the chest of the old type and may
        // change the type for the next.
        const PlayerState before = stateOf(kim);
        const Json reply = fightComputer(kWin);
        // Chest type 3 needs 100 points and type 7 needs 500. With 90 points and 25 more, type 3
        // is given and 15 points stay in the gauge.
        const int capacity = (before.boxType - 2) * 100;
        const int points = before.achievePoint + reply["user_info"]["add_achieve_point"].asInt();
        ASSERT_EQ(reply.has("box"), points >= capacity);
        EXPECT_EQ(reply["user_info"]["achieve_point"], points % capacity);
        if (!reply.has("box")) continue;
        EXPECT_EQ(reply["box"]["box_type"], before.boxType);
        opened.insert(before.boxType);
    }
    EXPECT_THAT(opened, ElementsAre(3, 4, 5, 6, 7));
}

TEST_F(BattleTest, OneFightServesBothPlayersOnceEach) {
    const Client lee = join("Lee");
    const std::string form = fmt::format("fight_type=1&target_seq={}", lee.userSeq);
    kim.ok("/game/startGame", form);
    EXPECT_EQ(stateOf(lee).heart, 5) << "naming a player is not enough to take a heart";
    // Lee sends the form that names Lee, and nobody can fight themselves.
    EXPECT_EQ(lee.status("/game/startGame", form), Status::BadRequest);

    // From here on the server is told that the two share a room, so Kim's start takes a heart from
    // both.
    gameServer->setRoomCheck([&](int one, int other) { return one == kim.userSeq && other == lee.userSeq; });
    const Json start = kim.ok("/game/startGame", form);
    EXPECT_EQ(stateOf(kim).heart, 3);
    EXPECT_EQ(stateOf(lee).heart, 4);

    EXPECT_EQ(join("Eve").status("/game/finishGame", resultForm(start, kWin)), Status::NotAllowed);
    // The refused outcome must not use up Lee's one report, which is accepted in the loop below.
    EXPECT_EQ(lee.status("/game/finishGame", resultForm(start, 3)), Status::BadRequest);
    // Both claim the win and both are believed: each report counts for its sender alone.
    for (const Client& fighter : {lee, kim}) {
        collect(fighter, "/game/finishGame", resultForm(start, kWin));
        EXPECT_EQ(fighter.status("/game/finishGame", resultForm(start, kWin)), Status::NotAllowed);
        EXPECT_EQ(stateOf(fighter).win, 1);
    }
}

TEST_F(BattleTest, TheRankingShowsTheDaysClimbAndEveryRowHasAProfile) {
    for (int i = 0; i < 2; ++i) fightComputer(kWin);
    const Json ranking = kim.ok("/user/selectRanking");
    EXPECT_EQ(ranking["my_rank"], rowOf(ranking["all_rank"], "name", "Kim"));
    EXPECT_EQ(ranking["my_rank"]["rank_change"], 2);
    const std::vector<int> points = columnOf(ranking["all_rank"], "league_point");
    // Read backwards the points must rise, which means the list falls and may contain ties.
    EXPECT_TRUE(std::is_sorted(points.rbegin(), points.rend()));
    for (const Json& row : ranking["all_rank"].elements()) {
        // Also covers the rows of opponents this test never created: any of them can be tapped, so
        // each needs four parts.
        const Json profile = kim.ok("/user/selectTargetInfo", "target_seq=" + row["user_seq"].dump());
        ASSERT_EQ(profile["target_item"].elements().size(), 4U) << row.dump();
        EXPECT_EQ(profile["target_item"].elements()[0]["item_seq"], row["item_seq"]);
    }
    EXPECT_EQ(kim.status("/user/selectTargetInfo", "target_seq=9999"), Status::NotAllowed);
    // The climb is counted per day, so it is 0 again a day later although the points are
    // unchanged.
    pass(kDay.seconds);
    EXPECT_EQ(kim.ok("/user/selectRanking")["my_rank"]["rank_change"], 0);
}

TEST_F(BattleTest, APlayerBelowTheListStillLearnsTheirRank) {
    // Created directly on the server, which is quicker than 30 logins. The list still stops at 50
    // rows, and my_rank has to carry the rank of a player outside it.
    for (int i = 0; i < 30; ++i) gameServer->createPlayer({"3", std::to_string(i)}, std::to_string(i));
    const Json ranking = join("Last").ok("/user/selectRanking");
    EXPECT_EQ(ranking["all_rank"].elements().size(), 50U);
    EXPECT_GT(ranking["my_rank"]["rank"].asInt(), 50);
}

TEST_F(BattleTest, TheContestsLeadToEachOther) {
    const Json current = kim.ok("/user/selectTournamentRanking", "view_type=2");
    EXPECT_EQ(current["tournament"]["start_date"], "2026-12-03 00:00:00");
    // The contest covers seven whole days, up to the last second of the seventh.
    EXPECT_EQ(current["tournament"]["end_date"], "2026-12-09 23:59:59");
    const Json last = kim.ok("/user/selectTournamentRanking",
                             "view_type=3&tournament_seq=" + current["tournament"]["before_tournament_seq"].dump());
    EXPECT_EQ(last["is_finish"], 1);
    EXPECT_EQ(last["tournament"]["after_tournament_seq"], current["tournament"]["tournament_seq"]);
    // The check reports on the contest that has ended, not on the one still running.
    EXPECT_EQ(kim.ok("/user/selectCheckTournament")["all_info"], last["all_rank"]);
    for (const Json& contest : {current, last}) {
        EXPECT_EQ(rowOf(contest["all_rank"], "rank", 3)["item_seqs"].elements().size(), 4U);
    }
    EXPECT_EQ(kim.status("/user/selectTournamentRanking", "view_type=3&tournament_seq=9"), Status::NoContest);
}

}  // namespace
}  // namespace server
