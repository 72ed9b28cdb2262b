#include "widgets/topbar/HeartRefill.h"

#include <fmt/core.h>

#include <algorithm>

void HeartRefill::advanceTo(std::time_t now) {
    const std::time_t remaining = timer - (now - baseTime);
    if (!isFull() && remaining < 1) {
        const std::time_t due = remaining / -kSecondsPerHeart + 1;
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
    const std::time_t remaining = timer - (now - baseTime);
    return fmt::format("{}:{:02}", remaining / 60 % 10, remaining % 60);
}
