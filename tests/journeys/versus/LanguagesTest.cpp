#include <gmock/gmock.h>

#include "GameServer.h"
#include "core/net/ServerRequest.h"
#include "core/player/UserInfo.h"
#include "core/scene/SceneManager.h"
#include "online/contest/ContestContent.h"
#include "online/contest/ContestNoticePopup.h"
#include "online/contest/ContestPopup.h"
#include "online/contest/ContestResultPopup.h"
#include "online/contest/RefundPopup.h"
#include "online/league/LeagueListPopup.h"
#include "online/league/LeagueRankingPopup.h"
#include "online/profile/PlayerProfilePopup.h"
#include "support/Battles.h"
#include "support/SignedIn.h"
#include "support/Visitor.h"

namespace {

using namespace engine;
using testing::IsEmpty;

const Find kClose{.image = "common_ui_close"};

/// The online screens, each in sight once, in one of the game's languages. Set QUIBBLECREST_SHOTS to look at them.
class OnlineLanguagesJourney : public testing::TestWithParam<std::string> {
protected:
    OnlineLanguagesJourney() : game_({.game = {.language = GetParam()}}) {}

    void press(const Find& button) {
        game_.waitFor(button);
        game_.stepSeconds(0.9);
        game_.tap(button);
        game_.stepSeconds(1);
    }
    void look(const std::string& screen) {
        game_.stepSeconds(1);
        game_.snapshot(screen + "_" + GetParam());
        EXPECT_THAT(game_.log().missing, IsEmpty()) << screen;
    }
    template <class Screen>
    bool shows() const {
        return game_.findNode<Screen>() != nullptr;
    }
    Ref<Contest> currentContest() {
        Json answer;
        ServerRequest::getInstance().doPost(&game_.stage(), api::kUserSelectTournamentRanking,
                                            withLoginToken(ContestContent::paramsForCurrent()),
                                            [&](const ApiReply& reply) { answer = reply.json(); });
        game_.stepSeconds(0.5);
        return makeRef<Contest>(answer);
    }

    GameDriver game_;
};

TEST_P(OnlineLanguagesJourney, ShowEveryScreenWithNothingMissing) {
    constexpr Vec2 kBadge{360, 803};
    constexpr Vec2 kFirstRankingRow{360, 1280 - 590};
    constexpr Vec2 kLeagueListClose{100, 100};
    signIn(game_);
    // A friend to challenge, and a server that takes the challenge.
    game_.server().setReplyHook([](server::OutgoingReply& reply) {
        if (reply.path == api::kUserSelectFriendList.path) {
            reply.body = R"({"status":0,"friend_list":[{"user_seq":91,"name":"Pal","win":7,"lose":5,"friend_status":1},
                                                     {"user_seq":92,"name":"Kim","friend_status":0}]})";
        } else if (reply.path == api::kGameApplyFriend.path) {
            reply.body = R"({"status":0,"fight_apply_seq":5})";
        }
    });

    press({.image = "btn_vs"});
    game_.waitForScene(SCENE_BATTLE_WAITING_ROOM);
    look("waiting_room");

    game_.tap(kBadge);
    game_.waitFor({.type = "LeagueListPopup"});
    look("league_list");
    game_.tap(kLeagueListClose);
    game_.stepSeconds(1);
    EXPECT_FALSE(shows<LeagueListPopup>());

    press({.image = "league_point_icon"});
    ASSERT_TRUE(shows<LeagueRankingPopup>());
    look("league_ranking");
    game_.tap(kFirstRankingRow);
    game_.waitFor({.type = "PlayerProfilePopup"});
    look("player_profile");
    press(kClose);
    press(kClose);
    EXPECT_FALSE(shows<LeagueRankingPopup>());

    game_.back();
    game_.waitForScene(SCENE_MAIN);
    press({.image = "btn_friends"});
    look("friends");
    press(localized("TEXT_FRIEND_CHALLENGE"));
    look("challenging");
    game_.back();
    game_.waitForScene(SCENE_MAIN);

    game_.java("receivePushFriendFight", {std::string("Ann"), std::string("0"), std::string("5")});
    look("invitation");
    press(localized("TEXT_COMMON_YES"));
    look("invitation_accepted");

    game_.run(Scene::create());
    const Ref<Contest> contest = currentContest();
    makeRef<ContestNoticePopup>()->popupShow(contest);
    look("contest_notice");
    game_.run(Scene::create());
    game_.stage().addChild(ContestPopup::create(contest))->showAni();
    look("contest");
    game_.run(Scene::create());
    game_.stage().addChild(ContestResultPopup::create(contest))->showAni();
    look("contest_result");
    game_.run(Scene::create());
    game_.stage().addChild(RefundPopup::create())->showAni();
    look("refund");

    // Nobody else is searching, so the computer steps in.
    SceneManager::getInstance().changeScene(SCENE_MAIN, SCENE_BATTLE_WAITING_ROOM);
    press({.image = "arcade_game_start_n"});
    waitForPlay(game_);
    look("versus_battle");
}

INSTANTIATE_TEST_SUITE_P(In, OnlineLanguagesJourney, testing::Values("en", "ko", "zh", "ja"),
                         [](const auto& language) { return language.param; });

}  // namespace
