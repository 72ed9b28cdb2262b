#pragma once

#include <optional>
#include <string_view>

#include "engine/ui/Label.h"

inline constexpr std::string_view kGameFont = "fonts/Dead Font Walking.ttf";

namespace palette {

/// The outline of every picture and letter.
inline constexpr engine::Color kInk{27, 16, 38};
inline constexpr engine::Color kBone{255, 243, 214};
inline constexpr engine::Color kRed{255, 0, 0};
inline constexpr engine::Color kGreen{0, 255, 0};
inline constexpr engine::Color kYellow{255, 255, 0};
/// Levels and counts on a part's badge.
inline constexpr engine::Color kBadgeYellow{255, 249, 31};

}  // namespace palette

struct LabelOptions {
    engine::Vec2 at{};
    engine::Vec2 anchor = engine::anchor::kCenter;
    int z = 0;
    int tag = engine::kNoTag;
    float size = 30;
    engine::Color color = engine::kWhite;
    /// The text wraps at the box's width and shrinks to fit it; a zero height follows the text.
    engine::Size box{};
    /// Where the text stands in the box.
    engine::HAlign align = engine::HAlign::Center;
    engine::VAlign verticalAlign = engine::VAlign::Center;
    /// In place of a box: the text stays at its anchor, and shrinks when it would be wider than this.
    float fitWidth = 0;
    /// The ink outline. By default light colours have it and dark ones, which are meant for a light ground, do not.
    std::optional<bool> outline{};
    int opacity = 255;
    bool visible = true;
};

/// A text in the game's lettering.
engine::Label& addLabel(engine::Node& parent, std::string_view text, const LabelOptions& options = {});
