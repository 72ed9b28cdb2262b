/*
 * Fills the table through which SceneManager turns a scene id into a scene. Only the functions are
 * stored, so no screen is built until its entry is called. An id without an entry is logged by
 * SceneManager::open() and opens nothing.
 */
#include "core/scene/SceneFactories.h"

#include "account/login/LoginScene.h"
#include "account/settings/OptionScene.h"
#include "account/signup/NickNameSettingScene.h"
#include "battle/result/GameResultScene.h"
#include "battle/scene/GameScene.h"

#include "lobby/MainScene.h"
#include "lobby/arcade/ArcadeModeScene.h"
#include "lobby/developer/TestScene.h"
#include "lobby/developer/TestScene2.h"
#include "lobby/equipment/ZombieSettingScene.h"
#include "lobby/story/IntroMovie.h"
#include "lobby/story/StageListScene.h"
#include "online/social/Friend.h"
#include "online/social/FriendInviteScene.h"
#include "online/versus/BattleWaitingRoomScene.h"
#include "shop/character/ShopScene.h"

/// A screen is one line here, with its include.
SceneFactories gameScreens() {
    SceneFactories factories;
    // Serves SCENE_MAIN_AS_LAYER too, which open() looks up under SCENE_MAIN. The boot scene needs
    // no entry, since changeFirstScene() builds it directly.
    factories.screens[SCENE_MAIN] = MainScene::scene;
    factories.screens[SCENE_LOGIN] = LoginScene::scene;
    factories.screens[SCENE_NICKNAME_SETTING] = NickNameSettingScene::scene;
    factories.screens[SCENE_SHOP] = ShopScene::scene;
    factories.screens[SCENE_ARCADE_MODE] = ArcadeModeScene::scene;
    factories.screens[SCENE_ZOMBIE_SETTING] = ZombieSettingScene::scene;
    factories.screens[SCENE_OPTION] = OptionScene::scene;
    factories.screens[SCENE_INTRO_MOVIE] = IntroMovie::scene;
    factories.screens[SCENE_STAGE_LIST] = StageListScene::scene;
    factories.screens[SCENE_FRIEND_INVITE] = FriendInviteScene::scene;
    factories.screens[SCENE_FRIEND] = Friend::scene;
    factories.screens[SCENE_TEST] = TestScene::scene;
    factories.screens[SCENE_TEST2] = TestScene2::scene;
    factories.screens[SCENE_BATTLE_WAITING_ROOM] = BattleWaitingRoomScene::scene;
    // The battle and the result need a setup or an outcome, which the map's functions cannot take,
    // so they have members of their own.
    factories.battle = GameScene::create;
    factories.result = GameResultScene::create;
    return factories;
}
