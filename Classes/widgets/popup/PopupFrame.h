#pragma once

#include <string_view>

#include "engine/scene/Node.h"
#include "widgets/controls/OnClick.h"

/// The stone frame that every form of CustomPopup stands on, and the chain from which it hangs.
namespace PopupFrame {

/// One of the two buttons under a question. An empty caption keeps "No" or "Yes".
struct Answer {
    std::string_view caption;
    OnClick onClick;
};

// A message box takes zeros for its usual place: 600 by 600, 250 below the top.
engine::Size sizeOrDefault(int width, int height);
float topOrDefault(int top);

engine::Node& add(engine::Node& parent, engine::Size size, engine::Vec2 at, engine::Vec2 anchor, int z);
/// A frame in the middle of the screen whose top edge lies `top` below the screen's, with its chain.
engine::Node& addHanging(engine::Node& parent, engine::Size size, float top);
void addChain(engine::Node& parent, float top);
void addTitle(engine::Node& frame, std::string_view title);
/// The muted lettering needs a pale ground; it fills the room between the title and the buttons.
void addMessage(engine::Node& frame, std::string_view message, float size);
void addNoAndYes(engine::Node& frame, Answer no, Answer yes, float captionSize);
void addConfirm(engine::Node& frame, OnClick onClick, float captionSize);
/// The round close button under a frame.
void addClose(engine::Node& parent, engine::Vec2 at, OnClick onClick);

}  // namespace PopupFrame
