#pragma once

#include <array>
#include <cstdint>
#include <span>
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

/// How a quad reads its texture. Software OpenGL paints almost twice as fast by the nearest pixel.
enum class Sampling {
    Smooth,
    /// Among smooth quads of the same material it may be smoothed too, to save a call.
    Nearest
};

/// Gathers quads and draws each run of one material with one call. A stretch of it that needs no smoothing gets a
/// call of its own when it is large enough to pay for it.
class Batch {
public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    void add(const Material& material, const Quad& quad, Sampling sampling = Sampling::Smooth);
    /// Clears the surface before anything more is drawn, unless the first quad paints over the whole viewport.
    void clearUnlessCovered() { clearDue_ = true; }
    /// Must come before any change of OpenGL's state, and before the setters below.
    void flush();
    /// From world points to clip space.
    void setProjection(const AxisMap& projection) { projection_ = projection; }
    /// Draws silhouettes: solid white where the alpha exceeds this, nothing elsewhere. Negative turns that off.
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
    const Program& program(bool tinted, bool masked, bool tested);
    bool coversViewport(const Quad& quad) const;
    void draw(std::span<const Quad> quads, Sampling sampling);

    std::array<Program, 8> programs_;
    std::vector<Quad> quads_;
    std::vector<std::uint16_t> indices_;
    Material material_;
    /// The quads from this index on need no smoothing, and cover so many square points.
    std::size_t firstNearest_ = 0;
    float nearestArea_ = 0;
    AxisMap projection_;
    float threshold_ = -1;
    bool clearDue_ = false;
    int drawCalls_ = 0;
};

}  // namespace engine
