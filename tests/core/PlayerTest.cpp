/*
 * Checks the player's record: how replies change it, what is derived from it and what is stored on
 * the device. The tests feed JSON or whole records into UserInfo and then look at the record, the
 * store, the log or the texts on screen. The player, the enemy and a viewed profile are separate
 * UserInfo objects, and what happens to one must not leak into another.
 */
#include <limits>
#include <set>

#include "core/net/ServerRequest.h"
#include "engine/io/KeyValueStore.h"
#include "lobby/mission/MissionContent.h"
#include "support/ModelTest.h"

using namespace engine;
using namespace testing;

using Player = ModelTest;

TEST_F(Player, OnlyThePlayersOwnPromotionIsReported) {
    // The player rises once, from 2 to 3. The first 2 and the fall back to 2 report nothing, nor
    // does the enemy, who goes through the same leagues.
    for (const int league : {2, 3, 2}) {
        player().setUserGameInfo({.league = league});
        UserInfo::getEnemyInstance().init(PlayerKind::Real, {}, nullptr, {.league = league}, {});
    }
    EXPECT_THAT(game.log().sent(JavaCommandCode::RoleReport360), ElementsAre(HasSubstr("levelUp")));
}

TEST_F(Player, AnOutfitThatIsSentAgainTroublesNoScreenWithItsReply) {
    struct Screen : IHttpRequestListener {
        // A reply that reaches the screen fails the test, so the silence is checked by this
        // override and not by an expectation below.
        void httpRequestListener(const ApiReply&) override { ADD_FAILURE(); }
    } screen;
    ServerRequest::getInstance().setHttpRequestCompleted(&screen);
    UserInfo::requestPartsEquip({.head = 9, .body = 7, .leg = 8, .weapon = 6});
    game.step();
    // The four numbers differ, so a swapped slot would show. The order sent is head, body, leg,
    // weapon.
    EXPECT_THAT(game.log().requests(api::kUserWearItem),
                ElementsAre(StartsWith("inven_seqs=9&inven_seqs=7&inven_seqs=8&inven_seqs=6&")));
}

TEST_F(Player, ComputerLevelsFollowThePointsAndStayInRange) {
    for (const auto& [points, level] :
         std::map<int, int>{{499, 7}, {500, 10}, {999, 13}, {1000, 16}, {1499, 20}, {1500, 25}}) {
        // With 0 as the second argument the level is exact. It jumps at the round numbers: 499
        // points give 7 and 500 give 10.
        EXPECT_EQ(UserInfo::getNetworkAiLevel(points, 0), level);
    }
    std::set<int> middle;
    std::set<int> top;
    // 300 draws make it practically certain that each possible level turns up at least once, so
    // the sets can be compared exactly.
    for (int draw = 0; draw < 300; ++draw) {
        middle.insert(UserInfo::getAiLevel(10, 2));
        top.insert(UserInfo::getAiLevel(30, 2));
    }
    // The spread of 2 is not symmetric: from 10 it reaches 9 to 12, leaving out 8. From 30 it
    // would reach 29 to 32, and the part above 30 is held at 30.
    EXPECT_THAT(middle, ElementsAre(9, 10, 11, 12));
    EXPECT_THAT(top, ElementsAre(29, 30));
    // A stored level comes from a reply.
    for (int draw = 0; draw < 50; ++draw) {
        // Adding the spread to the largest int would overflow, so the stored level has to be
        // limited before or while it is added. Each draw then gives 30 here and 1 at the other
        // end.
        EXPECT_EQ(UserInfo::getAiLevel(std::numeric_limits<int>::max(), 2), 30);
        EXPECT_EQ(UserInfo::getAiLevel(std::numeric_limits<int>::min(), 2), 1);
    }
    player().setArcadeAiLevel(0);
    EXPECT_EQ(player().getUserGameInfo().arcadeailevel, 1);
}

TEST_F(Player, MissionsAreTitledAndSorted) {
    player().updateMissions(json(R"({"mission_list": [
        {"mission_seq": 9001, "mission_type": 3, "mission_kind_type": 99, "mission_all_number": 1, "mission_name": "Odd"},
        {"mission_seq": 9002, "mission_type": 1, "mission_all_number": 2, "mission_status": 1, "reward_type": 9},
        {"mission_seq": 9003, "mission_type": 1, "mission_all_number": 2, "mission_number": 1, "reward_type": 4},
        {"mission_seq": 9004, "mission_type": 1, "mission_all_number": 2, "mission_number": 2},
        {"mission_seq": 9005, "mission_type": 3, "mission_kind_type": 1, "mission_all_number": 37}]})"));
    const auto missions = player().getMissionContents();
    std::vector<int> order;
    for (const auto& mission : missions) order.push_back(mission->getSeq());

    // Type 1 comes before type 3. Within type 1 the finished mission 9004 (2 of 2) leads, the
    // running 9003 follows, and 9002 with its status of 1 goes last.
    ASSERT_THAT(order, ElementsAre(9004, 9003, 9002, 9001, 9005));
    EXPECT_TRUE(player().getMissionRewardExist());
    EXPECT_EQ(missions[1]->getRewardType(), RewardType::Part);
    EXPECT_EQ(missions[2]->getRewardType(), RewardType::Cross);
    // Kind 99 is unknown, so the server's mission_name serves as the title. Kind 1 has a title of
    // its own, into which the goal of 37 is written.
    EXPECT_EQ(missions[3]->getText(), "Odd");
    EXPECT_THAT(missions[4]->getText(), HasSubstr("37"));
}

