#pragma once

#include <string_view>

#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "widgets/controls/OnClick.h"

/// A package's card under the limited sale's stage, with its action and question buttons.
class LimitedPackageBox {
public:
    LimitedPackageBox(engine::Node& bar, int group, float restX, OnClick onAction, OnClick onQuestion);

    void showOverview();
    /// Moves to the middle, and the action button shows the price.
    void showDetail(double price);
    void hide() { box_->setVisible(false); }
    void setTouchEnabled(bool enabled) { menu_->setEnabled(enabled); }

private:
    void moveTo(float x, std::string_view action);

    float restX_;
    engine::Ref<engine::Node> box_;
    engine::Ref<engine::Menu> menu_;
    engine::Ref<engine::Label> actionLabel_;
};
