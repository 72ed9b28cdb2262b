// Launches the game on the data folder given. Once it has painted a frame that shows something, it prints the
// processor seconds that the whole process has used.
#include <GLES2/gl2.h>

#include <ctime>
#include <iostream>

#include "engine/render/Renderer.h"
#include "support/GameDriver.h"

int main(int argc, char** argv) {
    if (argc != 2) return EXIT_FAILURE;
    GameDriver game({.game = {.dataFolder = argv[1]}});
    engine::Renderer& renderer = engine::Renderer::get();
    const bool shown = game.stepUntil([&] {
        renderer.drawFrame();
        return renderer.drawCalls() > 0;
    });
    if (!shown) return EXIT_FAILURE;
    glFinish();
    std::cout << static_cast<double>(std::clock()) / CLOCKS_PER_SEC << '\n' << std::flush;
}
