/*
 * Checks what lies in front when popups hang over the lobby: the top bar's figures over chains and
 * boards, a question over the shop, a mission toast over later popups. The screen is read as a
 * list in drawing order, where a later entry covers an earlier one, so "in front" becomes a
 * comparison of positions. Where a button must also answer, the test taps it and checks that the
 * popup beneath is still there.
 */
#include "LobbyJourney.h"
#include "journeys/TopBarFigures.h"
#include "lobby/attendance/CheckAttendanceLayer.h"
#include "lobby/mission/MissionContent.h"
#include "shop/ShopItem.h"
#include "shop/popup/ShopPopup.h"
#include "widgets/popup/CustomPopup.h"

using namespace engine;
using namespace testing;
using namespace std::string_literals;

namespace {

// Climbs from the node to the root. A node counts as within itself, and a null node is within
// nothing.
bool isWithin(const Node* node, const Node& ancestor) {
    for (; node != nullptr; node = node->parent()) {
        if (node == &ancestor) return true;
    }
    return false;
}

/// In drawing order, the first and the last place at which something of `ancestor` draws.
std::pair<std::size_t, std::size_t> span(const std::vector<ScreenNode>& screen, const Node& ancestor) {
    // If nothing of the ancestor draws, this stays as it is, with first beyond the end and last at
    // 0. Entries 3, 5 and 9 would give 3 and 9; what lies between need not belong to the ancestor.
    std::pair<std::size_t, std::size_t> found{screen.size(), 0};
    for (std::size_t i = 0; i < screen.size(); ++i) {
        if (!isWithin(screen[i].node, ancestor)) continue;
        found.first = std::min(found.first, i);
        found.second = i;
    }
    return found;
}

// Climbs to the nearest enclosing popup. The entry has to lie in one, since the loop has no other
// end, and the reference lasts only as long as that popup.
const CustomPopup& popupOf(const ScreenNode& entry) {
    const Node* node = entry.node;
    while (dynamic_cast<const CustomPopup*>(node) == nullptr) node = node->parent();
    return dynamic_cast<const CustomPopup&>(*node);
}

/// What hangs popups over the lobby, and what must stay readable or in front when they do.
class HangingPopupsJourney : public LobbyJourney {
protected:
    // The leading :: picks the shared function; without it the name would find this method itself.
    AssertionResult figuresLieOverChains() { return ::figuresLieOverChains(game.tree(), lobby().topbar()); }

    /// Nothing of `window` draws after the first of the top bar's figures.
    AssertionResult figuresLieOver(const Node& window) {
        const std::vector<ScreenNode> screen = game.tree();
        // Here too the :: is needed, because the new variable hides the function of the same name
        // within its own initializer.
        const std::optional<std::size_t> firstFigure = ::firstFigure(screen, lobby().topbar());
        if (!firstFigure) return AssertionFailure() << "the top bar shows no figure";
        const std::size_t last = span(screen, window).second;
        // Only the first figure has to be compared, as the others are drawn after it. With the
        // figure at 41, a window ending at 40 passes and one ending at 42 fails.
        if (last > *firstFigure) {
            return AssertionFailure() << screen[*firstFigure].image << " lies under " << screen[last].image
                                      << screen[last].text;
        }
        return AssertionSuccess();
    }

    /// The toast of the player's first mission; its text.
    std::string showMissionToast() {
        const auto missions = UserInfo::getInstance().getMissionContents();
        // Without missions there is no toast and the text is empty, which a caller would then look
        // for in vain.
        if (missions.empty()) return {};
        UserInfo::getInstance().checkMission(std::vector{missions.front()->getSeq()});
        game.stepSeconds(0.6);
        return game.waitFor({.text = "Mission ["}).text;
    }

