// The generator's state as text: a kept game goes on with the same draws.
#include <gtest/gtest.h>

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
    // The text is the stream's, at every position in the state words (a new block of them
    // is made every 312 draws).
    for (int draws = 0; draws < 700; ++draws) {
        std::ostringstream direct;
        direct << Random::Engine();
        ASSERT_EQ(Random::State(), direct.str()) << draws;
        Random::Engine()();
    }
}

}  // namespace
}  // namespace pf
