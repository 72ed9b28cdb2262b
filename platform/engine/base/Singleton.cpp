#include "engine/base/Singleton.h"

#include <vector>

namespace engine {
namespace {

std::vector<void (*)()> destroyers;

}  // namespace

void atEngineStop(void (*destroy)()) {
    destroyers.push_back(destroy);
}

void destroySingletons() {
    // A destructor may bring another singleton back, so the list can grow while it is emptied.
    while (!destroyers.empty()) {
        const auto destroy = destroyers.back();
        destroyers.pop_back();
        destroy();
    }
}

}  // namespace engine
