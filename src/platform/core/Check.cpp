#include "platform/core/Check.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/Log.h"

namespace pf {

void Check::Fail(std::string_view file, int line, std::string_view condition,
                 std::string_view fix) {
    std::string text = "Check: " + std::string(file) + ":" + std::to_string(line) + ": " +
                       std::string(condition) + " does not hold; " + std::string(fix);
    Log::Error(text);
#ifndef NDEBUG
    // The log may be captured or buffered: the reason reaches stderr before the stop.
    std::fprintf(stderr, "%s\n", text.c_str());
    std::abort();
#endif
}

}  // namespace pf
