/*
 * Works out from the wall clock which hearts have come back and keeps the player's record in step.
 * heart_time means something only together with heartReadTime, the moment it counts from, so the
 * two are written together.
 */
#include "widgets/topbar/HeartRefill.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/json/Json.h"
#include "core/player/UserInfo.h"
#include "engine/base/Clock.h"

namespace {

void restartTimer(UserGameInfo& record, int seconds) {
    record.heart_time = seconds;
    record.heartReadTime = engine::Clock::get().wallSeconds();
}

}  // namespace

void HeartRefill::advanceTo(std::time_t now) {
    const std::time_t remaining = secondsLeftAt(now);
    if (!isFull() && remaining < 1) {
        // When 650 seconds overdue, remaining is -650: 650 / 300 + 1 gives 3 hearts, and the timer
        // becomes -650 + 900 = 250. At exactly 0, one heart is due and the timer is 300.
        const std::time_t due = remaining / -kSecondsPerHeart + 1;
        // Capped before the cast, so a long absence cannot overflow the int.
        hearts = static_cast<int>(std::min<std::time_t>(hearts + due, kFull));
        timer = static_cast<int>(remaining + due * kSecondsPerHeart);
        baseTime = now;
    }
    if (isFull()) {
        timer = 0;
        baseTime = now;
    }
}

std::string HeartRefill::countdownAt(std::time_t now) const {
    const std::time_t remaining = secondsLeftAt(now);
    return fmt::format("{}:{:02}", remaining / 60 % 10, remaining % 60);
}

HeartRefill refillHearts() {
    UserGameInfo& record = UserInfo::getInstance().getUserGameInfo();
    HeartRefill refill{record.heart, record.heart_time, record.heartReadTime};
    refill.advanceTo(engine::Clock::get().wallSeconds());
    record.heart = refill.hearts;
    record.heart_time = refill.timer;
    record.heartReadTime = refill.baseTime;
    return refill;
}

void readHearts(const Json& user) {
    UserGameInfo& record = UserInfo::getInstance().getUserGameInfo();
    // A reply with "heart" alone leaves the running timer as it is.
    if (user.has("heart_time")) restartTimer(record, user.getInt("heart_time"));
    user.read("heart", record.heart);
}

void spendHeart() {
    UserGameInfo& record = UserInfo::getInstance().getUserGameInfo();
    // A full set has no timer running, and without one the heart would come straight back.
    if (record.heart >= HeartRefill::kFull) restartTimer(record, HeartRefill::kSecondsPerHeart);
    --record.heart;
}
