/*
 * Checks option parsing on its own, with no runtime: accepted lines must fill the matching fields,
 * and refused ones must return nothing and explain why.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(CommandLineTest, ReadsEveryOptionInBothSpellings) {
    std::string error;
    std::optional<Options> o = CommandLine::Parse(
        {"--window", "540x960", "--data-dir=/tmp/d", "--app-id", "com.x.nearme.gamecenter",
         "--seed=42", "--host", "record", "--screenshot", "/tmp/s.png", "--after=1.5"},
        error);
    // Stops here on failure, since the lines below dereference the result.
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->width, 540);
    EXPECT_EQ(o->height, 960);
    EXPECT_EQ(o->dataDir, "/tmp/d");
    EXPECT_EQ(o->appId, "com.x.nearme.gamecenter");
    EXPECT_EQ(o->seed, 42u);
    EXPECT_EQ(o->host, "record");
    EXPECT_EQ(o->screenshot, "/tmp/s.png");
    EXPECT_DOUBLE_EQ(o->after, 1.5);
    EXPECT_FALSE(o->driver);
    // Flags take no value and may be combined; --driver is tested apart because it cannot go with
    // --screenshot.
    ASSERT_TRUE(CommandLine::Parse({"--driver", "--help", "--version"}, error));
}

TEST(CommandLineTest, RefusesWhatItCannotUse) {
    // A good value can still be refused for its company: --after 1 fails here for lack of
    // --screenshot.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},
        {"extra"},
        {"--window"},
        {"--window", "540"},
        {"--window", "0x960"},
        {"--window", "540x960x2"},
        {"--window", "-5x10"},
        {"--seed", "abc"},
        {"--seed", "-1"},
        {"--host", "cloud"},
        {"--after", "1"},
        {"--screenshot", "a.png", "--after", "-1"},
        {"--screenshot", "a.png", "--after", "soon"},
        {"--driver", "--screenshot", "a.png"},
        {"--driver=yes"},
        {"--data-dir="},
    };
    for (const auto& args : bad) {
        // A new string for each line, so an earlier message cannot satisfy the check below.
        std::string error;
        EXPECT_FALSE(CommandLine::Parse(args, error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
}

}  // namespace
}  // namespace app
