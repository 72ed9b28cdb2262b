/*
 * Checks the arcade's rules on plain values, without a running game: which stage and chapter a
 * player's progress leads to, how strong the opponent is, and which table entry gives it a skill.
 * The first two tests run through tables of cases and name the failing one.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "lobby/arcade/ArcadeProgress.h"
#include "lobby/arcade/ArcadeStageTable.h"

namespace {

TEST(ArcadeRules, ProgressDecidesTheNextStageAndTheChapterOnShow) {
    struct Case {
        ArcadeProgress progress;
        int nextStage;
        int displayChapter;
        bool newChallenger;
    };
    // Each progress is the stages cleared, then those announced. With 10 cleared and 9 announced,
    // chapter 1 stays on show with a new challenger; once 10 are announced, chapter 2 follows.
    // After 160 the next stage remains 160.
    for (const auto& [progress, nextStage, displayChapter, newChallenger] : {
             Case{{0, -1}, 1, 1, true},
             Case{{9, 9}, 10, 1, false},
             Case{{10, 9}, 11, 1, true},
             Case{{10, 10}, 11, 2, false},
             Case{{20, 19}, 21, 2, true},
             Case{{50, -1}, 51, 6, true},  // A veteran on a new device has not just beaten a boss.
             Case{{160, 159}, 160, 16, false},
         }) {
        SCOPED_TRACE(testing::Message() << progress.cleared << " cleared, " << progress.announced << " announced");
        EXPECT_EQ(progress.nextStage().number(), nextStage);
        EXPECT_EQ(progress.displayChapter(), displayChapter);
        EXPECT_EQ(progress.hasNewChallenger(), newChallenger);
    }
}

TEST(ArcadeRules, TheOpponentFollowsThePlayersLevelWithinTheStagesBand) {
    struct Case {
        ArcadeStage stage;
        int player;
        int opponent;
    };
    // On stage 5-6 the opponent matches a player of level 8, but stays at 5 for level 1 and at 13
    // for level 30.
    for (const auto& [stage, player, opponent] :
         {Case{{1, 2}, 30, 1}, Case{{1, 3}, 30, 2}, Case{{1, 4}, 30, 4}, Case{{5, 4}, 30, 12}, Case{{5, 6}, 30, 13},
          Case{{5, 6}, 1, 5}, Case{{5, 6}, 8, 8}}) {
        EXPECT_EQ(stage.aiLevel(player), opponent) << "stage " << stage.number() << ", player " << player;
    }
}

TEST(ArcadeRules, ASkillIsReadOnlyFromTheEntryOfThatNameAndSlot) {
    pugi::xml_document table;
    // The elements need no common root, as pugixml accepts several at the top level.
    table.load_string("<item_seq>20004</item_seq><skill>2</skill><skill_value>1.5</skill_value>");
    EXPECT_EQ(ArcadeStageTable::getAISkillInfo("ninja", "ninja", table, 1), (SkillInfo{SkillType::FreezeUp, 1.5F}));
    EXPECT_FALSE(ArcadeStageTable::getAISkillInfo("ninja", "ninja", table, 0));
    EXPECT_FALSE(ArcadeStageTable::getAISkillInfo("ninja", "witch", table, 1));
}

}  // namespace
