/*
 * Splits a time in seconds into local calendar fields, and offers the present time, the same time
 * tomorrow and a comparison by day.
 */
#include "lobby/notice/DateInfo.h"

#include <tuple>

#include "engine/base/Clock.h"

namespace {

std::tm calendarOf(std::time_t seconds) {
    std::tm calendar{};
    // A time that cannot be converted gives a calendar of zeros instead of indeterminate fields.
    return localtime_r(&seconds, &calendar) != nullptr ? calendar : std::tm{};
}

}  // namespace

DateInfo::DateInfo(std::time_t seconds) {
    const std::tm calendar = calendarOf(seconds);
    // std::tm counts years from 1900 and months from 0, so 100 and 0 become 2000 and 1.
    year = calendar.tm_year + 1900;
    month = calendar.tm_mon + 1;
    day = calendar.tm_mday;
    hour = calendar.tm_hour;
    minute = calendar.tm_min;
    second = calendar.tm_sec;
    weekday = calendar.tm_wday;
    dayOfYear = calendar.tm_yday;
    daylightSaving = calendar.tm_isdst;
}

std::time_t DateInfo::getTime() {
    return engine::Clock::get().wallSeconds();
}

std::time_t DateInfo::getTomorrow() {
    std::tm calendar = calendarOf(getTime());
    // mktime carries the overflow: 32 January becomes 1 February.
    ++calendar.tm_mday;
    // The clocks may change overnight.
    calendar.tm_isdst = -1;
    return std::mktime(&calendar);
}

// The hour plays no part: 23:59 is earlier than 00:01 of the next day, but 08:00 is not earlier
// than 20:00 of the same day.
bool DateInfo::isEarlierDayThan(const DateInfo& other) const {
    return std::tie(year, month, day) < std::tie(other.year, other.month, other.day);
}
