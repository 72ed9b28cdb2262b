// Every question, notice and confirmation that the shops, the equipment screen and the mailbox can open, with the back
// key pressed while it is up: whatever the key closes takes the popup with it, and the screen left behind works.

#include <functional>
#include <optional>

#include "journeys/Shopper.h"
#include "lobby/MainScene.h"
#include "shop/money/MoneyShopScene.h"
#include "shop/popup/ShopPopup.h"
#include "widgets/topbar/TopbarLayer.h"

using namespace engine;
using namespace testing;

namespace {

class QuestionJourney;

// One popup and the way to it. The test signs in with the edit applied, runs ask, and waits for
// message as proof that the popup is up. The screen in after decides how the sign-in is done and
// which tap shows at the end that the screen still works.
struct Case {
    const char* name;
    // Changes the server's player before the sign-in, so the client starts with these balances and
    // parts. Left empty where the row needs nothing special.
    PlayerEdit edit;
    /// From the lobby, or from an empty stage when there is no screen to leave, to the popup.
    std::function<void(QuestionJourney&)> ask;
    std::string message;
    /// Where the back key leads; none for a shop that no screen opens.
    std::optional<SceneId> after = SCENE_MAIN;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// Without it, a failing row would be printed as raw bytes.
void PrintTo(const Case& row, std::ostream* out) {
    *out << row.name;
}

// The helpers are public, and two inherited names are made so, because the lambdas in kCases call
// them from outside the class.
class QuestionJourney : public Shopper, public WithParamInterface<Case> {
public:
    using Shopper::game;
    using Shopper::press;

    /// As for a regular, whom no offer meets at the shop's door.
    static void withoutOffers() {
        // Works on the signed-in player, so it must come after the sign-in and before the shop
        // opens.
        player().findShopItem(401)->setBuyCount(1);
        player().setIsBuyFirstCross(false);
    }

    void openShopPopup() {
        withoutOffers();
        game.stepSeconds(1);
        game.tap(kGoldPlus);
        game.stepSeconds(1);
    }

    // Rows are found by position, 188 units apart and counted downwards while y grows upwards: row
    // 0 lies at 680, row 1 at 492. The shop opens on the gold tab, so that one needs no press.
    void tapBuy(int row, std::string_view tab = "gold") {
        if (tab != "gold") press({.image = fmt::format("shop_tab_{}_off", tab)});
        game.tap(Vec2{555, 680 - 188 * static_cast<float>(row)});
        game.stepSeconds(1);
    }

    void openWeapons() {
        game.stepSeconds(1);
        game.tap({.image = "btn_show_character"});
        game.waitForScene(SCENE_ZOMBIE_SETTING);
        game.stepSeconds(0.6);
        press({.image = "tab_weapon_n"});
    }

    void enterCharacterShop() {
        game.stepSeconds(1);
        press({.image = "btn_shop"});
        game.waitForScene(SCENE_SHOP);
        game.stepSeconds(1);
    }

    void openMailbox(const std::string& list) {
        // The list is requested when the mailbox opens, so its reply has to be replaced before the
        // button is pressed. An empty list text makes the transfer fail.
        spoil(api::kUserSelectPostList, list);
        game.stepSeconds(1);
        press({.image = "btn_mail"});
    }

    // No screen leads to this shop, so it is put on the stage by hand. The top bar goes first
    // because the shop takes a reference to it; the order 1 draws the shop above the bar.
    void openMoneyShop(MoneyShopFace face) {
        auto& topbar = *game.stage().addChild(makeRef<TopbarLayer>());
        game.stage().addChild(makeRef<MoneyShopScene>(topbar, face), 1)->showAni();
        game.stepSeconds(1);
    }

    /// Whether a tap reaches the screen that the back key has left showing.
    bool screenAnswers(std::optional<SceneId> screen) {
        if (screen == SCENE_ZOMBIE_SETTING) {
            press({.image = "tab_head_n"});
            return game.sees({.text = "Plain Zombie Head"});
        }
        if (screen == SCENE_MAIN) {
            press({.image = "btn_mail"});
            return game.sees({.text = "Mailbox"});
        }
        game.tap(kGoldPlus);
        game.stepSeconds(1);
        return game.findNode<ShopPopup>() != nullptr;
    }

