#pragma once

#include <memory>
#include <string_view>

#include "core/net/ServerRequest.h"
#include "engine/base/Singleton.h"

class AdReward;
class ForcedUpdate;
class FriendInvitations;

/// The application delegate. The host starts the engine, connects itself to Host and then drives the life cycle here.
/// What must work over any screen belongs to it too: a friend's challenge and the reward for an advert.
class GameApp : public engine::Singleton<GameApp>, public IHttpRequestListener {
public:
    /// The kind of advert that the arcade and the waiting room offer.
    static constexpr int kHeartAd = 3;

    GameApp();
    ~GameApp() override;

    bool launchFinished();
    void enteredBackground();
    void willEnterForeground();
    /// For a host whose effects would play on in the background; neither of ours calls them.
    static void pauseAllEffects();
    static void resumeAllEffects();

    /// Asks the server for waiting challenges, if the lobby is the current screen.
    static void requestCheckFriendFight();
    /// The older form, which goes by the running scene's tag and so misses a lobby that is only about to show.
    static void requestCheckFriendFightByTag();
    /// Has the Java side show an advert. Watching one of kind 1 earns gold, and any other a heart.
    static void androidShowAD(int kind);

    /// Blocks the game with a notice if the server demands another version. The login screen has a check of its own.
    static void requestCheckAppVersion();

    // The payment channels.

    static void getTencentUserInfo();
    static void get360UserInfo();
    /// Reports the player to the 360 channel: "enterServer", "exitServer", "levelUp" or "createRole".
    static void up360UserInfo(std::string_view type);

    /// The replies of the application slot.
    void httpRequestListener(const ApiReply& reply) override;

private:
    std::unique_ptr<FriendInvitations> invitations_;
    std::unique_ptr<AdReward> adReward_;
    std::unique_ptr<ForcedUpdate> forcedUpdate_;
};
