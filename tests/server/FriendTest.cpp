/*
 * Checks friendships, the player search, and challenges to a friendly fight with the pushes they
 * cause. A friendship takes a request from one side and consent from the other, and a challenge is
 * allowed only between friends. A challenge then passes from /game/applyFriend through a push to
 * the other device and an answer to AcceptDecline, and is used up by startGame with fight_type=2.
 * ChallengeTest builds on FriendTest: it makes Lee a friend of the other two and registers a push
 * receiver each for Kim and Lee, which the tests poll while pass moves the clock.
 */
#include "push/PushReceiver.h"
#include "server/ServerFixture.h"

#include <thread>

namespace server {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

// The key varies because the /user endpoints call the other player friend_seq and the /game
// endpoints target_seq.
std::string naming(const char* key, const Client& other) {
    return fmt::format("{}={}", key, other.userSeq);
}

// The codes depend on who looks: 0 is a request waiting for this player's consent, 1 a friend, 2 a
// request this player has sent. The search adds 3 for a player with no tie.
std::vector<int> statusesSeenBy(const Client& client) {
    return columnOf(client.ok("/user/selectFriendList")["friend_list"], "friend_status");
}

class FriendTest : public ServerFixture {
protected:
    const Client kim = join("Kim");
    const Client lee = join("Lee");
    const Client eve = join("Eve");
};

TEST_F(FriendTest, OnlyTheAddresseeAcceptsARequestAndEitherEndsAFriendship) {
    EXPECT_THAT(statusesSeenBy(kim), IsEmpty());
    EXPECT_EQ(kim.status("/user/applyFriend", naming("friend_seq", kim)), Status::BadRequest);
    EXPECT_EQ(kim.status("/user/applyFriend", "friend_seq=9999"), Status::NotAllowed);
    // Asking twice must leave one entry, not two.
    for (int i = 0; i < 2; ++i) kim.ok("/user/applyFriend", naming("friend_seq", lee));
    EXPECT_THAT(statusesSeenBy(kim), ElementsAre(2));
    EXPECT_THAT(statusesSeenBy(lee), ElementsAre(0));
    // Kim sent the request and so cannot accept it, and Eve has none from Kim to accept. Until Lee
    // agrees, a challenge is refused too.
    EXPECT_EQ(kim.status("/user/okeyFriend", naming("friend_seq", lee)), Status::NotAllowed);
    EXPECT_EQ(eve.status("/user/okeyFriend", naming("friend_seq", kim)), Status::NotAllowed);
    EXPECT_EQ(kim.status("/game/applyFriend", naming("target_seq", lee)), Status::NotAllowed);

    lee.ok("/user/okeyFriend", naming("friend_seq", kim));
    eve.ok("/user/applyFriend", naming("friend_seq", kim));
    EXPECT_THAT(statusesSeenBy(kim), ElementsAre(0, 1));
    // Points put Lee above Kim. The friends' ranking includes the player who asks but not Eve,
    // whose request is still open.
    edit(lee, [](PlayerState& player) { player.leaguePoint = 50; });
    const Json ranks = kim.ok("/user/selectRanking")["friend_rank"];
    EXPECT_THAT(columnOf(ranks, "user_seq"), ElementsAre(lee.userSeq, kim.userSeq));
    EXPECT_THAT(columnOf(ranks, "rank"), ElementsAre(1, 2));

    kim.ok("/user/deleteFriend", naming("friend_seq", lee));
    EXPECT_THAT(statusesSeenBy(lee), IsEmpty());
    // Eve's request to Kim is still waiting, so Kim's own request to her counts as consent and
    // makes them friends at once.
    kim.ok("/user/applyFriend", naming("friend_seq", eve));
    EXPECT_THAT(statusesSeenBy(eve), ElementsAre(1)) << "each asked the other";
}

TEST_F(FriendTest, TheSearchTakesItsKeywordAsPlainText) {
    const auto search = [&](const std::string& keyword) {
        return kim.ok("/user/searchFriendList", "keyword=" + keyword)["friend_list"];
    };
    const int odd = gameServer->createPlayer({"3", "odd"}, "5%&Kim");
    // %25 is a percent sign, and only this one name contains it. Taken as a wildcard it would
    // match everybody.
    EXPECT_THAT(columnOf(search("%25"), "user_seq"), ElementsAre(odd));
    // Upper and lower case are the same to the search, and the player who searches is left out, or
    // Kim would be found as well.
    EXPECT_THAT(columnOf(search("kim"), "user_seq"), ElementsAre(odd));
    EXPECT_THAT(columnOf(search("%26Kim"), "friend_status"), ElementsAre(3));
    EXPECT_EQ(search("' OR 1 --"), Json::array());
    kim.ok("/user/applyFriend", naming("friend_seq", lee));
    EXPECT_THAT(columnOf(search("Lee"), "friend_status"), ElementsAre(2));
}

class ChallengeTest : public FriendTest {
protected:
    // The receivers are declared further down but are members, so they exist before this body runs
    // and their ids can be registered here.
    ChallengeTest() {
        for (const Client& other : {kim, eve}) {
            other.ok("/user/applyFriend", naming("friend_seq", lee));
            lee.ok("/user/okeyFriend", naming("friend_seq", other));
        }
        kim.ok("/user/updateUserPush", "push_id=" + kimsDevice.pushId());
        lee.ok("/user/updateUserPush", "push_id=" + leesDevice.pushId());
    }

