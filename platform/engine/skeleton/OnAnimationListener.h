#pragma once

#include <string>

#include "engine/base/Weak.h"

namespace engine {

class AnimationState;

/// Hears every skeleton's animations change; `state` tells the skeletons apart. It may set and queue animations.
class OnAnimationListener : public virtual Tracked {
public:
    /// A queued animation has taken over from the named one.
    virtual void OnAnimationFinish(AnimationState& state, const std::string& animationName) = 0;
    /// The named animation is about to replace the current one. A track's first animation raises nothing.
    virtual void OnAnimationStart(AnimationState& state, const std::string& animationName) = 0;
};

}  // namespace engine
