#pragma once

#include "engine/scene/Layer.h"

class League;

/// The ten leagues, one under another, with the points that each takes and the characters that it unlocks.
class LeagueListPopup : public engine::Layer {
public:
    class OnLeagueListCloseListener : public virtual engine::Tracked {
    public:
        virtual void onLeagueListClose() = 0;
    };

    LeagueListPopup(int league, OnLeagueListCloseListener* listener);
    /// Adds the list to `layer`, scrolled to the player's league, and opens the iris on it.
    static void openLeagueListPopup(engine::Node& layer, int league, OnLeagueListCloseListener* listener);

private:
    void fillCell(engine::Node& cell, const League& league) const;
    void close();

    int league_;
    engine::Weak<OnLeagueListCloseListener> listener_;
};
