// The real game on the driver. docs/performance.md gives the targets and says what each counter means.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "Probes.h"
#include "battle/fighter/Character.h"
#include "battle/scene/BattleEnding.h"
#include "battle/scene/panels/BattleClock.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "support/Battles.h"
#include "support/BoardBot.h"
#include "support/ChildProcess.h"
#include "support/SignedIn.h"

namespace {

using namespace engine;

/// The hardest of the catalogue.
constexpr AiLevel kBusyOpponent{.special = 4, .attack = 1.76F, .attack_random = 0.88F, .item = 8, .item_random = 3.6F};
/// Three moves a second, which no player keeps up.
constexpr int kFramesPerMove = 20;
constexpr double kMegabyte = 1 << 20;

// Takes a copy, since sorting must not disturb the caller's order. The index rounds down: of 1200
// samples, the 90th percentile is the one at 1199 * 90 / 100 = 1079, and 100 gives the largest.
// There must be at least one sample, or size() - 1 wraps round.
template <class T>
double percentile(std::vector<T> samples, std::size_t percent) {
    std::ranges::sort(samples);
    return static_cast<double>(samples[(samples.size() - 1) * percent / 100]);
}

/// A player in the lobby, whose pictures are decoded as they are behind a real window.
struct SignedInGame : GameDriver {
    SignedInGame() {
        TextureCache::get().decodeAhead();
        // Puts the player's progress one stage below the one that the battles here open.
        signIn(*this, [](server::PlayerState& player) { player.clearStage = kFirstPlainStage - 1; });
    }

    void drawnStep() {
        step();
        Renderer::get().drawFrame();
    }

