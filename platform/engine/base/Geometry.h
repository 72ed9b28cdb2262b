#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

/// A number of design points. It takes ints and doubles too, so that a layout can write {x + 3, 0.5}.
struct Points {
    template <class Number>
    requires requires(Number number) { static_cast<float>(number); }
    constexpr Points(Number number) : value(static_cast<float>(number)) {}
    float value;
};

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Points across, Points up) : x(across.value), y(up.value) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::hypot(x, y); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Points across, Points up) : width(across.value), height(up.value) {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
    constexpr Vec2 center() const { return {width / 2, height / 2}; }
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(Points left, Points bottom, Points across, Points up)
        : x(left.value), y(bottom.value), width(across.value), height(up.value) {}
    constexpr Rect(Vec2 corner, Size extent) : Rect(corner.x, corner.y, extent.width, extent.height) {}

    constexpr bool operator==(const Rect&) const = default;
    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr float maxX() const { return x + width; }
    constexpr float maxY() const { return y + height; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }

    /// Edges count as inside.
    constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x <= maxX() && point.y >= y && point.y <= maxY();
    }
};

/// An affine map: (x, y) becomes (a x + c y + tx, b x + d y + ty).
struct Transform {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    constexpr Vec2 apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The upright box round the mapped rectangle.
    Rect apply(const Rect& rect) const;
    /// The map that applies `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    /// A map that collapses the plane has no inverse; it gives one that sends every point far away.
    Transform inverse() const;
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

/// The design resolution. Its origin is the bottom left corner.
inline constexpr Size kScreenSize{720, 1280};
inline constexpr Vec2 kScreenCenter = kScreenSize.center();

namespace anchor {
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5, 0}, kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5}, kCenter{0.5, 0.5}, kRight{1, 0.5};
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5, 1}, kTopRight{1, 1};
}  // namespace anchor

}  // namespace engine
