/*
 * Writes, reads and deletes one text entry in the preference store; Load gives a game only when
 * the entry exists and parses.
 */
#include "game/core/GameKeeper.h"

#include "game/framework/Preference.h"
#include "platform/core/Log.h"

namespace gg {

void GameKeeper::Save(const SavedGame& game) {
    Preference::PutString(KEY_SAVED_GAME, game.ToText());
}

std::optional<SavedGame> GameKeeper::Load() {
    if (!Preference::HasKey(KEY_SAVED_GAME)) return std::nullopt;
    std::string why;
    std::optional<SavedGame> game =
        SavedGame::FromText(Preference::GetString(KEY_SAVED_GAME, ""), why);
    // Deleting text that failed to parse keeps it from failing again at the next load.
    if (!game) Drop(why);
    return game;
}

void GameKeeper::Drop(const std::string& why) {
    pf::Log::Error("GameKeeper: the kept game cannot be resumed (" + why +
                   "); it is dropped and a new game starts");
    Preference::DeleteKey(KEY_SAVED_GAME);
}

}  // namespace gg
