/*
 * Checks the finishing move that follows a decided battle, from the winner's button input through
 * the cinematic to the reported outcome. A test dresses the winner with outfit, lets decide set up
 * a battle that is already won or lost, then steps from one GameState to the next with await and
 * awaitResult. The result screen is replaced by a factory that stores the BattleOutcome, so each
 * journey ends where that screen would open.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "battle/fighter/Character.h"
#include "battle/finish/FinishCinematic.h"
#include "battle/scene/BattleEnding.h"
#include "core/player/ComputerOpponent.h"
#include "core/player/UserInfo.h"
#include "core/scene/SceneManager.h"
#include "engine/skeleton/SkeletonNode.h"
#include "support/Battles.h"
#include "support/SignedIn.h"

using namespace engine;
using namespace testing;

namespace {

const Find kSkip{.image = "button_finish_skip"};
constexpr std::string_view kFailSound = "game_finish_input_fail";

/// The four parts of a set; with another set's head, only the weapon has a finish.
engine::Ref<Avatar> outfit(int set, int headSet) {
    using enum AvatarPartType;
    return Avatar::getAvatar(itemSeqOf(Head, headSet), itemSeqOf(Body, set), itemSeqOf(Leg, set),
                             itemSeqOf(Weapon, set));
}

/// Starts where a battle has been decided, and ends where the result screen would open.
class FinishJourney : public Test {
protected:
    FinishJourney() {
        signInToEmptyStage(game);
        // The factory keeps what the battle reports and hands back an empty scene. The outcome
        // member is therefore the sign that the result screen was asked for.
        SceneManager::getInstance().factories().result = [this](const BattleOutcome& reported) {
            outcome = reported;
            return Scene::create();
        };
        game.takeLog();
    }

    // The winner's outfit goes to the player on a win and to the computer opponent otherwise,
    // while the other side gets the default parts. Both avatars must be in place before the battle
    // scene is created.
    void decide(GameResult result, const engine::Ref<Avatar>& winner,
                const BattleSetup& setup = {.stage = kFirstPlainStage}) {
        const bool won = result == GameResult::Win;
        const engine::Ref<Avatar> loser = Avatar::create("default", "default", "default", "bat");
        UserInfo::getInstance().setAvatar(won ? winner : loser);
        prepareComputerOpponent(won ? loser : winner, kIdleOpponent);
        // One test can run many battles; an outcome left from the last one would let awaitResult
        // return at once.
        outcome.reset();
        battle = GameScene::create(setup);
        game.run(Scene::holding(battle));
        battle->stopAllActions();
        battle->removeLoadingScreen();
        // fighter(true) is the player's side, so fighter(!won) is the loser: on a win that is
        // fighter(false), the computer.
        battle->fighter(!won).setHealthPoint(0);
        battle->ending().knockOut(result);
    }

    void await(GameState state) {
        ASSERT_TRUE(game.stepUntil([&] { return battle->getState() == state; }));
    }
    void awaitResult() {
        ASSERT_TRUE(game.stepUntil([&] { return outcome.has_value(); }));
        // The outcome is stored while the factory is still running, so one more frame is given for
        // the new scene to take over.
        game.step();
    }

    // Buttons count from 1 and lie 230 apart: button 1 is at x = 130, button 2 at 360 and button 3
    // at 590.
    void press(int button) { game.tap(Vec2{130 + 230 * static_cast<float>(button - 1), 240}); }
    // Steps to the next button and wraps around: 1 gives 2, 2 gives 3 and 3 gives 1, so the result
    // always differs from the argument.
    void pressAnyBut(int button) { press(button % 3 + 1); }

    /// Plays the winner's last command to the result screen, and photographs it when asked to.
    void perform(GameResult result, const engine::Ref<Avatar>& winner) {
        const FinishCommand command = winner->getFinishCommandList().back();
        const bool won = result == GameResult::Win;
        const std::string title = fmt::format("{}_{}", command.name, won ? "left" : "right");
        SCOPED_TRACE(title);
        decide(result, winner);
        await(GameState::FinishInput);
        // Only a winning player has to enter the command; when the computer wins, the cinematic
        // must come without a press.
        if (won) {
            for (const int button : command.buttons) press(button);
        }
        await(GameState::FinishCinematic);
        // The limit of 40 pictures, 30 frames apart, ends the loop after 1200 frames even if the
        // cinematic hangs; awaitResult then has to decide whether the battle still finishes.
        for (int picture = 0; battle->getState() == GameState::FinishCinematic && picture < 40; ++picture) {
            game.step(30);
            game.snapshot(fmt::format("{}_{:02}", title, picture));
        }
        // Drops the prefix to build the names of the skeleton states: "finish_spoon" would give
        // "finish_attacker_spoon" for the winner and "finish_victim_spoon" for the loser.
        const std::string move = command.name.substr(std::string_view("finish_").size());
        EXPECT_EQ(battle->skeleton(won).state().name(), "finish_attacker_" + move);
        EXPECT_EQ(battle->skeleton(!won).state().name(), "finish_victim_" + move);
        awaitResult();
        EXPECT_EQ(outcome->finishSuccess, won);
        EXPECT_EQ(battle->position().x, 0) << "a shake did not end where it began";
    }

    GameDriver game;
    engine::Ref<GameScene> battle;
    std::optional<BattleOutcome> outcome;
};

class EveryFinish : public FinishJourney, public WithParamInterface<GameResult> {};

}  // namespace

TEST_P(EveryFinish, PlaysToTheResultScreen) {
    std::vector<int> sets;
    for (const auto& part : UserInfo::getInstance().getInven()) {
        if (part->getType() == AvatarPartType::Weapon) sets.push_back(setNumberOf(part->getItemSeq()));
    }
    ASSERT_GE(sets.size(), 15U);
    // Each weapon's set is played with its own head if that makes a full set, and again with a
    // foreign head so that the weapon's own finish comes last in the list. The first set borrows
    // the head of the last one, because the usual donor, sets.front(), would be its own.
    for (const int set : sets) {
        if (outfit(set, set)->getIsSet()) perform(GetParam(), outfit(set, set));
        perform(GetParam(), outfit(set, set == sets.front() ? sets.back() : sets.front()));
    }
    const DriverLog log = game.log();
    EXPECT_THAT(log.missing, IsEmpty());
    EXPECT_THAT(log.lines, Not(Contains(HasSubstr("fileOpen Fail"))));
}

INSTANTIATE_TEST_SUITE_P(, EveryFinish, Values(GameResult::Win, GameResult::Lose), [](const auto& side) {
    return side.param == GameResult::Win ? "ByThePlayer" : "ByTheComputer";
});

TEST_F(FinishJourney, AWrongPressBringsAFreshBoardAndWhatWasDiscoveredStaysKnown) {
    const engine::Ref<Avatar> winner = outfit(2, 3);
    const std::vector<int> buttons = winner->getFinishCommandList().back().buttons;
    decide(GameResult::Win, winner);
    await(GameState::FinishInput);
    game.stepSeconds(2);
    for (int i = 0; i < 3; ++i) press(buttons[i]);
    pressAnyBut(buttons[3]);
    game.step(6);
    game.snapshot("finish_input_wrong");
    EXPECT_TRUE(game.sees({.image = "input_x"}));
    // With a head from another set the discovered buttons are counted on the weapon; for the full
    // set in the next test they are read from the head.
    EXPECT_EQ(winner->getWeapon()->getFinishSuccessCount(), 3);

    game.stepSeconds(0.5);
    EXPECT_FALSE(game.sees({.image = "input_x"}));
    press(buttons[0]);
    // Repeating a button that is already known adds nothing. The count stays at 3 until the fourth
    // button is found, and then becomes 4.
    EXPECT_EQ(winner->getWeapon()->getFinishSuccessCount(), 3);
    for (int i = 1; i < 4; ++i) press(buttons[i]);
    await(GameState::FinishCinematic);
    EXPECT_EQ(winner->getWeapon()->getFinishSuccessCount(), 4);

    game.stepSeconds(0.5);
    game.tap(kSkip);
    // Nothing is stepped between the tap and this check, so the skip must have led to the result
    // by the time tap returns.
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->finishSuccess);
}

TEST_F(FinishJourney, TheTimeRunsOutOnceAcrossRetriesEvenWhileAWrongPressFades) {
    const engine::Ref<Avatar> winner = outfit(2, 2);
    const std::vector<FinishCommand> commands = winner->getFinishCommandList();
    const auto spoil = [&] {
        // The set's command, but for its last button.
        for (int i = 0; i < 3; ++i) press(commands.back().buttons[i]);
        pressAnyBut(commands.back().buttons[3]);
    };
    decide(GameResult::Win, winner);
    await(GameState::FinishInput);
    spoil();
    // The second attempt starts after 4.8 seconds and is still accepted, but 0.3 seconds and a few
    // frames later the input is over. A fresh board that also renewed the time would keep the
    // state at FinishInput.
    game.stepSeconds(4.8);
    spoil();
    game.step(3);
    game.snapshot("finish_input_two_rows");
    EXPECT_EQ(battle->getState(), GameState::FinishInput);
    game.stepSeconds(0.3);
    EXPECT_EQ(battle->getState(), GameState::Ended);

    game.stepSeconds(1);
    game.tap(kSkip);
    EXPECT_FALSE(outcome) << "the skip button is inert once the time has run out";
    awaitResult();
    EXPECT_EQ(outcome->result, GameResult::Win);
    EXPECT_FALSE(outcome->finishSuccess);
    EXPECT_EQ(winner->getHead()->getFinishSuccessCount(), 3);
    // Two of the three sounds belong to the wrong presses and the third to the time running out.
    EXPECT_THAT(game.log().sounds(), Contains(HasSubstr(kFailSound)).Times(3));
}

TEST_F(FinishJourney, TheBossStageEndsWithItsStoryAndNoInput) {
    // The weapon has a finish of its own here, yet the stage must choose the story, and must reach
    // the cinematic without a press.
    decide(GameResult::Win, outfit(2, 3), {.stage = GameScene::kBossStage});
    await(GameState::FinishCinematic);
    for (int picture = 0; battle->getState() == GameState::FinishCinematic && picture < 40; ++picture) {
        game.step(45);
        game.snapshot(fmt::format("finish_story_{:02}", picture));
    }
    EXPECT_EQ(battle->skeleton(true).state().name(), "finish_attacker_story_1");
    awaitResult();
    EXPECT_THAT(game.log().sounds(), Not(Contains(HasSubstr("game_finish_start"))));
    EXPECT_THAT(game.log().missing, IsEmpty());
}

TEST_F(FinishJourney, AFinishThatThisVersionDoesNotKnowStillEndsTheBattle) {
    decide(GameResult::Lose, outfit(2, 3), {.mode = GameMode::VersusComputer});
    await(GameState::FinishInput);
    // Played directly, past the input, because no outfit leads to a name the cinematic has no
    // scene for. The battle must still show its banner and then report the loss.
    battle->finishCinematic().play({.name = "finish_spoon"});
    game.stepSeconds(3);
    EXPECT_EQ(battle->getState(), GameState::FinishCinematic) << "it ended during its banner";
    EXPECT_FALSE(game.sees(kSkip));
    awaitResult();
    EXPECT_EQ(outcome->result, GameResult::Lose);
}