TEST_F(Player, ARewardReplyTakesTheTotalsThatItHasAndAnnouncesFinishedMissions) {
    player().setUserGameInfo({.heart = 3, .gold = 10, .cash = 20});
    player().setMissionContents(
        {MissionContent::create({.seq = 9001, .text = "100%s"}), MissionContent::create({.seq = 9002, .text = "Two"})});
    // Neither number belongs to a mission in the list, so nothing may be announced.
    player().checkMission({0, 77});
    game.step();
    EXPECT_THAT(game.texts(), IsEmpty());

    player().applyRewardReply(json(R"({"reward": {"gold": 0, "cash": null}, "mission_complete": [9002, 9001]})"));
    const UserGameInfo& record = player().getUserGameInfo();
    // A gold of 0 is a real total and replaces the 10. The null cash and the absent heart leave 20
    // and 3 as they were.
    EXPECT_THAT((std::array{record.gold, record.cash, record.heart}), ElementsAre(0, 20, 3));
    EXPECT_TRUE(player().getMissionRewardExist());
    // The names follow the order of the reply, not of the list. The %s inside a name must come out
    // as it is and not be taken for a format mark.
    game.waitFor({.text = "Mission [Two, 100%s] complete"});
}

TEST_F(Player, AViewedProfileLeavesThePlayersOwnPartsAlone) {
    UserInfo viewed;
    // Item 77 is in no catalogue and must be skipped without spoiling the rest of the profile.
    viewed.setUserInfo(json(R"({"target": {"win": 4, "non_refunds_money": 30, "skin_seq": 7, "wing_seq": 2},
                                "target_item": [{"item_seq": 10004, "item_level": 2}, {"item_seq": 77}]})"),
                       "Other", 12);
    EXPECT_EQ(viewed.getUserGameInfo().win, 4);
    EXPECT_EQ(viewed.getUserGameInfo().non_refunds_money, 30);
    EXPECT_EQ(viewed.getAvatar()->getHead()->getUpgrade(), 2);
    EXPECT_EQ(viewed.getAvatar()->getHead()->getSkinSeq(), 7);
    // The viewed head has level 2 and skin 7, yet neither the player's part nor the catalogue's
    // has changed, so the profile has to work on copies.
    EXPECT_FALSE(player().findPart(10004)->getIsGet());
    EXPECT_EQ(database().findPart(10004)->getSkinSeq(), 0);
}

TEST_F(Player, TheStoreKeepsTheRecordsButNeverTheToken) {
    EXPECT_FALSE(UserInfo().loadUserData());
    player().setUserIDInfo({.user_seq = 12, .loginToken = "secret", .nick_name = "Ada"});
    player().saveUserIDData();
    UserInfo::saveUserGameData({.gold = 70, .league = 4, .victory_val = 3});
    // The store's keys do not match the field names: league is kept under user_game_grade and
    // victory_val under user_game_network_wins.
    EXPECT_EQ(KeyValueStore::get().getInt("user_game_grade"), 4);
    EXPECT_EQ(KeyValueStore::get().getInt("user_game_network_wins"), 3);

    UserInfo loaded;
    ASSERT_TRUE(loaded.loadUserData());
    EXPECT_EQ(loaded.getUserIDInfo().nick_name, "Ada");
    // The token was set before the save, so its absence shows that it is left out on purpose while
    // the name beside it is kept.
    EXPECT_EQ(loaded.getUserIDInfo().loginToken, "");
    EXPECT_EQ(loaded.getUserGameInfo().gold, 70);
}

TEST_F(Player, RetryRecordsAreStoredAsTexts) {
    auto& store = KeyValueStore::get();
    player().setAvatar(Avatar::getAvatar(10004, 20005, 30004, 40001));
    player().saveLocalEquipParts();
    // No failed equip has been noted yet, so saving writes nothing and there is nothing to load.
    EXPECT_FALSE(UserInfo::loadLocalEquipParts());
    player().setEquipFailInfo(1, 2, 3, 4);
    player().saveLocalEquipParts();
    // What is stored are the item numbers of the outfit, not the 1 to 4 of the failure, which only
    // permits the save.
    EXPECT_EQ(store.getString("user_equip_fail_parts"), "10004:20005:30004:40001");
    store.setString("user_equip_fail_parts", "5:6");
    // A text with fewer than four numbers is accepted, and the missing ones read as 0.
    EXPECT_EQ(UserInfo::loadLocalEquipParts(), (UserInfo::EquipFailInfo{5, 6, 0, 0}));

    player().failRequestSingleClear({1, 2, true, {4, 5, 6, 7, 8, 9}, {}});
    player().failRequestSingleClear({.first = 3, .list = {7, 8}});
    // Colons part the fields, an exclamation mark the records and an at sign the list entries. An
    // empty list leaves the first record ending in a colon, and unset fields are written as 0, so
    // that each value keeps its place.
    EXPECT_EQ(store.getString("user_single_clear_fail"), "1:2:1:4:5:6:7:8:9:!3:0:0:0:0:0:0:0:0:7@8");
    EXPECT_EQ(UserInfo::loadFailSingleStageClearInfo(), player().getSingleClearFailInfoList());
}
