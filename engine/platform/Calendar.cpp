/*
 * Converts between clock time points and local calendar days, using the C library's years since
 * 1900 and zero-based months.
 */
#include "engine/platform/Calendar.h"

#include <ctime>

namespace engine {

CalendarDate Calendar::Today() const {
    const std::time_t now = Clock::to_time_t(Now());
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

Calendar::Clock::time_point LocalMidnight(CalendarDate date) {
    std::tm local{};
    local.tm_year = date.year - 1900;
    local.tm_mon = date.month - 1;
    local.tm_mday = date.day;
    // A negative value makes mktime work out daylight saving itself.
    local.tm_isdst = -1;
    return Calendar::Clock::from_time_t(std::mktime(&local));
}

} // namespace engine
