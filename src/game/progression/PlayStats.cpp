/*
 * Keeps play statistics as Preference entries: counters, sums, records that only rise, and a text
 * list of recent scores. Each event reads its entries, changes them and writes them back at once,
 * and a missing entry counts as 0. Read gathers them into Figures and takes the best score from
 * StoragePuzzle.
 */
#include "game/progression/PlayStats.h"

#include <algorithm>
#include <charconv>
#include <numeric>

#include "game/progression/StoragePuzzle.h"

namespace gg {
namespace {

// "12,340,5": the scores in the order played. Anything else in the text is
// skipped, so a damaged list loses entries, never the game.
std::vector<int> ParseScores(const std::string& text) {
    std::vector<int> scores;
    size_t start = 0;
    // The `<=` allows a pass over the empty piece of an empty text or after a trailing comma; it
    // holds no digits, so nothing is added. For "12,340,5" the pieces start at 0, 3 and 7, and a
    // start of 9 ends the loop.
    while (start <= text.size()) {
        size_t end = std::min(text.find(',', start), text.size());
        int value = 0;
        auto [ptr, ec] = std::from_chars(text.data() + start, text.data() + end, value);
        // The number must fill its whole piece: "12x" stops short of the end, and a value too
        // large for int sets ec.
        if (ec == std::errc() && ptr == text.data() + end && value >= 0) scores.push_back(value);
        start = end + 1;
    }
    return scores;
}

std::string JoinScores(const std::vector<int>& scores) {
    std::string text;
    for (int s : scores) text += (text.empty() ? "" : ",") + std::to_string(s);
    return text;
}

}  // namespace

PlayStats::Figures PlayStats::Read() {
    Figures f;
    f.gamesPlayed = Preference::GetInt(KEY_GAMES, 0);
    // The best score predates these statistics; before any game it is 0.
    f.bestScore =
        Preference::HasKey(StoragePuzzle::KEY_SCORE_BEST) ? StoragePuzzle::GetScoreBest() : 0;
    // The average covers only the recent games, not gamesPlayed: scores of 10 and 15 give 12.5.
    std::vector<int> recent = RecentScores();
    if (!recent.empty()) {
        f.averageScore =
            float(std::accumulate(recent.begin(), recent.end(), 0.0) / double(recent.size()));
    }
    f.linesCleared = Preference::GetInt(KEY_LINES, 0);
    f.biggestClear = Preference::GetInt(KEY_BIGGEST_CLEAR, 0);
    f.longestGame = Preference::GetInt(KEY_LONGEST_GAME, 0);
    f.revivesUsed = Preference::GetInt(KEY_REVIVES, 0);
    f.hammersUsed = Preference::GetInt(KEY_HAMMERS, 0);
    f.refreshesUsed = Preference::GetInt(KEY_REFRESHES, 0);
    f.playSeconds = Preference::GetFloat(KEY_PLAY_SECONDS, 0);
    return f;
}

std::vector<int> PlayStats::RecentScores() {
    std::vector<int> scores = ParseScores(Preference::GetString(KEY_RECENT, ""));
    if (int(scores.size()) > RECENT_GAMES)
        scores.erase(scores.begin(), scores.end() - RECENT_GAMES);
    return scores;
}

// `lines` is one clear: calls with 3 and then 2 add 5 to the total but leave the record at 3.
void PlayStats::OnClear(int lines) {
    if (lines <= 0) return;
    Preference::PutInt(KEY_LINES, Preference::GetInt(KEY_LINES, 0) + lines);
    Raise(KEY_BIGGEST_CLEAR, lines);
}

void PlayStats::OnGameEnd(int score, int drops) {
    Increment(KEY_GAMES);
    std::vector<int> scores = RecentScores();
    // A negative score is stored as 0, since ParseScores would drop it from the list.
    scores.push_back(std::max(score, 0));
    // RecentScores returns at most RECENT_GAMES entries, so after one more, removing the oldest is
    // enough.
    if (int(scores.size()) > RECENT_GAMES) scores.erase(scores.begin());
    Preference::PutString(KEY_RECENT, JoinScores(scores));
    Raise(KEY_LONGEST_GAME, drops);
}

void PlayStats::OnRevive() {
    Increment(KEY_REVIVES);
}

void PlayStats::OnHammer() {
    Increment(KEY_HAMMERS);
}

void PlayStats::OnRefresh() {
    Increment(KEY_REFRESHES);
}

void PlayStats::AddPlayTime(float seconds) {
    if (seconds <= 0) return;
    Preference::PutFloat(KEY_PLAY_SECONDS, Preference::GetFloat(KEY_PLAY_SECONDS, 0) + seconds);
}

void PlayStats::Increment(const char* key) {
    Preference::PutInt(key, Preference::GetInt(key, 0) + 1);
}

void PlayStats::Raise(const char* key, int value) {
    if (value > Preference::GetInt(key, 0)) Preference::PutInt(key, value);
}

}  // namespace gg
