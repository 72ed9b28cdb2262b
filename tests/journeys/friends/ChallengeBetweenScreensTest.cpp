// A friend's challenge that comes while the player goes from one screen to another: it is asked on the screen where
// the player lands, once, and answered from there.

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>

#include "core/app/GameApp.h"
#include "journeys/friends/InvitationJourney.h"

using namespace testing;

namespace {

const Find kEquipmentButton{.image = "btn_show_character"};
const Find kArcadeButton{.image = "btn_single"};

/// A player in the lobby, whom Kim challenges.
class ChallengeJourney : public InvitationJourney {
protected:
    /// The server lists Kim's challenge until it is answered.
    void keepOnTheServer() {
        game.server().setReplyHook([answered = std::make_shared<std::atomic<bool>>()](server::OutgoingReply& reply) {
            if (reply.path == api::kGameAcceptDecline.path) *answered = true;
            if (reply.path == api::kGameApplyFriendList.path && !*answered) {
                reply.body = R"({"status":0,"fight_apply_list":[{"name":"Kim","fight_apply_seq":57}]})";
            }
        });
    }
    void push() { InvitationJourney::push("Kim", "57"); }

    int invitationsInSight() const {
        return static_cast<int>(
            std::ranges::count_if(game.tree(), [](const ScreenNode& node) { return node.type == "PushNotification"; }));
    }
};

TEST_F(ChallengeJourney, AListAskedBeforeTheAnswerDoesNotBringItBack) {
    keepOnTheServer();
    push();
    game.waitFor(kNo);
    game.stepSeconds(0.9);
    GameApp::requestCheckFriendFight();
    game.tap(kNo);
    game.stepSeconds(1);

    EXPECT_FALSE(game.sees(kInvitation));
    EXPECT_THAT(answers(), ElementsAre(StartsWith("accept_yn=2&fight_apply_seq=57&")));
}

struct Case {
    const char* name;
    /// The lobby's button that leaves it; none for the back key on the equipment screen.
    std::optional<Find> button;
    SceneId landing;
    int framesLater;
    bool accepts;
    /// Whether the lobby's own list also names the challenge; if not, nothing but the push brings it.
    bool listed = true;
};

void PrintTo(const Case& row, std::ostream* out) {
    *out << row.name;
}

class ChallengeBetweenScreens : public ChallengeJourney, public WithParamInterface<Case> {
protected:
    void openEquipment() {
        game.stepSeconds(1);
        game.tap(kEquipmentButton);
        game.waitForScene(SCENE_ZOMBIE_SETTING);
        game.stepSeconds(0.6);
    }
    void backToTheLobby() {
        // The arcade greets a player who has not been there yet.
        if (game.sees({.image = "chat_dialog_btn_next"})) readDialog(game);
        game.back();
        game.waitForScene(SCENE_MAIN);
        game.stepSeconds(1);
    }
};

const Case kCases[] = {
    // The lobby waits a moment after the press before its iris starts closing.
    {"ToEquipmentAfter2Frames", kEquipmentButton, SCENE_ZOMBIE_SETTING, 2, false},
    {"ToEquipmentAfter15Frames", kEquipmentButton, SCENE_ZOMBIE_SETTING, 15, true},
    {"ToEquipmentAfter30Frames", kEquipmentButton, SCENE_ZOMBIE_SETTING, 30, false},
    {"BackToTheLobbyAfter2Frames", std::nullopt, SCENE_MAIN, 2, true, false},
    {"BackToTheLobbyAfter30Frames", std::nullopt, SCENE_MAIN, 30, false},
    {"ToTheArcadeAfter15Frames", kArcadeButton, SCENE_ARCADE_MODE, 15, false},
};

TEST_P(ChallengeBetweenScreens, ItIsAskedOnceWhereThePlayerLands) {
    const Case& row = GetParam();
    if (!row.button) openEquipment();
    if (row.listed) keepOnTheServer();
    game.stepSeconds(1);
    if (row.button) {
        game.tap(*row.button);
    } else {
        game.back();
    }
    game.step(row.framesLater);
    push();
    game.step(150);

    ASSERT_EQ(game.scene(), row.landing);
    EXPECT_EQ(invitationsInSight(), 1);
    EXPECT_TRUE(game.sees({.text = "[Kim] Your friend challenges you"}));
    game.stepSeconds(1);
    EXPECT_EQ(invitationsInSight(), 1);
    game.snapshot(fmt::format("invitation_{}", row.name));

    press(row.accepts ? kYes : kNo);
    EXPECT_THAT(answers(),
                ElementsAre(StartsWith(fmt::format("accept_yn={}&fight_apply_seq=57&", row.accepts ? 1 : 2))));
    EXPECT_EQ(game.scene(), row.landing);
    if (row.accepts) {
        EXPECT_TRUE(game.sees(kWaiting));
        return;
    }
    EXPECT_FALSE(game.sees(kInvitation));
    if (row.landing != SCENE_MAIN) backToTheLobby();
    EXPECT_FALSE(game.sees(kInvitation)) << "none was left behind on the lobby";
    EXPECT_TRUE(lobbyAnswers());
}

INSTANTIATE_TEST_SUITE_P(Each, ChallengeBetweenScreens, ValuesIn(kCases),
                         [](const auto& each) { return each.param.name; });

}  // namespace
