/*
 * Checks the two halves of a finishing move: matching button presses against the commands on
 * offer, and reading the timed effects that accompany the move. An attempt is fed one press at a
 * time and each press returns what to show and which commands are still possible. The effects come
 * from an XML text whose times are frame counts.
 */
#include <gmock/gmock.h>

#include "battle/finish/FinishAttempt.h"
#include "battle/finish/FinishEffects.h"

using namespace testing;

namespace {

using Mark = FinishAttempt::Mark;
constexpr FinishButton kA = FinishButton::A;
constexpr FinishButton kB = FinishButton::B;
constexpr FinishButton kC = FinishButton::C;
constexpr FinishRow kPart = FinishRow::Part;
constexpr FinishRow kSet = FinishRow::Set;

// The two commands share A, B and part at the third button: C keeps the weapon's, B keeps the
// outfit's.
const FinishCommand kWeapon{"finish_ax", {1, 2, 3, 1}};
const FinishCommand kOutfit{"finish_set_viking", {1, 2, 2, 3}};

}  // namespace

TEST(FinishAttempt, TwoRowsStayOpenUntilTheirCommandsPart) {
    FinishAttempt attempt({kWeapon, kOutfit}, true);
    attempt.press(kA);
    const auto shared = attempt.press(kB);
    EXPECT_THAT(shared.marks, ElementsAre(Mark{kSet, true}, Mark{kPart, true}));
    EXPECT_THAT(shared.discovered, UnorderedElementsAre(kPart, kSet));

    // The copy keeps the shared A, B progress, so the other branch can be tried without replaying
    // it.
    FinishAttempt towardsSet = attempt;
    const auto parting = attempt.press(kC);
    // The press that separates the commands still writes its letter in both rows; the row that
    // failed drops out from the next press on.
    EXPECT_THAT(parting.letterRows, SizeIs(2));
    EXPECT_THAT(parting.marks, ElementsAre(Mark{kPart, true}, Mark{kSet, false}));
    EXPECT_THAT(parting.discovered, ElementsAre(kPart));
    EXPECT_FALSE(parting.completes());

    const auto last = attempt.press(kA);
    EXPECT_THAT(last.letterRows, ElementsAre(kPart));
    EXPECT_THAT(last.marks, ElementsAre(Mark{kPart, true}));
    EXPECT_TRUE(last.completes());

    towardsSet.press(kB);
    // The outfit's command ends in C, so A is wrong, and only the one row left is marked.
    const auto wrong = towardsSet.press(kA);
    EXPECT_THAT(wrong.marks, ElementsAre(Mark{kSet, false}));
    EXPECT_THAT(wrong.discovered, IsEmpty());
    EXPECT_FALSE(wrong.completes());
}

TEST(FinishAttempt, ThreeCandidatesGetNoMarkAndNoCommandMakesEveryPressWrong) {
    const auto crowded = FinishAttempt({kWeapon, kWeapon, kOutfit}, true).press(kA);
    EXPECT_THAT(crowded.candidates, SizeIs(3));
    EXPECT_THAT(crowded.marks, IsEmpty());
    EXPECT_THAT(FinishAttempt({}, false).press(kA).marks, ElementsAre(Mark{kPart, false}));
}

TEST(FinishEffects, KeepsTheFilesOrderDropsUnknownCuesAndRoundsItsEndDown) {
    auto script = FinishEffects::parse(R"(<finish><finish_time>95</finish_time><effects>
        <effect><effect_flag>8</effect_flag><effect_name>a.mp3</effect_name><effect_time>45</effect_time></effect>
        <effect><effect_flag>14</effect_flag></effect>
        <effect/>
        <effect><effect_flag>7</effect_flag><effect_position_x>-3.9</effect_position_x></effect>
        </effects></finish>)");
    ASSERT_TRUE(script);
    // 95 frames at 30 a second are 3.17 s, cut to 3. In the same way the cue at frame 45 starts at
    // 1.5 s.
    EXPECT_EQ(script->getEndTime(), 3);
    const auto& cues = script->getFinishEffectList();
    ASSERT_EQ(cues.size(), 2U);
    EXPECT_EQ(cues.front().name, "a.mp3");
    EXPECT_EQ(cues.front().getTime(), 1.5F);
    // The fraction is cut towards zero, so -3.9 becomes -3, and the missing y counts as 0.
    EXPECT_EQ(cues.back().position, (engine::Vec2{-3, 0}));

    EXPECT_FALSE(FinishEffects::parse("<finish>"));
}
