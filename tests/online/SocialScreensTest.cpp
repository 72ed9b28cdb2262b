/*
 * Opens the friend screens and the heart list on an empty stage and checks what they send to the
 * platform, store and draw. Message boxes are replaced by a recorder, so a test reads their titles
 * from boxes_ and has nothing to close. The heart list is a singleton filled by each test after
 * showList has put it on the stage. Requests to Facebook are seen only as logged Java commands.
 */
#include <gmock/gmock.h>

#include "core/player/UserInfo.h"
#include "core/scene/SceneManager.h"
#include "engine/io/KeyValueStore.h"
#include "engine/ui/MessageBox.h"
#include "online/social/Friend.h"
#include "online/social/FriendRankingList.h"
#include "support/SignedIn.h"

using namespace engine;
using namespace testing;

namespace {

// A plain screen position, used on the invite screen and on the test screen alike.
constexpr Vec2 kInviteButton{460, 1000};

class SocialScreensTest : public Test {
protected:
    SocialScreensTest() {
        signInToEmptyStage(game_);
        // Keeps the title and ignores the body, so no box ever covers the buttons that are tapped
        // next.
        MessageBox::get().setPresenter(
            [this](const std::string& title, const std::string&) { boxes_.push_back(title); });
    }
    ~SocialScreensTest() override { EXPECT_THAT(game_.log().missing, IsEmpty()); }

    void open(SceneId id) {
        SceneManager::getInstance().changeScene(SCENE_MAIN, id);
        game_.stepSeconds(0.2);
    }
    void tap(Vec2 point) {
        game_.tap(point);
        game_.stepSeconds(0.5);
    }
    bool showsCard() const { return game_.sees({.image = "main_invite_bg"}); }
    FriendRankingList& showList() {
        return *game_.stage().addChild(engine::Ref<FriendRankingList>(&FriendRankingList::getInstance()));
    }

    // Declared before game_ and so destroyed after it, which keeps the list alive for any box
    // shown while the driver shuts down.
    std::vector<std::string> boxes_;
    GameDriver game_;
};

TEST_F(SocialScreensTest, InvitingNeedsAFacebookLogin) {
    open(SCENE_FRIEND_INVITE);
    game_.snapshot("facebook-invite");
    tap(kInviteButton);
    // Without the login the tap may only raise a box; the command must not be sent.
    EXPECT_THAT(boxes_, ElementsAre("초대"));
    EXPECT_THAT(game_.log().sent(JavaCommandCode::FacebookInvite), IsEmpty());

    UserInfo::getInstance().getUserIDInfo().is_facebock_login = true;
    tap(kInviteButton);
    EXPECT_THAT(game_.log().sent(JavaCommandCode::FacebookInvite), ElementsAre("Facebook App Request"));
    // A tap in the middle of the card leaves it open, while one in the corner closes it.
    tap(kScreenCenter);
    EXPECT_TRUE(showsCard());
    tap({20, 20});
    EXPECT_FALSE(showsCard());
}

TEST_F(SocialScreensTest, TheTestScreenSavesItsPicturesAndSurvivesAFailedOne) {
    open(SCENE_FRIEND);
    game_.snapshot("facebook-test");
    EXPECT_THAT(game_.log().sent(JavaCommandCode::FacebookCheckLogin), SizeIs(1));
    EXPECT_TRUE(exists(game_.saveFolder() / "img1.png"));
    EXPECT_TRUE(exists(game_.saveFolder() / "img2.png"));

    // The failure is reported while the following tap steps the game, so its box is checked only
    // afterwards.
    game_.findNode<Friend>()->downLoadImage(Endpoint{"/nothing.png"}.url());
    tap(kInviteButton);
    EXPECT_THAT(boxes_, ElementsAre("Image"));
    EXPECT_THAT(game_.log().sent(JavaCommandCode::FacebookAppRequest), SizeIs(1));
    tap({20, 20});
    EXPECT_FALSE(showsCard());
}

TEST_F(SocialScreensTest, HeartsAreRememberedAndPicturesFillFromTheTop) {
    // A time stored under the friend's id marks a heart as already sent, so Bob's row starts as
    // "-".
    KeyValueStore::get().setInt("id-b", 1234);
    FriendRankingList& list = showList();
    list.friendSetting({{"id-a", "Ann"}, {"id-b", "Bob"}, {"id-c", "Cy"}});
    const auto hearts = [&] {
        std::string states;
        // Each sign is put in front, so the string runs from the last row to the first. Ann, the
        // first friend, is rows()[2].
        for (const auto& row : list.rows()) states.insert(0, row->getheartState() == HeartState::CanBeSent ? "+" : "-");
        return states;
    };
    // The x is that of the heart buttons; the y follows the row in which the name is found.
    const auto pressHeartOf = [&](const char* name) { tap({602, game_.waitFor({.text = name}).box.center().y - 10}); };
    EXPECT_EQ(hearts(), "+-+");

    // Bob's heart is not free, so this press selects nothing. Ann's is taken, and Cy's is ignored
    // while hers is pending, so 99 is stored for Ann alone until clearTouch allows the next
    // choice.
    pressHeartOf("Bob");
    pressHeartOf("Ann");
    pressHeartOf("Cy");
    list.sendHeartCell(99);
    EXPECT_EQ(hearts(), "--+");
    EXPECT_EQ(KeyValueStore::get().getInt("id-a"), 99);
    list.clearTouch();
    pressHeartOf("Cy");
    list.sendHeartCell(99);
    list.chargingHeartCell("id-b");
    EXPECT_EQ(hearts(), "-+-");

    ServerRequest::getInstance().setProfileImgHttpRequestCompleted(&list);
    const std::string url = Endpoint{"/pictures/p_2.png"}.url();
    // The middle address yields no picture and uses up no row: the first goes to the top row, the
    // third to the one below, and the last row keeps its p_1.png.
    for (const std::string& each : {url, url + "x", url}) ServerRequest::getInstance().doGetProfileImg(each, each);
    game_.step(2);
    game_.snapshot("heart-list");
    EXPECT_EQ(list.rows()[2]->getProfileImg().get(), UserInfo::getInstance().getTexture2D(url));
    EXPECT_EQ(list.rows()[1]->getProfileImg()->name(), url);
    EXPECT_EQ(list.rows()[0]->getProfileImg()->name(), "p_1.png");
}

TEST_F(SocialScreensTest, EverySampleRowHasItsPictures) {
    showList().basicUiSetting();
    game_.step();
    EXPECT_TRUE(game_.sees({.text = "Crumble"}));
    // Drags the list up by 430 to bring the later rows into view.
    game_.drag({200, 860}, {200, 430});
    game_.stepSeconds(2);
    game_.snapshot("heart-list-samples");
    EXPECT_TRUE(game_.sees({.text = "Mortimer"}));
}

}  // namespace
