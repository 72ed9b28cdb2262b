#pragma once

#include <functional>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "shop/popup/ShopTab.h"

/// The shop popup's row of tab buttons, and the heading under it.
class ShopTabs {
public:
    ShopTabs(engine::Node& panel, engine::Menu& menu, const std::function<void(ShopTab)>& onTapped);

    /// Raises the tab's button, shows its heading and reports the choice.
    void select(ShopTab tab);

private:
    static void setTabImage(engine::MenuItem& button, bool selected);

    std::vector<engine::Ref<engine::MenuItem>> buttons_;
    engine::Ref<engine::Label> subTitle_;
};
