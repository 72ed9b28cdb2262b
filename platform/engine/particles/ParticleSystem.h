#pragma once

#include <memory>
#include <random>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

struct Emitter;

/// Emits particles as a .plist describes (Emitter.h lists the keys), from when it enters the stage. Particles stay
/// where they were born when the node moves on, so a moving system leaves a trail.
class ParticleSystem : public Node {
public:
    ParticleSystem(std::shared_ptr<const Emitter> emitter, unsigned seed);
    /// Null, and logged, when the file or its picture is missing or malformed.
    static Ref<ParticleSystem> create(std::string_view path);

    /// Emits no more; the particles live out their lives.
    void stop() { emitting_ = false; }
    /// Leaves its parent once it has stopped and its last particle has died.
    void setRemoveWhenDone(bool remove) { removeWhenDone_ = remove; }
    std::size_t particleCount() const { return particles_.size(); }

    void update(float seconds) override;
    NodeDescription describe() const override;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    struct Particle {
        /// Where the node was in the world at the birth; the position is from there, in the node's units.
        Vec2 origin;
        Vec2 position;
        Vec2 velocity;
        float radialAcceleration = 0;
        float tangentialAcceleration = 0;
        float age = 0;
        float life = 0;
        float startSize = 0;
        float endSize = 0;
        float startSpin = 0;
        float endSpin = 0;
        Color startColor;
        Color endColor;
    };

    void emit(float seconds);
    Particle spawn(Vec2 origin);

    std::shared_ptr<const Emitter> emitter_;
    std::vector<Particle> particles_;
    std::minstd_rand random_;
    float elapsed_ = 0;
    /// The fraction of a particle that is owed.
    float due_ = 0;
    bool emitting_ = true;
    bool removeWhenDone_ = false;
};

}  // namespace engine
