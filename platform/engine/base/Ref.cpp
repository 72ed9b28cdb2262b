#include "engine/base/Ref.h"

namespace engine {

void Object::release() const {
    // Large enough that a Ref taken and dropped inside the destructor cannot delete the object twice.
    constexpr int kBeingDestroyed = 1 << 30;
    if (--references_ > 0) return;
    references_ = kBeingDestroyed;
    endLife();
    delete this;
}

}  // namespace engine
