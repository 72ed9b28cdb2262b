/*
 * Pins down how a blade trail turns pushed points into a bounded path, newest first, then into a
 * tapering strip, and how it leaves its parent once drained.
 */
#include "battle/board/effects/BladeTrail.h"

#include <gmock/gmock.h>

#include "battle/StageTest.h"

using engine::Vec2;
using testing::ElementsAre;

namespace {

class BladeTrailTest : public StageTest {
protected:
    engine::Ref<BladeTrail> trail_ = BladeTrail::create("game_effect/attackStack_blade.png", 30, 6);
};

TEST_F(BladeTrailTest, CutsLongStepsAndKeepsOnlyTheNewestPoints) {
    trail_->push({0, 0});
    trail_->push({35, 0});
    // The step of 35 is cut into four pieces of 8.75.
    EXPECT_THAT(trail_->path(), ElementsAre(Vec2(35, 0), Vec2(26.25, 0), Vec2(17.5, 0), Vec2(8.75, 0), Vec2(0, 0)));
    trail_->push({35, 15});
    // The step of 15 adds two points to the five; the limit of six then drops the oldest, (0, 0).
    EXPECT_EQ(trail_->path().size(), 6U);
    EXPECT_EQ(trail_->path().back(), Vec2(8.75, 0));
}

TEST_F(BladeTrailTest, TapersAcrossItsDirectionAndGoesWhenDrained) {
    trail_->push({0, 0});
    trail_->push({0, 5});
    // Two points give no strip yet. With three, the middle one is widened by 20 to either side and
    // the ends stay sharp.
    EXPECT_TRUE(trail_->vertices().empty());
    trail_->push({0, 10});
    EXPECT_THAT(trail_->vertices(), ElementsAre(Vec2(0, 10), Vec2(20, 5), Vec2(-20, 5), Vec2(0, 0)));

    stage().addChild(trail_);
    trail_->autoCleanup();
    step(2);
    EXPECT_EQ(trail_->parent(), nullptr);
}

}  // namespace
