#pragma once

#include <cstddef>

/// What the benchmarks measure with. This program stands between the game and `operator new`, and between the game
/// and OpenGL's costly calls, so the game itself carries no instruments.
namespace probe {

/// The processor time of the calling thread, less what it has spent handing pixels to OpenGL.
double ownSeconds();
/// How often the calling thread has called `operator new`.
std::size_t allocations();
/// Of the process, once the allocator has given back what is free.
std::size_t residentBytes();

/// Reads a pixel back, which makes the frame finish as showing it would.
void finishGlFrame();

/// While one lives, frames are built and textures uploaded as ever, but OpenGL paints nothing.
struct NoPainting {
    NoPainting();
    ~NoPainting();
    NoPainting(const NoPainting&) = delete;
    NoPainting& operator=(const NoPainting&) = delete;
};

}  // namespace probe
