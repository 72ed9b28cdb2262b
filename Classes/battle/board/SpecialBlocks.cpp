/*
 * Turns a block into a special one and sets it off when it is swapped. startSpecialBlock slides
 * the pair, then specialMatchEffect starts a wave and has blocksBomb pick the idle blocks of the
 * other block's kind. Each of those explodes on its own delay through blockBombAndAttack, while
 * the swapped pair explodes at once.
 */
#include "battle/board/SpecialBlocks.h"

#include <numeric>

#include "battle/board/Board.h"
#include "battle/board/SelectBlock.h"
#include "battle/board/effects/BlockEffects.h"
#include "battle/board/effects/BoardEffects.h"
#include "core/random/Random.h"
#include "core/sound/SoundManager.h"

using namespace engine;

namespace {

constexpr float kFirstExplosion = 0.3F;
constexpr float kExplosionInterval = 0.1F;
/// Each explosion looks like the longest run and attacks like the shortest.
constexpr int kExplosionPopCount = 6;
constexpr int kExplosionAttackCount = 3;

}  // namespace

void SpecialBlocks::createSpecialBlock(Block& block) {
    SoundManager::getInstance().playEffect("sound/game/game_block_pop_6_create.mp3");
    block.setSpecialBlock();
    lightFlame(block);
}

void SpecialBlocks::startSpecialBlock(Block& touched, Block& target) {
    // The partner of the special block decides which kind explodes. If that partner is an item,
    // nothing moves.
    Block& source = touched.isSpecial() ? target : touched;
    if (source.kind() == BlockKind::Item) return;

    effectPosition_ = cellCenter(source.cell());
    const selectBlock pair{&touched, &target};
    pair.slide(board_, kSwapSeconds, [this, pair, &source] {
        specialMatchEffect(&source);
        // The pair is still Swapping, so blocksBomb, which takes idle blocks only, has left these
        // two out. They go last because source is one of them and its kind is read above.
        blockBombAndAttack(*pair.touched);
        blockBombAndAttack(*pair.target);
    });
}

void SpecialBlocks::specialMatchEffect(const Block* block) {
    SoundManager::getInstance().playEffect("sound/game/game_block_pop_6.mp3");
    if (block == nullptr) return;
    playWave(board_.layer(), effectPosition_);
    blocksBomb(block->kind());
}

void SpecialBlocks::blocksBomb(BlockKind kind) {
    const GameState state = board_.listener().getState();
    if (state != GameState::Playing && state != GameState::Countdown) board_.listener().eventTutorial();

    std::vector<Block*> doomed;
    for (const Cell cell : kAllCells) {
        Block* block = board_.grid().at(cell);
        if (block != nullptr && block->isIdle() && block->kind() == kind) doomed.push_back(block);
    }
    // Each block draws a different turn, so the explosions come in random order but evenly spaced:
    // four blocks go off at 0.3, 0.4, 0.5 and 0.6 s.
    std::vector<int> turns(doomed.size());
    std::iota(turns.begin(), turns.end(), 0);

    for (Block* block : doomed) {
        const auto turn = turns.begin() + Random::below(static_cast<int>(turns.size()));
        // Locked at once, so that no swap, match or second bomb takes the block while it waits for
        // its turn.
        block->setState(BlockState::Locked);
        tremble(*block);
        // On the block, so that the explosion dies with it: a tapped bomb can be among its own victims.
        block->runAfter(kFirstExplosion + kExplosionInterval * static_cast<float>(*turn),
                        [this, block] { blockBombAndAttack(*block); });
        turns.erase(turn);
    }
}

void SpecialBlocks::blockBombAndAttack(Block& block) {
    // Play may have ended during the delay.
    if (!isInPlay(board_.listener().getState())) return;
    popBlock(block, kExplosionPopCount, false);
    board_.addattackStack({.kind = block.kind(), .count = kExplosionAttackCount});
    block.removeBlock();
    SoundManager::getInstance().playEffect("sound/game/game_block_pop_6_chain_explosion.mp3");
}
