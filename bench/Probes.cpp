/*
 * Puts its own `operator new` and four OpenGL functions in front of the libraries' ones, to count
 * allocations, time texture uploads and leave out painting. The linker binds the program's calls
 * to these definitions, and each OpenGL one passes its call on to the function it hides. The
 * counts and the painting switch belong to each thread, so they tell only of the thread that asks.
 */
#include "Probes.h"

#include <GLES2/gl2.h>
#include <dlfcn.h>
#include <malloc.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <new>

namespace {

thread_local std::size_t allocationCount = 0;
thread_local double uploadSeconds = 0;
thread_local bool painting = true;

double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// The library's function that `Ours` hides.
template <auto Ours>
auto hidden(const char* name) {
    // Looked up once for each function, at its first call; RTLD_NEXT skips this program's own
    // definition, which would otherwise call itself for ever.
    static const auto function = reinterpret_cast<decltype(Ours)>(dlsym(RTLD_NEXT, name));
    return function;
}

template <auto Ours, class... Arguments>
void upload(const char* name, Arguments... arguments) {
    const double start = threadSeconds();
    hidden<Ours>(name)(arguments...);
    uploadSeconds += threadSeconds() - start;
}

}  // namespace

namespace probe {

double ownSeconds() {
    return threadSeconds() - uploadSeconds;
}

std::size_t allocations() {
    return allocationCount;
}

std::size_t residentBytes() {
    // Without this, freed memory that the allocator still holds would count as resident.
    malloc_trim(0);
    std::size_t mappedPages = 0;
    std::size_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

void finishGlFrame() {
    std::array<GLubyte, 4> pixel{};
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
}

// A plain switch and not a count: with two on one thread, the first to be destroyed turns painting
// on again.
NoPainting::NoPainting() {
    painting = false;
}

NoPainting::~NoPainting() {
    painting = true;
}

}  // namespace probe

// The standard `operator new[]` calls this one, so arrays are counted too.
void* operator new(std::size_t size) {
    ++allocationCount;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

// Only this and glDrawElements heed the switch; glDrawArrays paints regardless.
void glClear(GLbitfield mask) {
    if (painting) hidden<glClear>("glClear")(mask);
}

void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    if (painting) hidden<glDrawElements>("glDrawElements")(mode, count, type, indices);
}

void glTexImage2D(GLenum target, GLint level, GLint internalformat, GLsizei width, GLsizei height, GLint border,
                  GLenum format, GLenum type, const void* pixels) {
    upload<glTexImage2D>("glTexImage2D", target, level, internalformat, width, height, border, format, type, pixels);
}

void glTexSubImage2D(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLsizei width, GLsizei height,
                     GLenum format, GLenum type, const void* pixels) {
    upload<glTexSubImage2D>("glTexSubImage2D", target, level, xoffset, yoffset, width, height, format, type, pixels);
}
