// The four daily quests: counts their actions in storage, runs the daily
// reset at start-up (quests, wheel spins and the award bar's payout count)
// and keeps the red dots of the quest and wheel buttons up to date.
//
// Quest ids 1 to 4: hammer strikes that smashed a cell (target 3), refreshes
// used (3), revives (2), rewarded videos watched to the end (5). Progress
// keeps counting past the target; the state is 0 until claimed, then 1.
#pragma once

#include <array>

#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIEvent.h"

namespace gg {

class QuestMgr : public pf::Component {
  public:
    static inline QuestMgr* Ins = nullptr;

    static constexpr int QUEST_BOMB = 1;
    static constexpr int QUEST_REFRESH = 2;
    static constexpr int QUEST_REVIVE = 3;
    static constexpr int QUEST_VIDEO = 4;
    static constexpr int WHEEL_SPINS_PER_DAY = 5;

    const std::array<int, 4> QuestId{QUEST_BOMB, QUEST_REFRESH, QUEST_REVIVE, QUEST_VIDEO};

    // Scene settings; each may be none.
    pf::Weak<pf::Image> redTipQuest;
    pf::Weak<pf::Image> redTipWheel;
    // Told after any quest's stored progress or state changed here.
    pf::UIEvent<> onQuestChanged;

    void Awake() override;
    void OnDestroy() override;

    // The daily reset (only when the stored day is not today) and both dots;
    // called once at start-up, before the award bar reads its payout count.
    void OnCreate();

    void OnUseBomb() { Advance(QUEST_BOMB); }
    void OnUseRefresh() { Advance(QUEST_REFRESH); }
    void OnRevive() { Advance(QUEST_REVIVE); }
    void OnWatchVideo() { Advance(QUEST_VIDEO); }

    // Shown while some quest has reached its target unclaimed.
    void CheckTipQuest();
    // Shown exactly while wheel spins are left.
    void CheckTipWheel();

    static int TargetOf(int id);
    static bool IsClaimable(int id);

  private:
    void Advance(int id);
    void DailyReset(int today);
};

}  // namespace gg
