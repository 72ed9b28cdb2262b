#include "engine/ui/Menu.h"

namespace engine {

Menu::Menu() {
    setPosition(kScreenCenter);
    setCascade(true);
    enableTouch({.priority = kMenuTouchPriority, .swallows = true});
}

Ref<Menu> Menu::create(const std::vector<Ref<MenuItem>>& items) {
    auto menu = makeRef<Menu>();
    for (const Ref<MenuItem>& item : items) {
        if (item) menu->addChild(item);
    }
    return menu;
}

bool Menu::onTouchBegan(const Touch& touch) {
    hold(nullptr);
    hold(itemAt(touch.location));
    return static_cast<bool>(held_);
}

void Menu::onTouchMoved(const Touch& touch) {
    hold(itemAt(touch.location));
}

void Menu::onTouchEnded(const Touch& touch) {
    const Ref<MenuItem> item = held_.get();
    hold(nullptr);
    // The menu may have been switched off or hidden, or the item taken away, while the finger was down.
    if (item && enabled_ && item->parent() == this && item->isReachableAt(touch.location)) item->activate();
}

void Menu::onTouchCancelled(const Touch& /*touch*/) {
    hold(nullptr);
}

MenuItem* Menu::itemAt(Vec2 world) const {
    if (!enabled_ || !isReachableAt(world)) return nullptr;
    for (const Ref<Node>& child : children()) {
        auto* item = dynamic_cast<MenuItem*>(child.get());
        if (item != nullptr && item->isVisible() && item->isEnabled() && item->containsWorldPoint(world)) return item;
    }
    return nullptr;
}

void Menu::hold(MenuItem* item) {
    if (held_ == item) return;
    if (held_) held_->unselected();
    held_ = item;
    if (item != nullptr) item->selected();
}

}  // namespace engine
