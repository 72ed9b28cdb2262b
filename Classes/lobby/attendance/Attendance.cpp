/*
 * Reads a day's reward from a server reply and keeps the countdown to the next one in the device's
 * key-value store. The countdown is a pair, a number of seconds and the moment they were counted
 * from, which one method writes and the other compares with the wall clock.
 */
#include "lobby/attendance/Attendance.h"

#include <charconv>

#include "core/json/Json.h"
#include "engine/base/Clock.h"
#include "engine/io/KeyValueStore.h"

using namespace engine;

namespace {

constexpr std::string_view kSecondsToNext = "attendance_time";
constexpr std::string_view kCountedFrom = "attendance_client_time";

}  // namespace

Attendance Attendance::ofReply(const Json& reply) {
    Attendance today{.day = reply.getInt("attend_day")};
    const auto take = [&today, reward = reply["reward"]](std::string_view key, GetItemKind kind) {
        if (!reward.has(key)) return;
        // Without any known reward the defaults stand: gold, amount 0.
        today.rewardType = kind;
        today.amount = reward.getInt(key);
    };
    take("add_gold", GetItemKind::Gold);
    take("add_cash", GetItemKind::Cross);
    take("add_heart", GetItemKind::Heart);
    return today;
}

bool Attendance::isDue() {
    const KeyValueStore& store = KeyValueStore::get();
    const std::string text = store.getString(kCountedFrom, "0");
    std::time_t countedFrom = 0;
    // Text that is not a number leaves the 0 in place.
    std::from_chars(text.data(), text.data() + text.size(), countedFrom);
    // Counted from 1000 with 600 seconds to go, the bonus is due from 1600 on.
    return Clock::get().wallSeconds() - store.getInt(kSecondsToNext) >= countedFrom;
}

void Attendance::setNextDueIn(int seconds) {
    KeyValueStore& store = KeyValueStore::get();
    store.setInt(kSecondsToNext, seconds);
    store.setString(kCountedFrom, std::to_string(Clock::get().wallSeconds()));
}
