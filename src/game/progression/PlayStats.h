// The player's statistics, kept in the store beside the progress keys:
// games played, the scores of the last games, lines cleared, the biggest
// clear of one drop, the longest game in drops, revives, power-ups used and
// the time spent playing. Only real games count; the tutorial does not.
//
// A game counts once, when it ends (its game-over dialog) or when a new
// game replaces it after at least one drop.
#pragma once

#include <string>
#include <vector>

namespace gg {

class PlayStats {
  public:
    static constexpr const char* KEY_GAMES = "StatGamesPlayed";
    static constexpr const char* KEY_RECENT = "StatRecentScores";
    static constexpr const char* KEY_LINES = "StatLinesCleared";
    static constexpr const char* KEY_BIGGEST_CLEAR = "StatBiggestClear";
    static constexpr const char* KEY_LONGEST_GAME = "StatLongestGame";
    static constexpr const char* KEY_REVIVES = "StatRevivesUsed";
    static constexpr const char* KEY_HAMMERS = "StatHammersUsed";
    static constexpr const char* KEY_REFRESHES = "StatRefreshesUsed";
    static constexpr const char* KEY_PLAY_SECONDS = "StatPlaySeconds";
    // How many of the latest scores the average takes in.
    static constexpr int RECENT_GAMES = 20;

    struct Figures {
        int gamesPlayed = 0;
        int bestScore = 0;
        // Of the last RECENT_GAMES games; 0 before the first.
        float averageScore = 0;
        int linesCleared = 0;
        int biggestClear = 0;
        int longestGame = 0;
        int revivesUsed = 0;
        int hammersUsed = 0;
        int refreshesUsed = 0;
        float playSeconds = 0;
    };

    static Figures Read();
    // The latest scores, oldest first, at most RECENT_GAMES.
    static std::vector<int> RecentScores();

    // A drop that cleared `lines` lines.
    static void OnClear(int lines);
    static void OnGameEnd(int score, int drops);
    static void OnRevive();
    static void OnHammer();
    static void OnRefresh();
    static void AddPlayTime(float seconds);

  private:
    static void Increment(const char* key);
    static void Raise(const char* key, int value);
};

}  // namespace gg
