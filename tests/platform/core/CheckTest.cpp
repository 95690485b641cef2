/*
 * Checks PF_CHECK both ways: a true condition logs nothing, while a false one logs an error and
 * yields false under NDEBUG but ends the process otherwise.
 */
#include "platform/core/Check.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"

namespace pf {
namespace {

// The failure message quotes the checked expression, so renaming this parameter breaks the texts
// expected below.
bool Holds(bool condition) {
    return PF_CHECK(condition, "wire it in the scene");
}

TEST(CheckTest, AHoldingConditionIsTrueAndSilent) {
    LogCapture log;
    EXPECT_TRUE(Holds(true));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

#ifdef NDEBUG
TEST(CheckTest, AFailureInReleaseIsOneLineWithFileLineAndFixAndCarriesOn) {
    LogCapture log;
    EXPECT_FALSE(Holds(false));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("CheckTest.cpp:"));
    EXPECT_TRUE(log.Contains("condition does not hold; wire it in the scene"));
}
#else
TEST(CheckDeathTest, AFailureStopsADebugBuildWithFileLineAndFix) {
    EXPECT_DEATH(Holds(false), "CheckTest.cpp:.*condition does not hold; wire it in the scene");
}
#endif

}  // namespace
}  // namespace pf
