#include "platform/core/Check.h"

#include <cstdlib>
#include <string>

#include "platform/core/Log.h"

namespace pf {

void Check::Fail(std::string_view file, int line, std::string_view condition,
                 std::string_view fix) {
    Log::Error("Check: " + std::string(file) + ":" + std::to_string(line) + ": " +
               std::string(condition) + " does not hold; " + std::string(fix));
#ifndef NDEBUG
    std::abort();
#endif
}

}  // namespace pf
