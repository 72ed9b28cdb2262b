#pragma once

#include <cstdint>
#include <initializer_list>

#include "core/random/Well512.h"
#include "engine/base/Singleton.h"

/// A weighted choice, drawn from one generator that is seeded from the clock on first use.
class ProbSelector : public engine::Singleton<ProbSelector> {
public:
    ProbSelector();

    /// The index of the chosen weight, or -1 with whatever probability the weights leave. A 0 after the first weight
    /// ends the list.
    template <class... Weights>
    static int sel(double first, Weights... rest) {
        return choose(getInstance().generator_.GetValue(), {first, static_cast<double>(rest)...});
    }

    /// What sel answers when the generator gives `draw`.
    static int choose(std::uint32_t draw, std::initializer_list<double> weights);

private:
    Well512 generator_;
};
