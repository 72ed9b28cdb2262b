#pragma once

#include <vector>

#include "engine/ui/MenuItem.h"

namespace engine {

/// A menu item that shows the next of its faces each time it is activated, before it calls its callback.
class MenuItemToggle : public MenuItem {
public:
    MenuItemToggle(std::vector<Ref<Node>> faces, Callback callback);

    int selectedIndex() const { return index_; }
    void setSelectedIndex(int index);
    void activate() override;

private:
    std::vector<Ref<Node>> faces_;
    int index_ = 0;
};

}  // namespace engine
