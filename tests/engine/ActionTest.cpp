/*
 * Runs actions and timers on a node of the test stage and steps a virtual clock by frames of a
 * sixtieth of a second. Callbacks made with note leave words in a log, and takeEvents hands over
 * what was logged since it was last asked.
 */
#include "engine/Stage.h"
#include "engine/actions/Actions.h"

namespace engine {
namespace {

class ActionTest : public Stage {
protected:
    Node& node_ = *scene_->addChild(Node::create());
};

TEST_F(ActionTest, InstantCallsRunAtTheNextStepAndOffStageOnesWait) {
    const auto offStage = Node::create();
    // Waits while its node is off the stage: two steps pass without it, and it runs in the step
    // after the node is added.
    offStage->runAfter(0, note("entered"));
    node_.runAction(act::call([&] {
        note("first")();
        node_.runAfter(0, note("second"));
    }));
    EXPECT_EQ(takeEvents(), "");
    step();
    EXPECT_EQ(takeEvents(), "first");
    step();
    EXPECT_EQ(takeEvents(), "second");
    scene_->addChild(offStage);
    step();
    EXPECT_EQ(takeEvents(), "entered");
}

TEST_F(ActionTest, CallRunsInTheStepThatEndsTheMove) {
    node_.setVisible(false);
    node_.setPosition({0.3, 0.7});
    // 0.5 s is 30 frames: the move still runs after 29, and the thirtieth both lands it and makes
    // the call.
    node_.runAction(act::sequence({act::moveTo(0.5F, {54, 104}), act::call(note("landed"))}));
    step(29);
    EXPECT_EQ(node_.runningActionCount(), 1);
    step();
    EXPECT_EQ(takeEvents(), "landed");
    EXPECT_EQ(node_.position(), Vec2(54, 104));
    EXPECT_EQ(node_.runningActionCount(), 0);
}

TEST_F(ActionTest, RelativeMovesAddUpAndFadeInStartsFromNothing) {
    node_.runAction(act::moveBy(1, {60, 0}));
    // A quarter of the fade gives 255 / 4 = 63.75, rounded to 64. The two moves overlap and end at
    // x 60 + 10.
    node_.runAction(act::spawn({act::moveBy(0.5F, {10, 30}), act::fadeIn(1)}));
    step(15);
    EXPECT_EQ(node_.opacity(), 64);
    step(45);
    EXPECT_NEAR(node_.position().x, 70, 1e-3);
    EXPECT_NEAR(node_.position().y, 30, 1e-3);
}

TEST_F(ActionTest, LongFrameSkipsNoPartOfASequence) {
    node_.runAction(act::repeat(act::sequence({act::moveBy(0.1F, {1, 0}), act::call(note("x"))}), 3));
    Clock::get().advance(5);
    step();
    EXPECT_EQ(takeEvents(), "x x x");
    EXPECT_FLOAT_EQ(node_.position().x, 3);
}

TEST_F(ActionTest, RepeatKeepsItsBeatWhateverItsCount) {
    int rounds = 0;
    // A round of 0.07 s is 4.2 frames. The time left over must pass to the next round: 7 s then
    // hold 100 rounds, where starting each on a whole frame would give 84.
    node_.runAction(act::repeat(act::sequence({act::delay(0.07F), act::call([&] { ++rounds; })}), 2'000'000'000));
    step(420);
    EXPECT_EQ(rounds, 100);
}

TEST_F(ActionTest, ForeverKeepsItsBeatUntilStopped) {
    int rounds = 0;
    node_.runAction(act::repeatForever(act::sequence({act::delay(0.07F), act::call([&] { ++rounds; })})), 3);
    step(420);
    EXPECT_EQ(rounds, 100);
    node_.stopActionsByTag(3);
    step(60);
    EXPECT_EQ(rounds, 100);
}

TEST_F(ActionTest, StoppingEarlyFinishesWhatIsUnderWay) {
    // Stopped after 5 of its 60 frames, it must still run its finish, while the rest of the
    // sequence is dropped.
    const Action lasting{1, [&](ActionRun&) { return Action::Steps{.finish = note("finished")}; }};
    node_.runAction(act::sequence({lasting, act::call(note("never"))}));
    step(5);
    EXPECT_EQ(takeEvents(), "");
    node_.stopAllActions();
    EXPECT_EQ(takeEvents(), "finished");
    step(90);
    EXPECT_EQ(takeEvents(), "");
}

TEST_F(ActionTest, EasingsRunFromZeroToOneWithoutJumps) {
    const std::vector<Easing> easings{ease::sineIn,  ease::sineOut,     ease::sineInOut, ease::exponentialIn,
                                      ease::backIn,  ease::backOut,     ease::bounceOut, ease::exponentialOut,
                                      ease::in(2.5), ease::elasticOut()};
    for (const Easing& easing : easings) {
        EXPECT_NEAR(easing(0), 0, 0.002);
        EXPECT_NEAR(easing(1), 1, 0.002);
        for (float t = 0; t < 0.999F; t += 0.001F) ASSERT_NEAR(easing(t), easing(t + 0.001F), 0.04) << t;
    }
}

TEST_F(ActionTest, TimerFiresOnceAFrameAndReschedulingOnlyChangesItsInterval) {
    node_.schedule("t", 1, note("tick"));
    // Keeps the first callback and takes only the new interval. Some 16 of these intervals fit in
    // a frame, yet a frame ticks once.
    node_.schedule("t", 0.001F, note("other"));
    step(2);
    EXPECT_EQ(takeEvents(), "tick tick");
    node_.unschedule("t");
    node_.schedule("t", 0, [&] {
        // The callback removes its own timer and then goes on using its captures, so the function
        // must outlive the call.
        node_.unschedule("t");
        note("last")();
    });
    node_.scheduleOnce("once", 0, [&] { node_.scheduleOnce("once", 0, note("again")); });
    step(5);
    EXPECT_EQ(takeEvents(), "last again");
}

}  // namespace
}  // namespace engine
