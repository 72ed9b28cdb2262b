#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

/// A visible node, as the driver lists it.
struct ScreenNode {
    /// Good until the next frame.
    engine::Node* node = nullptr;
    /// The class's name, without its namespace.
    std::string type;
    int tag = 0;
    /// On the screen, in design points.
    engine::Rect box;
    std::string image;
    std::string text;
    bool button = false;
    /// A player can see it: it is not clear, and its middle is on the screen and not clipped away.
    bool inSight = false;
};

/// Picks nodes out of the screen. What is left empty does not matter.
struct Find {
    /// Any part of the picture's path.
    std::string image;
    /// Any part of the text; a node whose whole text it is goes first.
    std::string text;
    std::optional<int> tag;
    std::string type;
    /// Any part of a text that the same popup or screen shows: the top-level node under the scene that holds both.
    std::string beside;
};

/// The visible nodes of the running scene and the overlay, in drawing order.
std::vector<ScreenNode> listScreen();
/// The topmost match in sight; a whole text, or else a button, goes before any other.
std::optional<ScreenNode> bestMatch(const std::vector<ScreenNode>& screen, const Find& query);
std::string describe(const Find& query);
