/*
 * Shows the time left until an event ends, or a notice that there is none. The end is fixed once
 * as a clock time and each tick measures the distance to it, so late or skipped ticks do not add
 * up to an error.
 */
#include "lobby/mission/EventCountdown.h"

#include "core/text/LocalizedString.h"
#include "engine/base/Clock.h"
#include "widgets/layout/Layout.h"

using namespace engine;

namespace {

constexpr std::string_view kTimer = "tick";
constexpr int kSecondsPerDay = 24 * 3600;

std::string clockText(int seconds) {
    const int days = seconds / kSecondsPerDay;
    // The days appear only when there are some: 93784 seconds give 1 day and 02:03:04.
    return (days > 0 ? std::to_string(days) + LocalizedString("TEXT_COMMON_DAY", "Day") + " " : "") +
           LocalizedFormat("TEXT_SHOP_NEW_CHARACTER_TIME", "%02d:%02d:%02d", seconds / 3600 % 24, seconds / 60 % 60,
                           seconds % 60);
}

}  // namespace

EventCountdown::EventCountdown(int secondsLeft)
    : endsAt_(Clock::get().wallSeconds() + secondsLeft),
      title_(&addLabel(*this, "", {.at = {0, -22}, .size = 28, .fitWidth = 500})),
      time_(&addLabel(*this, "", {.at = {0, -62}, .size = 34, .color = {255, 244, 0}})) {
    // Scheduled before the first tick, because that tick unschedules the timer if no time is left.
    schedule(kTimer, 1, [this] { tick(); });
    tick();
}

void EventCountdown::tick() {
    const auto remaining = static_cast<int>(endsAt_ - Clock::get().wallSeconds());
    time_->setVisible(remaining > 0);
    if (remaining > 0) {
        title_->setText(LocalizedString("TEXT_EVENT_MISSION_ENDS_IN", "Time remaining until the end of the event"));
        // Shows one second less than remains, so the display reaches 00:00:00 during the last
        // second, just before the notice replaces it.
        time_->setText(clockText(remaining - 1));
    } else {
        title_->setText(LocalizedString("TEXT_EVENT_MISSION_NOTHING", "There are no event missions available"));
        unschedule(kTimer);
    }
}
