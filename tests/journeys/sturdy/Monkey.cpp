/*
 * Turns one seeded stream of random numbers into the inputs of a careless player. Every choice
 * draws from that stream, so adding, removing or reordering a draw changes all that follows for a
 * given seed.
 */
#include "Monkey.h"

#include "battle/board/Board.h"
#include "battle/fighter/Character.h"
#include "support/Battles.h"

using namespace engine;

void Monkey::poke(GameDriver& game, const std::function<void(int frames)>& step) {
    // The limits below are running totals: 60 in 100 are aimed taps, 6 holds, 14 taps anywhere, 14
    // drags, 3 back, 2 typing and 1 time away. A roll of 63 is a hold.
    const int roll = below(100);
    if (roll < 60) {
        game.tap(aim(game));
    } else if (roll < 66) {
        const Vec2 point = aim(game);
        game.session().touchBegan(point);
        // One hold in four has back pressed while the finger is still down, so the touch may end
        // on another screen than it began on.
        step(1 + below(20));
        if (below(4) == 0) game.back();
        game.session().touchEnded(point);
    } else if (roll < 80) {
        game.tap(anywhere());
    } else if (roll < 94) {
        drag(game);
    } else if (roll < 97) {
        game.back();
    } else if (roll < 99) {
        game.type(std::array{"Mort", "e", "%s#'", "가"}[below(4)]);
        if (below(2) == 0) game.enter();
    } else {
        game.away(std::array{1, 20, 400, 90'000}[below(4)]);
    }
    // Two of the eight choices are 0, where the next input follows without a frame between.
    step(std::array{0, 0, 1, 1, 2, 4, 8, 24}[below(8)]);
}

void Monkey::decideTheBattle(const GameDriver& game) {
    GameScene* battle = game.hasEnded() ? nullptr : runningBattle();
    if (battle == nullptr || battle->getState() != GameState::Playing) return;
    if (battle->getGameMode() != GameMode::Network) battle->fighter(below(3) == 0).setHealthPoint(0);
}

Vec2 Monkey::anywhere() {
    return {below(static_cast<int>(kScreenSize.width)), below(static_cast<int>(kScreenSize.height))};
}

Vec2 Monkey::aim(const GameDriver& game) {
    std::vector<Vec2> buttons;
    for (const ScreenNode& node : game.tree()) {
        if (node.inSight && (node.button || node.type == "EditBox")) buttons.push_back(node.box.center());
    }
    if (buttons.empty()) return anywhere();
    // One time in three only the last four buttons of the tree count. Of ten, these are the
    // indices 6 to 9.
    const std::size_t choices = below(3) == 0 ? std::min<std::size_t>(buttons.size(), 4) : buttons.size();
    return buttons[buttons.size() - 1 - below(choices)];
}

void Monkey::drag(GameDriver& game) {
    const Vec2 from = anywhere();
    const Vec2 step = std::array<Vec2, 4>{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}}[below(4)];
    game.drag(from, from + step * kCellSize * static_cast<float>(1 + below(4)));
}
