// How the statistics page writes times and averages.
#include <gtest/gtest.h>

#include "game/dialogs/StatsDlg.h"

namespace gg {
namespace {

// The value is rounded to whole seconds before it is split, so 44.6 reads 45. From an hour up the
// seconds are cut off, not rounded: 93959 seconds is 26 h 5 min 59 s and reads 26小时05分. A negative
// time reads as zero.
TEST(StatsDlgTest, TimesReadInTheirLargestUnits) {
    struct Case {
        float seconds;
        const char* text;
    };
    for (const Case& c :
         {Case{0, "0秒"}, Case{44.6f, "45秒"}, Case{60, "1分00秒"}, Case{750, "12分30秒"},
          Case{3600, "1小时00分"}, Case{3600 * 26 + 5 * 60 + 59, "26小时05分"}, Case{-3, "0秒"}}) {
        EXPECT_EQ(StatsDlg::FormatTime(c.seconds), c.text) << c.seconds;
    }
}

TEST(StatsDlgTest, AveragesKeepOneDecimalUnlessWhole) {
    EXPECT_EQ(StatsDlg::FormatAverage(0), "0");
    EXPECT_EQ(StatsDlg::FormatAverage(155.5f), "155.5");
    // Rounding to one decimal gives 160.0, and the wholeness test has to see that rounded value.
    EXPECT_EQ(StatsDlg::FormatAverage(159.96f), "160");
    EXPECT_EQ(StatsDlg::FormatAverage(12.34f), "12.3");
}

}  // namespace
}  // namespace gg
