#pragma once

#include <ctime>
#include <string>

class Json;

/// The rule by which hearts come back between two replies of the server.
struct HeartRefill {
    static constexpr int kFull = 5;
    static constexpr int kSecondsPerHeart = 300;

    int hearts = 0;
    /// Seconds from `baseTime` to the next heart.
    int timer = 0;
    std::time_t baseTime = 0;

    /// Adds the hearts that are due. Filling up leaves the timer at 0.
    void advanceTo(std::time_t now);
    bool isFull() const { return hearts >= kFull; }
    /// Until the next heart; not above 0 when one is due.
    std::time_t secondsLeftAt(std::time_t now) const { return timer - (now - baseTime); }
    /// "4:10". Only the last digit of the minutes shows.
    std::string countdownAt(std::time_t now) const;
};

/// Gives the local player the hearts that are due by now, and tells where the refill stands.
HeartRefill refillHearts();
/// Takes the local player's "heart" and "heart_time" from the reply that has spent one; each only when it is there.
void readHearts(const Json& user);
/// Counts a heart that the server has taken without a word to this client.
void spendHeart();