    int challenge() { return kim.ok("/game/applyFriend", naming("target_seq", lee))["fight_apply_seq"].asInt(); }
    // The server expects 1 for yes and 2 for no. Sent by the challenger, a no withdraws the
    // challenge.
    static Status answer(const Client& client, int applySeq, bool accept) {
        return client.status("/game/AcceptDecline",
                             fmt::format("fight_apply_seq={}&accept_yn={}", applySeq, accept ? 1 : 2));
    }
    std::vector<int> waiting() {
        return columnOf(lee.ok("/game/applyFriendList")["fight_apply_list"], "fight_apply_seq");
    }
    std::string startForm() const { return "fight_type=2&" + naming("target_seq", lee); }

    // In blocking mode a poll returns what the server has for the device right away, so a test can
    // compare it without trying again.
    PushReceiver kimsDevice{gameServer->baseUrl(), PushReceiver::Mode::Blocking};
    PushReceiver leesDevice{gameServer->baseUrl(), PushReceiver::Mode::Blocking};
};

TEST_F(ChallengeTest, AChallengeIsPushedOnceAfterAMomentAndItsFightChangesNothing) {
    // Compared as a whole at the end of the fight: hearts, points and the record of wins must all
    // be as before.
    const Json before = kim.ok("/user/selectUser");
    EXPECT_EQ(kim.status("/game/startGame", startForm()), Status::ChallengeGone);
    const int seq = challenge();
    // The push is held back for a second, which leaves time to withdraw the challenge unnoticed.
    EXPECT_THAT(leesDevice.poll(), IsEmpty());
    pass(1);
    EXPECT_THAT(kimsDevice.poll(), IsEmpty());
    EXPECT_THAT(leesDevice.poll(), ElementsAre(FieldsAre(Push::Kind::FriendFight, "Kim", seq)));
    EXPECT_THAT(leesDevice.poll(), IsEmpty());
    EXPECT_THAT(waiting(), ElementsAre(seq));
    // While Kim's challenge is open, Lee cannot be challenged by another friend. Eve has no say in
    // it, and Kim may withdraw it but not accept it.
    EXPECT_EQ(eve.status("/game/applyFriend", naming("target_seq", lee)), Status::FriendBusy);
    EXPECT_EQ(answer(eve, seq, false), Status::NotAllowed);
    EXPECT_EQ(answer(kim, seq, true), Status::NotAllowed);

    const Json start = kim.ok("/game/startGame", startForm());
    EXPECT_EQ(answer(lee, seq, true), Status::Ok) << "the acceptance may arrive after the start";
    EXPECT_THAT(waiting(), IsEmpty());
    // A challenge is good for one start, even when the acceptance came in after that start.
    EXPECT_EQ(kim.status("/game/startGame", startForm()), Status::ChallengeGone);
    for (const Client& fighter : {kim, lee}) {
        fighter.ok("/game/finishGame", "victory_yn=1&fight_seq=" + start["target_info"]["fight_seq"].dump());
    }
    EXPECT_EQ(kim.ok("/user/selectUser"), before);

    // The usual order, in which Lee accepts before Kim starts, has to work as well.
    EXPECT_EQ(answer(lee, challenge(), true), Status::Ok);
    EXPECT_THAT(waiting(), IsEmpty());
    kim.ok("/game/startGame", startForm());
}

TEST_F(ChallengeTest, ADeclineIsPushedBackAndAWithdrawalIsNot) {
    int seq = challenge();
    EXPECT_EQ(answer(lee, seq, false), Status::Ok);
    // Unlike the challenge itself, the refusal is there at once, without any time passing.
    EXPECT_THAT(kimsDevice.poll(), ElementsAre(FieldsAre(Push::Kind::FriendFightReject, "Lee", seq)));
    EXPECT_THAT(kimsDevice.poll(), IsEmpty());

    seq = challenge();
    EXPECT_EQ(answer(kim, seq, false), Status::Ok);
    // Moves past the second after which the push would have gone out, to show that it was
    // cancelled and not just late.
    pass(1);
    EXPECT_THAT(kimsDevice.poll(), IsEmpty());
    EXPECT_THAT(leesDevice.poll(), IsEmpty());
    EXPECT_THAT(waiting(), IsEmpty());
    EXPECT_EQ(answer(lee, seq, true), Status::ChallengeGone);
    EXPECT_EQ(kim.status("/game/startGame", startForm()), Status::ChallengeGone);
}

TEST_F(ChallengeTest, AChallengeExpiresWithTimeOrWithItsChallengersChannel) {
    int seq = challenge();
    // Polling every ten seconds keeps Kim's channel alive, so only the age of the challenge
    // counts: it is still open after 60 seconds and gone after 61. Kim is then told as if Lee had
    // declined.
    for (int i = 0; i < 6; ++i) {
        pass(10);
        EXPECT_THAT(kimsDevice.poll(), IsEmpty());
    }
    EXPECT_THAT(waiting(), ElementsAre(seq));
    pass(1);
    EXPECT_EQ(answer(lee, seq, true), Status::ChallengeGone);
    EXPECT_THAT(kimsDevice.poll(), ElementsAre(FieldsAre(Push::Kind::FriendFightReject, "Lee", seq)));

    seq = challenge();
    // The last sign of life from Kim's device. After 21 seconds without another poll the challenge
    // ends, long before its own time is up.
    kimsDevice.poll();
    pass(21);
    EXPECT_THAT(waiting(), IsEmpty());
    EXPECT_EQ(answer(lee, seq, true), Status::ChallengeGone);
}

TEST_F(ChallengeTest, OnlyALoggedInDeviceThatWantsPushesGetsThem) {
    const auto reachesLee = [&] {
        challenge();
        pass(1);
        return !leesDevice.poll().empty();
    };
    lee.ok("/user/updateUserPush", "push_yn=0");
    EXPECT_FALSE(reachesLee());
    lee.ok("/user/updateUserPush", "push_yn=1");
    EXPECT_TRUE(reachesLee());
    // After the reset the id known to the server no longer leads to this device, until the new one
    // is registered.
    leesDevice.reset();
    EXPECT_FALSE(reachesLee());
    lee.ok("/user/updateUserPush", "push_id=" + leesDevice.pushId());
    EXPECT_TRUE(reachesLee());
    logIn("idLee");
    EXPECT_FALSE(reachesLee()) << "the player has logged in elsewhere";
}

TEST_F(ChallengeTest, ABackgroundReceiverHandsOverAtALaterPoll) {
    PushReceiver device(gameServer->baseUrl(), PushReceiver::Mode::Background);
    // Takes the place of leesDevice, as the server now pushes to this id.
    lee.ok("/user/updateUserPush", "push_id=" + device.pushId());
    const int seq = challenge();
    pass(1);
    // A background poll does not wait for the server, so the first one comes back with nothing.
    std::vector<Push> pushes = device.poll();
    EXPECT_THAT(pushes, IsEmpty());
    // This waiting happens in real time, which pass cannot shorten. Up to 30,000 tries of at least
    // a millisecond allow half a minute or more before the test fails.
    for (int tries = 0; pushes.empty() && tries < 30'000; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        pushes = device.poll();
    }
    EXPECT_THAT(pushes, ElementsAre(FieldsAre(Push::Kind::FriendFight, "Kim", seq)));
}

}  // namespace
}  // namespace server
