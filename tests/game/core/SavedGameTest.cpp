// The kept game's text: what is written reads back as the same game.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/core/SavedGame.h"
#include "platform/core/Random.h"

namespace gg {
namespace {

TEST(SavedGameTest, WhatIsWrittenReadsBackTheSame) {
    SavedGame game;
    // The two cells are not mirror images of each other, so swapped x and y would show. Colour 0
    // must also read back as a gem and not as an empty cell.
    game.cells[0][8] = 5;
    game.cells[3][2] = 0;
    // Slot 1 is left out, so a reader that numbered the pieces by position instead of by stored
    // slot would fail.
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

// The text as a JSON document writes it: kept games written before the text was made by hand
// must compare equal to new ones, or the store would rewrite an unchanged game.
std::string AsDocument(const SavedGame& game) {
    // Starts as an explicit array, like the tray below, because a default json value is null and
    // an empty tray would then be written as null instead of [].
    nlohmann::json rows = nlohmann::json::array();
    for (int y = 0; y < 9; ++y) {
        std::string row;
        for (int x = 0; x < 9; ++x) {
            int c = game.cells[size_t(x)][size_t(y)];
            row += c == SavedGame::EMPTY ? '.' : char('0' + c);
        }
        rows.push_back(row);
    }
    nlohmann::json tray = nlohmann::json::array();
    for (const SavedGame::Piece& p : game.tray) {
        tray.push_back({{"slot", p.slot},
                        {"type", int(p.type) + 1},
                        {"color", p.color},
                        {"canInsert", p.canInsert}});
    }
    // The order of the entries here does not matter: nlohmann::json keeps object keys sorted, so
    // the handwritten text must list them alphabetically.
    nlohmann::json doc = {{"version", SavedGame::VERSION},
                          {"board", rows},
                          {"tray", tray},
                          {"score", game.score},
                          {"preBest", game.preBest},
                          {"reviveTime", game.reviveTime},
                          {"over", game.over},
                          {"drops", game.drops},
                          {"random", game.random}};
    return doc.dump();
}

TEST(SavedGameTest, TextIsTheOneAJsonDocumentWrites) {
    SavedGame empty;
    SavedGame full;
    // (x + y) % 6 puts each colour from 0 to 5 on the board.
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) full.cells[size_t(x)][size_t(y)] = (x + y) % 6;
    }
    full.tray = {{0, CubeType::TYPE_15, 5, true},
                 {1, CubeType::TYPE_01, 0, false},
                 {2, CubeType::TYPE_07, 3, true}};
    // The largest 32-bit signed value, so the longest positive score is written too.
    full.score = 2147483647;
    full.preBest = 12;
    full.reviveTime = 1;
    full.over = true;
    full.drops = 100000;
    full.random = pf::Random::State();
    SavedGame oddRandom = full;
    // Holds characters that JSON must escape: tab, newline, carriage return, quote, backslash and
    // two other control characters.
    oddRandom.random = "1 2\t3\n4\r\"\\\x01\x1f end";
    for (const SavedGame* game : {&empty, &full, &oddRandom}) {
        EXPECT_EQ(game->ToText(), AsDocument(*game));
    }
}

}  // namespace
}  // namespace gg
