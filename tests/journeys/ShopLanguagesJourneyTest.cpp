/*
 * Opens the shop popup, the limited skins, the character shop and the money shops one after
 * another and takes a look at each, once per language. The first journey moves from screen to
 * screen mostly as a player would, closing one face before it opens the next. The second builds
 * popups directly or calls a scene's animation itself. Buttons are found by picture or position,
 * because their texts change with the language.
 */
#include <gmock/gmock.h>

#include "core/player/UserInfo.h"
#include "shop/ShopItem.h"
#include "shop/character/ShopScene.h"
#include "shop/limited/LimitedSkinGetPopup.h"
#include "shop/money/MoneyShopScene.h"
#include "shop/popup/ShopPopup.h"
#include "support/LanguageTour.h"
#include "support/SignedIn.h"
#include "widgets/topbar/TopbarLayer.h"

using namespace engine;
using namespace testing;

namespace {

constexpr Vec2 kGoldPanel{120, 1232};
constexpr Vec2 kFirstPackage{300, 680};
constexpr int kSamuraiHead = 10008;
const Find kTab{.image = "shop_tab_"};
const Find kCloseButton{.image = "common_ui_close_n"};

/// Walks every face of the shops by pictures alone, so that it goes the same way in any language.
class ShopLanguagesJourney : public LanguageTour {};

TEST_P(ShopLanguagesJourney, EveryShopReadsWhole) {
    // A charge total of 65 is enough for the second reward, so pressing it below leads to the
    // wings.
    signIn(game, [](auto& state) { state.chargeTotal = 65; });
    game.stepSeconds(1);
    game.tap(kGoldPanel);
    look("shop_offer");
    game.stepSeconds(2);
    press(kCloseButton);
    look("shop_packages");
    game.tap(kFirstPackage);
    look("shop_package_detail");
    game.back();
    for (const char* tab : {"shop_tab_cash_off", "shop_tab_heart_off", "shop_tab_gold_off"}) {
        press({.image = tab});
        look(tab);
    }
    press({.image = "vip_reward_point.png", .tag = 1});
    press({.image = "vip_reward_2.png"});
    look("shop_wings");
    press(kCloseButton);
    // The first press closes the wings and this one the shop, after which no tab may be left.
    press(kCloseButton);
    EXPECT_FALSE(game.sees(kTab));

    press({.image = "btn_event"});
    look("limited_overview");
    press({.image = "limit_question"});
    look("limited_help");
    press({.image = "limit_button"});
    look("limited_detail");
    press(kCloseButton);

    press({.image = "btn_shop"});
    game.waitForScene(SCENE_SHOP);
    look("character_shop");

    auto* topbar = game.findNode<TopbarLayer>();
    ASSERT_NE(topbar, nullptr);
    for (const MoneyShopFace face : {MoneyShopFace::Gold, MoneyShopFace::Cross, MoneyShopFace::Heart}) {
        const auto shop = makeRef<MoneyShopScene>(*topbar, face);
        // Each face is laid over the character shop and closed again before the next, so the close
        // button found is that of the face just shown.
        game.stage().addChild(shop, 100);
        shop->showAni();
        look(fmt::format("money_shop_{}", static_cast<int>(face)));
        press(kCloseButton);
    }
}

TEST_P(ShopLanguagesJourney, SoDoTheFacesThatNoButtonLeadsTo) {
    // The reveal at the end looks this part up in the player's collection, so the player must own
    // a copy.
    signInToEmptyStage(game, [](auto& state) { state.parts[kSamuraiHead] = {.copies = 1}; });
    game.stage().addChild(ShopPopup::create(nullptr, ShopTab::Item, PackageOffer::FirstCross));
    look("shop_cross_offer");
    press(kCloseButton);

    // With both offers marked as used up, the popup opens on the item page itself.
    UserInfo::getInstance().findShopItem(401)->setBuyCount(1);
    UserInfo::getInstance().setIsBuyFirstCross(false);
    game.stage().addChild(ShopPopup::create(nullptr, ShopTab::Item))->showAni();
    // Sent once the popup is on the stage, so that the shop list arrives while the item page is
    // there to take it.
    ServerRequest::getInstance().doGet(api::kShopGetShopList, withLoginToken());
    look("shop_item_page");
    press(kCloseButton);

    game.stage().addChild(LimitedSkinGetPopup::create(2, 10201))->showAni();
    look("limited_skin");
    press(kCloseButton);

    game.run(ShopScene::scene());
    game.stepSeconds(1);
    game.findNode<ShopScene>()->skullReadyAnimation({.part = UserInfo::getInstance().findPart(kSamuraiHead)});
    game.waitFor({.image = "touch_screen"});
    // The prompt must be up before this tap, which moves the reveal on.
    game.tap(kGoldPanel);
    game.stepSeconds(2);
    look("reveal");
    EXPECT_FALSE(game.sees(kTab));
}

INSTANTIATE_TEST_SUITE_P(In, ShopLanguagesJourney, kEveryLanguage, LanguageName());

}  // namespace
