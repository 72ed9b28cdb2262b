/*
 * Plays what greets a player on entering the lobby: the daily bonus board, then either a shop
 * offer or the notices. Attendance decides whether the board comes first, and what the shop has to
 * offer decides what follows it. Tests reach a given point by setting the attendance time, the
 * shop's items or the notices, and some restart the game or move a day ahead to see what is
 * remembered.
 */
#include <fmt/core.h>

#include "LobbyJourney.h"
#include "core/app/AppManager.h"
#include "engine/io/Files.h"
#include "engine/ui/ProgressBar.h"
#include "lobby/attendance/Attendance.h"
#include "lobby/notice/Notice.h"

using namespace engine;
using namespace testing;

namespace {

const Find kBoard{.type = "CheckAttendanceLayer"};
const Find kNotices{.type = "NoticePopup"};

/// The server numbers its English posters 10, 20 and so on.
constexpr std::size_t kPosterStep = 10;

// Counts from 1, like the server's numbers: poster(2) is "notice_img_20.jpg".
Find poster(std::size_t nth) {
    return {.image = fmt::format("notice_img_{}.jpg", nth * kPosterStep)};
}

class GreetingJourney : public LobbyJourney {
protected:
    void arrive() {
        // With the chest tutorial still to do, its guide would come before the greeting.
        signInAsNewcomer(game, [](server::PlayerState& player) { player.boxTutorial = false; });
    }

    /// With today's attendance done, the notices come at once.
    void arriveAtNotices() {
        // Set before signing in, as entering the lobby checks it. 48 hours still leave a day over
        // after comeBackTomorrow() has moved 24 ahead.
        Attendance::setNextDueIn(48 * kHour);
        arrive();
    }

