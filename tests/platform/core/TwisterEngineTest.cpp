// The game's own Mersenne Twister against the standard library's.
#include "platform/core/TwisterEngine.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

namespace pf {
namespace {

TEST(TwisterEngineTest, DrawsWhatTheStandardEngineDrawsFromEverySeed) {
    for (std::uint64_t seed : {0ULL, 1ULL, 5489ULL, 77ULL, 0xFFFFFFFFFFFFFFFFULL}) {
        TwisterEngine ours(seed);
        std::mt19937_64 standard(seed);
        for (int i = 0; i < 2000; ++i) ASSERT_EQ(ours(), standard()) << seed << " " << i;
    }
    TwisterEngine unseeded;
    std::mt19937_64 standardUnseeded;
    EXPECT_EQ(unseeded(), standardUnseeded());
    // Distributions draw through it as through the standard engine.
    TwisterEngine ours(9);
    std::mt19937_64 standard(9);
    std::uniform_int_distribution<int> dist(0, 14);
    for (int i = 0; i < 500; ++i) ASSERT_EQ(dist(ours), dist(standard)) << i;
}

// A text read back goes on with the same numbers, at any position in the words; so do the
// 312 words alone, as other standard libraries write them, read at the end of a block.
TEST(TwisterEngineTest, ItsTextAndTheWordsAloneReadBackIntoTheSameGenerator) {
    for (int draws : {0, 1, 311, 312, 313, 900}) {
        TwisterEngine engine(42);
        for (int i = 0; i < draws; ++i) engine();
        std::optional<TwisterEngine> read = TwisterEngine::FromText(engine.Text());
        ASSERT_TRUE(read) << draws;
        EXPECT_EQ(*read, engine) << draws;
        for (int i = 0; i < 400; ++i) ASSERT_EQ((*read)(), engine()) << draws << " " << i;
    }
    TwisterEngine engine(42);
    for (int i = 0; i < 624; ++i) engine();
    std::string text = engine.Text();
    std::string words = text.substr(0, text.rfind(' '));
    std::optional<TwisterEngine> read = TwisterEngine::FromText(" " + words + "\n");
    ASSERT_TRUE(read);
    for (int i = 0; i < 400; ++i) ASSERT_EQ((*read)(), engine()) << i;
}

// Words of every length, the edges of the eight-digit blocks included, read back whole.
TEST(TwisterEngineTest, EveryWordSurvivesItsText) {
    TwisterEngine engine(7);
    for (int i = 0; i < 312; ++i) engine();
    std::string words;
    const std::uint64_t edges[] = {0,
                                   9,
                                   10,
                                   99999999,
                                   100000000,
                                   100000001,
                                   9999999999999999,
                                   10000000000000000,
                                   18446744073709551615ULL};
    for (int i = 0; i < 312; ++i) {
        std::uint64_t word = i < 9 ? edges[i] : std::uint64_t(i) * 59604644775390625ULL;
        words += std::to_string(word) + " ";
    }
    std::optional<TwisterEngine> read = TwisterEngine::FromText(words + "312");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Text(), words + "312");
}

TEST(TwisterEngineTest, TextThatIsNoStateIsRefused) {
    std::string text = TwisterEngine(5).Text();
    std::string words = text.substr(0, text.rfind(' '));
    for (const std::string& bad : {
             std::string(), std::string("12 34"),
             text + " 7",                                  // a number too many
             std::string("x") + text,                      // not a number
             words + " 313",                               // a position past the words
             words + " -1",                                // a negative position
             "18446744073709551616 " + text,               // a word too large, then a whole state
             words.substr(0, words.size() - 1) + "a 312",  // a word with a letter in it
         }) {
        EXPECT_FALSE(TwisterEngine::FromText(bad)) << bad.substr(0, 40);
    }
}

#ifdef __GLIBCXX__
// The GNU library writes its engine the same way: kept games written with it read here.
TEST(TwisterEngineTest, ItsTextIsTheGnuStreamsText) {
    TwisterEngine ours(1234);
    std::mt19937_64 standard(1234);
    for (int draws = 0; draws < 700; draws += 13) {
        std::ostringstream streamed;
        streamed << standard;
        ASSERT_EQ(ours.Text(), streamed.str()) << draws;
        std::optional<TwisterEngine> read = TwisterEngine::FromText(streamed.str());
        ASSERT_TRUE(read);
        EXPECT_EQ(*read, ours);
        for (int i = 0; i < 13; ++i) {
            ours();
            standard();
        }
    }
}
#endif

}  // namespace
}  // namespace pf
