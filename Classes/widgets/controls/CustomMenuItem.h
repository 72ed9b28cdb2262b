#pragma once

#include <string>
#include <string_view>

#include "engine/ui/MenuItem.h"
#include "widgets/controls/OnClick.h"

/// The game's button: it runs one action when a finger presses it and another when the finger leaves, and can swap
/// two further sprites meanwhile. Layouts usually make it with addButton.
///
/// The factories give null when the normal picture cannot be loaded; an empty `selected` means that there is none.
class CustomMenuItem : public engine::MenuItem {
public:
    static constexpr float kScaleSeconds = 0.05F;

    using MenuItem::MenuItem;

    static engine::Ref<CustomMenuItem> create(std::string_view normal, std::string_view selected,
                                              engine::Action pressed, engine::Action released, OnClick onClick);
    static engine::Ref<CustomMenuItem> createWithScale(std::string_view normal, std::string_view selected,
                                                       float pressedScale, OnClick onClick);
    static engine::Ref<CustomMenuItem> createWithScale(std::string_view normal, std::string_view selected,
                                                       float pressedScale, float releasedScale, float seconds,
                                                       OnClick onClick);
    /// A button without actions that shows `selectedSprite` in place of `normalSprite` while it is pressed.
    static engine::Ref<CustomMenuItem> createWithImage(std::string_view normal, std::string_view selected,
                                                       engine::Node* normalSprite, engine::Node* selectedSprite,
                                                       OnClick onClick);

    void registerClickedAction(engine::Action action) { pressedAction_ = std::move(action); }
    void registerUnClickedAction(engine::Action action) { releasedAction_ = std::move(action); }

    /// The swapped sprites belong to the owner's layout, not to the button.
    void setWithNormalImage(engine::Node* sprite) { normalSprite_ = sprite; }
    void setWithSelectedImage(engine::Node* sprite) { selectedSprite_ = sprite; }
    void setWithImageEnable() { swapsSprites_ = true; }

    /// Played at every press of a button that has a pressed action.
    void setSoundName(std::string_view name) { soundName_ = name; }
    void soundPlay() const;

    void selected() override;
    void unselected() override;

private:
    void swapSprites(bool pressed);
    void runReleasedAction();

    engine::Action pressedAction_;
    engine::Action releasedAction_;
    engine::Weak<engine::Node> normalSprite_;
    engine::Weak<engine::Node> selectedSprite_;
    std::string soundName_;
    bool swapsSprites_ = false;
};
