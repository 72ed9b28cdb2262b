/*
 * Plays through what a player does between games: attendance, mail, free chests, missions,
 * upgrades and outfits. Requests go over HTTP, while `edit()` sets up states that would take long
 * to reach and `pass()` moves the clock. Waiting times are taken from the server's own replies and
 * then tested on both sides, one second early and on time. Where a reply hands something over,
 * `collect()` also compares it with what the server holds afterwards.
 */
#include "server/ServerFixture.h"

namespace server {
namespace {

using testing::ElementsAre;

class LobbyTest : public ServerFixture {
protected:
    // Asks for the list anew at each call, so it shows the progress and the clock of that moment.
    Json mission(int seq) const { return rowOf(kim.ok("/user/selectMission")["mission_list"], "mission_seq", seq); }

    // The base class has started the server by the time this member is initialised, and GoogleTest
    // builds a new fixture for each test, so Kim starts afresh each time.
    const Client kim = join("Kim");
};

TEST_F(LobbyTest, AttendancePaysTheBoardByMailOnceADay) {
    // Eight days for a board of seven: the last `gold` is day 1 again, since 7 % 7 + 1 is 1.
    for (int day = 0; const std::string currency : {"gold", "heart", "gold", "cash", "heart", "cash", "cash", "gold"}) {
        const int goldBefore = stateOf(kim).gold;
        const Json reply = kim.ok("/user/updateAttend");
        const Json& amount = reply["reward"]["add_" + currency];
        EXPECT_EQ(reply["attend_day"], day++ % 7 + 1);
        // Comparing the whole object shows that the day pays in one currency and nothing else.
        EXPECT_EQ(reply["reward"], Json({{"add_" + currency, amount}}));
        // Attendance itself must not pay; the amount waits in the mail until it is collected
        // below.
        EXPECT_EQ(stateOf(kim).gold, goldBefore);

        // One second before the day ends there is no second reward. The step after it completes
        // the wait, so the next round of the loop falls on a new day.
        pass(reply["remain_time"].asInt() - 1);
        EXPECT_FALSE(kim.ok("/user/updateAttend").has("reward"));
        pass(1);

        EXPECT_EQ(kim.ok("/user/checkPost")["new_post"], 1);
        const Json mail = kim.ok("/user/selectPostList")["post_list"].elements().at(0);
        EXPECT_EQ(mail[currency], amount);
        const Json paid = collect(kim, "/user/recivePost", "post_seq=" + mail["post_seq"].dump());
        // The reply gives the new total, not the amount added. On a day that pays hearts or
        // crosses the mail has no gold, and the total stays as it was.
        EXPECT_EQ(paid["reward"]["gold"], goldBefore + mail.intOr("gold", 0));
    }
    EXPECT_EQ(kim.ok("/user/selectPostList")["post_list"], Json::array());
}

TEST_F(LobbyTest, AMailPaysOnlyItsOwnerAndOnlyOnce) {
    kim.ok("/user/updateAttend");
    const std::string form = "post_seq=" + kim.ok("/user/selectPostList")["post_list"].elements()[0]["post_seq"].dump();
    // Lee tries while the mail is still waiting, so the refusal comes from the owner and not from
    // an earlier collection. The status is the same in both cases.
    EXPECT_EQ(join("Lee").status("/user/recivePost", form), Status::MailGone);
    kim.ok("/user/recivePost", form);
    EXPECT_EQ(kim.status("/user/recivePost", form), Status::MailGone);
    EXPECT_EQ(stateOf(kim).gold, 1500);
}

TEST_F(LobbyTest, TheTutorialChestAllowsAnUpgradeAndPromisesASpecialOne) {
    Json user = kim.ok("/user/selectUser");
    EXPECT_EQ(user["box_tutorial_yn"], 1);
    EXPECT_EQ(user["user_info"]["box_time"], 0);
    // The first chest can be opened at once, so this time is purely what the special chest gets on
    // top of its wait.
    const int extraLife = user["free_box_delete_time"].asInt();

    const Json first = collect(kim, "/game/openFreeBox");
    const int wait = first["reward"]["box_time"].asInt();
    EXPECT_EQ(first["box"]["box_type"], 1);
    // Succeeds with nothing but the starting goods and the chest just opened.
    collect(kim, "/user/upgradeItem", "item_seq=40001");
    user = kim.ok("/user/selectUser");
    EXPECT_EQ(user["box_tutorial_yn"], 0);
    EXPECT_EQ(user["user_info"]["box_time"], wait);
    // The offer runs out `extraLife` seconds after the next chest becomes ready, not after it was
    // promised.
    EXPECT_EQ(user["free_box_delete_time"], wait + extraLife);

    pass(wait - 1);
    EXPECT_EQ(kim.status("/game/openFreeBox"), Status::NotAllowed);
    pass(1);
    // Type 7 is the special chest. Opening it ends the offer, and the chest after it is of type 1
    // again.
    EXPECT_EQ(collect(kim, "/game/openFreeBox")["box"]["box_type"], 7);
    EXPECT_FALSE(kim.ok("/user/selectUser").has("free_box_delete_time"));
    pass(wait);
    EXPECT_EQ(collect(kim, "/game/openFreeBox")["box"]["box_type"], 1);
}

TEST_F(LobbyTest, TheSpecialChestExpires) {
    kim.ok("/game/openFreeBox");
    // At exactly the announced second the offer is gone, and the free chest falls back to the
    // ordinary type.
    pass(kim.ok("/user/selectUser")["free_box_delete_time"].asInt());
    EXPECT_FALSE(kim.ok("/user/selectUser").has("free_box_delete_time"));
    EXPECT_EQ(kim.ok("/game/openFreeBox")["box"]["box_type"], 1);
}

TEST_F(LobbyTest, TheMissionListHasOneMissionForEachTypeAndKind) {
    std::set<std::pair<int, int>> seen;
    const Json list = kim.ok("/user/selectMission")["mission_list"];
    for (const Json& row : list.elements()) {
        // `emplace()` reports false for a pair that is already in the set, so a second mission of
        // the same type and kind fails.
        EXPECT_TRUE(seen.emplace(row["mission_type"].asInt(), row["mission_kind_type"].asInt()).second) << row.dump();
        // Both sides are truth values: an expiry has to be there for type 3 and absent or zero for
        // the others. The next line ties `item_seq` to reward type 4 in the same way.
        EXPECT_EQ(row.intOr("expired_date", 0) > 0, row["mission_type"] == 3) << row.dump();
        EXPECT_EQ(row.has("item_seq"), row["reward_type"] == 4) << row.dump();
    }
}

TEST_F(LobbyTest, AChainPaysEachMissionOnceAndInOrder) {
    EXPECT_EQ(kim.status("/user/reciveMissionReward", "mission_seq=101"), Status::NotAllowed);
    edit(kim, [](PlayerState& player) { player.clearStage = 10; });
    // Stage 10 is enough for mission 102, as its payment further down shows without more progress.
    // It is refused here only because 101 has not been collected.
    EXPECT_EQ(kim.status("/user/reciveMissionReward", "mission_seq=102"), Status::NotAllowed);

    const Json reply = collect(kim, "/user/reciveMissionReward", "mission_seq=101&mission_type=1");
    EXPECT_EQ(reply["reward"]["cash"], 40);
    // The reply carries the next mission of the chain, and it must match the row that a new
    // request for the list gives.
    EXPECT_EQ(reply["mission_new"], mission(102));
    EXPECT_EQ(kim.status("/user/reciveMissionReward", "mission_seq=101"), Status::NotAllowed);
    EXPECT_EQ(kim.ok("/user/reciveMissionReward", "mission_seq=102")["mission_new"]["mission_number"], 10);
}

TEST_F(LobbyTest, ADailyMissionIsAnnouncedOnceAndStartsAgainTheNextDay) {
    EXPECT_THAT(kim.ok("/game/openFreeBox")["mission_complete"].asInts(), ElementsAre(331));
    // The tests start at ten in the morning, so three hours later it is still the same day and
    // another free chest is ready.
    pass(3 * 3600);
    EXPECT_FALSE(kim.ok("/game/openFreeBox").has("mission_complete"));
    // A daily mission has no successor, so the reply names none.
    EXPECT_FALSE(collect(kim, "/user/reciveMissionReward", "mission_seq=331").has("mission_new"));
    // The status stays at 1 after the payment and goes back to 0, together with the count, on the
    // next day.
    EXPECT_EQ(mission(331)["mission_status"], 1);
    pass(kDay.seconds);
    EXPECT_EQ(mission(331)["mission_status"], 0);
    EXPECT_EQ(mission(331)["mission_number"], 0);
}

TEST_F(LobbyTest, FinishMovesEarnAPartAndTheEventForgetsThemNextWeek) {
    for (int stage = 1; stage <= 5; ++stage) {
        kim.ok("/game/finishArcadeGame", fmt::format("chapter=1&stage={}&success_yn=1&fatality_count=1", stage));
    }
    EXPECT_EQ(collect(kim, "/user/reciveMissionReward", "mission_seq=121")["reward"]["item_seq"], 40005);
    EXPECT_EQ(mission(421)["mission_number"], 5);
    // `expired_date` is the number of seconds left, so this step lands exactly on the end of the
    // event.
    pass(mission(421)["expired_date"].asInt());
    EXPECT_EQ(mission(421)["mission_number"], 0);
    // The count of the chain mission is kept, although it came from the same five games as the
    // event's.
    EXPECT_EQ(mission(122)["mission_number"], 5);
}

TEST_F(LobbyTest, AnUpgradeCostsWhatTheGamesTableSays) {
    const Json table = stranger().ok("/user/selectSystem", "item_v=0&league_v=0&ai_v=0")["item_up_info"];
    // The row for level 3 holds the copies and the gold needed to go from level 3 to 4; part 10007
    // is priced by the `grade_3` column.
    const Json row = rowOf(table, "item_level", 3);
    const int copies = row["need_cnt"].asInt();
    const int gold = row["grade_3"].asInt();
    // Sets the part and the gold anew, so no attempt depends on what an earlier one spent.
    const auto attempt = [&](OwnedPart part, int purse) {
        edit(kim, [&](PlayerState& player) {
            player.parts[10007] = part;
            player.gold = purse;
        });
        return kim.status("/user/upgradeItem", "item_seq=10007");
    };
    // Must come before the first attempt, because Kim does not own the part yet and `attempt()`
    // would give it to him.
    EXPECT_EQ(kim.status("/user/upgradeItem", "item_seq=10007"), Status::NotAllowed);
    // Each of these two attempts is short by one in a single respect, so the status can only name
    // that one.
    EXPECT_EQ(attempt({copies - 1, 3}, gold), Status::NotEnoughCopies);
    EXPECT_EQ(attempt({copies, 3}, gold - 1), Status::NotEnoughGold);
    // A refusal takes nothing: the copies from the last attempt are still there.
    EXPECT_EQ(stateOf(kim).parts.at(10007), (OwnedPart{copies, 3}));
    EXPECT_EQ(attempt({99, 7}, 99999), Status::NotAllowed) << "the last priced level is the highest";
    EXPECT_EQ(attempt({copies, 3}, gold), Status::Ok);
    // The exact price leaves no copies and no gold, yet the part stays owned, one level higher.
    EXPECT_EQ(stateOf(kim).parts.at(10007), (OwnedPart{0, 4}));
    EXPECT_EQ(stateOf(kim).gold, 0);
}

TEST_F(LobbyTest, OnlyOwnedPartsAndSkinsAreWorn) {
    // Reads the outfit as other players see it, through Kim's public number.
    const auto outfit = [&] {
        return columnOf(kim.ok("/user/selectTargetInfo", fmt::format("target_seq={}", kim.userSeq))["target_item"],
                        "item_seq");
    };
    edit(kim, [](PlayerState& player) {
        // The index operator adds the missing part, and one copy makes it owned. The weapon 40008
        // is left out on purpose, so set 8 is incomplete.
        for (const int part : {10008, 20008, 30008}) player.parts[part].copies = 1;
    });
    // In turn: a part not owned, a part in the wrong place, no part, a set with a piece missing, a
    // set of which Kim owns nothing, and a list with two parts instead of four.
    for (const char* form : {"item_seq=40008&item_part=4", "item_seq=10008&item_part=4", "item_seq=0&item_part=0",
                             "item_group=8", "item_group=77", "inven_seqs=10008&inven_seqs=20008"}) {
        EXPECT_NE(kim.status("/user/wearItem", form), Status::Ok) << form;
    }
    // None of the refused forms may have changed part of the outfit on the way.
    EXPECT_THAT(outfit(), ElementsAre(10000, 20000, 30000, 40001));

    edit(kim, [](PlayerState& player) { player.parts[40008].copies = 1; });
    // Skin 10801 is refused with set 0 and accepted with set 8, so a skin has to go with the set
    // that is put on.
    EXPECT_EQ(kim.status("/user/wearItem", "item_group=0&skin_seq=10801"), Status::NotAllowed);
    const Json reply = kim.ok("/user/wearItem", "item_group=8&skin_seq=10801");
    EXPECT_EQ(reply["wear_skin"], 10801);
    EXPECT_EQ(columnOf(reply["wear_list"], "item_seq"), outfit());
    EXPECT_EQ(stateOf(kim).skinSeq, 10801);

    // Changing a single piece breaks up the set, and the skin goes with it.
    kim.ok("/user/wearItem", "item_seq=40003&item_part=4");
    EXPECT_EQ(stateOf(kim).skinSeq, 0);
    kim.ok("/user/wearItem", "item_group=0");
    EXPECT_THAT(outfit(), ElementsAre(10000, 20000, 30000, 40003)) << "a set without a weapon leaves the one in hand";
    kim.ok("/user/wearItem", "inven_seqs=10008&inven_seqs=20000&inven_seqs=30008&inven_seqs=40001");
    EXPECT_THAT(outfit(), ElementsAre(10008, 20000, 30008, 40001));
}

}  // namespace
}  // namespace server
