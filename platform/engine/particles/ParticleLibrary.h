#pragma once

#include <random>

#include "engine/base/Service.h"
#include "engine/base/SharedFiles.h"
#include "engine/particles/Emitter.h"

namespace engine {

/// What all particle systems share.
class ParticleLibrary : public Service<ParticleLibrary> {
public:
    std::shared_ptr<const Emitter> emitter(std::string_view path) {
        return emitters_.get(path, [path] { return Emitter::load(path); });
    }
    /// The same series in every run: sparks replay exactly, and leave the game's own random numbers alone.
    unsigned nextSeed() { return static_cast<unsigned>(seeds_()); }

private:
    SharedFiles<Emitter> emitters_;
    std::mt19937 seeds_;
};

}  // namespace engine
