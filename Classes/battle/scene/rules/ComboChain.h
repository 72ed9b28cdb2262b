#pragma once

/// Which matches count as a combo. Times are seconds of play.
class ComboChain {
public:
    /// How long after one match the next may come. It narrows as the combo grows.
    static float window(int count);

    /// Returns whether the match carried the chain on; otherwise it has started a new one.
    bool addMatch(float now);
    /// Keeps the chain warm without adding to it.
    void restartWindow(float now) { lastPop_ = now; }
    /// Starts a new chain if this one has rested too long, by a stricter measure than addMatch.
    void dropIfCold(float now);

    int count() const { return count_; }
    int best() const { return best_; }

private:
    int count_ = 0;
    int best_ = 0;
    float lastPop_ = 0;
};
