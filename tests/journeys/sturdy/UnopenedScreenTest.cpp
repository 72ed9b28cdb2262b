/*
 * Opens each listed screen on an empty stage, works its controls one at a time, goes back, and
 * expects that nothing was logged as missing. A table entry pairs a name with a function that puts
 * the screen up, either by a scene change or by adding a node to the given stage. The test runs
 * once per entry and builds a new game for every control, so no tap sees what an earlier one left
 * behind.
 */
#include <gmock/gmock.h>

#include "account/settings/SettingLayer.h"
#include "account/signup/SelectCountryView.h"
#include "battle/GameLodingScene.h"
#include "core/player/PlayerRecords.h"
#include "core/scene/SceneManager.h"
#include "online/contest/ContestNoticePopup.h"
#include "online/contest/ContestResultPopup.h"
#include "online/contest/RefundPopup.h"
#include "online/social/FriendRankingList.h"
#include "shop/money/MoneyShopScene.h"
#include "support/SignedIn.h"
#include "widgets/effects/LoadingAnimation.h"
#include "widgets/topbar/TopbarLayer.h"

namespace {

using namespace engine;

struct Screen {
    const char* name;
    std::function<void(Scene& stage)> open;
};

// The stage goes unused here, since the scene manager replaces the running scene itself.
Screen byId(const char* name, SceneId id) {
    return {name, [id](Scene&) { SceneManager::getInstance().changeScene(SCENE_MAIN, id); }};
}

// The shop takes a reference to a top bar, so the bar goes on the stage first and is held there
// while the shop is in use.
Screen moneyShop(const char* name, MoneyShopFace face) {
    return {name, [face](Scene& stage) {
                stage.addChild(makeRef<MoneyShopScene>(*stage.addChild(makeRef<TopbarLayer>()), face), 1)->showAni();
            }};
}

Ref<Contest> contest() {
    return makeRef<Contest>(*Json::parse(R"({"tournament": {"tournament_seq": 1, "after_tournament_seq": 2},
                                             "all_rank": [{"user_seq": 1, "rank": 1}]})"));
}

const Screen kScreens[] = {
    byId("Options", SCENE_OPTION),
    byId("IntroMovie", SCENE_INTRO_MOVIE),
    byId("StageList", SCENE_STAGE_LIST),
    byId("FriendInvite", SCENE_FRIEND_INVITE),
    byId("FriendTest", SCENE_FRIEND),
    byId("Developer1", SCENE_TEST),
    byId("Developer2", SCENE_TEST2),
    moneyShop("GoldShop", MoneyShopFace::Gold),
    moneyShop("CrossShop", MoneyShopFace::Cross),
    moneyShop("HeartShop", MoneyShopFace::Heart),
    {"VersusLoading", [](Scene& stage) { stage.addChild(makeRef<GameLodingScene>()); }},
    {"LoadingOverlay", [](Scene& stage) { stage.addChild(LoadingAnimation::getInstance(1))->runProgress(1); }},
    {"CountryPicker", [](Scene& stage) { stage.addChild(makeRef<SelectCountryView>()); }},
    {"OldSettings", [](Scene& stage) { stage.addChild(makeRef<SettingLayer>(1, true)); }},
    {"FriendRanking",
     [](Scene& stage) {
         // The list is a single shared instance, so it is wrapped in a Ref instead of being made
         // anew like the other screens.
         stage.addChild(Ref(&FriendRankingList::getInstance()))->friendSetting({FriendInfo{"id", "Ann"}});
     }},
    {"ContestNotice", [](Scene&) { makeRef<ContestNoticePopup>()->popupShow(contest()); }},
    {"Contest", [](Scene& stage) { stage.addChild(ContestPopup::create(contest())); }},
    {"ContestResult", [](Scene& stage) { stage.addChild(ContestResultPopup::create(contest())); }},
    {"Refund", [](Scene& stage) { stage.addChild(RefundPopup::create()); }},
};

/// No flow opens these, so they are none of the monkey's places. What each control does is tested beside its screen.
class UnopenedScreenTest : public testing::TestWithParam<Screen> {};

TEST_P(UnopenedScreenTest, EveryControlCanBeWorkedAndTheScreenClosedWithNothingMissing) {
    // Afresh for each control, since any of them may close the screen. The last round taps no control.
    for (std::size_t control = 0;; ++control) {
        GameDriver game;
        signInToEmptyStage(game);
        GetParam().open(game.stage());
        game.stepSeconds(1);
        std::vector<ScreenNode> controls = game.tree();
        // Counted before the filter below: a screen that failed to open must fail here, not pass
        // for want of controls.
        ASSERT_GT(controls.size(), 2U);
        std::erase_if(controls, [](const ScreenNode& node) { return !node.button || !node.inSight; });

        // With three controls, rounds 0 to 2 tap them in turn, and round 3 taps the middle of the
        // screen and then ends the loop.
        game.tap(control < controls.size() ? controls[control].box.center() : kScreenCenter);
        game.stepSeconds(1);
        game.back();
        game.stepSeconds(1);
        // An empty scene takes the screen's place before the log is read, so whatever goes missing
        // while it is left counts too.
        game.run(Scene::create());
        EXPECT_THAT(game.log().missing, testing::IsEmpty()) << "control " << control;
        if (control >= controls.size()) break;
    }
}

// The entry's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Each, UnopenedScreenTest, testing::ValuesIn(kScreens),
                         [](const auto& screen) { return std::string(screen.param.name); });

}  // namespace
