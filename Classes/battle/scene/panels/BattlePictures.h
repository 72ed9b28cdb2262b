#pragma once

#include "engine/ui/DigitLabel.h"
#include "widgets/layout/Pictures.h"

/// Where the battle's pictures are.
inline constexpr std::string_view kBattleFolder = "ui_game_scene";
/// The middle of the board.
inline constexpr engine::Vec2 kBoardCentre{360, 413};

/// A sprite that is scaled to `size`, whatever the size of its picture.
engine::Sprite& addStretchedSprite(engine::Node& parent, std::string_view path, engine::Size size,
                                   const NodeOptions& options);
/// A number from a strip of the ten digits. A missing strip is logged and leaves a blank label.
engine::DigitLabel& addDigitLabel(engine::Node& parent, std::string_view text, std::string_view path, engine::Size cell,
                                  const NodeOptions& options);

/// All of them, where Node::removeChildByTag takes only the first.
void removeChildrenByTag(engine::Node& parent, int tag);
