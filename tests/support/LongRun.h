#pragma once

#include <cstdlib>

/// The size of a sturdiness test: `quick` in every run, `thorough` when QUIBBLECREST_LONG is set in the environment.
inline int runLength(int quick, int thorough) {
    return std::getenv("QUIBBLECREST_LONG") != nullptr ? thorough : quick;
}
