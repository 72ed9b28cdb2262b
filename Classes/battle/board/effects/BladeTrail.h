#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

/// A ribbon that tapers along the latest points pushed into it, and drains from its tail.
class BladeTrail : public engine::Node {
public:
    /// `stroke` is half the width at the head.
    BladeTrail(std::string_view texturePath, float stroke, int pointLimit);
    static engine::Ref<BladeTrail> create(std::string_view texturePath, float stroke, int pointLimit) {
        return engine::makeRef<BladeTrail>(texturePath, stroke, pointLimit);
    }

    /// A long step is cut into short ones, which keeps the taper even.
    void push(engine::Vec2 point);
    void pop(int count);
    void popLastOne();
    /// The trail removes itself once it has drained.
    void autoCleanup();

    engine::Texture* getTexture() const { return texture_.get(); }
    void setTexture(engine::Ref<engine::Texture> texture) { texture_ = std::move(texture); }
    float getStroke() const { return stroke_; }
    void setStroke(float stroke) { stroke_ = stroke; }
    float getDrainInterval() const { return drainInterval_; }
    /// Seconds from one point leaving the tail to the next; zero or less keeps them all.
    void setDrainInterval(float seconds);

    /// Newest first.
    std::span<const engine::Vec2> path() const { return path_; }
    /// A triangle strip; empty with fewer than three points.
    std::span<const engine::Vec2> vertices() const { return vertices_; }

protected:
    void draw(engine::Renderer& renderer, const engine::Transform& toWorld) override;

private:
    void pushPoint(engine::Vec2 point);
    void populateVertices();

    engine::Ref<engine::Texture> texture_;
    std::size_t pointLimit_;
    std::vector<engine::Vec2> path_;
    std::vector<engine::Vec2> vertices_;
    std::vector<engine::Vec2> textureCoordinates_;
    float stroke_;
    float drainInterval_ = 0;
    bool cleanup_ = false;
};
