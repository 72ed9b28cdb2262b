#include "engine/ui/Menu.h"

namespace engine {
namespace {

/// Lines the nodes up along `direction`, a unit vector on one axis, centred on the origin.
void lineUp(const std::vector<Ref<Node>>& nodes, Vec2 direction, float padding) {
    const auto extent = [direction](const Node& node) {
        const Rect box = node.boundingBox();
        return direction.x != 0 ? box.width : box.height;
    };
    float total = -padding;
    for (const Ref<Node>& node : nodes) total += extent(*node) + padding;
    float edge = -total / 2;
    for (const Ref<Node>& node : nodes) {
        node->setPosition(direction * (edge + extent(*node) / 2));
        edge += extent(*node) + padding;
    }
}

}  // namespace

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

void Menu::alignItemsHorizontally(float padding) {
    lineUp(children(), {1, 0}, padding);
}

void Menu::alignItemsVertically(float padding) {
    lineUp(children(), {0, -1}, padding);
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

void Menu::onExit() {
    hold(nullptr);
    Layer::onExit();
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
