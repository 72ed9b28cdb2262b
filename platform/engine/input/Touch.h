#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Weak.h"

namespace engine {

/// One finger, in design points.
struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;
};

enum class TouchMode {
    /// Asked whether it claims each touch, and told the rest only of those that it claimed.
    Targeted,
    /// Told of every touch that no targeted handler swallowed; comes after all of those.
    Unswallowed,
};

struct TouchOptions {
    /// Lower is asked first; at equal priority, the handler registered last.
    int priority = 0;
    /// Whether a claimed touch is kept from the handlers behind.
    bool swallows = false;
    TouchMode mode = TouchMode::Targeted;

    bool operator==(const TouchOptions&) const = default;
};

class TouchHandler : public virtual Tracked {
public:
    /// Returns whether the handler claims the touch.
    virtual bool onTouchBegan(const Touch& /*touch*/) { return true; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    virtual void onTouchCancelled(const Touch& /*touch*/) {}
};

}  // namespace engine
