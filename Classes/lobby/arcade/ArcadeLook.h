#pragma once

#include <fmt/core.h>

#include "widgets/layout/Layout.h"

/// What the pieces of the arcade screen share.
namespace arcade {

enum ZOrder {
    kBackdropZ = 0,
    kTitleZ = 1,
    kPedestalZ = 1,
    kSilhouetteZ = 2,
    kFighterZ = 4,
    kPageZ = 5,
    kMenuZ = 6,
    kStartLabelZ = 8,
    kFrameZ = 15,
    kDimZ = 15,
    kBannerZ = 20,
    kTopbarZ = 20,
    kDialogZ = 130,
};

inline constexpr std::string_view kFolder = "ui_stage_scene";

inline std::string picture(std::string_view name) {
    return fmt::format("{}/{}.png", kFolder, name);
}

/// Moves `node` away by `offset`, from where it comes back to its place after `delay`.
inline void slideIn(engine::Node& node, engine::Vec2 offset, float delay = 0.1F, float seconds = 0.7F,
                    const engine::Easing& easing = engine::ease::sineOut) {
    namespace act = engine::act;
    node.setPosition(node.position() + offset);
    node.runAction(act::sequence({act::delay(delay), act::eased(easing, act::moveBy(seconds, -offset))}));
}

}  // namespace arcade
