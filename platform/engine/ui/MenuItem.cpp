#include "engine/ui/MenuItem.h"

namespace engine {
namespace {

/// Below the captions and icons that callers add at z 0.
constexpr int kFaceZ = -1;

}  // namespace

MenuItem::MenuItem(const Ref<Node>& normal, const Ref<Node>& selected, Callback callback)
    : callback_(std::move(callback)) {
    setAnchor(anchor::kCenter);
    setCascade(true);
    setNormalImage(normal);
    setSelectedImage(selected);
}

void MenuItem::setNormalImage(const Ref<Node>& face) {
    replaceFace(normal_, face);
    if (face) setContentSize(face->contentSize());
}

void MenuItem::setSelectedImage(const Ref<Node>& face) {
    replaceFace(selected_, face);
}

void MenuItem::setDisabledImage(const Ref<Node>& face) {
    replaceFace(disabled_, face);
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    showCurrentFace();
}

void MenuItem::selected() {
    pressed_ = true;
    showCurrentFace();
}

void MenuItem::unselected() {
    pressed_ = false;
    showCurrentFace();
}

void MenuItem::activate() {
    // A copy, since the callback may give the item another.
    if (const Callback callback = callback_; enabled_ && callback) callback(*this);
}

NodeDescription MenuItem::describe() const {
    NodeDescription description = normal_ ? normal_->describe() : NodeDescription{};
    description.button = enabled_;
    return description;
}

void MenuItem::replaceFace(Ref<Node>& slot, const Ref<Node>& face) {
    if (slot == face) return;
    removeChild(slot.get());
    slot = face;
    if (face) {
        face->setAnchor(anchor::kBottomLeft);
        addChild(face, kFaceZ);
    }
    showCurrentFace();
}

void MenuItem::showCurrentFace() {
    const Node* current = normal_.get();
    if (pressed_ && selected_) current = selected_.get();
    if (!enabled_ && disabled_) current = disabled_.get();
    for (Node* face : {normal_.get(), selected_.get(), disabled_.get()}) {
        if (face != nullptr) face->setVisible(face == current);
    }
}

}  // namespace engine
