#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

/// A screen-sized node that can take touches and the back key. It scales about its centre, is placed by its bottom
/// left corner, and registers for input whenever it enters the stage.
class Layer : public Node, public TouchHandler {
public:
    Layer();
    static Ref<Layer> create() { return makeRef<Layer>(); }

    /// Turns touches on with the given options; turning them off and on again keeps the options.
    void enableTouch(TouchOptions options = {});
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    int touchPriority() const { return touchOptions_.priority; }
    void setTouchPriority(int priority);
    void setSwallowsTouches(bool swallows);

    void setBackKeyEnabled(bool enabled);
    virtual void onBackKey() {}

    void onEnter() override;
    void onExit() override;

private:
    void setTouchOptions(TouchOptions options);

    TouchOptions touchOptions_;
    bool touchEnabled_ = false;
    bool backKeyEnabled_ = false;
};

}  // namespace engine
