/*
 * Keeps the daily quest counters in storage and derives both red dots from what is stored there.
 * Each counted action goes through Advance, which stores first, then updates the dot, then tells
 * the listeners, so that they read the new value.
 */
#include "game/progression/QuestMgr.h"

#include "game/framework/DateUtil.h"
#include "game/progression/StoragePuzzle.h"

namespace gg {
namespace {

void ShowDot(const pf::Weak<pf::Image>& dot, bool visible) {
    if (dot) dot->GetNode()->SetActive(visible);
}

}  // namespace

void QuestMgr::Awake() {
    Ins = this;
}

void QuestMgr::OnDestroy() {
    // Another instance may have taken over Ins by now; it must stay registered.
    if (Ins == this) Ins = nullptr;
}

void QuestMgr::OnCreate() {
    int today = DateUtil::GetCurrDayInt();
    if (StoragePuzzle::DateGet() != today) DailyReset(today);
    CheckTipQuest();
    CheckTipWheel();
}

void QuestMgr::DailyReset(int today) {
    StoragePuzzle::WheelSet(WHEEL_SPINS_PER_DAY);
    Preference::PutInt(StoragePuzzle::KEY_PROGRESS_TOTAL, 0);
    for (int id : QuestId) {
        StoragePuzzle::QuestProgressSet(id, 0);
        StoragePuzzle::QuestStateSet(id, 0);
    }
    // The day is written after the counters, so a reset broken off halfway runs again at the next
    // start.
    StoragePuzzle::DateSet(today);
    onQuestChanged.Invoke();
}

int QuestMgr::TargetOf(int id) {
    if (id == QUEST_REVIVE) return 2;
    if (id == QUEST_VIDEO) return 5;
    return 3;
}

bool QuestMgr::IsClaimable(int id) {
    return StoragePuzzle::QuestProgressGet(id) >= TargetOf(id) &&
           StoragePuzzle::QuestStateGet(id) == 0;
}

void QuestMgr::Advance(int id) {
    StoragePuzzle::QuestProgressAdd(id, 1);
    CheckTipQuest();
    onQuestChanged.Invoke();
}

void QuestMgr::CheckTipQuest() {
    // Hidden first, so the dot stays off when the loop finds nothing to claim.
    ShowDot(redTipQuest, false);
    for (int id : QuestId) {
        if (IsClaimable(id)) {
            ShowDot(redTipQuest, true);
            return;
        }
    }
}

void QuestMgr::CheckTipWheel() {
    ShowDot(redTipWheel, StoragePuzzle::WheelGet() > 0);
}

}  // namespace gg
