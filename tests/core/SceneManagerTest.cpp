/*
 * Runs the scene manager against a driven game and checks which scene is running, how deep the
 * director's stack is, and what was built, logged or released on the way. The fixture swaps the
 * manager's factories for blank screens and steps frames until the boot has reached the login, so
 * each test starts there. A test asks for a change and then steps the game, because the switch
 * comes on a later frame. Changes that are given a layer close an iris first and need more time
 * than the single step of the others. The factories write what they built into the fixture, where
 * the tests read it.
 */
#include "core/scene/SceneManager.h"

#include <gmock/gmock.h>

#include "core/player/UserInfo.h"
#include "core/resources/ResourcesManager.h"
#include "engine/base/Clock.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "support/GameDriver.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The real boot scene, with a blank screen tagged by its id in place of each of the others.
class SceneManagerTest : public testing::Test {
protected:
    // The factories are replaced before the first wait, since the boot leads to the login screen
    // and that one has to be the blank one already.
    SceneManagerTest() {
        SceneFactories& factories = scenes.factories();
        for (const SceneId id : {SCENE_MAIN, SCENE_LOGIN, SCENE_SHOP, SCENE_ARCADE_MODE}) {
            // The id is captured by value because the factory is called long after the loop
            // variable is gone.
            factories.screens[id] = [this, id] {
                ++built[id];
                auto scene = Scene::create();
                scene->setTag(id);
                // layer() takes the first child of the running scene without a check, so a blank
                // screen must have one.
                scene->addChild(Layer::create());
                return scene;
            };
        }
        // Keeps the setup for the tests to read. It gives back a bare layer without a tag; the
        // tests still find SCENE_GAME as the running scene's tag, so that is set outside this
        // factory.
        factories.battle = [this](const BattleSetup& setup) {
            battle = setup;
            return Layer::create();
        };
        factories.result = [](const BattleOutcome&) { return Layer::create(); };
        game.waitForScene(SCENE_LOGIN);
    }

    // One step is enough only for a change without a layer. A change with an iris has to be
    // followed by waitForScene.
    void go(SceneId from, SceneId to) {
        scenes.changeScene(from, to);
        game.step();
    }
    Node* layer() const { return game.stage().children().front().get(); }
    /// The running scene's tag, and the depth of the stack.
    std::pair<int, int> where() const { return {game.stage().tag(), Director::get().sceneCount()}; }
    // Turns the scene id into a plain int, so that both sides of a comparison with where() have
    // the same type.
    static std::pair<int, int> at(int tag, int depth) { return {tag, depth}; }

    GameDriver game;
    SceneManager& scenes = SceneManager::getInstance();
    // Indexing adds a zero for a screen that was never built, so a test can compare with 0 without
    // looking the key up first.
    std::map<SceneId, int> built;
    std::optional<BattleSetup> battle;
};

}  // namespace

// Login and lobby take turns in the second place of the stack, above the boot scene, which gives
// depth 2 for both. The shop goes on top of the lobby, depth 3, the arcade screen replaces the
// shop there, and the way back uncovers the first lobby instead of building another.
TEST_F(SceneManagerTest, TheBootSceneAndTheLobbyStayUnderneath) {
    EXPECT_EQ(where(), at(SCENE_LOGIN, 2));
    go(SCENE_LOGIN, SCENE_MAIN);
    EXPECT_EQ(where(), at(SCENE_MAIN, 2));

    // The picture has to be in the cache beforehand, or its absence after the switch would prove
    // nothing.
    ASSERT_TRUE(TextureCache::get().load("ui_main_scene/btn_plus_n.png"));
    go(SCENE_MAIN, SCENE_SHOP);
    EXPECT_EQ(where(), at(SCENE_SHOP, 3));
    EXPECT_FALSE(TextureCache::get().contains("ui_main_scene/btn_plus_n.png"));

    go(SCENE_SHOP, SCENE_ARCADE_MODE);
    go(SCENE_ARCADE_MODE, SCENE_MAIN);
    EXPECT_EQ(where(), at(SCENE_MAIN, 2));
    EXPECT_EQ(built[SCENE_MAIN], 1);
    // The log was not emptied after the boot, so it begins with the login. The return to the kept
    // lobby is reported as well, although nothing was built for it.
    EXPECT_THAT(game.log().sent(JavaCommandCode::AnalyticsScreen),
                ElementsAre("LOGIN", "MAIN", "SHOP", "ARCADE MODE", "MAIN"));
}

