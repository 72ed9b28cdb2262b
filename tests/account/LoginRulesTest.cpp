/*
 * Checks which login the app starts with and how startup replies change the player and the notice
 * list. The first test runs decideLogin over a table of circumstances. The others feed JSON to
 * StartupReplies and read the outcome back through the fixture's player() and tables().
 */
#include <fmt/core.h>

#include "account/login/LoginDecision.h"
#include "account/login/StartupReplies.h"
#include "lobby/notice/Notice.h"
#include "support/ModelTest.h"

using namespace testing;

TEST(LoginDecision, FollowsTheLastLoginUnlessAPlatformWokeTheApp) {
    using enum JavaCommandCode;
    const LoginDecision button{.showButton = true};
    // Each row gives the guest id flag, the stored type and the waking platform, "0" being none.
    // Stored "3" woken by "5" gives LoginWeChat, so the platform wins. Stored "4" woken by "4"
    // gives the same as with no waking: LoginQQ with a guest id, LoginRemembered without. With the
    // fourth value true the waking platform is ignored.
    const std::vector<std::pair<LoginCircumstances, LoginDecision>> cases{
        {{false, "", "0"}, button},
        {{false, "", "4", true}, button},
        {{true, "", "0"}, {}},
        {{true, "3", "0"}, {LoginGuest}},
        {{false, "3", "0"}, {LoginGuest}},
        {{true, "4", "0"}, {LoginQQ}},
        {{false, "4", "0"}, {LoginRemembered}},
        {{true, "5", "4", true}, {LoginWeChat}},
        {{true, "6", "0"}, {LoginTestAsGuest}},
        {{false, "6", "0"}, {LoginTest}},
        {{false, "21", "0"}, {Login360}},
        {{true, "3", "5"}, {LoginWeChat}},
        {{true, "4", "4"}, {LoginQQ}},
        {{false, "4", "4"}, {LoginRemembered}},
        {{false, "", "4"}, {LoginQQ}},
        {{false, "21", "5"}, {LoginWeChat}},
    };
    for (const auto& [given, expected] : cases) {
        EXPECT_EQ(decideLogin(given), expected)
            << given.hasGuestId << " type " << given.storedType << " woken by " << given.wakePlatform;
    }
}

using StartupReply = ModelTest;

TEST_F(StartupReply, TheFreeChestFollowsKeysAtTwoLevels) {
    struct Case {
        std::string_view top;
        std::string_view inner;
        int seconds;
        int type;
    };
    // "x" is a filler that keeps the JSON valid. A count of 0 at either level makes the 90 seconds
    // 0, and a delete time gives type 7 unless the tutorial flag is 1.
    for (const Case& given : std::vector<Case>{
             {R"("x": 0)", R"("x": 0)", 90, 1},
             {R"("free_box_open_cnt": 3)", R"("x": 0)", 90, 1},
             {R"("free_box_open_cnt": 0)", R"("x": 0)", 0, 1},
             {R"("free_box_open_cnt": 3)", R"("free_box_open_cnt": 0)", 0, 1},
             {R"("free_box_delete_time": 5)", R"("x": 0)", 90, 7},
             {R"("free_box_delete_time": 5, "box_tutorial_yn": 1)", R"("x": 0)", 90, 1},
         }) {
        // Doubled braces come out of fmt as single ones, so "{{{}" is an opening brace followed by
        // the top-level text.
        ASSERT_TRUE(StartupReplies::applyUser(
            json(fmt::format(R"({{{}, "user_info": {{"box_time": 90, {}}}}})", given.top, given.inner))));
        EXPECT_EQ(player().getUserGameInfo().box_time, given.seconds) << given.top;
        EXPECT_EQ(player().getUserGameInfo().freeBoxType, given.type) << given.top;
    }
}

TEST_F(StartupReply, SkinsGoToOwnedPartsOnly) {
    // Part 10005 is owned and worn, so it takes both skins. Part 10004 is missing from
    // "user_char_info" and must stay without any.
    ASSERT_TRUE(StartupReplies::applyUser(json(R"({"user_info": {"skin_seq": 8, "wing_seq": 2},
        "user_char_info": [{"item_seq": 10005, "item_wear": 1}],
        "user_char_info2": [{"item_seq": 10005, "skin_seq": 8}, {"item_seq": 10005, "skin_seq": 9},
                            {"item_seq": 10004, "skin_seq": 8}, {"item_seq": 1, "skin_seq": 8}]})")));
    const Avatar& outfit = *player().getAvatar();
    EXPECT_THAT(outfit.getHead()->getSkinList(), ElementsAre(8, 9));
    EXPECT_EQ(outfit.getHead()->getSkinSeq(), 8);
    EXPECT_EQ(outfit.getWingSeq(), 2);
    EXPECT_THAT(player().findPart(10004)->getSkinList(), IsEmpty());
}

TEST_F(StartupReply, TheFirstPurchaseNoticeNeedsTheOfferToBeOpen) {
    const Json reply =
        json(R"({"board_list": [{"board_seq": 1, "event_type": 10}, {"board_seq": 2}, {"board_seq": 0}]})");
    // Board 1 waits for the offer and board 0 is dropped, which leaves board 2 alone.
    StartupReplies::applyBoard(reply);
    ASSERT_THAT(tables().getNotices(), SizeIs(1));
    EXPECT_EQ(tables().getNotices()[0]->getBoardSeq(), 2);
    player().setIsBuyFirstCross(true);
    StartupReplies::applyBoard(reply);
    // Two and not three: the second reply replaces the list instead of adding to it.
    EXPECT_THAT(tables().getNotices(), SizeIs(2));
}
