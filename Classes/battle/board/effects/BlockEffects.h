#pragma once

#include "battle/board/rules/BlockKind.h"

namespace engine {
class Node;
}

class Block;

// What happens on and round single blocks. Every effect removes itself, or goes with its block.

/// The burst of a block that goes in a run of `count`; `big` for a cross.
void popBlock(Block& block, int count, bool big);
/// The sparkle on a block that is about to become an item.
void createItemParticle(Block& block, int level);
/// The ghost of a matched block, drawn into the item that its run leaves.
void playMergeEffect(engine::Node& layer, BlockKind kind, engine::Vec2 from, engine::Vec2 to);
void playItemUseEffect(engine::Node& layer, engine::Vec2 at, int level);
/// The flame of a special block.
void lightFlame(Block& block);
/// A block reddens and shakes until it explodes.
void tremble(Block& block);
/// Returns the ice, which melts after `seconds`.
engine::Node* playIce(engine::Node& layer, engine::Vec2 at, float seconds);