    static constexpr Vec2 kGoldPlus{120, 1232};
};

const std::string kOneMail = R"({"status": 0, "post_list": [{"post_seq": 11, "post_type": 3, "gold": 500}]})";

void giveAxeCopies(server::PlayerState& player) {
    player.parts[40001].copies = 3;
}

// The balances pick the popup: 50 or 55 crosses are enough for the question, 5 lead to the
// shortage notice. Names become test names and snapshot names, so they must be unique and hold
// only letters, digits or underscores.
const Case kCases[] = {
    {"ShopHeartRow", [](auto& p) { p.cash = 55; },
     [](QuestionJourney& j) {
         j.openShopPopup();
         j.tapBuy(0, "heart");
     },
     "Really purchase?"},
    {"ShopWithTooFewCrosses", [](auto& p) { p.cash = 5; },
     [](QuestionJourney& j) {
         j.openShopPopup();
         j.tapBuy(0);
     },
     "Not enough Crosses!"},
    {"ShopPurchaseResult", [](auto& p) { p.cash = 55; },
     [](QuestionJourney& j) {
         j.openShopPopup();
         j.tapBuy(0);
         j.press({.text = "Yes"});
     },
     "Buy Success"},
    {"ShopLostReply", [](auto& p) { p.cash = 55; },
     [](QuestionJourney& j) {
         j.openShopPopup();
         // Spoiled once the shop is open, ahead of "Yes", which sends the purchase.
         spoilReplies(j.game, api::kShopBuyShop, "");
         j.tapBuy(0);
         j.press({.text = "Yes"});
     },
     "Network connection is unstable"},
    {"ShopOverTheEquipmentScreen",
     [](auto& p) {
         p.gold = 0;
         p.cash = 55;
         giveAxeCopies(p);
     },
     [](QuestionJourney& j) {
         // This route enters the shop without openShopPopup, so the offers have to be turned off
         // here.
         QuestionJourney::withoutOffers();
         j.openWeapons();
         // With no gold, "Upgrade" asks whether to buy some, and "Yes" opens the gold shop over
         // the equipment screen. The 55 crosses then pay for its second row.
         j.press({.text = "Upgrade"});
         j.press({.text = "Yes"});
         j.tapBuy(1);
     },
     "Really purchase?", SCENE_ZOMBIE_SETTING},
    {"ShopOverTheCharacterShop", [](auto& p) { p.cash = 55; },
     [](QuestionJourney& j) {
         j.enterCharacterShop();
         j.openShopPopup();
         j.tapBuy(1);
     },
     "Really purchase?", SCENE_SHOP},
    {"CharacterShopWithTooLittleGold",
     [](auto& p) {
         p.gold = 0;
         p.cash = 0;
     },
     [](QuestionJourney& j) {
         j.enterCharacterShop();
         j.game.tap(Vec2{360, 830});
         j.game.stepSeconds(1);
     },
     "Not enough Gold!"},
    {"EquipmentUpgrade", giveAxeCopies,
     [](QuestionJourney& j) {
         j.openWeapons();
         j.press({.text = "Upgrade"});
     },
     "Really upgrade?"},
    {"EquipmentWithoutGold",
     [](auto& p) {
         p.gold = 0;
         giveAxeCopies(p);
     },
     [](QuestionJourney& j) {
         j.openWeapons();
         j.press({.text = "Upgrade"});
     },
     "Purchase new Golds?"},
    {"EquipmentRefusedUpgrade", giveAxeCopies,
     [](QuestionJourney& j) {
         j.openWeapons();
         // The client sees enough gold and asks its question; the refusal comes from the server
         // after "Yes", so the shortage notice must also arise from a reply.
         spoilNextReply(j.game, api::kUserUpgradeItem, R"({"status":116})");
         j.press({.text = "Upgrade"});
         j.press({.text = "Yes"});
     },
     "Not enough Gold!"},
    {"MailboxWithoutAList", {}, [](QuestionJourney& j) { j.openMailbox(""); }, "Network connection is unstable"},
    {"MailboxLostReceipt",
     {},
     [](QuestionJourney& j) {
         j.openMailbox(kOneMail);
         spoilReplies(j.game, api::kUserRecivePost, "");
         j.press({.text = "Receive"});
     },
     "Network connection is unstable"},
    {"MoneyShopGoldRow", [](auto& p) { p.cash = 50; },
     [](QuestionJourney& j) {
         j.openMoneyShop(MoneyShopFace::Gold);
         j.game.tap(Vec2{547, 935});
         j.game.stepSeconds(1);
     },
     "Really purchase?", std::nullopt},
    {"MoneyShopWithTooFewCrosses", [](auto& p) { p.cash = 5; },
     [](QuestionJourney& j) {
         j.openMoneyShop(MoneyShopFace::Heart);
         // The second row, 180 units below the first.
         j.game.tap(Vec2{547, 935 - 180});
         j.game.stepSeconds(1);
     },
     "Not enough Crosses!", std::nullopt},
    {"MoneyShopPurchaseResult", [](auto& p) { p.cash = 50; },
     [](QuestionJourney& j) {
         j.openMoneyShop(MoneyShopFace::Gold);
         j.game.tap(Vec2{547, 935});
         j.press({.text = "Yes"});
     },
     "Purchase completed.", std::nullopt},
};

TEST_P(QuestionJourney, TheBackKeyTakesItAwayWithWhatOpenedIt) {
    const Case& row = GetParam();
    // A row without a screen to return to starts on an empty stage, where the money shop is placed
    // by hand.
    if (row.after) {
        signIn(game, row.edit);
    } else {
        signInToEmptyStage(game, row.edit);
    }
    row.ask(*this);
    game.waitFor({.text = row.message});
    game.snapshot(fmt::format("question_{}", row.name));

    game.back();
    // A single step: the popup has to vanish at once and not with a closing animation. What lies
    // under it gets another second before it is looked for.
    game.step();
    game.snapshot(fmt::format("question_{}_after_back", row.name));
    EXPECT_FALSE(game.sees({.text = row.message})) << "the popup goes at once";
    if (row.after) game.waitForScene(*row.after);
    game.stepSeconds(1);
    EXPECT_EQ(game.findNode<ShopPopup>(), nullptr) << "the back key closes the shop, as ever";
    EXPECT_EQ(game.findNode<MoneyShopScene>(), nullptr);
    EXPECT_FALSE(game.sees({.text = row.message}));
    EXPECT_TRUE(screenAnswers(row.after)) << "nothing is left over it that keeps its touches";
}

// The row's name replaces the running number in the test's name, so a failing popup can be
// recognised and run by itself.
INSTANTIATE_TEST_SUITE_P(Each, QuestionJourney, ValuesIn(kCases), [](const auto& each) { return each.param.name; });

}  // namespace
