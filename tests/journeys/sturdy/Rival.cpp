/*
 * Plays the remote half of a pair from inside the pair's own clock. Whenever the visitor waits,
 * the pair is stepped, and the hook on its turns lets the rival act about once a second: one move
 * in battle, otherwise one tap on the first wanted button in sight. The meeting methods mostly
 * drive the first player and rely on that hook for the rival's answers.
 */
#include "Rival.h"

#include "support/Battles.h"
#include "support/Visitor.h"

namespace {

constexpr double kSecondsBetweenLooks = 1;
const Find kVersus{.image = "btn_vs"};
const Find kFight{.image = "arcade_game_start_n"};
const Find kFriends{.image = "btn_friends"};

}  // namespace

Rival::Rival(PlayerPair& pair, Visitor& visitor) : pair_(pair), visitor_(visitor) {
    visitor.setTimekeeper([&pair](double seconds) { pair.stepSeconds(seconds); });
    pair.setTurnHook([this](double seconds) {
        sinceLook_ += seconds;
        if (sinceLook_ < kSecondsBetweenLooks) return;
        // Dropping the remainder means that a single step of five seconds gives one look, not
        // five.
        sinceLook_ = 0;
        if (pair_.hasRemote()) look();
    });
}

void Rival::meetInVersus(bool rivalReferees) {
    RemoteGame& remote = pair_.remote();
    remote.tap(kVersus);
    visitor_.press(kVersus);
    visitor_.waitFor(kFight);
    visitor_.declineOffers();
    // Just one of the two conditional presses runs, before or after the rival's, and that order
    // decides who referees.
    if (!rivalReferees) visitor_.press(kFight);
    pair_.press(remote, kFight);
    if (rivalReferees) visitor_.press(kFight);
    waitForBattle();
}

void Rival::challenge() {
    wish_ = {{.text = "Challenge"}, kFriends};
    visitor_.waitFor({.type = "PushNotification"});
}

void Rival::beChallenged() {
    visitor_.press(kFriends);
    visitor_.press(localized("TEXT_FRIEND_CHALLENGE"));
}

void Rival::waitForBattle() {
    visitor_.waitUntil("a battle of two players", [] {
        return runningBattle() != nullptr && runningBattle()->getGameMode() == GameMode::Network;
    });
}

void Rival::look() {
    if (pair_.remoteIsPlaying()) return pair_.playRemoteMove();

    const std::vector<ScreenNode> screen = pair_.remote().tree();
    std::vector<Find> buttons{{.text = "Confirm"}, {.text = "Yes"}};
    if (bestMatch(screen, {.type = "GameResultScene"})) buttons.push_back({.image = "common_ui_close"});
    // Wishes come after the agreeing buttons, and "Challenge" before the friends button, which is
    // tapped only while "Challenge" is not in sight.
    buttons.insert(buttons.end(), wish_.begin(), wish_.end());
    for (const Find& button : buttons) {
        if (const auto found = bestMatch(screen, button)) return pair_.remote().tap(found->box.center());
    }
}
