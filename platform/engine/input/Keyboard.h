#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Service.h"
#include "engine/base/Weak.h"

namespace engine {

class Layer;

/// Something that can be typed into while it has the focus.
class TextReceiver : public virtual Tracked {
public:
    virtual void insertText(std::string_view utf8) = 0;
    virtual void deleteBackward() = 0;
    virtual void returnPressed() = 0;
    virtual void focusLost() = 0;
};

/// Routes the back key and typed text.
class Keyboard : public Service<Keyboard> {
public:
    void addBackKeyLayer(Layer* layer);
    void removeBackKeyLayer(const Layer* layer);
    /// Gives the focus to `receiver`, or to nothing.
    void setFocus(TextReceiver* receiver);
    /// While this is not null, the host should have the system's text input on.
    TextReceiver* focus() const { return focus_.get(); }

    // Called by the host.

    /// Leaves the box that has the focus; with none, reaches every running layer that asked for the back key.
    void pressBack();
    void typeText(std::string_view utf8);
    void pressBackspace();
    void pressReturn();

private:
    bool wantsBackKey(const Layer* layer) const;

    std::vector<Weak<Layer>> backKeyLayers_;
    Weak<TextReceiver> focus_;
};

}  // namespace engine
