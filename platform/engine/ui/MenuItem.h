#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine {

/// A button of a Menu, anchored at its centre. It shows one of its faces and takes the size of the normal one;
/// without faces it is an invisible area of its content size.
class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem&)>;

    /// The faces are any nodes, usually sprites; `selected` may be null.
    explicit MenuItem(const Ref<Node>& normal = nullptr, const Ref<Node>& selected = nullptr, Callback callback = {});

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    Node* normalImage() const { return normal_.get(); }
    Node* selectedImage() const { return selected_.get(); }
    void setNormalImage(const Ref<Node>& face);
    void setSelectedImage(const Ref<Node>& face);
    void setDisabledImage(const Ref<Node>& face);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isSelected() const { return pressed_; }

    /// A finger came down on the item or slid onto it.
    virtual void selected();
    /// The finger left, slid off or was cancelled.
    virtual void unselected();
    /// The finger was lifted on the item; an enabled item calls its callback.
    virtual void activate();

    NodeDescription describe() const override;

private:
    void replaceFace(Ref<Node>& slot, const Ref<Node>& face);
    void showCurrentFace();

    Callback callback_;
    Ref<Node> normal_;
    Ref<Node> selected_;
    Ref<Node> disabled_;
    bool enabled_ = true;
    bool pressed_ = false;
};

}  // namespace engine
