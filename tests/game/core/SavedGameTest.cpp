// The kept game's text: what is written reads back as the same game.
#include <gtest/gtest.h>

#include "game/core/SavedGame.h"
#include "platform/core/Random.h"

namespace gg {
namespace {

TEST(SavedGameTest, WhatIsWrittenReadsBackTheSame) {
    SavedGame game;
    game.cells[0][8] = 5;
    game.cells[3][2] = 0;
    game.tray = {{0, CubeType::TYPE_11, 2, false}, {2, CubeType::TYPE_01, 4, false}};
    game.score = 1234;
    game.preBest = 999;
    game.reviveTime = 1;
    game.over = true;
    game.drops = 77;
    game.random = pf::Random::State();
    std::string why;
    std::optional<SavedGame> read = SavedGame::FromText(game.ToText(), why);
    ASSERT_TRUE(read) << why;
    EXPECT_EQ(*read, game);
}

}  // namespace
}  // namespace gg
