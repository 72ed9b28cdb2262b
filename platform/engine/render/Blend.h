#pragma once

namespace engine {

enum class Blend {
    Normal,
    /// Adds light to what is behind.
    Additive,
};

}  // namespace engine
