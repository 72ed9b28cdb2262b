#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/Menu.h"
#include "widgets/controls/CustomMenuItem.h"
#include "widgets/controls/ScrollMenu.h"
#include "widgets/layout/Labels.h"

/// The touch priority of a toast's button. A toast lies over every popup, however late the popup came or registered its
/// handlers, so its button is asked before theirs.
inline constexpr int kToastTouchPriority = std::numeric_limits<int>::min();
/// The touch priority of a modal popup and of its menus: ahead of everything but a toast.
inline constexpr int kPopupTouchPriority = kToastTouchPriority + 1;

struct MenuOptions {
    engine::Vec2 at{};
    int z = 0;
    int tag = engine::kNoTag;
    int priority = engine::kMenuTouchPriority;
};

/// A menu whose buttons are placed in the parent's own coordinates.
engine::Menu& addMenu(engine::Node& parent, const MenuOptions& options = {});
/// The same for the buttons in a list's cell; it has a priority of its own.
ScrollMenu& addScrollMenu(engine::Node& parent, const MenuOptions& options = {});

/// A button's pictures: one path, or {normal, pressed}.
struct ButtonFaces {
    ButtonFaces(const std::convertible_to<std::string_view> auto& both) : normal(both), pressed(both) {}
    ButtonFaces(std::string_view normalFile, std::string_view pressedFile) : normal(normalFile), pressed(pressedFile) {}

    std::string normal;
    std::string pressed;
};

/// The pair "<stem>_n.png" and "<stem>_p.png".
ButtonFaces pressable(std::string_view stem);

struct ButtonOptions {
    engine::Vec2 at{};
    engine::Vec2 anchor = engine::anchor::kCenter;
    int z = 0;
    int tag = engine::kNoTag;
    float scale = 1;
    /// The scale while it is held. Without one the button only changes its picture.
    std::optional<float> pressedScale{};
    /// Played when the button is clicked, before the callback.
    std::string_view sound{};
    /// White, centred, and shrunk to fit the button.
    std::string caption{};
    float captionSize = 30;
    int opacity = 255;
    bool enabled = true;
    bool visible = true;
};

/// When `parent` is not a menu, the button gets a menu of its own there, at the button's z.
CustomMenuItem& addButton(engine::Node& parent, const ButtonFaces& faces, OnClick onClick,
                          const ButtonOptions& options = {});
/// The round close button, which swells to 1.1 under a finger unless the options say otherwise.
CustomMenuItem& addCloseButton(engine::Node& parent, OnClick onClick, ButtonOptions options = {});
/// A text on a button, shrunk to fit it. `at` counts from the button's centre.
engine::Label& addCaption(engine::Node& button, std::string_view text, LabelOptions options = {});