    /// Shows the loading screen and the countdown.
    GameScene& beginDrawnBattle(const AiLevel& opponent) {
        Renderer::get().drawFrame();
        // Returns on the first step in which play has begun, so a caller that starts measuring now
        // leaves out the loading and the countdown.
        GameScene& battle = openBattle(*this, {.stage = kFirstPlainStage}, opponent);
        while (battle.getState() != GameState::Playing) drawnStep();
        return battle;
    }
};

/// Has `frame` make each frame until time is up; it is handed the player's input to call. Nobody is knocked out.
template <class Frame>
void playToTheBell(const GameScene& battle, const Frame& frame) {
    // The frame must both call the input and step the game. The input counts the frames, and only
    // the game's steps bring the battle to its end.
    const BoardBot bot(battle.board());
    int frames = 0;
    while (!battle.ending().hasEnded()) {
        // Both fighters are healed before every frame, so that only the clock can end the battle.
        for (const bool isLocal : {true, false}) {
            Character& fighter = battle.fighter(isLocal);
            fighter.setHealthPoint(static_cast<float>(fighter.getMaxHealthPoint()));
        }
        frame([&] {
            // Plays on frames 20, 40, 60 and so on. As the caller decides when to call this, it
            // also decides whether the bot's own work falls inside its measurement.
            if (++frames % kFramesPerMove == 0) bot.play();
        });
    }
    // Figures from a battle cut short can't be compared with those of a full one. One second of
    // slack allows for the frames at either end.
    if (frames < (BattleClock::kSeconds - 1) * GameDriver::kFramesPerSecond) {
        throw std::runtime_error("the battle ended early");
    }
}

void busyBattle(benchmark::State& state) {
    // Stands before the game so that it outlives it, which keeps the loading screen and the
    // countdown unpainted as well.
    const probe::NoPainting noPainting;
    SignedInGame game;
    const GameScene& battle = game.beginDrawnBattle(kBusyOpponent);
    std::vector<double> milliseconds;
    std::vector<int> drawCalls;
    std::size_t textureBytes = 0;
    for ([[maybe_unused]] auto _ : state) {
        playToTheBell(battle, [&](const auto& input) {
            // A sample covers the bot's move, the game's step and the building of the frame, in
            // processor time of this thread without texture uploads. The bookkeeping below comes
            // after the clock has been read.
            const double start = probe::ownSeconds();
            input();
            game.drawnStep();
            milliseconds.push_back((probe::ownSeconds() - start) * 1000);
            drawCalls.push_back(Renderer::get().drawCalls());
            // Keeps the peak, since textures may come and go during the battle.
            textureBytes = std::max(textureBytes, Renderer::get().textureBytes());
        });
    }
    state.counters["draw_calls_median"] = percentile(drawCalls, 50);
    state.counters["draw_calls_max"] = percentile(drawCalls, 100);
    state.counters["frame_ms_median"] = percentile(milliseconds, 50);
    state.counters["frame_ms_p99"] = percentile(milliseconds, 99);
    state.counters["frame_ms_max"] = percentile(milliseconds, 100);
    state.counters["texture_mb"] = static_cast<double>(textureBytes) / kMegabyte;
}

/// Nobody moves, but the fighters breathe, the clock runs and the hint shows.
void steadyFrame(benchmark::State& state) {
    const probe::NoPainting noPainting;
    SignedInGame game;
    game.beginDrawnBattle(kIdleOpponent);
    std::vector<std::size_t> allocations;
    for ([[maybe_unused]] auto _ : state) {
        const std::size_t before = probe::allocations();
        game.drawnStep();
        // The difference is taken before push_back runs, and the next count starts after it, so
        // the growth of this vector is never counted.
        allocations.push_back(probe::allocations() - before);
    }
    state.counters["allocations_median"] = percentile(allocations, 50);
    state.counters["allocations_p90"] = percentile(allocations, 90);
}

/// One busy moment with OpenGL's own work, as the player waits for it.
void paintedFrame(benchmark::State& state) {
    SignedInGame game;
    openBattle(game, {.stage = kFirstPlainStage}, kBusyOpponent);
    const BoardBot bot(waitForPlay(game).board());
    // Ten moves with 20 steps after each, 200 steps in all, bring the board and the fighters into
    // full action.
    for (int move = 0; move < 10; ++move) {
        bot.play();
        game.step(kFramesPerMove);
    }
    const auto frame = [] {
        Renderer::get().drawFrame();
        probe::finishGlFrame();
    };
    // The first frame may still upload textures, so it is drawn before the timing starts. The game
    // isn't stepped from here on, so every iteration paints the same scene.
    frame();
    for ([[maybe_unused]] auto _ : state) frame();
    game.snapshot("painted_frame");
}

void simulatedBattle(benchmark::State& state) {
    SignedInGame game;
    openBattle(game, {.stage = kFirstPlainStage}, kBusyOpponent);
    const GameScene& battle = waitForPlay(game);
    // Read once play has begun, so loading doesn't count. Nothing is drawn in the loop: a battle
    // of 60 seconds that took half a second of processor time would give 120.
    const double start = probe::ownSeconds();
    for ([[maybe_unused]] auto _ : state) {
        playToTheBell(battle, [&](const auto& input) {
            input();
            game.step();
        });
    }
    state.counters["times_real_time"] = BattleClock::kSeconds / (probe::ownSeconds() - start);
}

/// A new process on an empty data folder, so the local server makes its database too.
void firstFrame(benchmark::State& state) {
    // Declared before the process, so it is destroyed after it: the folder outlives the handle of
    // the game that uses it.
    const TemporaryFolder data;
    std::optional<ChildProcess> game;
    for ([[maybe_unused]] auto _ : state) {
        game.emplace("quibblecrest-bench-launch", std::vector<std::string>{data.path()});
        // The launched program prints one line, the processor seconds up to its first painted
        // frame; 0.85 becomes 850 ms. No line means that it ended without showing anything.
        const std::optional<std::string> seconds = game->readLine();
        if (!seconds) return state.SkipWithError("the game showed nothing");
        state.counters["launch_cpu_ms"] = std::stod(*seconds) * 1000;
    }
}

/// From the loading screen through the knock-out and the result screen, and back to the lobby.
void fightOnce(SignedInGame& game) {
    constexpr int kFramesPerDrawing = 10;
    int frames = 0;
    const auto runUntil = [&](const auto& done) {
        // Runs on every step and draws on each tenth. The counter goes up before `done` is asked
        // and runs on through all three waits, so the conditions below can use it to pace
        // themselves.
        const auto drawAndAsk = [&] {
            if (++frames % kFramesPerDrawing == 0) Renderer::get().drawFrame();
            return done();
        };
        if (!game.stepUntil(drawAndAsk, 2 * BattleClock::kSeconds)) throw std::runtime_error("the battle is stuck");
    };
    openBattle(game, {.stage = kFirstPlainStage}, kBusyOpponent);
    const GameScene& battle = waitForPlay(game);
    const BoardBot bot(battle.board());
    runUntil([&] {
        if (frames % kFramesPerMove == 0) bot.play();
        return battle.ending().hasEnded();
    });
    runUntil([&] { return game.scene() == SCENE_GAME_RESULT; });
    // Looks for a way out once a second: the close button on the result screen, a back button on
    // any other, until the lobby is reached.
    runUntil([&] {
        if (frames % GameDriver::kFramesPerSecond != 0) return false;
        if (game.scene() == SCENE_MAIN) return true;
        const Find wayOut{.image = game.scene() == SCENE_GAME_RESULT ? "common_ui_close" : "common_ui_back"};
        if (game.sees(wayOut)) game.tap(wayOut);
        return false;
    });
    game.takeLog();
}

void memoryOverBattles(benchmark::State& state) {
    constexpr int kEarly = 10;
    const probe::NoPainting noPainting;
    SignedInGame game;
    double early = 0;
    int battles = 0;
    for ([[maybe_unused]] auto _ : state) {
        fightOnce(game);
        // Growth is measured from the tenth battle, so that what the first ones load once and keep
        // doesn't count. From 200 MB to 210 MB is 5 percent. With fewer than ten iterations there
        // would be nothing to divide by.
        if (++battles == kEarly) early = static_cast<double>(probe::residentBytes()) / kMegabyte;
    }
    const double late = static_cast<double>(probe::residentBytes()) / kMegabyte;
    state.counters["resident_mb_after_10"] = early;
    state.counters["resident_mb_after_100"] = late;
    state.counters["growth_percent"] = (late / early - 1) * 100;
}

constexpr auto kMs = benchmark::kMillisecond;
// Memory comes first, before the others have left anything behind in the process.
BENCHMARK(memoryOverBattles)->Name("Game/memory")->Iterations(100)->Unit(kMs);
// One iteration is the whole battle. A second would find it already ended, with no frames played,
// and throw.
BENCHMARK(busyBattle)->Name("Game/busy_battle")->Iterations(1)->Unit(kMs);
BENCHMARK(steadyFrame)->Name("Game/steady_frame")->Iterations(20 * GameDriver::kFramesPerSecond)->Unit(kMs);
// The processor time is that of the whole process, since a GL driver may paint on threads of its
// own.
BENCHMARK(paintedFrame)->Name("Game/painted_frame")->Iterations(100)->MeasureProcessCPUTime()->UseRealTime()->Unit(kMs);
BENCHMARK(simulatedBattle)->Name("Game/simulated_battle")->Iterations(1)->Unit(kMs);
BENCHMARK(firstFrame)
    ->Name("Game/first_frame")
    ->Iterations(1)
    ->Repetitions(5)
    ->DisplayAggregatesOnly()
    ->UseRealTime()
    ->Unit(kMs);

}  // namespace
