#pragma once

#include "battle/board/rules/BlockKind.h"
#include "core/scene/BattleRecords.h"
#include "engine/scene/Node.h"

// The big words of a battle, each with its sound.

/// The fourth and last step of the countdown; 1, 2 and 3 show "3", "2" and "1".
inline constexpr int kFightStep = 4;
void showRreayText(engine::Node& scene, int step);

void showFinishIt(engine::Node& scene);
void ResultTextTimeOver(engine::Node& scene);
void ResultTextDraw(engine::Node& scene, GameResult result, bool timeOver);

/// The ghost of a block fading over the player's fighter; it swells for a special attack and shrinks otherwise.
void attackFullStack(engine::Node& scene, AttackStackKind kind);
