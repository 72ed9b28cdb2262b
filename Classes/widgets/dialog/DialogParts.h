#pragma once

#include <string_view>

#include "engine/base/Geometry.h"

/// The pictures that the framed dialog and the item popups have in common.
namespace DialogParts {

inline constexpr std::string_view kFrame = "common_dialog/common_dialog_background.png";
/// The part of the frame that stretches.
inline constexpr engine::Rect kFrameMiddle{80, 111, 1.5, 1.5};
inline constexpr std::string_view kChain = "common_dialog/common_dialog_title_chain.png";
inline constexpr std::string_view kGrass = "common_dialog/common_title_grass.png";
inline constexpr std::string_view kNormalTitle = "common_dialog/common_dialog_title_nomal.png";
inline constexpr std::string_view kGoldTitle = "common_dialog/common_dialog_title_gold.png";
inline constexpr std::string_view kRedTitle = "common_dialog/common_dialog_title_red.png";
inline constexpr std::string_view kNamePlate = "common_dialog/name_bg.png";
inline constexpr std::string_view kOkButton = "common_dialog/button_ok.png";

}  // namespace DialogParts
