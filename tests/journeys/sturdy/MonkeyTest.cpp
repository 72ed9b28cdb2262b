#include <fmt/format.h>
#include <gmock/gmock.h>

#include <random>
#include <set>

#include "battle/board/Board.h"
#include "battle/fighter/Character.h"
#include "engine/render/Renderer.h"
#include "support/Battles.h"
#include "support/LongRun.h"
#include "support/SignedIn.h"
#include "support/Visitor.h"

using namespace engine;
using namespace testing;

namespace {

/// Taps, drags, presses back and leaves for the background at random, often faster than the screen can follow.
class Monkey {
public:
    Monkey(GameDriver& game, std::uint32_t seed) : game_(game), random_(seed) {}

    void poke() {
        if (game_.hasEnded()) game_.restart();
        const int roll = below(100);
        if (roll < 60) {
            game_.tap(aim());
        } else if (roll < 66) {
            holdDown(aim());
        } else if (roll < 80) {
            game_.tap(anywhere());
        } else if (roll < 94) {
            drag();
        } else if (roll < 97) {
            game_.back();
        } else if (roll < 99) {
            game_.type(std::array{"Mort", "e", "%s#'", "가"}[below(4)]);
            if (below(2) == 0) game_.enter();
        } else {
            game_.away(std::array{1, 20, 400, 90'000}[below(4)]);
        }
        game_.step(std::array{0, 0, 1, 1, 2, 4, 8, 24}[below(8)]);
    }

    void decideTheBattle() {
        GameScene* battle = game_.hasEnded() ? nullptr : runningBattle();
        if (battle == nullptr || battle->getState() != GameState::Playing) return;
        battle->fighter(below(3) == 0).setHealthPoint(0);
    }

    /// The classes of everything that has been in sight.
    const std::set<std::string>& seen() const { return seen_; }

private:
    int below(std::size_t limit) { return static_cast<int>(random_() % limit); }
    Vec2 anywhere() {
        return {below(static_cast<int>(kScreenSize.width)), below(static_cast<int>(kScreenSize.height))};
    }

    /// A button, and most often one of those on top.
    Vec2 aim() {
        std::vector<Vec2> buttons;
        for (const ScreenNode& node : game_.tree()) {
            seen_.insert(node.type);
            if (node.inSight && (node.button || node.type == "EditBox")) buttons.push_back(node.box.center());
        }
        if (buttons.empty()) return anywhere();
        const std::size_t choices = below(3) == 0 ? std::min<std::size_t>(buttons.size(), 4) : buttons.size();
        return buttons[buttons.size() - 1 - below(choices)];
    }

    void holdDown(Vec2 point) {
        game_.session().touchBegan(point);
        game_.step(1 + below(20));
        if (below(4) == 0) game_.back();
        game_.session().touchEnded(point);
    }

    void drag() {
        const Vec2 from = anywhere();
        const Vec2 step = std::array<Vec2, 4>{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}}[below(4)];
        game_.drag(from, from + step * kCellSize * static_cast<float>(1 + below(4)));
    }

    GameDriver& game_;
    std::mt19937 random_;
    std::set<std::string> seen_;
};

/// Left alone, a monkey hardly ever keeps its hands off the back button for long enough to get into a battle.
void startBattle(Visitor& visitor, const Find& door) {
    constexpr int kSecondsForAllHearts = 1500;
    GameDriver& game = visitor.game();
    game.away(kSecondsForAllHearts);
    visitor.press(door);
    const auto isFighting = [&game] {
        if (runningBattle() != nullptr) return true;
        for (const char* image : {"chat_dialog_btn_next", "common_ui_close", "arcade_game_start_n"}) {
            if (const auto button = game.find({.image = image})) game.tap(button->box.center());
        }
        return false;
    };
    visitor.waitUntil("a battle", isFighting, 60);
}

class MonkeyJourney : public TestWithParam<int> {};

TEST_P(MonkeyJourney, NothingCrashesAndTheLobbyStaysWithinReach) {
    constexpr int kInputsPerRound = 250;
    const int seed = GetParam();
    GameDriver game({.seed = static_cast<std::uint32_t>(seed),
                     .game = {.language = std::array{"en", "ko", "zh", "ja"}[seed / 4 % 4]}});
    // Every fourth monkey is a newcomer; the others can afford whatever they hit.
    if (seed % 4 != 0) {
        signIn(game, [seed](server::PlayerState& player) {
            player.gold = 500'000;
            player.cash = 5'000;
            player.clearStage = 3 * seed;
            for (auto& [itemSeq, part] : player.parts) part.copies = 50;
        });
    }

    Monkey monkey(game, seed);
    Visitor visitor(game);
    // Newcomers are let loose at the title, in the intro or in the equipment lesson.
    if (seed % 12 == 4) visitor.goAlongTo(SCENE_GAME);
    if (seed % 12 == 8) visitor.goAlongTo(SCENE_ZOMBIE_SETTING);

    for (int round = 0; round < runLength(1, 20); ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        if ((seed + round) % 4 == 1) startBattle(visitor, {.image = "btn_single"});
        if ((seed + round) % 4 == 2) startBattle(visitor, {.image = "btn_vs"});
        for (int input = 0; input < kInputsPerRound; ++input) {
            monkey.poke();
            // The second half of a round goes to the finish and the result.
            if (input == kInputsPerRound / 2) monkey.decideTheBattle();
        }
        if (!game.hasEnded()) Renderer::get().drawFrame();
        ASSERT_NO_THROW(visitor.returnToLobby());
        ASSERT_THAT(game.takeLog().missing, IsEmpty());
    }
    RecordProperty("seen", fmt::format("{}", fmt::join(monkey.seen(), " ")));
}

INSTANTIATE_TEST_SUITE_P(Seed, MonkeyJourney, Range(0, runLength(3, 40)), PrintToStringParamName());

}  // namespace
