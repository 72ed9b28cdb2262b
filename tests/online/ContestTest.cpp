/*
 * Checks contest data as the game parses and prints it, then the popups built on it: announcement,
 * result with ranking and rules, and refund. The fixture signs in and leaves an empty stage, so a
 * popup is alone there and closing it can be checked by the stage having no children. Contests
 * come from requests made through ask, which turns the callback style of ServerRequest into a
 * plain return value. The last test builds its own driver because it needs the lobby scene
 * underneath.
 */
#include <gmock/gmock.h>

#include "core/player/UserInfo.h"
#include "lobby/MainScene.h"
#include "online/contest/ContestContent.h"
#include "online/contest/ContestNoticePopup.h"
#include "online/contest/ContestResultPopup.h"
#include "online/contest/RefundPopup.h"
#include "support/SignedIn.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ContestTest : public testing::Test {
protected:
    ContestTest() { signInToEmptyStage(game_); }
    ~ContestTest() override { EXPECT_THAT(game_.log().missing, IsEmpty()); }

    // The step is what lets the reply arrive before the return. The callback writes through a
    // reference to the local answer, so it must not run any later than that.
    Json ask(const Endpoint& endpoint, const RequestParams& params = {}) {
        Json answer;
        ServerRequest::getInstance().doPost(&game_.stage(), endpoint, withLoginToken(params),
                                            [&](const ApiReply& reply) { answer = reply.json(); });
        game_.step();
        return answer;
    }
    // Asks the server anew on each call, so a test can compare the contest before and after an
    // action.
    Ref<Contest> currentContest() {
        return makeRef<Contest>(ask(api::kUserSelectTournamentRanking, ContestContent::paramsForCurrent()));
    }
    void press(const Find& query) {
        game_.tap(query);
        game_.stepSeconds(1);
    }

    const Find kClose{.image = "common_ui_close"};
    GameDriver game_;
};

TEST_F(ContestTest, RemainingTimeRanksAndItemSlotsAreReadAsPrinted) {
    // The values sit on the edges: 172800 is exactly two days, one second less prints as 47 hours,
    // and 3599 as 59 minutes. With 59 seconds left the text is already "End", though the contest
    // counts as finished only from 0 down.
    for (const auto& [seconds, text] : std::vector<std::pair<int, const char*>>{
             {172800, "2Days"}, {172799, "47Hours"}, {3599, "59Min"}, {59, "End"}, {-90000, "End"}}) {
        const auto contest =
            makeRef<Contest>(*Json::parse(fmt::format(R"({{"tournament":{{"end_date2":{}}}}})", seconds)));
        EXPECT_EQ(contest->getPrintEndTimeSimple(), text);
        EXPECT_EQ(contest->getIsFinish(), seconds <= 0);
    }
    EXPECT_EQ(Contest::getPrintRank({.min_rank = 3, .max_rank = 21}), "3rd~21th");
    // Equal bounds collapse to a single rank without the tilde.
    EXPECT_EQ(Contest::getPrintRank({.min_rank = 2, .max_rank = 2}), "2nd");
    // Order in the reply doesn't matter: four of the six numbers come out ascending, while 50005
    // and 7 fit no slot and are dropped.
    EXPECT_THAT(
        Contest::createContestRankInfo(*Json::parse(R"({"item_seqs":[20002,30003,10001,50005,7,40004]})")).itemSeqs,
        ElementsAre(10001, 20002, 30003, 40004));
}

TEST_F(ContestTest, AnnouncementCanBeHiddenUntilTheNextDay) {
    const Ref<Contest> contest = currentContest();
    ASSERT_TRUE(contest->getIsPopup());
    makeRef<ContestNoticePopup>()->popupShow(contest);
    game_.stepSeconds(1);
    game_.snapshot("contest-notice");
    // Ticking the box also closes the popup. The contest fetched next must carry the choice, since
    // it is a new object.
    press({.image = "notice_check"});
    EXPECT_EQ(game_.findNode<ContestNoticePopup>(), nullptr);
    EXPECT_FALSE(currentContest()->getIsPopup());
    // A full 24 hours reaches the next day whatever the hour at the start.
    game_.away(24 * 3600);
    EXPECT_TRUE(currentContest()->getIsPopup());
}

TEST_F(ContestTest, ResultLeadsToProfilesAndToEachContestsRankingAndRules) {
    UserInfo::getInstance().setCurrentContest(currentContest());
    const Ref<Contest> finished = Contest::fromCheck(ask(api::kUserSelectCheckTournament));
    finished->setMyContestRankInfo({.user_seq = UserInfo::getInstance().getUserSeq(), .name = "Tester", .rank = 40});
    game_.stage().addChild(ContestResultPopup::create(finished))->showAni();
    game_.stepSeconds(1);
    game_.snapshot("contest-result");
    press({.tag = 3, .type = "MenuItem"});
    EXPECT_TRUE(game_.sees({.text = "Rank.3"}));
    press(kClose);

    press({.text = "More Information"});
    // No left arrow means that the first ranking view is showing. One move to the right must then
    // ask for view_type=2, which is looked up in the latest request only.
    EXPECT_FALSE(game_.sees({.image = "move_button_left"}));
    press({.image = "move_button_right"});
    EXPECT_THAT(game_.log().requests(api::kUserSelectTournamentRanking).back(), HasSubstr("view_type=2"));
    game_.snapshot("contest-ranking");
    press({.text = "Rule"});
    game_.snapshot("contest-rules");
    EXPECT_TRUE(game_.sees({.text = "Event Period"}));
    press(kClose);
    // After this second close the stage must be empty, so no popup of the chain may stay behind.
    press(kClose);
    EXPECT_THAT(game_.stage().children(), IsEmpty());
}

TEST_F(ContestTest, RefundLinkOpensTheServersPage) {
    game_.stage().addChild(RefundPopup::create())->showAni();
    game_.stepSeconds(1);
    game_.snapshot("contest-refund");
    press({.image = "link_button"});
    // Title and address travel as one text, parted by a hash sign.
    EXPECT_THAT(game_.log().sent(JavaCommandCode::ShowWebPage), ElementsAre(HasSubstr("CASH REFUNDS#http")));
}

TEST(ContestInTheLobbyTest, ClosingTheAnnouncementShowsTheLastResultAndThenTheLobbyWorks) {
    GameDriver game;
    signIn(game);
    UserInfo::getInstance().setCurrentContest(makeRef<Contest>());
    game.findNode<MainScene>()->openContestNoticePopup();
    // The order is the test: close the announcement, close the result that follows it, then press
    // a lobby button, which works only if nothing covers it any more. The step before each tap
    // gives the next popup time to open.
    for (const Find& button : {Find{.text = "Close"}, Find{.image = "common_ui_close"}, Find{.image = "btn_vs"}}) {
        game.stepSeconds(1);
        game.tap(button);
    }
    game.waitForScene(SCENE_BATTLE_WAITING_ROOM);
}

}  // namespace
