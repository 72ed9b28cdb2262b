/*
 * Plays the whole first run once for each language, then checks that the player it made is still
 * the same after a restart and after a logout and login. The fixture's walk notes the gold each
 * leg brought, and the test looks the sums up by leg name. Those names must match the tables: an
 * unknown one reads as 0 and fails the comparison.
 */
#include <gmock/gmock.h>

#include "core/player/UserInfo.h"
#include "support/LanguageTour.h"
#include "support/SignedIn.h"
#include "support/Tours.h"
#include "support/Visitor.h"

using namespace testing;

namespace {

constexpr int kWand = 40003;

class FirstRunJourney : public TestWithParam<std::string> {
protected:
    void walk(std::span<const Leg> legs) {
        for (const Leg& leg : legs) {
            SCOPED_TRACE(leg.name);
            // Read before the leg, so that the entry is a net change: 500 before and 300 after
            // gives -200.
            const int gold = UserInfo::getInstance().getUserGameInfo().gold;
            leg.walk(visitor);
            goldGained[leg.name] = UserInfo::getInstance().getUserGameInfo().gold - gold;
            // The intro takes the weapon away for the lesson that follows it.
            if (leg.name != std::string_view("intro") && leg.name != std::string_view("sign-up")) {
                EXPECT_TRUE(agreesWithServer(game));
            }
        }
    }

    // Goes to the lobby first, so it can be called from wherever the journey stands.
    void expectTheSamePlayer() {
        visitor.returnToLobby();
        EXPECT_TRUE(game.sees({.text = Visitor::kName}));
        EXPECT_EQ(UserInfo::getInstance().getUserGameInfo().cleararcadestage, 3);
        const AvatarParts& weapon = *UserInfo::getInstance().getAvatar()->getWeapon();
        EXPECT_EQ(std::pair(weapon.getItemSeq(), weapon.getUpgrade()), std::pair(kWand, 2));
        EXPECT_TRUE(agreesWithServer(game));
    }

    GameDriver game{{.game = {.language = GetParam()}}};
    // Must stay below the game, since members are initialised in order and this one is built on
    // it.
    Visitor visitor{game, Visitor::Pace::Leisurely};
    std::map<std::string, int> goldGained;
};

TEST_P(FirstRunJourney, LeadsFromAnEmptySaveFolderToAnUpgradeThatOutlastsARestartAndALogout) {
    visitor.film("first_run_" + GetParam());
    walk(firstBattles());
    walk(firstLobby());
    EXPECT_GT(goldGained["mail"], 0);
    EXPECT_GT(goldGained["mission"], 0);
    EXPECT_LT(goldGained["upgrade"], 0);
    expectTheSamePlayer();

    game.restart();
    expectTheSamePlayer();

    visitor.press({.image = "btn_option"});
    visitor.press(localized("TEXT_LOGOUT"));
    visitor.press(localized("TEXT_DESKTOP_LOG_OUT"));
    visitor.press({.image = "btn_login"});
    expectTheSamePlayer();

    EXPECT_THAT(game.log().missing, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(In, FirstRunJourney, kEveryLanguage, LanguageName());

}  // namespace
