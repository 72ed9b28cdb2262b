/*
 * Maps rectangles through an affine map and finds the map that undoes another.
 */
#include "engine/base/Geometry.h"

#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

#include <algorithm>

namespace engine {

Rect Transform::apply(const Rect& rect) const {
    // After a turn any corner can be the outermost, so all four are mapped: a quarter turn to the
    // left makes {0, 0, 2, 1} into {-1, 0, 1, 2}.
    const Vec2 p = apply(rect.origin());
    const Vec2 q = apply(Vec2{rect.maxX(), rect.y});
    const Vec2 r = apply(Vec2{rect.x, rect.maxY()});
    const Vec2 s = apply(Vec2{rect.maxX(), rect.maxY()});
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [bottom, top] = std::minmax({p.y, q.y, r.y, s.y});
    return {left, bottom, right - left, top - bottom};
}

Transform Transform::inverse() const {
    constexpr float kFarAway = 1e9F;
    // glm takes columns, so a and b, the factors of x, come first.
    const glm::mat2 linear(a, b, c, d);
    if (glm::determinant(linear) == 0) return {0, 0, 0, 0, kFarAway, kFarAway};
    const glm::mat2 back = glm::inverse(linear);
    // The shift is undone before the linear part, so it has to go through the inverse too.
    const glm::vec2 shift = back * glm::vec2(-tx, -ty);
    return {back[0].x, back[0].y, back[1].x, back[1].y, shift.x, shift.y};
}

}  // namespace engine
