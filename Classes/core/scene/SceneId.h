#pragma once

/// How screens name each other.
enum SceneId : int {
    SCENE_NONE = 0,
    SCENE_INTRO = 100,
    SCENE_MAIN = 101,
    /// Also the tag of a battle's scene.
    SCENE_GAME = 102,
    SCENE_LOGIN = 103,
    SCENE_SHOP = 104,
    SCENE_GAME_RESULT = 106,
    SCENE_OPTION = 108,
    /// The waiting room's id when it is the scene being left; as a destination it builds nothing.
    SCENE_BATTLE_WAITING_ROOM_FROM = 109,
    SCENE_INTRO_MOVIE = 110,
    SCENE_STAGE_LIST = 111,
    SCENE_ZOMBIE_SETTING = 121,
    SCENE_FRIEND_INVITE = 122,
    SCENE_TEST = 124,
    SCENE_TEST2 = 125,
    SCENE_NICKNAME_SETTING = 126,
    SCENE_FRIEND = 130,
    SCENE_ARCADE_MODE = 131,
    SCENE_BATTLE_WAITING_ROOM = 132,
    /// A new lobby whose layer is remembered for the Java side's callbacks.
    SCENE_MAIN_AS_LAYER = 1010,
};
