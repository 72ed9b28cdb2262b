#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/Geometry.h"

namespace engine {

/// Where a picture's pixels are on the graphics card.
struct Region {
    unsigned texture = 0;
    /// The texture coordinates of the picture's top left corner, and those that one pixel spans.
    Vec2 origin;
    Vec2 pixel;
    /// Known to hide whatever is behind it.
    bool opaque = false;
    std::size_t area = 0;
    std::uint64_t lastFrame = 0;
    /// Set when the space has been taken back; the picture is placed again when it is next drawn.
    bool evicted = false;

    Vec2 coordinates(Vec2 point) const { return {origin.x + point.x * pixel.x, origin.y + point.y * pixel.y}; }
};

/// Shared between a picture and the store that placed it, so that either may go first.
using Placement = std::shared_ptr<Region>;

}  // namespace engine
