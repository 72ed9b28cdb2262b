/*
 * Plays the friends window in a signed-in game against a test server: tabs, searches, deletions
 * and challenges. A test either writes its own rows into the list reply or lets the server answer,
 * then taps buttons and checks both the screen and the requests that went out. The window fetches
 * its list on opening and moves rows by itself afterwards, so what a test sees depends on when it
 * opens the window and when it replaces a reply. Several tests finish by checking that the lobby
 * underneath can be used again.
 */
#include <fmt/format.h>

#include "engine/ui/TableView.h"
#include "journeys/friends/InvitationJourney.h"
#include "online/LoadBalancingListener.h"
#include "online/friends/FriendScene.h"

using namespace testing;

namespace {

const Find kListTab{.text = "List"};
const Find kRequestTab{.text = "Request"};
const Find kSearchTab{.text = "Friends", .type = "Label"};
const Find kSearch{.image = "btn_select"};
const Find kBin{.image = "icon_delete"};
const Find kChallenge{.text = "Challenge"};

class FriendListJourney : public LobbyJourney {
protected:
    FriendListJourney() { signIn(game); }

    void open() {
        press({.image = "btn_friends"});
        game.stepSeconds(1);
    }
    /// The server says that these are the player's rows, and agrees to whatever is asked about them.
    void openWith(const std::string& rows) {
        spoil(api::kUserSelectFriendList, fmt::format(R"({{"status":0,"friend_list":[{}]}})", rows));
        open();
        // This hook takes the place of the one that served the rows, so a test that wants another
        // reply spoiled has to do so after opening.
        game.server().setReplyHook([](server::OutgoingReply& reply) { reply.body = R"({"status":0})"; });
    }
    void openWithFriends(int count) {
        std::vector<std::string> rows;
        for (int i = 1; i <= count; ++i) {
            // Doubled braces come out as single ones and {0} is used twice: i = 2 gives
            // {"user_seq":2,"name":"Pal2","friend_status":1}.
            rows.push_back(fmt::format(R"({{"user_seq":{0},"name":"Pal{0}","friend_status":1}})", i));
        }
        openWith(fmt::format("{}", fmt::join(rows, ",")));
    }
    void searchFor(const std::string& text) {
        // Going by way of the list enters the search tab anew, even when the last search left it
        // open.
        press(kListTab);
        press(kSearchTab);
        game.tap({.type = "EditBox"});
        game.type(text);
        press(kSearch);
    }
    bool isOpen() { return game.findNode<FriendScene>() != nullptr; }
    /// From top to bottom.
    std::vector<std::string> names() {
        std::vector<ScreenNode> labels = game.tree();
        std::erase_if(labels,
                      [](const ScreenNode& node) { return node.tag != 100 || node.text.empty() || !node.inSight; });
        // Screen y grows upwards, so the greatest y is the topmost row and has to come first.
        std::ranges::sort(labels, std::greater{}, [](const ScreenNode& node) { return node.box.center().y; });
        std::vector<std::string> texts;
        for (const ScreenNode& label : labels) texts.push_back(label.text);
        return texts;
    }
};

// The rows differ in friend_status: 1 goes to the list, 2 to the requests with a Cancel button,
// and a row without one is a request to be answered. A row without a name shows as "Unknown", and
// 7 wins with 5 losses make 12 matches.
TEST_F(FriendListJourney, RowsAreSortedIntoTabsAndMoveWithoutAskingAgain) {
    openWith(R"({"user_seq":1,"name":"Sent","friend_status":2},{"user_seq":3},{"user_seq":4,"name":"Asks"},
                {"user_seq":2,"name":"Mortimer","win":7,"lose":5,"friend_status":1})");
    game.snapshot("friends-list");
    EXPECT_THAT(names(), ElementsAre("Mortimer"));
    EXPECT_TRUE(game.sees({.text = "12Matches 7Wins 5Losses"}));

    press(kRequestTab);
    game.snapshot("friends-requests");
    EXPECT_THAT(names(), ElementsAre("Sent", "Unknown", "Asks"));
    press({.text = "Cancel"});
    // Cancel has removed "Sent", so the top row is now user 3, and this point hits its accepting
    // button. The request with friend_seq=3 below confirms it.
    game.tap({440, 1040 - 110});
    game.step(3);
    press({.text = "Decline"});
    EXPECT_THAT(names(), IsEmpty());
    press(kListTab);
    EXPECT_THAT(names(), ElementsAre("Unknown", "Mortimer"));

    const DriverLog log = game.log();
    EXPECT_THAT(log.requests(api::kUserOkeyFriend), ElementsAre(StartsWith("friend_seq=3&")));
    EXPECT_THAT(log.requests(api::kUserDeleteFriend),
                ElementsAre(StartsWith("friend_seq=1&"), StartsWith("friend_seq=4&")));
    // The one request is that of the opening; the three moves changed the tabs without fetching
    // again.
    EXPECT_THAT(log.requests(api::kUserSelectFriendList), SizeIs(1));

    press(kClose);
    // While the window is open, room messages may go elsewhere; closing has to hand them back to
    // the lobby.
    EXPECT_EQ(LoadBalancingListener::getInstance().getRevMsgListener(), &lobby());
    EXPECT_TRUE(lobbyAnswers());
}

TEST_F(FriendListJourney, DeletingFarDownKeepsThePlaceInTheList) {
    openWithFriends(12);
    game.snapshot("friends-many");
    auto& table = *game.findNode<engine::TableView>();
    const auto deleteTopRowAfterScrolling = [&](int rows) {
        // Rows are 170 high and the minimum offset shows the top of the list, so 5 rows down puts
        // Pal6 in the top place, where the tap deletes it.
        table.setContentOffset(table.minOffset() + engine::Vec2{0, 170 * rows});
        game.tap({550, 1040 - 110});
        game.step(3);
    };
    deleteTopRowAfterScrolling(5);
    EXPECT_EQ(names().front(), "Pal7");
    deleteTopRowAfterScrolling(4);
    // Without Pal6, four rows down is Pal5. Once that is deleted the list stands at its top again,
    // with Pal7 following Pal4.
    EXPECT_THAT(names(), ElementsAre("Pal1", "Pal2", "Pal3", "Pal4", "Pal7"));
}

TEST_F(FriendListJourney, ASearchFindsOnlyStrangersAndSendsItsTextEscaped) {
    game.server().createPlayer({.userType = "3", .userId = "other"}, "Wanda");
    open();
    searchFor("");
    EXPECT_TRUE(game.sees({.text = "Please insert name."}));
    press(kConfirm);

    searchFor("a&b=c");
    game.snapshot("friends-not-found");
    // An unescaped & or = would split the keyword into further parameters. The single entry also
    // shows that the empty search sent nothing.
    EXPECT_THAT(game.log().requests(api::kUserSearchFriendList), ElementsAre(StartsWith("keyword=a%26b%3Dc&")));
    EXPECT_TRUE(game.sees({.text = "No search result"}));

    searchFor("Wand");
    game.snapshot("friends-search");
    EXPECT_THAT(names(), ElementsAre("Wanda"));
    press({.text = "Invite"});
    EXPECT_THAT(names(), IsEmpty());
    game.takeLog();
    // The second tap comes before the first search is answered and must not send another. Wanda
    // has been invited by now, so the same text no longer finds her.
    game.tap(kSearch);
    game.tap(kSearch);
    game.step(3);
    EXPECT_THAT(game.log().requests(api::kUserSearchFriendList), SizeIs(1));
    EXPECT_TRUE(game.sees({.text = "No search result"}));
    press(kRequestTab);
    // The new invitation is not added to the rows already loaded; it appears once reopening has
    // fetched the list.
    EXPECT_THAT(names(), IsEmpty());

    game.back();
    open();
    press(kRequestTab);
    EXPECT_THAT(names(), ElementsAre("Wanda"));
}

// Failures differ in what they leave open: a lost list reply closes the window, status 205 keeps
// it but without the search button, 212 on a challenge reads as a cancelled friend, and an unknown
// status on a deletion closes the window once the error is confirmed.
TEST_F(FriendListJourney, FailuresLeaveAWorkingLobby) {
    spoil(api::kUserSelectFriendList, "");
    open();
    EXPECT_FALSE(isOpen());
    press(kConfirm);
    EXPECT_TRUE(lobbyAnswers());

    spoil(api::kUserSelectFriendList, R"({"status":205})");
    open();
    press(kSearchTab);
    EXPECT_FALSE(game.sees(kSearch));
    press(kClose);

    openWithFriends(1);
    spoil(api::kGameApplyFriend, R"({"status":212})");
    press(kChallenge);
    EXPECT_TRUE(game.sees(kCancelled));
    press(kConfirm);
    spoil(api::kUserDeleteFriend, R"({"status":999})");
    press(kBin);
    EXPECT_TRUE(game.sees(kNetworkError));
    press(kConfirm);
    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(lobbyAnswers());
}

TEST_F(FriendListJourney, ClosingTheWindowWithdrawsAChallengeEvenBeforeItsReply) {
    // After 30 frames the reply has come; after 0 the window closes first, and the number 77
    // needed for the withdrawal arrives only later.
    for (const int frames : {30, 0}) {
        openWithFriends(1);
        spoil(api::kGameApplyFriend, R"({"status":0,"fight_apply_seq":77})");
        game.takeLog();
        game.tap(kChallenge);
        game.step(frames);
        game.back();
        game.stepSeconds(0.3);
        EXPECT_THAT(game.log().requests(api::kGameAcceptDecline),
                    ElementsAre(StartsWith("accept_yn=2&fight_apply_seq=77&")));
        EXPECT_FALSE(LoadBalancingListener::getInstance().getIsFriendFight());
        EXPECT_TRUE(lobbyAnswers());
    }
    // The challenger's name comes first. The challenged side builds its room name in the same
    // order, so both arrive at the same one.
    EXPECT_EQ(record().roomname, "TesterA1Z2H3Pal1");
}

TEST_F(FriendListJourney, AFriendRoomThatCannotBeMadeLetsThePlayerChallengeAgain) {
    const Find waiting{.text = "Waiting for opponent"};
    const auto challenges = [this] { return game.log().requests(api::kGameApplyFriend).size(); };
    openWithFriends(2);
    spoil(api::kGameApplyFriend, R"({"status":0,"fight_apply_seq":77})");
    press(kChallenge);
    game.waitFor(waiting);
    // Emptying the log makes the counts below start after the first challenge.
    game.takeLog();
    game.tap(kChallenge);
    game.stepSeconds(0.3);
    EXPECT_EQ(challenges(), 0U) << "the rows keep still while the room is being made";

    // The failure is handed straight to whoever listens at this moment, with no real room
    // involved.
    LoadBalancingListener::getInstance().getRevMsgListener()->receiveMsg("createroomfail");
    spoil(api::kGameApplyFriend, R"({"status":0,"fight_apply_seq":78})");
    game.tap(kChallenge);
    game.stepSeconds(1);
    EXPECT_EQ(challenges(), 1U);
    EXPECT_THAT(game.log().requests(api::kGameAcceptDecline),
                ElementsAre(StartsWith("accept_yn=2&fight_apply_seq=77&")));
    EXPECT_THAT(game.texts(), Contains(HasSubstr(waiting.text)).Times(1)) << "one waiting panel, for the new challenge";

    game.back();
    game.stepSeconds(0.3);
    // Nothing has emptied the log since the first withdrawal, so both stand here: 77 when the new
    // challenge began, 78 on leaving the window.
    EXPECT_THAT(game.log().requests(api::kGameAcceptDecline), ElementsAre(HasSubstr("=77&"), HasSubstr("=78&")));
    EXPECT_FALSE(game.sees(waiting));
    EXPECT_TRUE(lobbyAnswers());
}

}  // namespace
