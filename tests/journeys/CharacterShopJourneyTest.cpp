/*
 * Plays the character shop as a player would, with taps and the back key, against a test server
 * whose replies can be rewritten or spoiled. The fixture signs in, opens the shop and then empties
 * the log, so request counts start with the shop already on screen. Tests then compare what is
 * shown, what was asked and what the server holds. Those that use an empty stage run the shop
 * scene directly instead of going through the lobby.
 */
#include <regex>

#include "engine/ui/Label.h"
#include "journeys/Shopper.h"
#include "shop/character/ShopScene.h"
#include "widgets/layout/Labels.h"

using namespace engine;
using namespace testing;

namespace {

constexpr Vec2 kSecondCharacter{360, 830};
constexpr Vec2 kBronzeChest{155, 360};
constexpr Vec2 kDiamondChest{565, 360};
// Eight hours make 28,800 seconds, enough time away for the sale on show to end.
constexpr int kSecondsPerRotation = 8 * 3600;
constexpr int kSamuraiHead = 10008;

class CharacterShopJourney : public Shopper {
protected:
    // The log is dropped last, so the requests of signing in and opening the shop are not counted
    // by the tests.
    void enter(int gold) {
        signIn(game, [gold](auto& state) { state.gold = gold; });
        game.stepSeconds(1);
        press({.image = "btn_shop"});
        game.waitForScene(SCENE_SHOP);
        game.stepSeconds(1);
        game.takeLog();
    }

    /// The server offers these parts as its characters, whatever it rolled.
    void offer(std::vector<int> itemSeqs) {
        // The hook only touches replies sent after it is set, so offer() has to come before
        // enter(). It keeps its own copy of the list because it runs long after this call has
        // returned.
        game.server().setReplyHook([itemSeqs](server::OutgoingReply& reply) {
            if (reply.path != api::kShopGetShopList.path) return;
            // The first group keeps all text up to the number, and only the digits after it are
            // replaced. Excluding the closing brace holds a match inside one row, so a row without
            // an item_seq cannot take the one of the next row.
            static const std::regex character(R"(("product_type":6,[^}]*"item_seq":)\d+)");
            std::string body;
            std::size_t next = 0;
            auto rest = reply.body.cbegin();
            for (std::sregex_iterator row(reply.body.begin(), reply.body.end(), character), end; row != end; ++row) {
                body.append(rest, (*row)[0].first).append((*row)[1]);
                // The index wraps: three parts over four rows give parts 0, 1, 2 and 0 again. The
                // list must not be empty, as its size is the divisor.
                body += std::to_string(itemSeqs[next++ % itemSeqs.size()]);
                rest = (*row)[0].second;
            }
            // Adds what follows the last match. Without a match, rest is still at the start and
            // the reply goes out unchanged.
            reply.body = body.append(rest, reply.body.cend());
        });
    }

