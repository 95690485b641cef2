// The game in progress as it is kept in the store between two starts: the
// board, the tray, the score, the revive, whether the game has ended, the
// drops so far and the random generator's state. A plain value; reading
// a text refuses anything a real game could not have left behind.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/core/CubeType.h"

namespace gg {

class SavedGame {
  public:
    // Raised whenever the text's layout changes; an older text is dropped.
    static constexpr int VERSION = 1;
    static constexpr int EMPTY = -1;

    struct Piece {
        int slot = 0;
        CubeType type = CubeType::TYPE_01;
        // Index into Config::CUBE_COLOR_INDEX.
        int color = 0;
        bool canInsert = true;
        bool operator==(const Piece&) const = default;
    };

    // cells[x][y]: EMPTY or the colour index of a filled cell.
    std::array<std::array<int, 9>, 9> cells{};
    // In slot order.
    std::vector<Piece> tray;
    int score = 0;
    // The best score as it stood when the game started (the record test).
    int preBest = 0;
    // Revive decisions taken, 0 or 1.
    int reviveTime = 0;
    // Ended: waiting for the revive decision (reviveTime 0) or showing its
    // result (reviveTime 1).
    bool over = false;
    int drops = 0;
    std::string random;

    SavedGame();

    std::string ToText() const;
    // The game a text describes; none, with the reason in `why`, when the
    // text is unreadable, of another version or describes an impossible game.
    static std::optional<SavedGame> FromText(const std::string& text, std::string& why);

    bool operator==(const SavedGame&) const = default;

  private:
    // Empty when the game could exist, else what is wrong with it.
    std::string Impossibility() const;
};

}  // namespace gg
