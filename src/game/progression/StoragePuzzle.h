// The game's stored progress: one typed accessor per key over the store.
// Setters save at once; adders return the new value. Nothing is clamped:
// callers keep values in range.
#pragma once

#include <string>

#include "game/framework/Preference.h"

namespace gg {

class StoragePuzzle : public Preference {
  public:
    static constexpr const char* KEY_COIN = "KeyCoin";
    static constexpr const char* KEY_DATE = "KeyDate";
    static constexpr const char* KEY_PROGRESS = "KeyProgress";
    static constexpr const char* KEY_PROGRESS_TOTAL = "KeyProgressTotal";
    static constexpr const char* KEY_QUEST_PROGRESS = "KeyQuestProgress";
    static constexpr const char* KEY_QUEST_STATE = "KeyQuestState";
    static constexpr const char* KEY_WHEEL = "KeyWheel";
    static constexpr const char* KEY_HAMMER = "PuzzlePropHammer";
    static constexpr const char* KEY_REFRESH = "PuzzlePropRefresh";
    static constexpr const char* KEY_SCORE_BEST = "PuzzleScoreBest";
    static constexpr const char* KEY_HELP_INDEX = "PuzzleHelpIndex";

    static int ProgressGet() { return GetInt(KEY_PROGRESS, 0); }
    // The award bar saves its progress here so a restart keeps the bar.
    static void ProgressSet(int value) { PutInt(KEY_PROGRESS, value); }

    static int DateGet() { return GetInt(KEY_DATE, 0); }
    static void DateSet(int value) { PutInt(KEY_DATE, value); }

    // "{0}_{1}": the base name, an underscore, the decimal quest id.
    static std::string QuestKey(const char* base, int id) {
        return std::string(base) + "_" + std::to_string(id);
    }
    static int QuestProgressGet(int id) { return GetInt(QuestKey(KEY_QUEST_PROGRESS, id), 0); }
    static void QuestProgressSet(int id, int value) {
        PutInt(QuestKey(KEY_QUEST_PROGRESS, id), value);
    }
    static int QuestProgressAdd(int id, int delta) {
        return Add(QuestKey(KEY_QUEST_PROGRESS, id), 0, delta);
    }
    static int QuestStateGet(int id) { return GetInt(QuestKey(KEY_QUEST_STATE, id), 0); }
    static void QuestStateSet(int id, int value) { PutInt(QuestKey(KEY_QUEST_STATE, id), value); }

    static int WheelGet() { return GetInt(KEY_WHEEL, 0); }
    static void WheelSet(int value) { PutInt(KEY_WHEEL, value); }
    static int WheelAdd(int delta) { return Add(KEY_WHEEL, 0, delta); }

    static int CoinGet() { return GetInt(KEY_COIN, 0); }
    static void CoinSet(int value) { PutInt(KEY_COIN, value); }
    static int CoinAdd(int delta) { return Add(KEY_COIN, 0, delta); }

    static int GetHammer() { return GetInt(KEY_HAMMER, 1); }
    static void SetHammer(int value) { PutInt(KEY_HAMMER, value); }
    static int GetRefresh() { return GetInt(KEY_REFRESH, 2); }
    static void SetRefresh(int value) { PutInt(KEY_REFRESH, value); }
    static int GetScoreBest() { return GetInt(KEY_SCORE_BEST, 1); }
    static void SetScoreBest(int value) { PutInt(KEY_SCORE_BEST, value); }
    static int GetHelpIndex() { return GetInt(KEY_HELP_INDEX, 0); }
    static void SetHelpIndex(int value) { PutInt(KEY_HELP_INDEX, value); }

  private:
    static int Add(const std::string& key, int def, int delta) {
        // Wraps like the 32-bit counter it is rather than overflowing.
        int value = int(unsigned(GetInt(key, def)) + unsigned(delta));
        PutInt(key, value);
        return value;
    }
};

}  // namespace gg
