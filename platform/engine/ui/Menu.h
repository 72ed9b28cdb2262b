#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/MenuItem.h"

namespace engine {

inline constexpr int kMenuTouchPriority = -100;

/// Works the MenuItems among its direct children. It is screen-sized, starts at the screen's centre, and swallows
/// only the touches that hit an enabled item; the first child in drawing order that holds the point wins.
class Menu : public Layer {
public:
    Menu();
    /// Null items are left out.
    static Ref<Menu> create(const std::vector<Ref<MenuItem>>& items = {});

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    MenuItem* itemAt(Vec2 world) const;
    void hold(MenuItem* item);

    Weak<MenuItem> held_;
    bool enabled_ = true;
};

}  // namespace engine
