/*
 * Walks a signed-in player through the arcade screen, from the main screen's button to the moment
 * when a battle would begin. openArcade sets how many stages are cleared and announced, taps
 * through to the screen and waits for it to settle. The tests then press buttons by tag and judge
 * the screen by its pictures, texts and sounds, and the outcome by the requests sent and the
 * battle setups noted. At the end each test also expects the driver's log to list nothing as
 * missing.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/database/DatabaseManager.h"
#include "core/player/UserInfo.h"
#include "core/scene/SceneManager.h"
#include "engine/io/KeyValueStore.h"
#include "lobby/arcade/ArcadeModeScene.h"
#include "lobby/arcade/ArcadeStageTable.h"
#include "shop/popup/ShopPopup.h"
#include "support/JourneySteps.h"
#include "support/SignedIn.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class ArcadeJourney : public testing::Test {
protected:
    /// The battles are only noted down; ArcadeLadderTest fights them.
    void openArcade(int cleared, int announced, int hearts = 5) {
        // Replaces the battle scene with an empty node and keeps the setup, so a test can tell
        // which stage was started without playing it.
        SceneManager::getInstance().factories().battle = [this](const BattleSetup& setup) {
            battles.push_back(setup);
            return Node::create();
        };
        signIn(game, [&](server::PlayerState& player) {
            player.clearStage = cleared;
            player.heart = hearts;
        });
        // The last cleared stage whose successor has been announced. Equal to cleared, the screen
        // opens quietly; one behind, as with 9 and 8, it first shows the unlocking. It has to be
        // stored before the screen opens.
        KeyValueStore::get().setInt("new_challenger", announced);
        game.stepSeconds(1);
        game.tap({.image = "btn_single"});
        game.waitForScene(SCENE_ARCADE_MODE);
        game.stepSeconds(2.5);
    }

    // Gives the screen 0.3 seconds to react. Tests that need two presses in quick succession call
    // game.tap themselves.
    void press(int tag) {
        game.tap({.tag = tag, .type = "CustomMenuItem"});
        game.stepSeconds(0.3);
    }
    // Takes the place within the chapter on show, 1 to 10, and not the overall stage number.
    void pressStage(int stage) { press(StagePage::kStageTagBase + stage); }

    // Matches the whole path of a picture, so character_lock does not count character_lock_center
    // too.
    int count(std::string_view picture) const {
        return static_cast<int>(std::ranges::count_if(game.tree(), [&](const ScreenNode& node) {
            return node.type == "Sprite" && node.image == fmt::format("ui_stage_scene/{}.png", picture);
        }));
    }
    std::vector<std::string> startRequests() const { return game.log().requests(api::kGameStartArcadeGame); }

    void TearDown() override { EXPECT_THAT(game.log().missing, IsEmpty()); }

    GameDriver game;
    std::vector<BattleSetup> battles;
};

TEST_F(ArcadeJourney, TheFirstVisitTalksBreaksTheFirstLockAndFightsForFree) {
    // No hearts at all: the fight at the end can only start if it costs none.
    openArcade(0, -1, 0);
    game.snapshot("arcade_first_visit");
    // Both this press and the back key must do nothing, or Chapter 1 would no longer be on show
    // after the dialog.
    press(ArcadeModeScene::kNextTag);
    game.back();
    readDialog(game);
    EXPECT_TRUE(game.sees({.text = "Chapter 1"})) << "nothing but the dialog works while it is open";
    EXPECT_EQ(KeyValueStore::get().getInt("new_challenger", -1), 0);
    EXPECT_EQ(count("character_lock"), 8);
    EXPECT_EQ(count("tutorial_icon"), 3);
    game.stepSeconds(2.8);
    game.snapshot("arcade_lock_breaks");
    EXPECT_THAT(game.log().sounds(), Contains("sound/ui/single_chain_unlock.mp3"));

    // Stage 2 is still locked, so the press must not move the choice away from stage 1.
    pressStage(2);
    press(ArcadeModeScene::kStartTag);
    game.waitForScene(SCENE_GAME);
    EXPECT_EQ(battles.at(0).stage, 1);
    EXPECT_EQ(battles.at(0).tutorial, 1);
    // No request to the server means that no heart was asked for.
    EXPECT_THAT(startRequests(), IsEmpty());
}

TEST_F(ArcadeJourney, AReplayCostsAHeartAndFightsWhoeverWasChosenWhenStartWasPressed) {
    openArcade(5, 5);
    game.snapshot("arcade_chapter_1");
    EXPECT_EQ(count("stage_clear"), 5);
    // Left on the catalogue by a look at another player's profile.
    for (const auto& part : DatabaseManager::getInstance().getAllItems()) part->setSkinSeq(10801);
    // Stage 2 is cleared already, which makes this a replay. All the presses after the first start
    // come too late: they may neither send a second request, nor change the stage, nor leave the
    // screen.
    pressStage(2);
    game.tap({.tag = ArcadeModeScene::kStartTag});
    game.tap({.tag = ArcadeModeScene::kStartTag});
    pressStage(6);
    // As after a declined challenge, while the heart is still flying.
    TouchStatusNotification::post(TouchStatusNotification::kArcade, TouchStatus::Uncovered);
    game.tap({.tag = ArcadeModeScene::kStartTag});
    game.back();
    press(ArcadeModeScene::kNextTag);
    game.waitForScene(SCENE_GAME);

    EXPECT_THAT(startRequests(), SizeIs(1));
    EXPECT_EQ(battles.at(0).stage, 2);
    EXPECT_EQ(battles.at(0).tutorial, 2);
    // The opponent must wear the stage's own parts without the skin that was put on the catalogue
    // above. One heart of the five is gone, on the server as well.
    const Avatar& opponent = *UserInfo::getEnemyInstance().getAvatar();
    EXPECT_EQ(opponent.getInvenSeqs(), ArcadeStageTable::getStageAvatar({1, 2})->getInvenSeqs());
    EXPECT_EQ(opponent.getHead()->getSkinSeq(), 0);
    EXPECT_EQ(serverPlayer(game).heart, 4);
    EXPECT_TRUE(agreesWithServer(game));
}

TEST_F(ArcadeJourney, TheArrowsWalkAllChaptersAndStopAtBothEnds) {
    // 159 is fifteen chapters of ten and nine stages more, so only the last boss is unbeaten. That
    // is why chapter 16 shows no boss_clear and each other chapter shows one.
    openArcade(159, 159);
    EXPECT_FALSE(game.sees({.tag = ArcadeModeScene::kNextTag}));
    for (int chapter = 16; chapter >= 1; --chapter) {
        EXPECT_TRUE(game.sees({.image = fmt::format("arcade_bg_{}.jpg", chapter)}));
        EXPECT_TRUE(game.sees({.text = fmt::format("Chapter {}", chapter)}));
        EXPECT_EQ(count("boss_clear"), chapter == 16 ? 0 : 1);
        pressStage(10);
        game.snapshot(fmt::format("arcade_boss_{:02}", chapter));
        if (chapter == 1) break;
        // The second press falls into the slide.
        game.tap({.tag = ArcadeModeScene::kPreviousTag});
        // If this press counted as well, the screen would be two chapters back and the next pass
        // would look for the wrong background.
        press(ArcadeModeScene::kPreviousTag);
    }
    EXPECT_FALSE(game.sees({.tag = ArcadeModeScene::kPreviousTag}));
    game.back();
    game.waitForScene(SCENE_MAIN);
}

TEST_F(ArcadeJourney, NothingStartsInALockedChapterOrWithoutACompleteOpponent) {
    openArcade(5, 5);
    press(ArcadeModeScene::kNextTag);
    // Nine characters and the boss: with 5 stages cleared the whole second chapter is locked.
    EXPECT_EQ(count("character_lock"), 9);
    EXPECT_EQ(count("boss_lock"), 1);
    pressStage(1);
    press(ArcadeModeScene::kStartTag);

    press(ArcadeModeScene::kPreviousTag);
    // Stages 4 and 5 are both open, so a lock cannot be what stops the start. With the catalogue
    // emptied in between, stage 5 finds no parts to build its opponent from.
    pressStage(4);
    DatabaseManager::getInstance().setAllItems({});
    pressStage(5);
    press(ArcadeModeScene::kStartTag);
    game.stepSeconds(2);
    EXPECT_THAT(startRequests(), IsEmpty());
    EXPECT_THAT(battles, IsEmpty());
}

TEST_F(ArcadeJourney, ABossIsAnnouncedWithABanner) {
    // Nine cleared and eight announced makes stage 10, the first chapter's boss, the newcomer.
    openArcade(9, 8);
    game.snapshot("arcade_boss_chained");
    game.waitFor({.image = "en/new_challenger.png"});
    game.stepSeconds(1);
    game.snapshot("arcade_boss_banner");
    game.stepSeconds(5);
    EXPECT_FALSE(game.sees({.image = "new_challenger"}));
    EXPECT_TRUE(game.sees({.text = "Have a nice day"}));
    EXPECT_EQ(count("boss_choice"), 1);
    EXPECT_EQ(count("arcade_character_choice"), 0);
    press(ArcadeModeScene::kStartTag);
    game.waitForScene(SCENE_GAME);
    EXPECT_EQ(battles.at(0).stage, 10);
    // A tutorial number of 0 means none; the guided stages 1 and 2 carry their own number here.
    EXPECT_EQ(battles.at(0).tutorial, 0);
}

TEST_F(ArcadeJourney, TheSecondChapterSlidesInDuringItsDialog) {
    // Ten cleared stages open stage 11, the first of chapter 2, yet the screen still shows chapter
    // 1 until the dialog has been read.
    openArcade(10, 9);
    EXPECT_TRUE(game.sees({.text = "Chapter 1"}));
    game.snapshot("arcade_second_chapter_dialog");
    readDialog(game);
    EXPECT_TRUE(game.sees({.image = "arcade_bg_2.jpg"}));
    EXPECT_EQ(count("character_lock_center"), 1);
    press(ArcadeModeScene::kStartTag);
    game.waitForScene(SCENE_GAME);
    EXPECT_EQ(battles.at(0).stage, 11);
}

TEST_F(ArcadeJourney, WithoutAHeartTheShopIsOfferedAndTheBackKeyClosesItFirst) {
    openArcade(5, 5, 0);
    press(ArcadeModeScene::kStartTag);
    game.stepSeconds(0.5);
    // Declining must leave the start button usable, as the next press asks again.
    game.tap({.text = "No"});
    press(ArcadeModeScene::kStartTag);
    game.stepSeconds(0.5);
    game.snapshot("arcade_no_heart");
    game.tap({.text = "Yes"});
    declineOffer(game);
    ASSERT_NE(game.findNode<ShopPopup>(), nullptr);
    game.snapshot("arcade_shop");

    // As after a declined challenge: the arcade's back button must stay out of reach under the shop.
    TouchStatusNotification::post(TouchStatusNotification::kArcade, TouchStatus::Uncovered);
    game.tap({100, 100});
    game.stepSeconds(2);
    ASSERT_EQ(game.scene(), SCENE_ARCADE_MODE);

    // The first back key closes only the shop and the arcade stays. Leaving it takes the screen's
    // own back button below.
    game.back();
    game.stepSeconds(1);
    EXPECT_EQ(game.findNode<ShopPopup>(), nullptr);
    EXPECT_EQ(game.scene(), SCENE_ARCADE_MODE);
    EXPECT_THAT(startRequests(), IsEmpty());
    press(ArcadeModeScene::kBackTag);
    game.waitForScene(SCENE_MAIN);
}

TEST_F(ArcadeJourney, AFailedStartKeepsTheHeartAndCanBeTriedAgain) {
    openArcade(5, 5);
    // An empty body, a text that is no JSON and a well-formed reply with an error status must all
    // end in the same message, with the heart kept.
    for (const char* body : {"", "<html>", R"({"status":101})"}) {
        spoilNextReply(game, api::kGameStartArcadeGame, body);
        press(ArcadeModeScene::kStartTag);
        game.waitFor({.text = "Network connection is unstable"});
        game.stepSeconds(0.5);
        game.tap({.text = "Confirm"});
        game.step();
        EXPECT_EQ(UserInfo::getInstance().getUserGameInfo().heart, 5);
    }
    press(ArcadeModeScene::kStartTag);
    game.waitForScene(SCENE_GAME);
    // Exactly one battle, for stage 6: none of the three failed attempts started one.
    EXPECT_THAT(battles, ElementsAre(testing::Field(&BattleSetup::stage, 6)));
}

TEST_F(ArcadeJourney, ThePackageIsOfferedAfterTheLastTutorialStage) {
    // Three stages cleared with only two announced, so the third counts as just won.
    openArcade(3, 2);
    ASSERT_NE(game.findNode<ShopPopup>(), nullptr);
    EXPECT_TRUE(game.findNode<ShopPopup>()->isOfferOpen());
}

TEST_F(ArcadeJourney, TheRouletteEndsInAFightInTheChapterOnShow) {
    // Stage 26 is the next one, which puts chapter 3 on show: stages 21 to 30. The roulette may
    // stop at any character, so only the chapter is checked.
    openArcade(25, 25);
    game.findNode<ArcadeModeScene>()->selectRandomCharacter();
    game.waitForScene(SCENE_GAME);
    EXPECT_EQ(std::ranges::count(game.log().sounds(), "sound/ui/single_character_select.mp3"), 22);
    EXPECT_EQ(ArcadeStage::fromNumber(battles.at(0).stage).chapter, 3);
}

}  // namespace
