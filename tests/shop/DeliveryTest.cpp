/*
 * Plays a part popup through its whole life: given, put on by the equip button, closed, given
 * again and confirmed. The window, which is the Delivery's listener, does nothing with a reply but
 * note its status, so the popup is still open after the server has answered.
 */
#include "shop/common/Delivery.h"

#include <gmock/gmock.h>

#include "core/player/UserInfo.h"
#include "support/SignedIn.h"
#include "widgets/reward/ItemGetPopup.h"

using namespace engine;
using namespace testing;

namespace {

constexpr int kWand = 40003;
constexpr int kEquipTag = 102;

class ShopWindow : public Node, public IHttpRequestListener {
public:
    void httpRequestListener(const ApiReply& reply) override { replies.push_back(reply.status()); }

    std::vector<int> replies;
};

TEST(Delivery, APartsPopupPutsThePartOnOnceAndClosesWhenItIsWorn) {
    GameDriver game;
    signInToEmptyStage(game);
    const auto window = game.stage().addChild(makeRef<ShopWindow>());
    Delivery delivery(*window, {});
    ASSERT_TRUE(
        delivery.givePart(Json::parse(R"({"item_seq": 40003, "add_count": 1})").value(), Delivery::Entrance::Plain));

    delivery.menuCallbackItemPopup(kEquipTag);
    game.stepSeconds(1);
    EXPECT_EQ(UserInfo::getInstance().getAvatar()->getWeapon()->getItemSeq(), kWand);
    EXPECT_THAT(window->replies, ElementsAre(0));
    EXPECT_TRUE(serverPlayer(game).parts[kWand].worn);
    EXPECT_TRUE(delivery.isOpen()) << "the screen closes it when the server has answered";

    // The part is worn by now, so this press closes the popup and sends nothing: the count of wear
    // requests stays at one.
    delivery.menuCallbackItemPopup(AvatarParts::kEquipButtonTag);
    game.stepSeconds(1);
    EXPECT_FALSE(delivery.isOpen());
    EXPECT_THAT(game.log().requests(api::kUserWearItem), SizeIs(1));

    // No popup is open here, so the press must not ask the server again; the last count covers
    // this press and the confirm button.
    delivery.menuCallbackItemPopup(kEquipTag);
    ASSERT_TRUE(
        delivery.givePart(Json::parse(R"({"item_seq": 40003, "add_count": 1})").value(), Delivery::Entrance::Plain));
    delivery.menuCallbackItemPopup(ItemGetPopup::kConfirmTag);
    EXPECT_FALSE(delivery.isOpen());
    EXPECT_THAT(game.log().requests(api::kUserWearItem), SizeIs(1));
}

}  // namespace