    void openNotices(std::initializer_list<int> eventTypes) {
        SystemData::Notices notices;
        for (const int type : eventTypes) {
            const auto row =
                fmt::format(R"({{"board_seq": {}, "event_type": {}}})", (notices.size() + 1) * kPosterStep, type);
            notices.push_back(makeRef<Notice>(*Json::parse(row)));
        }
        SystemData::getInstance().setNotices(notices);
        // Makes the greeting act as after a fresh launch, so that a test can open notices
        // repeatedly without restarting.
        AppManager::getInstance().setAppLaunch(true);
        lobby().greeting().start();
        game.stepSeconds(0.6);
    }
};

TEST_F(GreetingJourney, TheDailyBonusIsStampedOnceADayAndComesByMail) {
    arrive();
    game.waitFor(kBoard);
    const int gold = record().gold;
    EXPECT_FALSE(lobbyAnswers());
    EXPECT_FALSE(game.sees(kConfirm));
    game.waitFor({.image = "get_item_gold"});
    // One of seven days is stamped: 100 / 7 is about 14.3 percent. The next day it is 200 / 7,
    // about 28.6.
    EXPECT_NEAR(game.findNode<ProgressBar>()->percentage(), 100.0 / 7, 0.1);
    press(kClose);
    press(kConfirm);
    EXPECT_FALSE(game.sees(kBoard));
    EXPECT_TRUE(isMarked(LobbyButton::Mail));
    // The bonus waits in the mailbox, so the gold must not rise until the mail is received.
    EXPECT_EQ(record().gold, gold);

    game.restart();
    game.waitFor(kNotices);
    // The log spans the restart: the second entry on the same day asks for no attendance and goes
    // straight to the notices.
    EXPECT_THAT(game.log().requests(api::kUserUpdateAttend), SizeIs(1));
    press(kClose);
    press(kClose);
    EXPECT_TRUE(isMarked(LobbyButton::Mail));
    press(kMailButton);
    press({.text = "Receive"});
    EXPECT_GT(record().gold, gold);
    EXPECT_TRUE(agreesWithServer(game));

    comeBackTomorrow();
    game.waitFor({.image = "get_item_heart"});
    game.stepSeconds(0.8);
    game.snapshot("lobby_daily_bonus_reward");
    press(kClose);
    game.snapshot("lobby_daily_bonus");
    EXPECT_NEAR(game.findNode<ProgressBar>()->percentage(), 200.0 / 7, 0.1);
}

TEST_F(GreetingJourney, WithNoPackageToOfferTheNoticesFollowTheDailyBonus) {
    spoil(api::kUserUpdateAttend,
          R"({"status": 0, "remain_time": 60, "attend_day": 9, "reward": {"add_heart": 3, "add_gold": 500}})");
    arrive();
    // With no shop items and this flag off there is nothing to offer. Both are set while the board
    // is still up, before the choice of what follows it.
    UserInfo::getInstance().setShopItemInfo({});
    UserInfo::getInstance().setIsBuyFirstCross(false);

    game.waitFor({.text = "+3 Heart"});
    takeAttendance();

    game.waitFor(poster(1));
}

TEST_F(GreetingJourney, APackageOnOfferFollowsTheDailyBonusInPlaceOfTheNotices) {
    arrive();
    takeAttendance();
    game.stepSeconds(2);
    game.snapshot("lobby_offer");

    EXPECT_TRUE(game.sees({.type = "ShopPopup"}));
    EXPECT_FALSE(game.sees(kNotices));
    EXPECT_FALSE(lobby().menu().isEnabled());
}

TEST_F(GreetingJourney, APosterLeadsToWhatItAdvertises) {
    signIn(game);
    for (const int shopEvent : {1, 2, 3, 4, 10}) {
        SCOPED_TRACE(shopEvent);
        openNotices({shopEvent});
        press(poster(1));
        EXPECT_TRUE(game.sees({.type = "ShopPopup"}));
        press(kClose);  // The shop opens with its offer.
        game.back();
        EXPECT_TRUE(lobbyAnswers());
    }

    // Event 7 opens something that closes back to the lobby. Event 5 changes to the shop scene and
    // comes last, because the lobby is gone after it.
    openNotices({7});
    press(poster(1));
    press(kClose);
    game.stepSeconds(0.6);
    EXPECT_TRUE(lobbyAnswers());

    openNotices({5});
    press(poster(1));
    game.waitForScene(SCENE_SHOP);
}

TEST_F(GreetingJourney, AFailedAttendanceIsSilentAndIsAskedForAgain) {
    signIn(game);
    Attendance::setNextDueIn(0);
    // The remain_time of a failure is ignored, so attendance is still due after status 216. A
    // success counts even without a reward: its 60 seconds make attendance no longer due, though
    // no board appears.
    for (const char* body : {"", R"({"status": 216, "remain_time": 60})", R"({"status": 0, "remain_time": 60})"}) {
        SCOPED_TRACE(body);
        ASSERT_TRUE(Attendance::isDue());
        spoil(api::kUserUpdateAttend, body);
        lobby().runEntryChecks();
        game.step(5);

        EXPECT_FALSE(game.sees(kBoard));
        EXPECT_TRUE(lobbyAnswers());
    }
    EXPECT_FALSE(Attendance::isDue());
}

TEST_F(GreetingJourney, NoticesComeInTurnAndOneCanBeHiddenForTheDay) {
    arriveAtNotices();
    game.waitFor(poster(1));
    game.stepSeconds(0.7);
    game.snapshot("lobby_notice");
    press({.text = "Do not show for the rest of the day"});
    game.waitFor(poster(2));
    press(kClose);
    EXPECT_FALSE(game.sees(kNotices));
    EXPECT_TRUE(lobbyAnswers());

    // On the same day the hidden first notice is skipped and the second comes up at once.
    game.restart();
    game.waitFor(kNotices);
    game.stepSeconds(0.6);
    EXPECT_TRUE(game.sees(poster(2)));

    // Hiding lasts for the day only, so the first poster is back. Pressing it closes the notices
    // and leads to its event.
    comeBackTomorrow();
    press(poster(1));
    EXPECT_FALSE(game.sees(kNotices));
    game.waitFor({.text = "Time remaining until the end of the event"});
}

TEST_F(GreetingJourney, APosterThatIsNotOnTheDiskIsFetched) {
    arriveAtNotices();
    game.waitFor(poster(1));
    game.step(5);
    // remove() returns true only for a file that existed, so this also proves that the second
    // poster had already been stored before it is taken away.
    ASSERT_TRUE(std::filesystem::remove(Files::get().writableFolder() / poster(2).image));

    press(kClose);

    game.waitFor(poster(2));
}

TEST_F(GreetingJourney, ASpentFirstPurchaseNoticeIsDroppedAndAnIdlePosterStays) {
    signIn(game);
    UserInfo::getInstance().setIsBuyFirstCross(false);

    openNotices({Notice::kFirstPurchaseEvent});
    EXPECT_FALSE(game.sees(kNotices));
    EXPECT_TRUE(lobbyAnswers());

    // The dropped notice still takes the first number, so the remaining one is poster(2). Its
    // event 0 leads nowhere, and a press leaves it open over the lobby.
    openNotices({Notice::kFirstPurchaseEvent, 0});
    press(poster(2));
    EXPECT_TRUE(game.sees(poster(2)));
    EXPECT_FALSE(lobbyAnswers());
}

}  // namespace
