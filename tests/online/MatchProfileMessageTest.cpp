/*
 * Covers the text in which a player's profile travels to the opponent: written from the local
 * player, read into the enemy record, with defaults for optional fields and refusal of malformed
 * texts. Writing reads the local UserInfo and reading fills the enemy's, so the first test can
 * send a profile through both and compare the fields.
 */
#include "online/MatchProfileMessage.h"
#include "support/ModelTest.h"

using namespace testing;

using MatchProfile = ModelTest;

TEST_F(MatchProfile, ThePlayersTextBecomesTheOpponentRecord) {
    const auto avatar = Avatar::getAvatar(10004, 20005, 30004, 40001);
    avatar->getHead()->setUpgrade(2);
    avatar->getHead()->setSkinSeq(7);
    player().init(PlayerKind::Real, {.user_seq = 1234, .nick_name = "nick", .country_code = "KR"}, avatar,
                  {.ranking = 37,
                   .ratingpoint = 1200,
                   .league = 4,
                   .win = 40,
                   .lose = 21,
                   .draw = 3,
                   .victory_val = 2,
                   .league_point = 850,
                   .wing_seq = 1},
                  UserInfo::loadStatusInfo());
    // The info part has an order of its own: rating point, ranking, victory_val, wins, losses,
    // draws, league, league point. After the four avatar names come the head's skin 7, the wing 1
    // and four upgrades, with the head's 2 first.
    const std::string text = MatchProfileMessage::ofLocalPlayer();
    EXPECT_EQ(text,
              "info:1200:37:2:40:21:3:4:850,Avatar:ninja:bear:ninja:ax:7:1:2:1:1:1,"
              "Ability:100.000000:50.000000:4440.000000:3#5.000000,ID:nick:1234:KR");

    ASSERT_TRUE(MatchProfileMessage::setUserInfo(text));
    const UserInfo& enemy = UserInfo::getEnemyInstance();
    EXPECT_EQ(enemy.getUserSeq(), 1234);
    EXPECT_EQ(enemy.getUserGameInfo().league_point, 850);
    EXPECT_EQ(enemy.getAvatar()->getWingSeq(), 1);
    EXPECT_EQ(enemy.getAvatar()->getHead()->getSkinSeq(), 7);
    EXPECT_EQ(enemy.getAvatar()->getHead()->getUpgrade(), 2);
    // The skill travels as 3#5.000000, its type and value joined by a hash sign.
    EXPECT_THAT(enemy.getUserSkillList(), ElementsAre(SkillInfo{SkillType::SmokeUp, 5}));
}

TEST_F(MatchProfile, WhatIsOptionalTakesItsDefaultWhateverTheLastOpponentHad) {
    // Gives the previous opponent a skin, upgrades of 5, a skill and a country, so anything left
    // over from it would show below.
    MatchProfileMessage::setUserInfo("info:0:0:0:0:0:0:1,Avatar:ninja:a:b:c:7:1:5:5:5:5,Ability:1:1:1:3#5,ID:old:1:KR");
    // Leaves out the league point, skin, wing and upgrades, and ends with an empty country. The 7
    // in the skill's place has no value after a hash sign, so it yields no skill.
    const std::string text = "info:0:0:0:0:0:0:1,Avatar:ninja:a:b:c,Ability:100:50:4400.9:7,ID:nick:9:";
    ASSERT_TRUE(MatchProfileMessage::setUserInfo(text));

    const UserInfo& enemy = UserInfo::getEnemyInstance();
    EXPECT_EQ(enemy.getUserIDInfo().country_code, "229");
    EXPECT_EQ(enemy.getAvatar()->getHead()->getSkinSeq(), 0);
    EXPECT_EQ(enemy.getAvatar()->getHead()->getUpgrade(), 1);
    EXPECT_THAT(enemy.getUserSkillList(), IsEmpty());
    // The record keeps whole health, 4400, while the parsed message still holds 4400.9.
    EXPECT_EQ(enemy.getUserStatusInfo().health, 4400);
    EXPECT_FLOAT_EQ(MatchProfileMessage::parse(text)->ability.health, 4400.9F);
}

TEST_F(MatchProfile, AMalformedTextIsRefusedAndChangesNothing) {
    // Each text breaks one rule: nothing at all, no ID part, six info numbers where seven are
    // needed, three avatar names, two abilities, a health that is not a number, and an empty
    // nickname.
    for (const char* text : {
             "",
             "info:0:0:0:0:0:0:1,Avatar:a:b:c:d,Ability:1:1:1",
             "info:0:0:0:0:0:0,Avatar:a:b:c:d,Ability:1:1:1,ID:nick:9",
             "info:0:0:0:0:0:0:1,Avatar:a:b:c,Ability:1:1:1,ID:nick:9",
             "info:0:0:0:0:0:0:1,Avatar:a:b:c:d,Ability:1:1,ID:nick:9",
             "info:0:0:0:0:0:0:1,Avatar:a:b:c:d,Ability:1:1:nan,ID:nick:9",
             "info:0:0:0:0:0:0:1,Avatar:a:b:c:d,Ability:1:1:1,ID::9:KR",
         }) {
        EXPECT_FALSE(MatchProfileMessage::setUserInfo(text)) << text;
    }
    // A null avatar proves that no refused text was stored in part.
    EXPECT_EQ(UserInfo::getEnemyInstance().getAvatar(), nullptr);
}
