/*
 * Runs the game without a window and lets another program play it through standard input and
 * output. The command line's options build the driver, and the protocol answers each line read
 * with one line, until a quit or the end of input.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <exception>
#include <iostream>

#include "support/DriveProtocol.h"
#include "support/GameDriver.h"

namespace {

constexpr const char* kCommands = R"(Without --data the saves are temporary; without --server a server is embedded.

Commands, one a line; each is answered by one line of JSON:
  step N | tap X Y | drag X1 Y1 X2 Y2 | type TEXT | enter | back | away SECONDS
  java NAME [JSON array of arguments] | state | tree | log | shot FILE | quit)";

}  // namespace

int main(int argc, char** argv) {
    try {
        DriverOptions options;
        CLI::App app("Runs the game with no window, on a virtual clock.", "quibblecrest-drive");
        app.footer(kCommands);
        desktop::addGameFlags(app, options.game);
        app.add_option("--seed", options.seed, "The same seed and commands give the same game")->type_name("N");
        CLI11_PARSE(app, argc, argv);

        GameDriver driver(options);
        DriveProtocol protocol(driver);
        // Quit is tested before the read, so the loop does not wait for one more line.
        for (std::string line; !protocol.hasQuit() && std::getline(std::cin, line);) {
            // Flushed each time, as a program at the other end of a pipe waits for the answer.
            std::cout << protocol.execute(line) << '\n' << std::flush;
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "quibblecrest-drive: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
