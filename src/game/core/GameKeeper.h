// Keeps the game in progress in the store under its own key, so that a
// game the system killed comes back at the next start. The tutorial is
// never kept here: it resumes by its own stored step.
//
// A kept game that cannot be resumed is dropped with one error line naming
// why, and the caller starts a new game.
#pragma once

#include <optional>
#include <string>

#include "game/core/SavedGame.h"

namespace gg {

class GameKeeper {
  public:
    static constexpr const char* KEY_SAVED_GAME = "PuzzleSavedGame";

    // Replaces the kept game; on disk at the end of this frame, with the
    // frame's other writes (the runtime saves the store once a frame).
    static void Save(const SavedGame& game);
    // The kept game, or none when there is none or it cannot be resumed
    // (then it is dropped with one error line).
    static std::optional<SavedGame> Load();
    // Drops the kept game with one error line naming `why`.
    static void Drop(const std::string& why);
};

}  // namespace gg
