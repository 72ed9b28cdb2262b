/*
 * Walks through the intro and the stage tutorials, both to their end and with a skip at many
 * different moments. The open method starts a lesson, and playWhile repeats beat, which advances
 * the game, takes a picture if film is set, and then answers the dialog or follows the guide.
 * Afterwards the tests check that the lesson has left a working fight or led to the equipment
 * screen. The battle is held weakly, since the intro leaves its scene while the test is still
 * looking.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>

#include "battle/board/Board.h"
#include "battle/fighter/Character.h"
#include "battle/scene/BattleEnding.h"
#include "battle/tutorial/Tutorial.h"
#include "core/player/UserInfo.h"
#include "core/scene/SceneManager.h"
#include "support/Battles.h"
#include "support/BoardBot.h"
#include "support/LongRun.h"
#include "support/SignedIn.h"
#include "support/Visitor.h"

using namespace engine;
using namespace testing;

namespace {

// Zero selects the intro in open; other values serve as both the stage and the tutorial number.
constexpr int kIntro = 0;
constexpr Vec2 kSkipButton{620, 1235};
constexpr int kBeatFrames = 30;
// With 30 frames to a beat, a lesson gets at most 12000 frames before playWhile reports it as
// stuck.
constexpr int kMostBeats = 400;

/// Plays the tutorials as a newcomer does: by the dialog's button and by what the guides point at, twice a second.
class TutorialJourney : public Test {
protected:
    void signIn() {
        signInToEmptyStage(game);
        stubEquipmentScreen();
    }

    static void stubEquipmentScreen() {
        SceneManager::getInstance().factories().screens[SCENE_ZOMBIE_SETTING] = Scene::create;
    }

    void open(int tutorial) {
        if (tutorial == kIntro) {
            // An empty scene comes first, so a repeated intro does not start from the battle of
            // the round before.
            game.run(Scene::create());
            SceneManager::getInstance().changeGameSceneTutorial(SCENE_LOGIN, GameMode::Single, 0,
                                                                GameScene::kIntroTutorialStage);
            // The change of scene needs a frame, so the running battle can be looked up only after
            // this step.
            game.step();
            battle = runningBattle();
        } else {
            battle = &openBattle(game, {.stage = tutorial, .tutorial = tutorial});
            ASSERT_TRUE(game.stepUntil([&] { return battle->getState() == GameState::Tutorial; }));
        }
    }

    // Must come before isTeaching wherever the battle may be gone, because isTeaching uses the
    // pointer without testing it.
    bool isOn() const { return battle && game.scene() == SCENE_GAME; }
    bool isTeaching() const { return battle->getState() == GameState::Tutorial; }
    bool seesDialog() const { return game.findNode<ChatDialog>() != nullptr; }

    // The picture is taken before the visitor acts, so it shows what the visitor reacted to. A
    // dialog goes before a guide, and its line is recorded each time it is answered.
    void beat() {
        game.step(kBeatFrames);
        if (!film.empty()) game.snapshot(fmt::format("{}_{:03}", film, beats));
        ++beats;
        if (seesDialog()) {
            lines.push_back(game.texts().back());
            visitor.goAlong();
        } else {
            visitor.followGuide();
        }
    }

    void playWhile(const std::function<bool()>& goOn) {
        // The count restarts with each call and goOn is asked before every beat, so a condition
        // such as beats < moment stops after exactly that many beats, and with moment 0 before the
        // first.
        for (beats = 0; goOn() && beats < kMostBeats;) beat();
        ASSERT_LT(beats, kMostBeats) << "stuck at " << PrintToString(game.texts());
    }

    /// A full board that takes moves, a healthy player, and nothing left of the lesson.
    void expectSoundFight() {
        ASSERT_TRUE(game.stepUntil([&] { return battle->getState() == GameState::Playing; }, 5));
        for (int second = 0; second < 2; ++second) {
            EXPECT_FALSE(seesDialog());
            EXPECT_FALSE(game.sees({.image = "button_finish_skip"}));
            EXPECT_FALSE(game.sees({.tag = ChatDialog::kTouchGuideTag}));
            game.stepSeconds(1);
        }
        EXPECT_EQ(battle->getState(), GameState::Playing);
        EXPECT_EQ(battle->myCharacter().getHealthPointToPercent(), 100);
        for (int column = 0; column < kBoardSize; ++column) {
            // A full column holds one piece more than kBoardSize.
            EXPECT_EQ(battle->board().grid().column(column).size(), kBoardSize + 1U) << "column " << column;
        }
        const int health = battle->enemyCharacter().getHealthPoint();
        EXPECT_TRUE(game.stepUntil(
            [&, bot = BoardBot(battle->board()), frame = 0]() mutable {
                if (frame++ % kBeatFrames == 0) bot.playMove();
                return battle->enemyCharacter().getHealthPoint() < health;
            },
            8))
            << "the board takes no moves";
    }

    void expectNothingMissing() {
        const DriverLog log = game.log();
        EXPECT_THAT(log.missing, IsEmpty());
        EXPECT_THAT(log.lines, Not(Contains(HasSubstr("fileOpen Fail"))));
    }

    GameDriver game;
    Visitor visitor{game};
    Weak<GameScene> battle;
    int beats = 0;
    std::vector<std::string> lines;
    /// The name under which each beat is photographed.
    std::string film;
};

class StageTutorialJourney : public TutorialJourney, public WithParamInterface<int> {};

}  // namespace

TEST_F(TutorialJourney, ANewPlayerIsTaughtToMatchIsFinishedByTheBossAndGoesToTheEquipmentScreen) {
    // There is no signIn here: the visitor has to make its own way to the game scene, as a new
    // player would.
    stubEquipmentScreen();
    visitor.goAlongTo(SCENE_GAME);
    ASSERT_TRUE(game.stepUntil([] { return runningBattle() != nullptr; }));
    battle = runningBattle();

    film = "intro";
    std::vector<GameState> states;
    // A state is noted only when it differs from the last one, so Cinematic and Tutorial appear
    // twice because they are entered twice. It is sampled once per beat, so a state that passes
    // within 30 frames could be missed.
    playWhile([&] {
        if (!isOn()) return false;
        if (states.empty() || states.back() != battle->getState()) states.push_back(battle->getState());
        return true;
    });
    using enum GameState;
    EXPECT_THAT(states, ElementsAre(Loading, Cinematic, Tutorial, Cinematic, Tutorial, Countdown, Playing, Ended,
                                    FinishInput, FinishCinematic, TutorialEnd));
    EXPECT_EQ(game.scene(), SCENE_ZOMBIE_SETTING);
    EXPECT_THAT(game.log().sounds(), IsSupersetOf({HasSubstr("pop_3"), HasSubstr("pop_4"), HasSubstr("pop_5")}));
    EXPECT_EQ(UserInfo::getInstance().getAvatar()->getPartName(AvatarPartType::Weapon), "none");
    expectNothingMissing();
}

TEST_F(TutorialJourney, TheIntroCanBeSkippedAtAnyMoment) {
    signIn();
    bool reachedTheEnd = false;
    // Every round opens the intro anew and skips it later than the round before. The loop ends
    // with the first round in which the intro finishes before its moment to skip has come.
    for (int moment = 1; !reachedTheEnd && !HasFailure(); moment += runLength(17, 1)) {
        SCOPED_TRACE(fmt::format("skipped after {} beats", moment));
        open(kIntro);
        playWhile([&] { return isOn() && beats < moment; });
        reachedTheEnd = !isOn();
        if (reachedTheEnd) break;

        // Read before the tap, because the skip itself can change whether the fight has started.
        const bool wasOpening = !battle->isStarted();
        game.tap(kSkipButton);
        GameState before = battle->getState();
        playWhile([&] {
            if (!isOn()) return false;
            // Once the aftermath has begun, nothing of the fight may come back.
            if (before == GameState::TutorialEnd) {
                EXPECT_EQ(battle->getState(), GameState::TutorialEnd);
                EXPECT_FALSE(seesDialog());
            }
            before = battle->getState();
            // After a skipped opening the lessons must still lead to the fight; from there on, nothing is new.
            if (wasOpening && before == GameState::Countdown) game.tap(kSkipButton);
            return true;
        });
        EXPECT_EQ(game.scene(), SCENE_ZOMBIE_SETTING);
        game.step(2);
    }
    expectNothingMissing();
}

TEST_P(StageTutorialJourney, PlaysThroughToAFight) {
    signIn();
    open(GetParam());
    film = fmt::format("tutorial{}", GetParam());
    playWhile([&] { return isTeaching(); });
    // Every answered line was collected, so a repeated one makes the set smaller than the list.
    EXPECT_EQ(std::set(lines.begin(), lines.end()).size(), lines.size()) << "a line was shown twice";
    expectSoundFight();
    expectNothingMissing();
}

TEST_P(StageTutorialJourney, CanBeSkippedAtAnyMoment) {
    signIn();
    for (int moment = 0; !HasFailure(); moment += runLength(5, 1)) {
        SCOPED_TRACE(fmt::format("skipped after {} beats", moment));
        open(GetParam());
        playWhile([&] { return isTeaching() && beats < moment; });
        if (!isTeaching()) break;

        // Read before the tap, which may change it. A busy tutorial must ignore the skip and go on
        // teaching, while an idle one must give way to the fight at once.
        const bool busy = battle->tutorial()->isBusy();
        game.tap(kSkipButton);
        EXPECT_EQ(isTeaching(), busy);
        if (!busy) expectSoundFight();
    }
}

INSTANTIATE_TEST_SUITE_P(, StageTutorialJourney, Values(1, 2, 3), PrintToStringParamName());

TEST_F(TutorialJourney, TheScriptsThatTheItemLessonPassesOverStillPlay) {
    signIn();
    // Opens stage 1's lesson, ends the script it began with and starts another in the same dialog,
    // with the tutorial still attached to it.
    const auto playInstead = [&](const std::string& script) {
        open(1);
        ChatDialog& dialog = *game.findNode<ChatDialog>();
        dialog.endScript();
        dialog.startScript("script_tutorial_" + script, battle->tutorial());
        film = script;
    };
    for (const std::string script : {"battle_3_2", "battle_4_1"}) {
        SCOPED_TRACE(script);
        playInstead(script);
        playWhile([&] { return isTeaching(); });
        expectSoundFight();
    }

    // This one has no cue, so its last line stays.
    playInstead("battle_5_1");
    lines.clear();
    playWhile([&] { return beats < 4; });
    // Four beats record four lines but only three differ, because the last line is still there on
    // the fourth.
    EXPECT_THAT(std::set(lines.begin(), lines.end()), SizeIs(3));
    expectNothingMissing();
}

TEST_F(TutorialJourney, AKnockOutWhileAScriptIsOnItsWayEndsTheLesson) {
    signIn();
    open(3);
    // Stops as soon as the tutorial is busy, so the knock-out falls between two scripts and the
    // pending one must not open a dialog over the finish.
    playWhile([&] { return !battle->tutorial()->isBusy(); });
    battle->enemyCharacter().setHealthPoint(0);
    ASSERT_TRUE(game.stepUntil([&] { return battle->getState() == GameState::FinishInput; }));
    game.stepSeconds(2);
    EXPECT_FALSE(seesDialog());
    game.tap(kSkipButton);
    game.waitForScene(SCENE_GAME_RESULT, 1);
}
