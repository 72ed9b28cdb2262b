#pragma once

#include <span>

class Rival;
class Visitor;

/// Where a monkey is let loose. Left alone it would hardly get past the lobby's windows, let alone into a battle.
///
/// Between them the places show every screen and popup that a flow opens; UnopenedScreenTest has the others.
template <class... Company>
struct Place {
    const char* name;
    /// The class of the screen or popup that shows there.
    const char* screen;
    void (*lead)(Visitor&, Company&...);
};

/// What a player sees only once, or only for a while. Each is reached from an empty save folder.
std::span<const Place<>> firstTimePlaces();
/// Each is reached from the lobby of a player who is past the lessons and has hearts, whatever went before.
std::span<const Place<>> everydayPlaces();
/// The same, with a friend of the same league in the other lobby.
std::span<const Place<Rival>> sharedPlaces();
