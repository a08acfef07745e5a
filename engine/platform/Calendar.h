#pragma once

#include "engine/core/Subsystem.h"

#include <chrono>
#include <optional>

namespace engine {

// A day of the device's calendar in local time; months 1 to 12.
struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;
};

// The device's clock, read in one place so the whole game sees the same date. Tests set the
// time instead of depending on the day they run.
class Calendar final : public Subsystem {
public:
    using Clock = std::chrono::system_clock;

    Clock::time_point Now() const { return fixed_.value_or(Clock::now()); }
    CalendarDate Today() const;

    // From now on Now() returns `now`; nullopt goes back to the system clock.
    void SetNow(std::optional<Clock::time_point> now) { fixed_ = now; }

private:
    std::optional<Clock::time_point> fixed_;
};

// Midnight of a local calendar day, for setting the calendar.
Calendar::Clock::time_point LocalMidnight(CalendarDate date);

} // namespace engine
