#pragma once

#include <gmock/gmock.h>

#include "GameServer.h"
#include "core/player/UserInfo.h"
#include "lobby/MainScene.h"
#include "support/JourneySteps.h"
#include "support/SignedIn.h"

inline const Find kClose{.image = "common_ui_close"};
inline const Find kConfirm{.text = "Confirm"};
inline const Find kNetworkError{.text = "Network connection is unstable"};
inline const Find kMailButton{.image = "btn_mail"};
inline const Find kMissionButton{.image = "btn_mission"};
inline constexpr int kHour = 3600;

/// What the lobby's journeys share. Each ends with nothing missing.
class LobbyJourney : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(game.log().missing, testing::IsEmpty()); }

    /// Waits until the button has come to rest, taps it, and lets the replies come.
    void press(const Find& button) {
        game.waitFor(button);
        game.stepSeconds(0.9);
        game.tap(button);
        game.stepSeconds(0.2);
    }

    /// Replaces every reply of an endpoint; an empty body fails the transfer.
    void spoil(const Endpoint& endpoint, const std::string& body) { spoilReplies(game, endpoint, body); }

    void mendServer() { game.server().setReplyHook({}); }

    MainScene& lobby() { return *game.findNode<MainScene>(); }
    static UserGameInfo& record() { return UserInfo::getInstance().getUserGameInfo(); }

    /// Whether a tap on the mail button opens the mailbox, which is closed again.
    bool lobbyAnswers() {
        game.tap({74, 1280 - 340});
        game.stepSeconds(0.2);
        const bool opened = lobby().childByTag(LAYER_MAIL) != nullptr;
        if (opened) game.back();
        return opened;
    }

    bool isMarked(LobbyButton button) {
        const engine::Node* owner = lobby().menu().childByTag(static_cast<int>(button));
        return std::ranges::any_of(game.tree(), [owner](const ScreenNode& entry) {
            return entry.image.ends_with("icon_new.png") && entry.node->parent() == owner;
        });
    }

    /// Takes every reward of a chest that is opening.
    void emptyChest() {
        game.waitFor({.type = "RewardBox"});
        for (int taps = 0; taps < 40 && game.findNode<RewardBox>() != nullptr; ++taps) {
            game.stepSeconds(0.9);
            if (const auto button = game.find(game.sees(kClose) ? kClose : kConfirm)) game.tap(button->box.center());
        }
    }

    /// From the daily bonus's board to whatever follows it.
    void takeAttendance() {
        press(kClose);
        press(kConfirm);
    }

    /// The next day's first entry into the lobby.
    void comeBackTomorrow() {
        game.away(24 * kHour);
        game.restart();
        game.waitForScene(SCENE_MAIN);
    }

    GameDriver game;
};
