#pragma once

#include "battle/board/effects/BladeTrail.h"
#include "engine/base/Log.h"

/// A trail that follows a flying sprite.
class AttackStackMoveEffectInfo : public BladeTrail {
public:
    using BladeTrail::BladeTrail;

    engine::Node* getSprite() const { return sprite_.get(); }
    void setSprite(engine::Node* sprite) { sprite_ = sprite; }
    /// The last point pushed, which lags a little behind the sprite.
    engine::Vec2 getPrePosition() const { return prePosition_; }
    void setPrePosition(engine::Vec2 position) { prePosition_ = position; }

    /// A debugging aid: throws the trail off its course.
    void test() {
        prePosition_ = {123, 123};
        engine::log("ahahahahahha");
    }

private:
    engine::Weak<engine::Node> sprite_;
    engine::Vec2 prePosition_;
};
