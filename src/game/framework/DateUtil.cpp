/*
 * Reads the system clock as elapsed milliseconds or as a local day number.
 */
#include "game/framework/DateUtil.h"

#include <charconv>
#include <cstring>

namespace gg {

std::int64_t DateUtil::CurrentTimeMillis() {
    auto since = std::chrono::system_clock::now() - UtcStartTime;
    return std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
}

int DateUtil::GetCurrDayInt() {
    return DayIntOf(std::time(nullptr));
}

int DateUtil::DayIntOf(std::time_t moment) {
    std::tm local{};
    // Fills the caller's own struct, not the shared buffer that localtime uses.
    if (localtime_r(&moment, &local) == nullptr) return 0;
    char text[16];
    if (std::strftime(text, sizeof text, "%Y%m%d", &local) == 0) return 0;
    int day = 0;
    auto [end, error] = std::from_chars(text, text + std::strlen(text), day);
    // The number counts only if parsing used the whole text; otherwise the result is 0.
    return error == std::errc{} && *end == '\0' ? day : 0;
}

}  // namespace gg
