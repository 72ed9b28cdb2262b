#pragma once

#include <ctime>

/// A moment in the device's local calendar.
struct DateInfo {
    explicit DateInfo(std::time_t seconds);

    static std::time_t getTime();
    /// The same local time on the next day.
    static std::time_t getTomorrow();

    bool isEarlierDayThan(const DateInfo& other) const;

    int year = 0;
    /// From 1.
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    /// 0 is Sunday.
    int weekday = 0;
    /// From 0.
    int dayOfYear = 0;
    int daylightSaving = 0;
};
