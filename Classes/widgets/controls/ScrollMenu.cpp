/*
 * Lets touches through to the list behind and cancels those that end too far from their start.
 */
#include "widgets/controls/ScrollMenu.h"

#include <cmath>

using namespace engine;

ScrollMenu::ScrollMenu() {
    enableTouch({.priority = 0, .swallows = false});
}

Ref<ScrollMenu> ScrollMenu::create(const std::vector<Ref<MenuItem>>& items) {
    auto menu = makeRef<ScrollMenu>();
    for (const auto& item : items) {
        if (item) menu->addChild(item);
    }
    return menu;
}

void ScrollMenu::onTouchEnded(const Touch& touch) {
    const Vec2 travel = touch.location - touch.start;
    // Only start and end count: a finger that wanders off and comes back within 40 still taps.
    if (std::abs(travel.x) > kTapSlack || std::abs(travel.y) > kTapSlack) {
        Menu::onTouchCancelled(touch);
    } else {
        Menu::onTouchEnded(touch);
    }
}
