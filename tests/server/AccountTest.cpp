/*
 * Checks sign-up, login, nicknames and server settings through the HTTP endpoints, by comparing
 * the status or the JSON of each reply. A login returns a token, which the client must carry in
 * its later calls; a newcomer also has to send a name with updateUser before selectUser lets them
 * in. Where a test needs other settings, it changes them on gameServer directly and repeats the
 * request. Requests within a test share one server, so their order matters: an earlier login or
 * name decides how a later one is answered.
 */
#include "http/Http.h"
#include "server/ServerFixture.h"

namespace server {
namespace {

using AccountTest = ServerFixture;
using testing::ElementsAre;

TEST_F(AccountTest, ANewcomerSignsUpAndGetsTheStarterKit) {
    const std::string login = "user_type=21&user_id=abc&openkey=key";
    Client client = stranger();
    Json reply = client.ok("/user/login", login);
    // The status is 0 until the account has a name and 1 from then on.
    EXPECT_EQ(reply["user_status"], 0);
    client.token = reply["login_token"].asText();
    // NotAllowed and not BadLogin: the token is good, but there is no player behind it yet.
    EXPECT_EQ(client.status("/user/selectUser"), Status::NotAllowed);
    client.ok("/user/updateUser", "name=Ace%201&country_code=KR&device_type=A&device_id=diviceTest");

    reply = client.ok("/user/login", login);
    EXPECT_EQ(reply["user_status"], 1);
    // The client still carries its first token here. The second login has replaced it, so the new
    // one must be stored before going on.
    EXPECT_EQ(client.status("/user/selectUser"), Status::BadLogin) << "the earlier token has ended";
    client.token = reply["login_token"].asText();
    reply = client.ok("/user/selectUser");
    EXPECT_EQ(reply["user_info"]["name"], "Ace 1");
    EXPECT_EQ(reply["user_info"]["country_code"], "KR");
    EXPECT_EQ(reply["user_info"]["user_type"], 21);
    EXPECT_EQ(reply["user_info"]["heart"], 5);
    EXPECT_EQ(reply["user_info"]["box_type"], 3);
    // Five parts are owned and four worn: the second of the two weapons, 40003, is the spare.
    EXPECT_THAT(columnOf(reply["user_char_info"], "item_seq"), ElementsAre(10000, 20000, 30000, 40001, 40003));
    EXPECT_THAT(columnOf(reply["user_char_info"], "item_wear"), ElementsAre(1, 1, 1, 1, 0));
}

TEST_F(AccountTest, ALoginNeedsAKnownPlatformAndItsFirstOpenKey) {
    // The cases build on each other. The first stores k as the key of account a on platform 4, so
    // x is refused there, yet platform 5 accepts x because the same id is a separate account on
    // it. Platform 4 insists on a key, while platform 6 does without.
    const std::pair<const char*, Status> cases[] = {
        {"user_type=4&user_id=a&openkey=k", Status::Ok},
        {"user_type=4&user_id=a&openkey=x", Status::BadLogin},
        {"user_type=4&user_id=a", Status::BadRequest},
        {"user_type=5&user_id=a&openkey=x", Status::Ok},
        {"user_type=6&user_id=a", Status::Ok},
        {"user_type=3&user_id=", Status::BadRequest},
        {"user_type=0&user_id=Dusty", Status::BadRequest},
        {"user_id=a", Status::BadRequest},
    };
    for (const auto& [form, status] : cases) EXPECT_EQ(stranger().status("/user/login", form), status) << form;
}

TEST_F(AccountTest, NicknamesAreChecked) {
    join("Kim");
    // Values are form-encoded: %3A is a colon, %60 a backquote, %00 a zero byte, and %EA%B0 the
    // first two bytes of a three-byte UTF-8 letter. Length is counted in letters, not bytes: the
    // twelve Korean letters take 36 bytes and pass, while thirteen Latin ones are too many.
    const std::pair<const char*, Status> cases[] = {
        {"Kim", Status::NameTaken},       {"a%3Ab", Status::NameRejected}, {"a,b", Status::NameRejected},
        {"a!", Status::NameRejected},     {"a%60", Status::NameRejected},  {"a%00b", Status::NameRejected},
        {"%EA%B0", Status::NameRejected}, {"", Status::BadRequest},        {"ThirteenChars", Status::BadRequest},
        {"%20%20", Status::Ok},           {"');--%22%5C", Status::Ok},     {"가나다라마바사아자차카타", Status::Ok},
    };
    int guest = 0;
    for (const auto& [name, status] : cases) {
        // A new account for each name, so that a name accepted earlier cannot influence the next
        // case.
        const Client client = logIn(std::to_string(++guest));
        EXPECT_EQ(client.status("/user/updateUser", std::string("name=") + name), status) << name;
        // A refused name must leave the account without a player, so selectUser works exactly when
        // the name was accepted.
        EXPECT_EQ(client.status("/user/selectUser") == Status::Ok, status == Status::Ok) << name;
    }
    // Looks for the decoded name, quotes and backslash included, to show that it was stored as
    // sent.
    EXPECT_TRUE(gameServer->findPlayer("');--\"\\"));
}

// Sending the name again is harmless right after sign-up, for instance when a reply was lost.
// Opening the free chest counts as playing, and from then on the name is fixed.
TEST_F(AccountTest, ASignUpMayBeRepeatedOnlyBeforePlaying) {
    const Client kim = join("Kim");
    kim.ok("/user/updateUser", "name=Kim");
    kim.ok("/game/openFreeBox");
    EXPECT_EQ(kim.status("/user/updateUser", "name=Lee"), Status::NotAllowed);
}

TEST_F(AccountTest, ABraceInANicknameCannotCutAReplyShort) {
    const Client client = join("}o{");
    // Takes the raw text of the reply, because parsing it would turn the escapes back into braces
    // and hide the difference.
    const std::string body = postForm(client.baseUrl, "/user/selectUser", "login_token=" + client.token).value();
    EXPECT_THAT(body, testing::HasSubstr(R"("name":"\u007do\u007b")"));
}

// No form fields are sent, so an answer of BadLogin instead of BadRequest also shows that the
// token is checked before the other fields. An endpoint added for players belongs in this list.
TEST_F(AccountTest, EveryPlayersEndpointRefusesABadToken) {
    join("Kim");
    for (const char* path : {"/user/updateUser",
                             "/user/selectUser",
                             "/user/updateUserPush",
                             "/user/checkPost",
                             "/user/updateAttend",
                             "/user/selectPostList",
                             "/user/recivePost",
                             "/user/selectMission",
                             "/user/reciveMissionReward",
                             "/user/wearItem",
                             "/user/upgradeItem",
                             "/user/selectRanking",
                             "/user/selectTargetInfo",
                             "/user/selectFriendList",
                             "/user/searchFriendList",
                             "/user/applyFriend",
                             "/user/okeyFriend",
                             "/user/deleteFriend",
                             "/user/selectTournamentRanking",
                             "/user/selectCheckTournament",
                             "/game/openFreeBox",
                             "/game/startArcadeGame",
                             "/game/finishArcadeGame",
                             "/game/startGame",
                             "/game/finishGame",
                             "/game/applyFriend",
                             "/game/applyFriendList",
                             "/game/AcceptDecline",
                             "/shop/get/ShopList",
                             "/shop/buy/Shop",
                             "/shop/charge/ready",
                             "/shop/charge/complete",
                             "/shop/charge/complete2",
                             "/shop/recive/Gift",
                             "/Bramblyte/mobile/user/cheat",
                             "/Bramblyte/mobile/user/random/key",
                             "/Bramblyte/mobile/user/charge/resource"}) {
        EXPECT_EQ(stranger().status(path), Status::BadLogin) << path;
    }
}

TEST_F(AccountTest, TheVersionCheckFollowsTheSettings) {
    // Repeats the very same request, so that a different answer can come only from the settings.
    const auto check = [&] { return stranger().ok("/user/checkAppVersion", "app_type=A&app_version=1.0.0"); };
    EXPECT_EQ(check()["update_yn"]["update_yn"], "N");
    // Each call passes a whole settings object, in which the fields not named have their default
    // values.
    gameServer->setSettings({.newestVersion = "2.0.0", .update = UpdatePolicy::Forced});
    EXPECT_EQ(check()["update_yn"], Json({{"update_yn", "Y"}, {"app_version", "2.0.0"}}));
    gameServer->setSettings({.update = UpdatePolicy::Optional});
    EXPECT_EQ(check()["update_yn"]["update_yn"], "S");
    gameServer->setSettings({.maintenanceText = "Back\nsoon"});
    EXPECT_EQ(check()["check_yn"]["check_content"], "Back\nsoon");
    // A maintenance text does more than appear in the version check: it also closes the login.
    EXPECT_EQ(stranger().status("/user/login", "user_type=3&user_id=a"), Status::NotAllowed);
}

TEST_F(AccountTest, OnlyStaleTablesAndTheChestsAreSent) {
    // Version 0 is out of date for every table, so this reply holds them all, along with the
    // current version numbers.
    const Json all = stranger().ok("/user/selectSystem", "item_v=0&league_v=0&ai_v=0&box_v=0");
    const Json& version = all["version"];
    EXPECT_EQ(version["tutorial_yn"], 1);
    EXPECT_EQ(all["ai_info"].elements().size(), 30U);
    const Json scythe = rowOf(all["item_info"], "item_seq", 40002);
    EXPECT_EQ(scythe["item_name"], "side");
    EXPECT_TRUE(scythe.has("item_command") && scythe.has("item_element") && scythe.has("item_element_val"));

    // Sends back the current versions of items, computer players and chests, but 0 for the
    // leagues. The leagues come because they are stale, the chests although they are not.
    const Json some = stranger().ok("/user/selectSystem",
                                    fmt::format("item_v={}&league_v=0&ai_v={}&box_v={}", version["item_v"].asInt(),
                                                version["ai_v"].asInt(), version["box_v"].asInt()));
    for (const char* key : {"item_up_info", "item_ability_info", "item_info", "item_skin_info", "ai_info"}) {
        EXPECT_TRUE(all.has(key) && !some.has(key)) << key;
    }
    EXPECT_TRUE(some.has("league_info") && some.has("box_info"));
}

TEST_F(AccountTest, ThePushSwitchChangesOnlyWhenItIsSent) {
    const Client kim = join("Kim");
    kim.ok("/user/updateUserPush", "push_yn=0");
    // This request leaves push_yn out. The server must keep the stored 0 and not take the missing
    // field for a default.
    kim.ok("/user/updateUserPush", "language=en&device_type=A");
    EXPECT_EQ(kim.ok("/user/selectUser")["user_info"]["push_yn"], 0);
}

TEST_F(AccountTest, FreeCrossesNeedTheDeveloperSetting) {
    const Client kim = join("Kim");
    const std::string form = "cash=10000&rare_ticket=10&state=AP";
    EXPECT_EQ(kim.status("/Bramblyte/mobile/user/cheat", form), Status::NotAllowed);
    gameServer->setSettings({.developer = true});
    const Json reply = kim.ok("/Bramblyte/mobile/user/cheat", form);
    // The 10000 asked for on top of the 30 the player had, so the refused attempt above added
    // nothing.
    EXPECT_EQ(reply["cash"], 10030);
    EXPECT_EQ(reply["rare_ticket"], 10);
}

}  // namespace
}  // namespace server
