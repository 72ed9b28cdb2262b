#pragma once

#include <vector>

#include "engine/ui/Menu.h"

/// The menu for buttons inside a scrolling list: the list gets the same touch, and a drag presses nothing.
class ScrollMenu : public engine::Menu {
public:
    /// How far a finger may travel along either axis and still have tapped.
    static constexpr float kTapSlack = 40;

    ScrollMenu();
    static engine::Ref<ScrollMenu> create(const std::vector<engine::Ref<engine::MenuItem>>& items = {});

    void onTouchEnded(const engine::Touch& touch) override;
};
