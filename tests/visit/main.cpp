// A game that plays by itself, for the test that kills it.

#include <CLI/CLI.hpp>
#include <exception>
#include <iostream>

#include "support/Tours.h"
#include "support/Visitor.h"

// Runs the tours in order on one game. A leg that gets stuck throws, which skips "done" and ends
// with a failure code.
int main(int argc, char** argv) {
    try {
        DriverOptions options;
        CLI::App app("Plays a new player's first hour with no window.", "quibblecrest-visit");
        app.footer(R"(Prints the scene's number at each look, then "done", and stays until its input ends.)");
        desktop::addGameFlags(app, options.game);
        CLI11_PARSE(app, argc, argv);

        GameDriver game(options);
        Visitor visitor(game);
        // Called at each wait of the visitor. Without the flush the numbers could sit in a buffer,
        // and a reader at the other end of a pipe would learn of a scene too late to act on it.
        visitor.setTimekeeper([&game](double seconds) {
            game.stepSeconds(seconds);
            std::cout << static_cast<int>(game.scene()) << '\n' << std::flush;
        });
        for (const auto& tour : {firstBattles(), firstLobby(), purchases(), computerFights()}) {
            for (const Leg& leg : tour) leg.walk(visitor);
        }
        std::cout << "done\n" << std::flush;
        std::cin.get();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "quibblecrest-visit: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
