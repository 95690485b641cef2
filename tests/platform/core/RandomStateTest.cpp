// The generator's state as text: a kept game goes on with the same draws.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "platform/core/Random.h"

namespace pf {
namespace {

TEST(RandomStateTest, ARestoredStateDrawsWhatTheOriginalWouldHave) {
    Random::Seed(99);
    for (int i = 0; i < 10; ++i) Random::Value();
    std::string state = Random::State();
    std::vector<float> expected;
    for (int i = 0; i < 5; ++i) expected.push_back(Random::Value());
    Random::Seed(1);
    ASSERT_TRUE(Random::SetState(state));
    for (float v : expected) EXPECT_EQ(Random::Value(), v);
}

TEST(RandomStateTest, TextThatIsNoStateLeavesTheGeneratorAlone) {
    Random::Seed(5);
    std::string state = Random::State();
    for (std::string bad :
         {std::string(), std::string("12 34"), state + " 7", std::string("x") + state}) {
        EXPECT_FALSE(Random::SetState(bad)) << bad.substr(0, 20);
        EXPECT_EQ(Random::State(), state);
    }
}

// The text is kept between asks: it must still follow every way the generator moves.
TEST(RandomStateTest, TextFollowsEveryChangeOfTheGenerator) {
    Random::Seed(3);
    std::string seeded = Random::State();
    Random::Engine()();
    std::string drawn = Random::State();
    EXPECT_NE(drawn, seeded);
    Random::Seed(3);
    EXPECT_EQ(Random::State(), seeded);
    ASSERT_TRUE(Random::SetState(drawn));
    EXPECT_EQ(Random::State(), drawn);
#ifdef __GLIBCXX__
    // The text is the one the GNU library's stream writes for its own engine, at every
    // position in the state words (a new block of them is made every 312 draws): kept games
    // written before stay readable, and these read there.
    std::mt19937_64 standard(3);
    Random::Seed(3);
    for (int draws = 0; draws < 700; ++draws) {
        std::ostringstream direct;
        direct << standard;
        ASSERT_EQ(Random::State(), direct.str()) << draws;
        ASSERT_EQ(Random::Engine()(), standard()) << draws;
    }
#endif
}

}  // namespace
}  // namespace pf
