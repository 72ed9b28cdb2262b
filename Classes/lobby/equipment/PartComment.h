#pragma once

#include <functional>

#include "core/equipment/AvatarParts.h"
#include "engine/ui/Menu.h"

/// The strip under the inventory: a part's name, figures and skills, and the price and button of its next level.
class PartComment : public engine::Node {
public:
    explicit PartComment(std::function<void()> onUpgrade) : onUpgrade_(std::move(onUpgrade)) {}

    /// Null empties the strip.
    void printPartsComment(engine::Ref<AvatarParts> part);
    void reprint() { printPartsComment(part_); }
    AvatarParts* part() const { return part_.get(); }
    void setTouchEnable(bool enabled);

private:
    void addLine(std::string_view text, float top, float size, engine::Color color);
    void addUpgradeControls();

    std::function<void()> onUpgrade_;
    engine::Ref<AvatarParts> part_;
    engine::Weak<engine::Menu> menu_;
    bool touchEnabled_ = true;
};
