/*
 * Checks stored preferences, day numbers, the millisecond clock and the random helpers. The
 * preference tests run against the fixture's store and look into it directly where a read must not
 * write. The date and random tests need no runtime.
 */
#include "game/framework/CommUtil.h"
#include "game/framework/DateUtil.h"
#include "game/framework/Preference.h"
#include "platform/store/KeyValueStore.h"
#include "tests/platform/RuntimeFixture.h"

namespace gg {
namespace {

class PreferenceTest : public pf::test::RuntimeFixture {};

TEST_F(PreferenceTest, FreshInstallReadsDefaultsAndWritesNothing) {
    EXPECT_FLOAT_EQ(Preference::GetSoundVol(1), 1);
    EXPECT_FLOAT_EQ(Preference::GetMusicVol(1), 1);
    EXPECT_FALSE(Preference::GetSoundMute());
    EXPECT_EQ(Preference::GetInt("anything", 7), 7);
    EXPECT_FALSE(runtime.Store().HasKey("anything"));
    // The defaults came from the arguments and were not saved by reading them.
    EXPECT_FALSE(runtime.Store().HasKey("SoundVol"));
}

TEST_F(PreferenceTest, MuteIsASoundLevelOfZero) {
    Preference::SetSoundMute(true);
    // The getter is given 1 as its default, so 0 proves that muting stored a value.
    EXPECT_FLOAT_EQ(Preference::GetSoundVol(1), 0);
    EXPECT_TRUE(Preference::GetSoundMute());
    Preference::SetSoundMute(false);
    EXPECT_FLOAT_EQ(Preference::GetSoundVol(1), 1);
}

TEST_F(PreferenceTest, MuteThresholdIsOneHundredth) {
    Preference::SetSoundVol(0.009f);
    EXPECT_TRUE(Preference::GetSoundMute());
    // The limit itself is audible: 0.009 is muted, 0.01 is not.
    Preference::SetSoundVol(0.01f);
    EXPECT_FALSE(Preference::GetSoundMute());
}

TEST(DateUtilTest, DayNumberChangesAtLocalMidnightAndAcrossMonths) {
    std::tm evening{};
    evening.tm_year = 2026 - 1900;
    evening.tm_mon = 0;
    evening.tm_mday = 31;
    evening.tm_hour = 23;
    evening.tm_min = 59;
    // A negative value lets mktime work out whether daylight saving applies.
    evening.tm_isdst = -1;
    std::time_t before = std::mktime(&evening);
    // 23:59 plus 120 seconds is 00:01 on 1 February, so the number goes from 20260131 to 20260201:
    // year, month and day as decimal digits.
    std::time_t after = before + 2 * 60;
    EXPECT_EQ(DateUtil::DayIntOf(before), 20260131);
    EXPECT_EQ(DateUtil::DayIntOf(after), 20260201);
    EXPECT_GT(DateUtil::DayIntOf(after), DateUtil::DayIntOf(before));
}

TEST(DateUtilTest, MillisecondsDoNotDependOnTheTimeZone) {
    const char* old = std::getenv("TZ");
    // Copied because setenv may invalidate the text getenv returned; afterwards `old` only tells
    // whether TZ was set.
    std::string saved = old ? old : "";
    setenv("TZ", "Asia/Shanghai", 1);
    tzset();
    std::int64_t shanghai = DateUtil::CurrentTimeMillis();
    setenv("TZ", "America/New_York", 1);
    tzset();
    std::int64_t newYork = DateUtil::CurrentTimeMillis();
    if (old)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
    // The two zones are at least 12 hours apart, so local time leaking into the result would far
    // exceed one second.
    EXPECT_LT(std::llabs(newYork - shanghai), 1000);
    EXPECT_GT(shanghai, 1700000000000LL);
}

TEST(CommUtilTest, IndexStaysWithinRange) {
    for (int i = 0; i < 1000; ++i) {
        int index = CommUtil::RandomIndex(3);
        ASSERT_GE(index, 0);
        ASSERT_LE(index, 2);
        float r = CommUtil::Random();
        ASSERT_GE(r, 0.0f);
        ASSERT_LE(r, 1.0f);
    }
}

}  // namespace
}  // namespace gg
