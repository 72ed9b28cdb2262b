#pragma once

#include <cstdlib>
#include <iostream>
#include <string_view>

inline bool isLongRun() {
    return std::getenv("QUIBBLECREST_LONG") != nullptr;
}

/// The size of a sturdiness test: `quick` in every run, `thorough` in a long one.
inline int runLength(int quick, int thorough) {
    return isLongRun() ? thorough : quick;
}

/// Prints a count of what a sturdiness test has done. scripts/soak adds up the counts of one name.
inline void reportFigure(std::string_view name, long count) {
    std::cout << "[  FIGURE  ] " << count << ' ' << name << '\n';
}
