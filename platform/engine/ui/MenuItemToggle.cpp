#include "engine/ui/MenuItemToggle.h"

namespace engine {

MenuItemToggle::MenuItemToggle(std::vector<Ref<Node>> faces, Callback callback)
    : MenuItem(nullptr, nullptr, std::move(callback)), faces_(std::move(faces)) {
    setSelectedIndex(0);
}

void MenuItemToggle::setSelectedIndex(int index) {
    if (index < 0 || index >= std::ssize(faces_)) return;
    index_ = index;
    setNormalImage(faces_[index]);
}

void MenuItemToggle::activate() {
    if (isEnabled()) setSelectedIndex(index_ + 1 < std::ssize(faces_) ? index_ + 1 : 0);
    MenuItem::activate();
}

}  // namespace engine