TEST_F(SceneManagerTest, AnUnknownDestinationStillPopsAndReleasesTheSounds) {
    go(SCENE_LOGIN, SCENE_MAIN);
    go(SCENE_MAIN, SCENE_SHOP);
    // Empties the log, so that only the sound release of the next change is counted.
    game.takeLog();
    // No factory was set for this id. The shop is popped all the same and nothing takes its place,
    // which leaves the lobby at depth 2.
    go(SCENE_SHOP, SCENE_BATTLE_WAITING_ROOM_FROM);

    EXPECT_EQ(where(), at(SCENE_MAIN, 2));
    EXPECT_THAT(game.log().sent(JavaCommandCode::ReleaseSound), ElementsAre("SOUND_RELEASE"));
}

TEST_F(SceneManagerTest, ALogoutBootsAgainAndTheNextLobbyIsNew) {
    // This id builds the lobby through the SCENE_MAIN factory too, as the count of 2 at the end
    // shows, but it also makes getLayer() return the lobby's layer until the logout.
    go(SCENE_LOGIN, SCENE_MAIN_AS_LAYER);
    EXPECT_EQ(SceneManager::getLayer(), layer());
    scenes.changeFirstScene();
    game.waitForScene(SCENE_LOGIN);

    // The second boot leaves the stack one scene deeper than the first did: 3 instead of 2.
    EXPECT_EQ(where(), at(SCENE_LOGIN, 3));
    EXPECT_TRUE(scenes.getIsLogout());
    EXPECT_EQ(SceneManager::getLayer(), nullptr);
    go(SCENE_LOGIN, SCENE_MAIN);
    EXPECT_EQ(built[SCENE_MAIN], 2);
}

TEST_F(SceneManagerTest, TheSwitchWaitsForTheIrisWhoseIconGoesWhenItOpensAgain) {
    go(SCENE_LOGIN, SCENE_MAIN);
    game.takeLog();
    scenes.changeScene(layer(), SCENE_MAIN, SCENE_SHOP);
    // Half a second is too short for the iris to close, so the lobby still runs, with the loading
    // icon over it. The switch must then follow within the limit of 0.2 given below.
    game.stepSeconds(0.5);
    EXPECT_EQ(game.scene(), SCENE_MAIN);
    EXPECT_TRUE(game.sees({.image = "common_ui_loading.png"}));
    game.waitForScene(SCENE_SHOP, 0.2);

    scenes.changeBeginScene(layer(), SCENE_SHOP);
    game.waitForScene(SCENE_MAIN);
    // layer() is read anew here, because the running scene has changed since the last call.
    SceneManager::drawAnimaionSceneOpen(layer());
    game.stepSeconds(0.6);
    // The blank layer has no children of its own, so one found here would be a remainder of the
    // iris or its icon.
    EXPECT_THAT(layer()->children(), IsEmpty());
    EXPECT_THAT(game.log().missing, IsEmpty());
}

TEST_F(SceneManagerTest, ThePlayerIsBetweenScreensFromTheIrisToTheSwitchButNotUnderAFriendBattle) {
    go(SCENE_LOGIN, SCENE_MAIN);
    EXPECT_FALSE(scenes.isChangingScreen());
    // Calls the manager directly instead of go(), to look at the state between the request and the
    // step that carries it out.
    scenes.changeScene(SCENE_MAIN, SCENE_ARCADE_MODE);
    EXPECT_TRUE(scenes.isChangingScreen()) << "until the switch";
    game.step();
    EXPECT_FALSE(scenes.isChangingScreen());

    scenes.changeScene(layer(), SCENE_ARCADE_MODE, SCENE_MAIN);
    game.stepSeconds(0.5);
    EXPECT_TRUE(scenes.isChangingScreen()) << "while the iris closes";
    game.waitForScene(SCENE_MAIN);
    EXPECT_FALSE(scenes.isChangingScreen());

    // The covered lobby's iris waits for the end of the battle.
    scenes.changeScene(layer(), SCENE_MAIN, SCENE_SHOP);
    game.step();
    scenes.changeGameScene(GameMode::Network, 1, "8812");
    game.step();
    // The lobby's iris is still unfinished, but it belongs to a covered scene, and the player is
    // already in the battle.
    EXPECT_FALSE(scenes.isChangingScreen());
}

TEST_F(SceneManagerTest, AChangeThatALogoutOvertakesIsDropped) {
    go(SCENE_LOGIN, SCENE_MAIN);
    scenes.changeScene(layer(), SCENE_MAIN, SCENE_SHOP);
    game.step();
    // The logout arrives at the start of the frame in which the iris closes: the shop would be built for nobody.
    Director::get().post([this] { scenes.changeFirstScene(); });
    // Moving the clock on at once lets a single step cover the rest of the iris, so its end and
    // the posted logout fall into the same frame.
    Clock::get().advance(1);
    game.step();
    game.waitForScene(SCENE_LOGIN);

    EXPECT_EQ(built[SCENE_SHOP], 0);
    EXPECT_EQ(where(), at(SCENE_LOGIN, 3));
}

