/*
 * Keeps two independent timers, each made of a start and a randomly rolled delay. The caller asks
 * whether one is due and must restart it afterwards, since nothing here does so by itself. Free
 * functions roll which item comes and at what level.
 */
#include "battle/scene/rules/OpponentTimers.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/random/ProbSelector.h"
#include "core/random/Random.h"

namespace {

constexpr std::array kOpponentItems{ItemKind::Smoke, ItemKind::Freeze, ItemKind::Electric, ItemKind::Heal,
                                    ItemKind::Mirror};

// Returns an index into kOpponentItems. Stages 0 and 1 make Mirror very rare, and stage 2 does the
// same for Heal.
int rollItemIndex(int stage) {
    if (stage == 0 || stage == 1) return ProbSelector::sel(0.25, 0.25, 0.25, 0.2499, 0.0001);
    if (stage == 2) return ProbSelector::sel(0.25, 0.25, 0.2499, 0.0001, 0.25);
    return Random::below(static_cast<int>(kOpponentItems.size()));
}

}  // namespace

float OpponentTimers::Timer::roll() const {
    return base + Random::unit() * spread;
}

OpponentTimers::OpponentTimers(const AiLevel& level)
    : specialDivisor_(level.special), attack_{level.attack, level.attack_random}, item_{level.item, level.item_random} {
    restartAttack(0);
    restartItem(0);
}

// The delay already rolled stands; the doubled figures count from the next restartAttack.
void OpponentTimers::slowDown() {
    attack_.base *= 2;
    attack_.spread *= 2;
}

bool OpponentTimers::rollSpecial() const {
    return Random::below(specialDivisor_) == 0;
}

void OpponentTimers::restartAttack(float now, float pace) {
    attack_.last = now;
    attack_.delay = attack_.roll() / pace;
}

void OpponentTimers::restartItem(float now) {
    item_.last = now;
    item_.delay = item_.roll();
}

void OpponentTimers::pushBack(float seconds, float now) {
    for (Timer* timer : {&attack_, &item_}) {
        // With 3 seconds of push, an attack due in 2 moves to 5, while one due in 4 stays.
        if (seconds > timer->last + timer->delay - now) timer->last += seconds;
    }
}

int OpponentTimers::countAttacksIn(int seconds) const {
    // In play it attacks at most once a frame, whatever its level says.
    constexpr double kShortestGap = 1.0 / 60;
    int attacks = 0;
    // Rolls fresh delays and leaves the timers alone. The attack that reaches the limit counts
    // too: steady gaps of 4 fill 10 seconds with 3.
    for (double filled = 0; filled < seconds; ++attacks) {
        filled += std::max<double>(attack_.roll() / kUsualPace, kShortestGap);
    }
    return attacks;
}

float pushOf(ItemKind kind, float value) {
    switch (kind) {
        // A smoke value of 9 gives 5 seconds.
        case ItemKind::Smoke: return value / 3 + 2;
        case ItemKind::Freeze: return std::trunc(value) / 5 + 0.875F;
        case ItemKind::Electric: return value;
        default: return 0;
    }
}

ItemKind rollOpponentItem(int stage) {
    // A negative result from the selector falls back to the first item.
    return kOpponentItems.at(std::max(rollItemIndex(stage), 0));
}

int rollOpponentItemLevel() {
    return std::max(ProbSelector::sel(0.9, 0.09, 0.01), 0) + 1;
}
