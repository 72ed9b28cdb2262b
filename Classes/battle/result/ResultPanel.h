#pragma once

#include "core/scene/BattleRecords.h"
#include "engine/scene/Layer.h"

class AvatarParts;
struct StageGains;

/// The framed panel of the result screen: the player's fighter, the verdict, and the figures once they have come.
class ResultPanel : public engine::Layer {
public:
    static constexpr float kVerdictTop = 980;

    /// `ranked` is a versus battle that counts for the league.
    ResultPanel(GameResult result, bool ranked);

    void showVersusFigures(int victoryValue, int leaguePoints);
    /// In place of figures, since nothing is at stake between friends.
    void showFriendlyMatch();
    void showStageGains(const StageGains& gains);

private:
    void addWinTitle();
    void addLoseTitle();
    void addDrawTitle();
    void addFigure(std::string_view text, float y);
    void addPartCard(const AvatarParts& part);
};