TEST_F(SceneManagerTest, AShopOpenedFromTheResultScreenReturnsToTheLobby) {
    go(SCENE_LOGIN, SCENE_MAIN);
    go(SCENE_MAIN, SCENE_ARCADE_MODE);
    // Of the last three numbers, 12 arrives in the setup as the stage and 2 as the tutorial.
    scenes.changeGameScene(layer(), SCENE_ARCADE_MODE, GameMode::Single, 0, 12, 2);
    game.waitForScene(SCENE_GAME);
    EXPECT_EQ(where(), at(SCENE_GAME, 3));
    EXPECT_EQ(battle.value().stage, 12);
    EXPECT_EQ(battle.value().tutorial, 2);

    scenes.changeGameResultScene(SCENE_GAME, {});
    game.waitForScene(SCENE_GAME_RESULT);
    go(SCENE_GAME_RESULT, SCENE_SHOP);
    // The shop was opened from the result, yet the way back leads to the lobby below, at depth 2,
    // and not to a result that is over.
    scenes.changeBeginScene(layer(), SCENE_SHOP);
    game.waitForScene(SCENE_MAIN);
    EXPECT_EQ(where(), at(SCENE_MAIN, 2));
}

TEST_F(SceneManagerTest, AFriendBattleCoversTheRunningScreenAndRecordsNothing) {
    go(SCENE_LOGIN, SCENE_MAIN);
    scenes.changeGameScene(GameMode::Network, 1, "8812");
    game.step();

    EXPECT_EQ(where(), at(SCENE_GAME, 3));
    EXPECT_EQ(battle.value().fightText, "8812");
    // The recorded pair is still that of the change from login to lobby, although the battle now
    // runs on top at depth 3.
    EXPECT_EQ(scenes.getCurrentScene(), SCENE_MAIN);
    EXPECT_EQ(scenes.getBeginScene(), SCENE_LOGIN);
}

TEST_F(SceneManagerTest, TheBattlePreloadCountsEveryPictureAndEndsInTheLobby) {
    struct Gauge : IRsourceListener {
        void resourceProgress(int loadedCount) override { counts.push_back(loadedCount); }
        std::vector<int> counts;
    } gauge;
    // The manager is given the address of a local object, so the gauge has to live until the
    // preload is over.
    ResourcesManager::getInstance().setRsourceListener(&gauge);
    game.takeLog();
    ResourcesManager::getInstance().preLoadGameSceneResource();
    game.waitForScene(SCENE_MAIN);

    EXPECT_THAT(game.log().missing, IsEmpty());
    // Stops the test here on a wrong count, because back() needs at least one entry. One call per
    // picture and a last value equal to the total mean that none was skipped.
    ASSERT_EQ(gauge.counts.size(), ResourcesManager::kGameResourceCount);
    EXPECT_EQ(gauge.counts.back(), ResourcesManager::kGameResourceCount);
}

TEST_F(SceneManagerTest, AfterASignUpThePreloadEndsInTheTutorialBattle) {
    // Has to be set before the preload starts, as it decides where the preload ends: in the battle
    // instead of the lobby.
    UserInfo::getInstance().setTutorialStep(1);
    ResourcesManager::getInstance().preLoadGameSceneResource();
    game.waitForScene(SCENE_GAME);

    // Depth 2 means that the battle took the place of the login and that there is no lobby
    // underneath.
    EXPECT_EQ(where(), at(SCENE_GAME, 2));
    EXPECT_EQ(battle.value().stage, -1);
    EXPECT_EQ(UserInfo::getEnemyInstance().getUserIDInfo().nick_name, "Zombie");
}

TEST(ResourcesManager, EachScreensListHasItsLengthAndNoPictureTwice) {
    const GameDriver game({.boot = false});
    using Lists = ResourcesManager;
    const std::pair<Lists::Paths, std::size_t> cases[] = {
        {Lists::getGameResources(), 158},      {Lists::getLoginResources(), 25},
        {Lists::getMainResources(), 45},       {Lists::getShopSceneResources(), 38},
        {Lists::getZombieSetResources(), 57},  {Lists::getArcadeModeResources(), 66},
        {Lists::getBattleWaitResources(), 19}, {Lists::getGameResultResources(), 13},
        {Lists::getNickSetResources(), 6},
    };
    for (const auto& [paths, length] : cases) {
        EXPECT_EQ(paths.size(), length) << paths.front();
        // A set drops duplicates, so it is as long as the list only if no path occurs twice. The
        // round brackets matter: with braces it would be a set of the two iterators.
        EXPECT_EQ(std::set(paths.begin(), paths.end()).size(), length) << paths.front();
    }
}
