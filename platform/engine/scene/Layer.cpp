/*
 * Keeps a layer's input registrations in step with its time on stage. The flags and options
 * outlast an exit, while the dispatcher and the keyboard hold the layer only between onEnter and
 * onExit. A setter therefore stores its value first and registers at once only if the layer is
 * running.
 */
#include "engine/scene/Layer.h"

#include "engine/input/Keyboard.h"
#include "engine/input/TouchDispatcher.h"

namespace engine {

Layer::Layer() {
    Node::setContentSize(kScreenSize);
    setAnchor(anchor::kCenter);
    setIgnoreAnchorForPosition(true);
}

void Layer::enableTouch(TouchOptions options) {
    setTouchOptions(options);
    setTouchEnabled(true);
}

void Layer::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    // Off stage only the flag changes, and onEnter registers the layer later.
    if (!isRunning()) return;
    if (enabled) {
        TouchDispatcher::get().addHandler(this, touchOptions_);
    } else {
        TouchDispatcher::get().removeHandler(this);
    }
}

void Layer::setTouchPriority(int priority) {
    setTouchOptions({priority, touchOptions_.swallows, touchOptions_.mode});
}

void Layer::setSwallowsTouches(bool swallows) {
    setTouchOptions({touchOptions_.priority, swallows, touchOptions_.mode});
}

void Layer::setTouchOptions(TouchOptions options) {
    if (options == touchOptions_) return;
    touchOptions_ = options;
    if (!touchEnabled_) return;
    // The dispatcher is given the options when the layer registers, so new ones need a fresh
    // registration. Off stage the two calls just flip the flag and back.
    setTouchEnabled(false);
    setTouchEnabled(true);
}

void Layer::setBackKeyEnabled(bool enabled) {
    backKeyEnabled_ = enabled;
    if (!isRunning()) return;
    if (enabled) {
        Keyboard::get().addBackKeyLayer(this);
    } else {
        Keyboard::get().removeBackKeyLayer(this);
    }
}

void Layer::onEnter() {
    // Before the children, so that at equal priority they are asked first.
    if (touchEnabled_) TouchDispatcher::get().addHandler(this, touchOptions_);
    if (backKeyEnabled_) Keyboard::get().addBackKeyLayer(this);
    Node::onEnter();
}

void Layer::onExit() {
    TouchDispatcher::get().removeHandler(this);
    Keyboard::get().removeBackKeyLayer(this);
    Node::onExit();
}

}  // namespace engine
