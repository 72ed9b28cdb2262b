#pragma once

#include <vector>

#include "support/PlayerPair.h"

class Visitor;

/// Minds the second game of a pair while time passes: it makes its moves, agrees to whatever it is asked and closes
/// its results.
class Rival {
public:
    /// From now on the visitor's time passes for both games.
    Rival(PlayerPair& pair, Visitor& visitor);
    Rival(const Rival&) = delete;
    Rival& operator=(const Rival&) = delete;

    // Each begins in the two lobbies.

    /// Until the battle is open. Whoever searches first makes the room, and referees.
    void meetInVersus(bool rivalReferees);
    /// Until the challenge shows. The rival makes another whenever one has ended.
    void challenge();
    /// Until the first player is waiting for the answer, which will be yes.
    void beChallenged();
    /// Until both play each other.
    void waitForBattle();
    /// The rival still answers, but starts nothing more.
    void rest() { wish_.clear(); }

private:
    void look();

    PlayerPair& pair_;
    Visitor& visitor_;
    /// The buttons that lead to what the rival wants, the last step first.
    std::vector<Find> wish_;
    double sinceLook_ = 0;
};