    /// A notice, as when the lobby's push registration is refused.
    void showNotice() {
        spoil(api::kUserUpdateUserPush, R"({"status": 1})");
        lobby().runEntryChecks();
        game.waitFor(kNetworkError);
        game.stepSeconds(1);
    }
};

TEST_F(HangingPopupsJourney, TheTopBarsFiguresLieOverTheChainsOfEveryPopup) {
    // Five digits give the top bar a fair row of figures to be covered.
    signIn(game, [](server::PlayerState& player) { player.gold = 15'340; });
    game.stepSeconds(1);

    showNotice();
    game.snapshot("hanging_notice");
    EXPECT_TRUE(figuresLieOverChains()) << "a notice";
    press(kConfirm);

    press({.image = "btn_option"});
    game.stepSeconds(1);
    game.snapshot("hanging_settings");
    EXPECT_TRUE(figuresLieOverChains()) << "the settings";
    game.back();
    game.stepSeconds(1);
    EXPECT_FALSE(game.sees({.type = "SettingViewLayer"}));

    // As for a regular, whom no offer meets at the door.
    UserInfo::getInstance().findShopItem(401)->setBuyCount(1);
    UserInfo::getInstance().setIsBuyFirstCross(false);
    game.tap(kGoldPanel);
    game.stepSeconds(1);
    game.snapshot("hanging_shop");
    EXPECT_TRUE(figuresLieOverChains()) << "the shop";

    game.tap(Vec2{555, 680 - 188});
    // The entry is kept because its node leads to the question's popup below; that works while the
    // question is open.
    const ScreenNode yes = game.waitFor({.text = "Yes"});
    game.stepSeconds(1);
    game.snapshot("hanging_shop_question");
    EXPECT_TRUE(figuresLieOverChains()) << "a question over the shop";
    const std::vector<ScreenNode> screen = game.tree();
    // The shop's last piece has to come before the question's first. Comparing only their starts
    // would miss a shop that draws in between.
    EXPECT_LT(span(screen, *game.findNode<ShopPopup>()).second, span(screen, popupOf(yes)).first)
        << "the shop lies under its question";
    // Declining keeps the purchase from being made, and going back then closes the shop itself.
    press({.text = "No"});
    game.back();
    game.step();
    EXPECT_EQ(game.findNode<ShopPopup>(), nullptr);

    CustomPopup::showQuestion("Purchase new Hearts?", nullptr, 0);
    game.stepSeconds(1);
    game.snapshot("hanging_question");
    EXPECT_TRUE(figuresLieOverChains()) << "a question";
    press({.text = "No"});
    EXPECT_TRUE(lobbyAnswers());
}

TEST_F(HangingPopupsJourney, TheDailyBonusWhoseTitleReachesUpToTheTopBarLeavesItsFiguresReadable) {
    signIn(game);
    game.stepSeconds(1);
    // The board is put up directly, without asking the server for attendance. The lobby owns it,
    // so the reference holds while the lobby keeps it.
    const Node& board = *lobby().addChild(makeRef<CheckAttendanceLayer>(Attendance{.day = 2}), 100, LAYER_ATTENDANCE);
    game.stepSeconds(1);
    game.snapshot("reaching_daily_bonus");
    // Measures the whole board, not just chains, since its title is what reaches the top bar.
    EXPECT_TRUE(figuresLieOver(board));
}

TEST_F(HangingPopupsJourney, AMissionToastLiesOverANoticeThatCameAfterIt) {
    signIn(game);
    game.stepSeconds(1);
    // The toast has to come first: the notice shown after it would otherwise be expected to lie
    // below anyway.
    showMissionToast();

    showNotice();
    game.snapshot("toast_and_notice");
    const std::vector<ScreenNode> screen = game.tree();
    const auto toast = std::ranges::find_if(screen, [](const ScreenNode& node) {
        return node.text.starts_with("Mission [") && node.text.ends_with("] complete");
    });
    ASSERT_NE(toast, screen.end());
    const auto notice =
        std::ranges::find_if(screen, [](const ScreenNode& node) { return node.text.starts_with(kNetworkError.text); });
    // Both searches have to succeed before their results are dereferenced.
    ASSERT_NE(notice, screen.end());
    const auto [firstOfNotice, lastOfNotice] = span(screen, popupOf(*notice));
    // The toast's position in the list must be past the last piece of the notice, not just past
    // its text.
    EXPECT_GT(toast - screen.begin(), lastOfNotice) << "the toast lies under the notice's " << screen[lastOfNotice].type
                                                    << " " << screen[lastOfNotice].image << screen[lastOfNotice].text;

    const std::string toastText = toast->text;
    // Both popups have a Confirm button, so the text beside it tells which is meant. The tap must
    // close the toast and leave the notice for its own button.
    game.tap({.text = "Confirm", .beside = toastText});
    game.stepSeconds(0.2);
    EXPECT_FALSE(game.sees({.text = toastText})) << "the toast's button answers over the notice";
    EXPECT_TRUE(game.sees(kNetworkError));
    press({.text = "Confirm", .beside = kNetworkError.text});
    EXPECT_FALSE(game.sees(kNetworkError));
    EXPECT_TRUE(lobbyAnswers());
}

TEST_F(HangingPopupsJourney, AMissionToastAnswersOverAFriendChallengesWaitingPanel) {
    signIn(game);
    game.stepSeconds(1);
    const std::string toastText = showMissionToast();

    // The waiting panel registers its handler only after it has been shown.
    game.java("receivePushFriendFight", {"Kim"s, "3"s, "57"s});
    game.stepSeconds(0.6);
    // Accepting the challenge brings up the waiting panel, which is therefore newer than the
    // toast.
    press({.text = "Yes"});
    ASSERT_TRUE(game.sees({.text = "Waiting for opponent"}));
    game.snapshot("toast_over_waiting_panel");

    game.tap({.text = "Confirm", .beside = toastText});
    game.stepSeconds(0.2);
    EXPECT_FALSE(game.sees({.text = toastText})) << "the toast's button answers over the waiting panel";
    // The tap must not pass through to the panel, which goes on waiting.
    EXPECT_TRUE(game.sees({.text = "Waiting for opponent"}));
}

}  // namespace
