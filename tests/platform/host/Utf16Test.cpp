// The conversions the JNI channel uses for every string it passes.
#include <gtest/gtest.h>

#include <string>

#include "platform/host/Utf16.h"

namespace pf {
namespace {

// One text in both encodings. Each pair is checked in both directions, so only well-formed text
// belongs here; malformed input does not convert back to itself.
struct RoundTrip {
    std::string utf8;
    std::u16string utf16;
};

class Utf16RoundTripTest : public testing::TestWithParam<RoundTrip> {};

TEST_P(Utf16RoundTripTest, ConvertsBothWays) {
    EXPECT_EQ(Utf16::FromUtf8(GetParam().utf8), GetParam().utf16);
    EXPECT_EQ(Utf16::ToUtf8(GetParam().utf16), GetParam().utf8);
}

// The embedded zero needs explicit lengths, or the literal would end at "a". The last pair leaves
// the basic plane: four UTF-8 bytes become the two units D83D DE00.
INSTANTIATE_TEST_SUITE_P(Texts, Utf16RoundTripTest,
                         testing::Values(RoundTrip{"", u""}, RoundTrip{"AppToast", u"AppToast"},
                                         RoundTrip{std::string("a\0b", 3),
                                                   std::u16string(u"a\0b", 3)},
                                         RoundTrip{"金币不足", u"金币不足"},
                                         RoundTrip{"ready\xEF\xBC\x8Cplease", u"ready\uFF0Cplease"},
                                         RoundTrip{"\xC3\xA9", u"\u00E9"},
                                         RoundTrip{"\xF0\x9F\x98\x80!", u"\U0001F600!"}));

TEST(Utf16Test, MalformedUtf8BecomesReplacementCharacters) {
    // The literal is split because a hex escape takes every hex digit that follows, and "b" is
    // one.
    EXPECT_EQ(Utf16::FromUtf8("a\xFF"
                              "b"),
              u"a\uFFFDb");
    EXPECT_EQ(Utf16::FromUtf8("\xC3"), u"\uFFFD");                                // cut short
    EXPECT_EQ(Utf16::FromUtf8("\xC0\xAF"), u"\uFFFD\uFFFD");                      // overlong
    EXPECT_EQ(Utf16::FromUtf8("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD");            // a surrogate
    // Refused sequences give one replacement for each byte, so four here; these bytes would decode
    // to 0x110000, one past the limit.
    EXPECT_EQ(Utf16::FromUtf8("\xF4\x90\x80\x80"), u"\uFFFD\uFFFD\uFFFD\uFFFD");  // > U+10FFFF
}

TEST(Utf16Test, UnpairedSurrogatesBecomeReplacementCharacters) {
    EXPECT_EQ(Utf16::ToUtf8(std::u16string{char16_t(0xD83D)}), "\xEF\xBF\xBD");
    EXPECT_EQ(Utf16::ToUtf8(std::u16string{char16_t(0xDE00), u'x'}), "\xEF\xBF\xBDx");
    // A high surrogate without its partner uses up only itself, so the "x" after it is kept.
    EXPECT_EQ(Utf16::ToUtf8(std::u16string{char16_t(0xD83D), u'x'}), "\xEF\xBF\xBDx");
}

}  // namespace
}  // namespace pf
