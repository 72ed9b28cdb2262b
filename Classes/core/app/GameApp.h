#pragma once

#include <string_view>

#include "engine/base/Singleton.h"
#include "engine/base/Weak.h"

/// The application delegate. The host starts the engine, connects itself to Host and then drives the life cycle here.
class GameApp : public engine::Singleton<GameApp>, public virtual engine::Tracked {
public:
    bool launchFinished();
    void enteredBackground();
    void willEnterForeground();

    // The payment channels.

    static void getTencentUserInfo();
    static void get360UserInfo();
    /// Reports the player to the 360 channel: "enterServer", "exitServer", "levelUp" or "createRole".
    static void up360UserInfo(std::string_view type);
};
