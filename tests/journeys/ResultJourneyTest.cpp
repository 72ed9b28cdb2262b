/*
 * Shows the result screen after made-up battles and follows what becomes of the report it sends.
 * Each test signs in to an empty stage, may edit the server's player or fix the coming reply, and
 * then enters the result scene, which reports the outcome as it opens. The reply changes the
 * player's record, and part popups, chests or advice can stand before the close button. Checks
 * compare the request, the client's record with the server's, the screen, and the scene that
 * follows.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <array>

#include "GameServer.h"
#include "battle/result/GameResultScene.h"
#include "core/player/StoreKeys.h"
#include "core/player/UserInfo.h"
#include "core/scene/SceneManager.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "lobby/mission/MissionContent.h"
#include "online/LoadBalancingListener.h"
#include "shop/popup/ShopPopup.h"
#include "support/SignedIn.h"
#include "widgets/reward/ItemGetPopup.h"
#include "widgets/topbar/TopbarLayer.h"

using namespace engine;
using namespace testing;

namespace {

const Find kClose{.tag = GameResultScene::kCloseTag, .type = "CustomMenuItem"};
const Find kAdvice{.image = "recommendpopup_bg"};
const Find kAdviceClose{.tag = 5, .type = "CustomMenuItem"};
const Find kNetworkError{.text = "Network connection is unstable"};
constexpr int kBronze = 3;
// The set's number within an item's: itemSeqOf turns set 8 into 10008 for one part type and 40008
// for the weapon, as the stage report shows.
constexpr int kSamuraiSet = 8;

// A reference to the live record, which changes with each reply. A value needed for comparison
// later has to be copied first.
UserGameInfo& record() {
    return UserInfo::getInstance().getUserGameInfo();
}

class ResultJourney : public Test {
protected:
    // Keeps the stage as the lobby, so that a test can tell whether it returns to that very scene.
    // The four screens that the result can lead to are replaced by empty ones and make no requests
    // of their own.
    void begin(const PlayerEdit& edit = {}) {
        signInToEmptyStage(game, edit);
        lobby = &game.stage();
        for (const SceneId id : {SCENE_ARCADE_MODE, SCENE_BATTLE_WAITING_ROOM, SCENE_ZOMBIE_SETTING, SCENE_SHOP}) {
            SceneManager::getInstance().factories().screens[id] = Scene::create;
        }
    }

    void TearDown() override { EXPECT_THAT(game.log().missing, IsEmpty()); }

    /// An empty scene stands in for the battle.
    void showResult(const BattleOutcome& outcome) {
        Director::get().pushScene(Scene::create());
        game.step();
        SceneManager::getInstance().changeGameResultScene(SCENE_GAME, outcome);
        game.stepSeconds(1.1);
    }

    /// Has the server open a fight against the computer, and shows its result.
    void showVersusResult(GameResult result) {
        // The report has to name a fight that the server knows, so one is opened first. Its number
        // arrives in a later step; until then the text is empty, which is what the wait looks at.
        std::string fight;
        ServerRequest::getInstance().doPost(lobby.get(), api::kGameStartGame, withLoginToken({{"fight_type", "1"}}),
                                            [&](const ApiReply& reply) {
                                                fight = std::to_string(reply.json()["target_info"].getInt("fight_seq"));
                                                // Opening the fight can change the hearts. The count
                                                // is taken over from the reply, or the later
                                                // comparison with the server would see two different
                                                // numbers.
                                                reply.json()["user"].read("heart", record().heart);
                                            });
        ASSERT_TRUE(game.stepUntil([&] { return !fight.empty(); }));
        showResult({.result = result, .mode = GameMode::VersusComputer, .finishSuccess = true, .fightText = fight});
    }

    /// An empty body fails the transfer.
    void answerWith(const std::string& body) {
        // The hook stays in place for all later reports until it is replaced, and leaves replies
        // on other paths alone. It holds its own copy of the body, as it outlives this call.
        game.server().setReplyHook([body](server::OutgoingReply& reply) {
            if (!reply.path.starts_with("/game/finish")) return;
            reply.body = body;
            reply.dropped = body.empty();
        });
    }

    void tapWhenSettled(const Find& button) {
        game.waitFor(button);
        game.stepSeconds(0.9);
        game.tap(button);
        game.step();
    }

    // A chest can hold several rewards, so this taps until the box is gone. The wait at the start
    // matters: without a box in sight the loop would be skipped and a missing chest would go
    // unnoticed.
    void openWholeChest() {
        ASSERT_TRUE(game.stepUntil([&] { return game.findNode<RewardBox>() != nullptr; }));
        while (game.findNode<RewardBox>() != nullptr) {
            game.stepSeconds(3);
            // A part won from the chest shows its own popup, with a confirm button under another
            // tag; it has to be confirmed before the box goes on.
            const bool isPart = game.findNode<ItemGetPopup>() != nullptr;
            game.tap(Find{.tag = isPart ? ItemGetPopup::kConfirmTag : 5, .type = "CustomMenuItem"});
            game.step();
        }
    }

    /// The chest in sight, closed or open, lies over neither the gauge nor its figures.
    void expectChestClearOfTheGauge() {
        const std::vector<ScreenNode> screen = game.tree();
        // Strict comparisons, so boxes that only touch do not meet: one from 0 to 10 and one from
        // 10 to 20 share an edge but no area.
        const auto meets = [](Rect a, Rect b) {
            return a.x < b.maxX() && b.x < a.maxX() && a.y < b.maxY() && b.y < a.maxY();
        };
        const auto track = std::ranges::find_if(
            screen, [](const ScreenNode& node) { return node.image.ends_with("league_chest_gage_bg.png"); });
        ASSERT_NE(track, screen.end());
        // The figures are the label with a slash, such as "7 / 300", whose centre lies on the
        // gauge; other labels with a slash elsewhere on the screen are passed over.
        const auto figures = std::ranges::find_if(screen, [&](const ScreenNode& node) {
            return node.type == "Label" && node.text.find('/') != std::string::npos &&
                   track->box.contains(node.box.center());
        });
        ASSERT_NE(figures, screen.end());
        // Counted because the checks in the loop would also succeed if no chest were found.
        // Exactly one must be showing.
        int chests = 0;
        for (const ScreenNode& chest : screen) {
            if (!chest.image.starts_with("ui_chest/")) continue;
            ++chests;
            EXPECT_FALSE(meets(chest.box, track->box)) << chest.image;
            EXPECT_FALSE(meets(chest.box, figures->box)) << chest.image << " over " << figures->text;
        }
        EXPECT_EQ(chests, 1);
    }

    void expectServersRecord() {
        // Held in a variable because std::tie keeps references, which must stay valid while the
        // two sides are compared.
        const server::PlayerState held = serverPlayer(game);
        EXPECT_TRUE(agreesWithServer(game));
        EXPECT_EQ(std::tie(record().cleararcadestage, record().win, record().lose, record().league,
                           record().league_point, record().box_type, record().achieve_point),
                  std::tie(held.clearStage, held.win, held.lose, held.league, held.leaguePoint, held.boxType,
                           held.achievePoint));
    }

    GameDriver game;
    engine::Ref<Scene> lobby;
};

TEST_F(ResultJourney, AWonBossStagePaysGoldAndAPartAndLeadsBackToTheArcade) {
    begin([](server::PlayerState& player) {
        // Stage 20 is the next to clear, and it is reported as chapter 2, stage 10. The worn set's
        // finishCount of 2 returns in the report as both command counts.
        player.clearStage = 19;
        for (const AvatarPartType type : kWornPartTypes) {
            player.parts[itemSeqOf(type, kSamuraiSet)] = {.copies = 1, .worn = true, .finishCount = 2};
        }
    });
    const int goldBefore = record().gold;
    showResult({.result = GameResult::Win, .finishSuccess = true, .itemsUsed = 3, .stageNumber = 20});

    EXPECT_THAT(game.log().requests(api::kGameFinishArcadeGame),
                ElementsAre(AllOf(HasSubstr("chapter=2&"), HasSubstr("stage=10&"), HasSubstr("success_yn=1"),
                                  HasSubstr("fatality_count=1"), HasSubstr("item_count=3"),
                                  HasSubstr("set_command_cnt=2&set_seq=10008"),
                                  HasSubstr("weapon_command_cnt=2&weapon_seq=40008"))));
    EXPECT_EQ(record().cleararcadestage, 20);
    // Reads the saved record, to show that the reward was also stored and not only added in
    // memory.
    EXPECT_EQ(UserInfo::loadUserGameInfo().gold, record().gold);
    expectServersRecord();

    game.snapshot("result_part");
    // Neither the close button nor the back key may leave while the popup is up. The assertion
    // stops the test here otherwise, as the taps after it would land on another scene.
    game.tap(kClose);
    game.back();
    game.step();
    ASSERT_EQ(game.scene(), SCENE_GAME_RESULT) << "the part's popup must be confirmed first";
    tapWhenSettled({.tag = ItemGetPopup::kConfirmTag});
    // The figure is the gold gained, not the balance: the difference to the amount noted before
    // the battle.
    EXPECT_TRUE(game.sees({.image = "result_num", .text = std::to_string(record().gold - goldBefore)}));
    game.snapshot("result_stage_win");
    game.tap(kClose);
    game.waitForScene(SCENE_ARCADE_MODE);
}

TEST_F(ResultJourney, ALostStageRecommendsTheStoresBeforeItCanBeClosed) {
    begin();
    showResult({.result = GameResult::Lose, .finishSuccess = true, .stageNumber = 1});
    EXPECT_THAT(game.log().requests(api::kGameFinishArcadeGame), ElementsAre(HasSubstr("fatality_count=0")));
    EXPECT_FALSE(game.sees(kClose));
    game.snapshot("result_advice");

    // The shop opens over the advice, and going back from it returns to the advice, which still
    // needs its own close button before the result can be left.
    game.tap({.text = "Package Store"});
    game.stepSeconds(1);
    game.findNode<ShopPopup>()->goToBackPage();
    tapWhenSettled(kAdviceClose);
    EXPECT_FALSE(game.sees(kAdvice));
    expectServersRecord();
    game.snapshot("result_stage_lose");
    game.tap(kClose);
    game.waitForScene(SCENE_ARCADE_MODE);
}

TEST_F(ResultJourney, AHeartThatGrewDuringTheBattleIsCountedOnce) {
    begin([](server::PlayerState& player) { player.heart = 2; });
    // Long enough for one heart to grow, from 2 to 3. The result and the top bar added below both
    // deal with hearts; if the same one were counted twice, the record would show 4.
    game.away(310);
    showResult({.result = GameResult::Win, .stageNumber = 1});
    game.stage().addChild(makeRef<TopbarLayer>());
    game.stepSeconds(1.1);
    EXPECT_EQ(record().heart, 3);
    expectServersRecord();
}

TEST_F(ResultJourney, CompletedMissionsAreAnnouncedClearOfTheVerdict) {
    begin();
    const auto missions = UserInfo::getInstance().getMissionContents();
    // Doubled braces are fmt's way to write a literal brace. The numbers come from the player's
    // own missions, so they can be matched to texts.
    answerWith(fmt::format(R"({{"status":0,"mission_complete":[{},{},{}]}})", missions.at(0)->getSeq(),
                           missions.at(1)->getSeq(), missions.at(2)->getSeq()));
    showResult({.result = GameResult::Win, .stageNumber = 1});
    game.stepSeconds(1);
    game.snapshot("result_missions");
    const Rect toast = game.waitFor({.text = "Mission ["}).node->parent()->boundingBox();
    // As y grows upwards, the toast's lower edge must be at or above the upper edge of the
    // verdict. The next check keeps its top on the screen, with one unit to spare for rounding.
    EXPECT_GE(toast.y, game.waitFor({.image = "result_win_text"}).node->boundingBox().maxY());
    EXPECT_LE(toast.maxY(), kScreenSize.height + 1);
}

TEST_F(ResultJourney, AStageReplyWithAnUnknownPartWinsNone) {
    begin();
    // A negative amount and a part that the catalogue does not have: the screen shows 0 gold,
    // opens no part popup, and can be closed straight away.
    answerWith(R"({"status":0,"reward":{"add_gold":-5,"item_seq":99999}})");
    showResult({.result = GameResult::Win, .stageNumber = 1});
    EXPECT_EQ(game.findNode<ItemGetPopup>(), nullptr);
    EXPECT_EQ(game.waitFor({.image = "result_num"}).text, "0");
    game.tap(kClose);
    game.waitForScene(SCENE_ARCADE_MODE);
}

TEST_F(ResultJourney, AVersusWinFillsTheGaugeAndOpensItsChest) {
    // Close enough to the full mark for one win to fill the gauge. The close button stays away
    // until the chest has been opened, and the gauge then shows the points left for the next one.
    begin([](server::PlayerState& player) { player.achievePoint = 95; });
    showVersusResult(GameResult::Win);
    EXPECT_FALSE(game.sees(kClose));
    openWholeChest();
    EXPECT_TRUE(game.sees(kClose));
    game.waitFor(
        {.text = fmt::format("{} / {}", record().achieve_point, RewardBox::getRewardBoxMaxCount(record().box_type))});
    EXPECT_EQ(record().victory_val, 1);
    expectServersRecord();
    game.snapshot("result_versus_win");
    game.tap(kClose);
    game.waitForScene(SCENE_BATTLE_WAITING_ROOM);
}

TEST_F(ResultJourney, TheChestStandsBesideTheGaugeClosedAndOpen) {
    begin([](server::PlayerState& player) { player.achievePoint = 95; });
    showVersusResult(GameResult::Win);
    game.waitFor({.image = "league_chest_gage_bg"});
    game.snapshot("result_versus_chest_closed");
    // Measured twice, since the picture changes: first with the chest earned but still closed,
    // then after it was opened and the next one stands there.
    expectChestClearOfTheGauge();
    openWholeChest();
    game.waitFor(kClose);
    game.snapshot("result_versus_chest_next");
    expectChestClearOfTheGauge();
}

TEST_F(ResultJourney, AVersusDrawCountsNothingAndALossEndsTheStreak) {
    begin([](server::PlayerState& player) { player.leaguePoint = 60; });
    // A streak to lose, set on the client alone. The draw must leave it at 4 and the counter of
    // losses at 0; the loss then sets them to 0 and 1.
    record().victory_val = 4;
    showVersusResult(GameResult::Draw);
    game.waitFor(kClose);
    game.stepSeconds(0.5);
    game.snapshot("result_versus_draw");
    EXPECT_EQ(record().victory_val, 4);
    EXPECT_EQ(KeyValueStore::get().getInt(storeKey::kNetworkLoseCount), 0);
    expectServersRecord();
    game.tap(kClose);

    showVersusResult(GameResult::Lose);
    game.waitFor(kAdvice);
    EXPECT_EQ(record().victory_val, 0);
    EXPECT_EQ(KeyValueStore::get().getInt(storeKey::kNetworkLoseCount), 1);
    expectServersRecord();
    tapWhenSettled({.text = "Chest Store"});
    game.waitForScene(SCENE_SHOP);
}

TEST_F(ResultJourney, SeveralChestsOpenInTurnEachAtItsOwnFullMark) {
    begin([](server::PlayerState& player) { player.achievePoint = 90; });
    ASSERT_EQ(record().box_type, kBronze);
    const UserGameInfo before = record();
    // Two chests in one reply, opened in turn: box_list comes first with 11 gold, then box with 2
    // crosses. The user_info describes the gauge after both, at 7 points with a box of type 5.
    answerWith(R"({"status":0,"user_info":{"add_league_point":-1,"box_type":5,"achieve_point":7,"multi_level":9},
                   "box_list":[{"box_type":3,"add_gold":11}],"box":{"box_type":4,"add_cash":2}})");
    showResult({.result = GameResult::Win, .mode = GameMode::Network, .fightText = "1"});
    EXPECT_FALSE(game.sees({.image = "result_league_point_text"}));

    openWholeChest();
    // Between the chests only the first has paid: gold is up by 11 and the crosses are unchanged.
    // The gauge stands full at the second chest's own mark, 200, and moves to 7 of 300 once that
    // is open.
    EXPECT_EQ(std::pair(record().gold, record().cash), std::pair(before.gold + 11, before.cash));
    EXPECT_FALSE(game.sees(kClose));
    game.waitFor({.text = "200 / 200"});
    openWholeChest();
    EXPECT_EQ(record().cash, before.cash + 2);
    game.waitFor({.text = "7 / 300"});
    EXPECT_EQ(record().networkailevel, 9);
}

TEST_F(ResultJourney, AFriendBattleChangesNothingAndEveryWayOutEndsTheChallenge) {
    begin();
    LoadBalancingListener& room = LoadBalancingListener::getInstance();
    // Gold, league points and a streak that a friend battle must ignore, even when the server
    // sends them.
    answerWith(R"({"status":0,"reward":{"gold":1},"user_info":{"league_point":900,"victory_val":5}})");

    room.setIsFriendFight(true);
    showResult({.result = GameResult::Win, .mode = GameMode::Network, .fightText = "1"});
    EXPECT_FALSE(game.sees({.image = "result_wins_text"}));
    game.snapshot("result_friend");
    tapWhenSettled(kClose);
    // Compared by address: closing returns to the lobby scene that was there before, not to a new
    // scene or the waiting room.
    EXPECT_EQ(&game.stage(), lobby.get());
    EXPECT_FALSE(room.getIsFriendFight());

    room.setIsFriendFight(true);
    showResult({.result = GameResult::Lose, .mode = GameMode::Network, .fightText = "2"});
    // Two ways out tapped with no step between. The first one wins: three seconds later the
    // equipment screen is up, and the shop has not replaced it.
    game.tap({.text = "Upgrade"});
    game.tap({.text = "Chest Store"});
    game.stepSeconds(3);
    EXPECT_EQ(game.scene(), SCENE_ZOMBIE_SETTING);
    EXPECT_FALSE(room.getIsFriendFight());
    expectServersRecord();
}

TEST_F(ResultJourney, AFailedReportChangesNothingAndCanStillBeLeft) {
    begin();
    // A failed transfer, a refusal in either mode, text that is not JSON, and a network reply with
    // status 0 but no contents. The refusals carry rewards, which must not be applied.
    const std::array<std::pair<GameMode, std::string>, 5> failures{{
        {GameMode::Single, ""},
        {GameMode::Single, R"({"status":7,"reward":{"gold":1}})"},
        {GameMode::Network, "<html>"},
        {GameMode::Network, R"({"status":7,"user_info":{"league_point":900}})"},
        {GameMode::Network, R"({"status":0})"},
    }};
    const int gold = record().gold;
    for (const auto& [mode, body] : failures) {
        SCOPED_TRACE(body);
        answerWith(body);
        showResult({.result = GameResult::Win, .mode = mode, .stageNumber = 1, .fightText = "1"});
        EXPECT_TRUE(game.sees(kNetworkError));
        EXPECT_FALSE(game.sees({.image = "common_ui_loading"}));
        // The zeros are what a new player starts with. As all turns share one player, a change let
        // through by any of them would also show in the turns after it.
        EXPECT_EQ(std::tuple(record().gold, record().cleararcadestage, record().win, record().league_point),
                  std::tuple(gold, 0, 0, 0));
        tapWhenSettled({.text = "Confirm"});
        game.tap(kClose);
        // The way out depends on the mode even after a failure: a stage leads back to the arcade,
        // a network fight to the waiting room.
        game.waitForScene(mode == GameMode::Single ? SCENE_ARCADE_MODE : SCENE_BATTLE_WAITING_ROOM);
    }
}

}  // namespace
