/*
 * Simulates and draws the particles of one shared Emitter. Each update moves the living particles,
 * lets emit add new ones through spawn, and then erases the dead; draw only reads what update
 * left. Each particle keeps its own rolled values and its birthplace, so later frames need no
 * random numbers for it. The emitter must not be null, which create ensures.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>

#include "engine/base/Mix.h"
#include "engine/particles/ParticleLibrary.h"
#include "engine/render/Renderer.h"

namespace engine {

ParticleSystem::ParticleSystem(std::shared_ptr<const Emitter> emitter, unsigned seed)
    : emitter_(std::move(emitter)), random_(seed) {
    // emit stays within this capacity, so adding particles never reallocates.
    particles_.reserve(emitter_->capacity);
    scheduleUpdate();
}

Ref<ParticleSystem> ParticleSystem::create(std::string_view path) {
    auto emitter = ParticleLibrary::get().emitter(path);
    return emitter ? makeRef<ParticleSystem>(std::move(emitter), ParticleLibrary::get().nextSeed()) : nullptr;
}

NodeDescription ParticleSystem::describe() const {
    return {.image = emitter_->path};
}

void ParticleSystem::update(float seconds) {
    for (Particle& particle : particles_) {
        const float distance = particle.position.length();
        // A particle exactly at its birthplace has no outward direction, and dividing by its zero
        // distance would give NaN.
        const Vec2 outwards = distance > 0 ? particle.position / distance : Vec2{};
        // The outward direction turned a quarter anticlockwise: (1, 0) becomes (0, 1).
        const Vec2 sideways{-outwards.y, outwards.x};
        particle.velocity +=
            (emitter_->gravity + outwards * particle.radialAcceleration + sideways * particle.tangentialAcceleration) *
            seconds;
        particle.position += particle.velocity * seconds;
        particle.age += seconds;
    }
    if (emitting_) emit(seconds);
    // Runs after emit so that a particle born with a life of 0 or less goes before it is drawn;
    // draw divides by the life.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (removeWhenDone_ && !emitting_ && particles_.empty()) removeFromParent();
}

void ParticleSystem::emit(float seconds) {
    if (emitter_->duration >= 0 && elapsed_ + seconds >= emitter_->duration) {
        // Only the part of the frame inside the duration counts: with a duration of 1, 0.95
        // elapsed and a frame of 0.1, particles are emitted for 0.05. A duration of 0 therefore
        // emits nothing.
        seconds = emitter_->duration - elapsed_;
        emitting_ = false;
    }
    elapsed_ += seconds;
    due_ += emitter_->rate * seconds;
    const Vec2 origin = convertToWorld({});
    for (; due_ >= 1 && particles_.size() < emitter_->capacity; due_ -= 1) particles_.push_back(spawn(origin));
    // Keeps the fraction and forgets whole particles that found no room, or they would burst out
    // once others die. With 7.5 due and room for 3, the loop leaves 4.5 and this leaves 0.5.
    due_ -= std::floor(due_);
}

ParticleSystem::Particle ParticleSystem::spawn(Vec2 origin) {
    const Emitter& emitter = *emitter_;
    const auto roll = [this](Emitter::Varied varied) {
        // A value of 90 with a variance of 10 gives from 80 to 100.
        return varied.value + varied.variance * std::uniform_real_distribution<float>(-1, 1)(random_);
    };
    const auto rollColor = [&](const std::array<Emitter::Varied, 4>& channels) {
        const auto byte = [&](int index) {
            // Clamped before the conversion, since a float outside the range of a byte has no
            // defined result. A roll of 0.5 gives 127.
            return static_cast<std::uint8_t>(std::clamp(roll(channels[index]), 0.F, 1.F) * 255);
        };
        return Color{byte(0), byte(1), byte(2), byte(3)};
    };
    // Rolled once, because the cosine and the sine must share one angle.
    const float angle = roll(emitter.angle) * kRadiansPerDegree;
    const float startSize = std::max(roll(emitter.startSize), 0.F);
    // The initialisers run in the order written, so moving a roll changes how every particle looks
    // for a given seed. The end size tests the emitter's value, not the roll, so variance cannot
    // switch the rule that a negative one keeps the start size.
    return {
        .origin = origin,
        .position = {roll({0, emitter.spread.x}), roll({0, emitter.spread.y})},
        .velocity = Vec2{std::cos(angle), std::sin(angle)} * roll(emitter.speed),
        .radialAcceleration = roll(emitter.radialAcceleration),
        .tangentialAcceleration = roll(emitter.tangentialAcceleration),
        .life = roll(emitter.life),
        .startSize = startSize,
        .endSize = emitter.endSize.value < 0 ? startSize : std::max(roll(emitter.endSize), 0.F),
        .startSpin = roll(emitter.startSpin),
        .endSpin = roll(emitter.endSpin),
        .startColor = rollColor(emitter.startColor),
        .endColor = rollColor(emitter.endColor),
    };
}

void ParticleSystem::draw(Renderer& renderer, const Transform& toWorld) {
    Texture& texture = *emitter_->texture;
    const Color tint = displayedColor();
    Transform fromBirthplace = toWorld;
    for (const Particle& particle : particles_) {
        // From 0 up to just below 1, as update has erased whatever reached its life. At age 0.5 of
        // 2 it is 0.25, and a size going from 40 to 0 is then 30.
        const float share = particle.age / particle.life;
        const float size = mix(particle.startSize, particle.endSize, share);
        const float spin = mix(particle.startSpin, particle.endSpin, share) * kRadiansPerDegree;
        const Transform place{std::cos(spin), -std::sin(spin),     std::sin(spin),
                              std::cos(spin), particle.position.x, particle.position.y};
        // Replaces only the translation: particles still turn and scale with the node, but do not
        // follow its moves.
        fromBirthplace.tx = particle.origin.x;
        fromBirthplace.ty = particle.origin.y;
        renderer.drawTexture(texture, texture.bounds(), {-size / 2, -size / 2, size, size}, fromBirthplace * place,
                             tinted(mix(particle.startColor, particle.endColor, share), tint), emitter_->blend);
    }
}

}  // namespace engine
