/*
 * Hosts a board without the rest of a battle. Touches and frames go in through the layer's
 * callbacks, and the board's reports come back through BoardListener into plain vectors and
 * counters that a test reads afterwards. The answers the board asks for, such as the game state
 * and what is unlocked, are public fields that a test may change at any moment.
 */
#pragma once

#include <vector>

#include "battle/board/Board.h"

/// The least that a board needs round it: it forwards touches and frames, and notes what the board reports.
class BoardArena : public engine::Layer, public BoardListener {
public:
    struct Combo {
        Cell center;
        int count;

        // Lets tests compare whole lists of combos with gmock's matchers.
        bool operator==(const Combo&) const = default;
    };

    BoardArena() {
        // The board already exists here, because member initializers run before the constructor's
        // body.
        board->initBoard(*this, *this);
        enableTouch();
        scheduleUpdate();
    }

    void update(float /*seconds*/) override { board->update(); }
    bool onTouchBegan(const engine::Touch& touch) override {
        board->touchStart(touch.location);
        return true;
    }
    void onTouchMoved(const engine::Touch& touch) override { board->checkCanMove(touch.location); }
    void onTouchEnded(const engine::Touch& /*touch*/) override { board->touchEnd(); }

    GameState getState() const override { return state; }
    int getBattleTutorial() const override { return tutorial; }
    bool isOpenBattleItem(BlockKind /*color*/) const override { return unlocked; }
    bool isOpenBattleSkill(int /*tutorial*/) const override { return unlocked; }
    // Grows by ten for each level, so level 2 gives 20.
    float getItemDuration(ItemKind /*type*/, int level) const override { return 10.0F * static_cast<float>(level); }
    engine::Vec2 getCharacterCenterPoint(bool isLocal) const override { return {isLocal ? 150 : 570, 951}; }

    void combo(int column, int row, int count) override { combos.push_back({{column, row}, count}); }
    void addAttackStack(AttackStackKind kind) override { attacks.push_back(kind); }
    void eventTutorial() override { ++tutorialEvents; }
    void addUseItemCount() override { ++itemsUsed; }
    void updateComboTime() override {}
    void useItem(const ItemInfo& info, engine::Vec2 /*from*/) override {
        items.push_back(info);
        // The bomb is aimed at the middle cell of the 7 by 7 board, whichever cell it was tapped
        // on.
        if (info.type == ItemKind::SpecialBomb) board->specialMatchEffect(board->getBlock(3, 3));
    }

    engine::Ref<Board> board = Board::create();
    GameState state = GameState::Playing;
    int tutorial = 0;
    bool unlocked = true;

    std::vector<Combo> combos;
    std::vector<AttackStackKind> attacks;
    std::vector<ItemInfo> items;
    int itemsUsed = 0;
    int tutorialEvents = 0;
};
