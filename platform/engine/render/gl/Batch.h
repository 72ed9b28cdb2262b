#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

struct Vertex {
    Vec2 position;
    Vec2 coordinates;
    /// Premultiplied. With an alpha of zero it adds light, so both blend modes share one draw call.
    Color color;
};

/// Four vertices in the order of a triangle strip.
using Quad = std::array<Vertex, 4>;

/// Maps a point axis by axis.
struct AxisMap {
    Vec2 scale{1, 1};
    Vec2 offset;

    bool operator==(const AxisMap&) const = default;
};

/// What the quads of one draw call have in common.
struct Material {
    unsigned texture = 0;
    /// Skips blending.
    bool opaque = false;
    /// Zero for none.
    unsigned mask = 0;
    /// From the texture's coordinates to the mask's.
    AxisMap toMask;

    bool operator==(const Material&) const = default;
};

/// Gathers quads and draws each run of one material with one call.
class Batch {
public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    void add(const Material& material, const Quad& quad);
    /// Must come before any change of OpenGL's state, and before the setters below.
    void flush();
    /// From world points to clip space.
    void setProjection(const AxisMap& projection) { projection_ = projection; }
    /// Pixels of at most this alpha are not drawn; negative turns the test off.
    void setAlphaThreshold(float threshold) { threshold_ = threshold; }

    int drawCalls() const { return drawCalls_; }
    void resetDrawCalls() { drawCalls_ = 0; }

private:
    struct Program {
        unsigned id = 0;
        int projection = -1;
        int toMask = -1;
        int threshold = -1;
    };

    /// Compiles the variant on first use.
    const Program& program(bool masked, bool tested);

    std::array<Program, 4> programs_;
    std::vector<Quad> quads_;
    std::vector<std::uint16_t> indices_;
    Material material_;
    AxisMap projection_;
    float threshold_ = -1;
    int drawCalls_ = 0;
};

}  // namespace engine
