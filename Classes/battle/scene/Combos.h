#pragma once

#include "battle/board/rules/Cell.h"
#include "battle/scene/rules/ComboChain.h"

class GameScene;

/// Counts the player's matches into combos, and lets them be seen and heard.
class Combos {
public:
    explicit Combos(GameScene& scene) : scene_(scene) {}

    /// A group of `blocks` was matched round the cell.
    void combo(Cell cell, int blocks);
    void updateComboTime();
    int count() const { return chain_.count(); }
    int best() const { return chain_.best(); }
    /// The count, after dropping a chain that has gone cold.
    int getCombo();
    void removeComboTextLayer();

private:
    void printComboText(int count, Cell cell);
    void playComboSound(int count);
    void playPopSound(int blocks);

    GameScene& scene_;
    ComboChain chain_;
};
