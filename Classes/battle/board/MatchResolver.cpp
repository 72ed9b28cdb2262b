/*
 * Carries a swap or a landing from the search to the removal. swap slides the pair and then calls
 * checkBlockGroup, which searches the grid and either sends the pair back or passes the runs to
 * resolve. resolve locks and pops the matched blocks at once, and removeBlocks takes them away
 * after kPopSeconds. RemoveBlockInfo travels through that delay by value and records which cells
 * must survive it. When the grid is settled after a search, the hints take over.
 */
#include "battle/board/MatchResolver.h"

#include "battle/board/Board.h"
#include "battle/board/BoardHint.h"
#include "battle/board/SelectBlock.h"
#include "battle/board/SpecialBlocks.h"
#include "battle/board/effects/AttackFlights.h"
#include "battle/board/effects/BlockEffects.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

constexpr float kReturnSeconds = 0.2F;
constexpr float kPopSeconds = 0.27F;
/// The battle tutorial that unlocks special blocks.
constexpr int kSpecialBlockSkill = 3;

}  // namespace

bool MatchResolver::RemoveBlockInfo::keeps(Cell cell) const {
    return std::find(kept.begin(), kept.end(), cell) != kept.end();
}

void MatchResolver::swap(Block& touched, Block& target) {
    const selectBlock pair{&touched, &target};
    pair.slide(board_, kSwapSeconds, [this, pair] { checkBlockGroup(&pair); });
}

void MatchResolver::checkBlockGroup(const selectBlock* pair) {
    // The pair is still in the Swapping state and so not among the idle blocks; its kinds are
    // added by hand. The grid has already exchanged the two, so cell() gives the new places.
    KindGrid kinds = board_.grid().idleKinds();
    if (pair != nullptr) {
        kinds.set(pair->touched->cell(), pair->touched->kind());
        kinds.set(pair->target->cell(), pair->target->kind());
    }
    RemoveBlockInfo info{findMatches(kinds)};

    if (pair != nullptr) {
        const bool touchedMatches = info.matches.holds(pair->touched->cell());
        const bool targetMatches = info.matches.holds(pair->target->cell());
        if (!touchedMatches && !targetMatches) {
            returnBlock(*pair);
        } else if (touchedMatches != targetMatches) {
            info.bystander = touchedMatches ? pair->target : pair->touched;
        }
    }
    // Not an alternative to returnBlock: a run elsewhere in the grid is resolved even while the
    // pair slides back.
    if (!info.matches.empty()) resolve(std::move(info));
    if (board_.grid().isSettled()) board_.hint().checkAllBlockWait();
}

void MatchResolver::returnBlock(const selectBlock& pair) {
    log("block return");
    SoundManager::getInstance().playEffect("sound/game/game_block_miss.mp3");
    // The second slide exchanges the blocks in the grid again, which restores the first order. The
    // search that follows has no pair, as both are idle by then and count like the rest.
    pair.slide(board_, kReturnSeconds, [this, pair] {
        pair.touched->setState(BlockState::Idle);
        pair.target->setState(BlockState::Idle);
        checkBlockGroup();
        board_.hint().checkAllBlockWait();
    });
}

void MatchResolver::resolve(RemoveBlockInfo info) {
    const Matches& matches = info.matches;
    popMatches(matches);
    if (!matches.earnsSpecialBlock) {
        sparkleFutureItem(matches);
    } else if (board_.listener().isOpenBattleSkill(kSpecialBlockSkill)) {
        board_.specials().createSpecialBlock(blockAt(*matches.crossing));
        // Without this entry removeBlocks would take away the new special block along with its
        // run.
        info.kept.push_back(*matches.crossing);
    }
    board_.hint().clearHint();

    if (const Block& last = blockAt(matches.lastCell); isColor(last.kind())) {
        board_.flights().createStackAddAnimaion(last.kind(), last.cell());
    }
    // The lambda holds its own copy of info, since this one is gone when the delay ends.
    board_.later(kPopSeconds, [this, info] { removeBlocks(info); });
    for (const MatchGroup& group : matches.groups) {
        board_.listener().combo(group.comboCenter.column, group.comboCenter.row, group.comboCount);
    }
}

void MatchResolver::popMatches(const Matches& matches) {
    const auto pop = [this](const Run& run, bool big) {
        for (const Cell cell : run.cells) {
            Block& block = blockAt(cell);
            // Each matched block is locked, whatever its kind, so that it is not idle for a new
            // search or a touch; the pop effect is for colours only.
            block.setState(BlockState::Locked);
            if (isColor(run.kind)) popBlock(block, run.size(), big);
        }
    };
    for (const Run& run : matches.crossRuns) {
        log("cross is cross");
        pop(run, true);
    }
    for (const MatchGroup& group : matches.groups) pop(group, group.isCrossed);
}

void MatchResolver::sparkleFutureItem(const Matches& matches) {
    // Needs at least one group, which is why checkBlockGroup calls resolve only when the matches
    // are not empty. This is just the preview: makeItem changes the block later.
    const MatchGroup& first = matches.groups.front();
    if (!isColor(first.kind) || !board_.listener().isOpenBattleItem(first.kind)) return;
    if (matches.crossing) {
        createItemParticle(blockAt(*matches.crossing), 2);
    } else if (first.itemLevel > 0) {
        createItemParticle(blockAt(first.itemCell), first.itemLevel);
    }
}

void MatchResolver::removeBlocks(RemoveBlockInfo info) {
    // The board may have stopped working during the delay.
    if (!board_.isWorking()) return;
    for (const MatchGroup& group : info.matches.groups) {
        // Such a group earns no item and no attack, but its blocks are still removed in the loop
        // over all cells.
        if (!isColor(group.kind)) continue;
        // A cell already kept holds a new special block, which must not be turned into an item.
        if (group.itemLevel > 0 && !info.keeps(group.itemCell) && board_.listener().isOpenBattleItem(group.kind)) {
            makeItem(group);
            info.kept.push_back(group.itemCell);
        }
        const Board::AttackStackInfo attack{group.isCross, group.kind, group.size()};
        board_.later(0, [this, attack] { board_.addattackStack(attack); });
    }
    for (const Run& run : info.matches.crossRuns) {
        for (const Cell cell : run.cells) log("cross remove : {}, {}", cell.column, cell.row);
    }
    // Must come after the groups, which add their item cells to info.kept. Going by cell also
    // removes a block shared by two runs only once.
    for (const Cell cell : kAllCells) {
        if (info.matches.holds(cell) && !info.keeps(cell)) blockAt(cell).removeBlock();
    }
    // Only now can the unmatched block of the swap be touched or matched again.
    if (info.bystander) info.bystander->setState(BlockState::Idle);
}

void MatchResolver::makeItem(const MatchGroup& group) {
    blockAt(group.itemCell).setItemBlock({itemOfColor(group.kind), group.itemLevel});
    for (const Cell cell : group.cells) {
        if (cell == group.itemCell || cell == group.middle()) continue;
        playMergeEffect(board_.layer(), group.kind, cellCenter(cell), cellCenter(group.itemCell));
    }
}

Block& MatchResolver::blockAt(Cell cell) const {
    // Matched blocks are locked to their cells, and emptying the board cancels their removal.
    return *board_.grid().at(cell);
}
