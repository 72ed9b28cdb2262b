#pragma once

#include "battle/ItemInfo.h"
#include "core/tables/TableRecords.h"

/// When the computer opponent attacks and uses items. Times are seconds of play.
class OpponentTimers {
public:
    /// An attack's delay is the level's time divided by the pace.
    static constexpr float kUsualPace = 2;

    explicit OpponentTimers(const AiLevel& level);

    /// Doubles the delay of every attack after the first.
    void slowDown();

    bool isAttackDue(float now) const { return attack_.isDue(now); }
    bool rollSpecial() const;
    void restartAttack(float now, float pace = kUsualPace);
    bool isItemDue(float now) const { return item_.isDue(now); }
    void restartItem(float now);

    /// Holds back whichever of the two would have come within `seconds`.
    void pushBack(float seconds, float now);
    /// How many attacks it takes to fill that much time.
    int countAttacksIn(int seconds) const;

private:
    struct Timer {
        float base = 0;
        float spread = 0;
        float last = 0;
        float delay = 0;

        bool isDue(float now) const { return now > last + delay; }
        float roll() const;
    };

    int specialDivisor_;
    Timer attack_;
    Timer item_;
};

/// For how long an attack item of that value puts the opponent off.
float pushOf(ItemKind kind, float value);
/// The first two stages hold back what the player has not been taught yet.
ItemKind rollOpponentItem(int stage);
int rollOpponentItemLevel();
