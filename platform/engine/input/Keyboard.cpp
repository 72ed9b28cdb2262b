/*
 * Holds the one receiver that has the focus and the layers that want the back key, both weakly, so
 * a destroyed one drops out. The back key first takes the focus away and reaches the layers only
 * when there is none.
 */
#include "engine/input/Keyboard.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Layer.h"

namespace engine {

void Keyboard::addBackKeyLayer(Layer* layer) {
    if (!wantsBackKey(layer)) backKeyLayers_.emplace_back(layer);
}

void Keyboard::removeBackKeyLayer(const Layer* layer) {
    std::erase_if(backKeyLayers_, [layer](const Weak<Layer>& other) { return !other || other == layer; });
}

bool Keyboard::wantsBackKey(const Layer* layer) const {
    return std::find(backKeyLayers_.begin(), backKeyLayers_.end(), layer) != backKeyLayers_.end();
}

void Keyboard::setFocus(TextReceiver* receiver) {
    if (focus_ == receiver) return;
    // The new focus is in place before the old receiver hears of its loss, so focusLost sees the
    // current state.
    if (const auto previous = std::exchange(focus_, receiver)) previous->focusLost();
}

void Keyboard::pressBack() {
    if (focus_) {
        setFocus(nullptr);
        return;
    }
    // Walks a copy because onBackKey may add or remove layers; the second check skips one removed
    // meanwhile.
    for (const Weak<Layer>& layer : std::vector(backKeyLayers_)) {
        if (layer && wantsBackKey(layer.get())) layer->onBackKey();
    }
}

void Keyboard::typeText(std::string_view utf8) {
    if (focus_) focus_->insertText(utf8);
}

void Keyboard::pressBackspace() {
    if (focus_) focus_->deleteBackward();
}

void Keyboard::pressReturn() {
    if (focus_) focus_->returnPressed();
}

}  // namespace engine
