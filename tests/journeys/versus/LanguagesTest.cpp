/*
 * Walks one game through the online screens in a single language and looks at each of them on the
 * way. The first half moves as a player would, from the versus screen through league, ranking,
 * profile and friends to an invitation. The contest and refund popups are then put straight on an
 * emptied stage, and a battle against the computer ends the tour. The steps build on each other,
 * since each begins on the screen where the last one ended.
 */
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
#include "support/LanguageTour.h"
#include "support/SignedIn.h"
#include "support/Visitor.h"

namespace {

using namespace engine;
using testing::IsEmpty;

const Find kClose{.image = "common_ui_close"};

/// The online screens, each in sight once, in one of the game's languages. Set QUIBBLECREST_SHOTS to look at them.
class OnlineLanguagesJourney : public LanguageTour {
protected:
    OnlineLanguagesJourney() : LanguageTour(0.9) {}

    template <class Screen>
    bool shows() const {
        return game.findNode<Screen>() != nullptr;
    }
    // The callback writes into a local variable, so the reply has to arrive within the half second
    // stepped here, before the function returns.
    Ref<Contest> currentContest() {
        Json answer;
        ServerRequest::getInstance().doPost(&game.stage(), api::kUserSelectTournamentRanking,
                                            withLoginToken(ContestContent::paramsForCurrent()),
                                            [&](const ApiReply& reply) { answer = reply.json(); });
        game.stepSeconds(0.5);
        return makeRef<Contest>(answer);
    }
};

TEST_P(OnlineLanguagesJourney, ShowEveryScreenWithNothingMissing) {
    constexpr Vec2 kBadge{360, 803};
    constexpr Vec2 kFirstRankingRow{360, 1280 - 590};
    constexpr Vec2 kLeagueListClose{100, 100};
    signIn(game);
    // A friend to challenge, and a server that takes the challenge.
    game.server().setReplyHook([](server::OutgoingReply& reply) {
        // Only these two replies are replaced; the rest keep the body the server gave them. The
        // two friends differ in their status, 1 and 0, so the list shows both kinds of row.
        if (reply.path == api::kUserSelectFriendList.path) {
            reply.body = R"({"status":0,"friend_list":[{"user_seq":91,"name":"Pal","win":7,"lose":5,"friend_status":1},
                                                     {"user_seq":92,"name":"Kim","friend_status":0}]})";
        } else if (reply.path == api::kGameApplyFriend.path) {
            reply.body = R"({"status":0,"fight_apply_seq":5})";
        }
    });

    press({.image = "btn_vs"});
    game.waitForScene(SCENE_BATTLE_WAITING_ROOM);
    look("waiting_room");

    game.tap(kBadge);
    game.waitFor({.type = "LeagueListPopup"});
    look("league_list");
    game.tap(kLeagueListClose);
    game.stepSeconds(1);
    EXPECT_FALSE(shows<LeagueListPopup>());

    press({.image = "league_point_icon"});
    // Asserted, not merely expected, because the next tap goes to a bare position and would hit
    // something else if the ranking were not open.
    ASSERT_TRUE(shows<LeagueRankingPopup>());
    look("league_ranking");
    game.tap(kFirstRankingRow);
    game.waitFor({.type = "PlayerProfilePopup"});
    look("player_profile");
    // The first press closes the profile, the second the ranking that lies beneath it.
    press(kClose);
    press(kClose);
    EXPECT_FALSE(shows<LeagueRankingPopup>());

    game.back();
    game.waitForScene(SCENE_MAIN);
    press({.image = "btn_friends"});
    look("friends");
    press(localized("TEXT_FRIEND_CHALLENGE"));
    look("challenging");
    game.back();
    game.waitForScene(SCENE_MAIN);

    // Calls the game the way the Java side would, with every argument as a string, the numbers
    // included.
    game.java("receivePushFriendFight", {std::string("Ann"), std::string("0"), std::string("5")});
    look("invitation");
    press(localized("TEXT_COMMON_YES"));
    look("invitation_accepted");

    // Clears the stage, so that the contest notice is looked at without the accepted invitation
    // behind it. The same is done before each of the popups that follow.
    game.run(Scene::create());
    // One contest, fetched from the server, serves all three popups, so they show the same data.
    const Ref<Contest> contest = currentContest();
    makeRef<ContestNoticePopup>()->popupShow(contest);
    look("contest_notice");
    game.run(Scene::create());
    game.stage().addChild(ContestPopup::create(contest))->showAni();
    look("contest");
    game.run(Scene::create());
    game.stage().addChild(ContestResultPopup::create(contest))->showAni();
    look("contest_result");
    game.run(Scene::create());
    game.stage().addChild(RefundPopup::create())->showAni();
    look("refund");

    // Nobody else is searching, so the computer steps in.
    SceneManager::getInstance().changeScene(SCENE_MAIN, SCENE_BATTLE_WAITING_ROOM);
    press({.image = "arcade_game_start_n"});
    waitForPlay(game);
    look("versus_battle");
}

// Makes one run of the whole tour per language, named after it.
INSTANTIATE_TEST_SUITE_P(In, OnlineLanguagesJourney, kEveryLanguage, LanguageName());

}  // namespace
