// Wall-clock milliseconds since 1970 (UTC) and the local calendar day as
// one integer yyyyMMdd, which orders like the days themselves.
#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>

namespace gg {

class DateUtil {
  public:
    using TimePoint = std::chrono::system_clock::time_point;

    static inline const TimePoint UtcStartTime{};

    static std::int64_t CurrentTimeMillis();
    static int GetCurrDayInt();
    static TimePoint StartTime() { return TimePoint{}; }

    // The day number of a moment in the device's local time zone; 0 if it
    // cannot be formatted.
    static int DayIntOf(std::time_t moment);
};

}  // namespace gg
