// Checks of programmer errors: wiring that the scene our code builds always
// has. A failed check writes one error line with the file, the line, the
// condition and the fix, and stops a Debug build at once (the sanitizer
// build of the tests is one), so a test that builds the scene catches it; a
// Release build carries on past it as its caller says.
//
// Faults that can happen on a device (a bad file, a bad host message, a
// missing asset) are not programmer errors: they keep their own log line and
// the game goes on.
#pragma once

#include <string_view>

namespace pf {

class Check {
  public:
    // Logs the failure; returns only in a Release build.
    static void Fail(std::string_view file, int line, std::string_view condition,
                     std::string_view fix);
};

}  // namespace pf

// True when `condition` holds; else fails as above (Release: false).
#define PF_CHECK(condition, fix)     \
    (static_cast<bool>(condition) || \
     (::pf::Check::Fail(__FILE__, __LINE__, #condition, fix), false))
