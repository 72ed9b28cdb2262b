#pragma once

#include "engine/scene/Node.h"
#include "widgets/controls/OnClick.h"

/// The stone frame that every form of CustomPopup stands on, and the chain from which it hangs.
namespace PopupFrame {

engine::Node& add(engine::Node& parent, engine::Size size, engine::Vec2 at, engine::Vec2 anchor, int z);
/// A frame in the middle of the screen whose top edge lies `top` below the screen's, with its chain.
engine::Node& addHanging(engine::Node& parent, engine::Size size, float top);
void addChain(engine::Node& parent, float top);
/// The round close button under a frame.
void addClose(engine::Node& parent, engine::Vec2 at, OnClick onClick);

}  // namespace PopupFrame