    void tapSlot(Vec2 slot) {
        game.tap(slot);
        game.stepSeconds(1);
    }
};

TEST_F(CharacterShopJourney, ACharacterIsBoughtOnceAndAChestIsOpened) {
    enter(50'000);
    game.snapshot("character_shop");
    const AvatarParts& part = *player().findShopItem(602)->getParts();
    // Worked out before the purchase, which changes the count: with 1 copy owned and 1 on offer
    // the label must begin with "2 / ".
    const int copies = part.getCount() + player().findShopItem(602)->getAddCount();
    // No time is allowed after the first tap, so the second follows at once, and the third meets a
    // slot already bought. All three together may send one request.
    game.tap(kSecondCharacter);
    tapSlot(kSecondCharacter);
    tapSlot(kSecondCharacter);
    game.snapshot("character_shop_purchased");
    EXPECT_THAT(game.log().requests(api::kShopBuyShop), SizeIs(1));
    EXPECT_THAT(game.texts(), Contains("Purchased").Times(1));
    EXPECT_THAT(game.texts(), Contains(StartsWith(std::to_string(copies) + " / ")));

    tapSlot(kBronzeChest);
    game.back();
    emptyTheChest();
    EXPECT_EQ(game.scene(), SCENE_SHOP) << "the back key waits for the chest";

    tapSlot({120, 1232});
    game.stepSeconds(3);
    press(kCloseButton);
    game.back();
    game.stepSeconds(1);
    EXPECT_EQ(game.scene(), SCENE_SHOP) << "the back key closes the shop popup first";
    press({.image = "common_ui_back"});
    game.waitForScene(SCENE_MAIN);
    expectAgreementNowAndAfterARestart();
    // Asked after the restart, so the sold state has to outlive the run that made the purchase.
    EXPECT_FALSE(player().findShopItem(602)->isItemBuyPossible());
}

TEST_F(CharacterShopJourney, ALongNameKeepsToOneLineBetweenTheGradeAndThePicture) {
    offer({10003, 20014, 10006});  // Samantha, Megan, Okabe
    enter(0);
    game.snapshot("character_shop_long_names");
    // A short word in the same font and size gives the height limit; a name broken over two lines
    // would be taller.
    const float oneLine = Label::create("Bronze", kGameFont, 25)->height();
    const std::vector<ScreenNode> screen = game.tree();
    const auto boxOf = [&](std::string_view image, const auto& where) {
        const auto found = std::ranges::find_if(
            screen, [&](const ScreenNode& node) { return node.image.ends_with(image) && where(node.box); });
        return found != screen.end() ? found->box : Rect{};
    };
    for (const std::string name : {"'Shopaholic' Samantha", "'Unappreciated' Megan", "'Cat Spirit' Okabe"}) {
        const ScreenNode label = game.waitFor({.text = name});
        EXPECT_LE(dynamic_cast<const Label&>(*label.node).textSize().height, oneLine) << name;
        // The cards share their images, so the right one is found by the label's centre, and the
        // picture then by lying on that card.
        const Rect card = boxOf("shop_item_box.png", [&](Rect box) { return box.contains(label.box.center()); });
        const Rect picture = boxOf("char_bg.png", [&](Rect box) { return card.contains(box.center()); });
        EXPECT_GE(label.box.x, card.x) << name;
        EXPECT_LE(label.box.maxX(), card.maxX()) << name;
        EXPECT_GE(label.box.y, picture.maxY()) << name;
    }
}

TEST_F(CharacterShopJourney, TooLittleMoneyOrASpoiledReplyLeavesItUsable) {
    enter(0);
    tapSlot(kBronzeChest);
    confirm({.text = "Not enough Gold!"});
    tapSlot(kDiamondChest);
    confirm({.text = "Not enough Crosses!"});
    // One body is empty and one is no JSON. The second pass also proves that the shop still takes
    // taps after the first.
    for (const std::string body : {"", "{garbled"}) {
        spoil(api::kShopBuyShop, body);
        tapSlot(kBronzeChest);
        confirm(kNetworkError);
    }
    EXPECT_TRUE(agreesWithServer(game));
    game.back();
    game.waitForScene(SCENE_MAIN);
}

TEST_F(CharacterShopJourney, ACharacterWhoseReplyIsLostShowsAsPurchased) {
    enter(50'000);
    // Only the reply is lost, the server has sold the character. The slot must therefore show it
    // without ever getting a confirmation.
    spoil(api::kShopBuyShop, "");
    tapSlot(kSecondCharacter);
    confirm(kNetworkError);
    EXPECT_THAT(game.texts(), Contains("Purchased").Times(1));
    EXPECT_TRUE(agreesWithServer(game));
}

TEST_F(CharacterShopJourney, ANewLeaguesCharactersAreAskedForUntilTheyCome) {
    signInToEmptyStage(game);
    ++record().league;
    game.takeLog();
    spoilNextReply(game, api::kShopGetShopList, R"({"status":109})");
    for (int visit = 0; visit < 3; ++visit) {
        game.run(ShopScene::scene());
        game.stepSeconds(1);
    }
    // The first visit is refused, the second asks again and gets the list, and the third has no
    // need to ask.
    EXPECT_THAT(game.log().requests(api::kShopGetShopList), SizeIs(2));
}

TEST_F(CharacterShopJourney, TheEndOfASaleFetchesTheListOnceEvenIfTheNewOneIsEmpty) {
    enter(0);
    game.away(kSecondsPerRotation);
    game.stepSeconds(3);
    EXPECT_THAT(game.log().requests(api::kShopGetShopList), SizeIs(1));
    EXPECT_FALSE(game.sees({.text = "End of sale"}));

    spoil(api::kShopGetShopList, R"({"status":0,"shop_list":[]})");
    game.away(kSecondsPerRotation);
    game.stepSeconds(3);
    // The log was not emptied in between, so this is one request for each of the two sales that
    // ended.
    EXPECT_THAT(game.log().requests(api::kShopGetShopList), SizeIs(2));
    EXPECT_TRUE(game.sees({.text = "End of sale"}));
}

TEST_F(CharacterShopJourney, ARevealedPartCanBeWornAndItsSetIsPresented) {
    signInToEmptyStage(game, [](auto& state) { state.parts[kSamuraiHead] = {.copies = 1}; });
    game.run(ShopScene::scene());
    game.stepSeconds(1);
    // Starts the reveal without a purchase. The finished set is passed in, so it does not depend
    // on the other parts the player owns.
    game.findNode<ShopScene>()->skullReadyAnimation(
        {.part = player().findPart(kSamuraiHead), .rare = true, .completedSet = 121});
    game.waitFor({.image = "touch_screen"});
    game.snapshot("reveal_skull");
    game.tap(kBronzeChest);
    game.stepSeconds(3);
    game.snapshot("reveal_box");
    press({.text = "Equip"});
    game.snapshot("reveal_set");
    EXPECT_TRUE(game.sees({.text = "White Snow"}));
    EXPECT_EQ(game.findNode<PartReveal>(), nullptr);
    EXPECT_TRUE(serverPlayer(game).parts[kSamuraiHead].worn);
    EXPECT_TRUE(agreesWithServer(game));
}

}  // namespace
