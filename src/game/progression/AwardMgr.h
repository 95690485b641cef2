// The award bar: every placement fills it by the piece's size and the lines
// it cleared; a full bar pays coins through the award dialog and empties.
// The day's payout count ("KeyProgressTotal") lowers the fill rate and
// raises the coins; the progress itself is saved in "KeyProgress" at every
// change so that a restart keeps the bar.
#pragma once

#include <array>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace gg {

class AwardMgr : public pf::Component {
  public:
    static inline AwardMgr* Ins = nullptr;

    static constexpr int FULL = 1000;
    // Fill rate by payout number; the last entry for every later payout.
    static constexpr std::array<float, 9> Rates{2, 2, 1, 1, 0.5f, 0.5f, 0.2f, 0.2f, 0.2f};
    // Coins by payout number; the last entry for every later payout.
    static constexpr std::array<int, 6> Awards{10, 20, 30, 30, 40, 50};
    // By lines cleared: 0, 1, 2, 3, 4 or more.
    static constexpr std::array<int, 5> LineMults{1, 10, 30, 60, 1000};
    // How far the marker rides along the bar, and where it stops at either end.
    static constexpr float BAR_LENGTH = 504;
    static constexpr float MARKER_MIN_X = 35;
    static constexpr float MARKER_MAX_X = 470;

    // Scene settings; each may be none. `bar` is a filled image whose fill
    // shows the progress; `icon` rides along it in its parent's local x.
    pf::Weak<pf::Text> label;
    pf::Weak<pf::Image> icon;
    pf::Weak<pf::Image> bar;

    int progress = 0;
    int totalTime = 0;

    void Awake() override;
    void OnDestroy() override;

    // Reads the stored bar and the day's payout count; called after the
    // quest manager's daily reset.
    void OnCreate();
    void Refresh();
    // After every placement outside the tutorial. A full bar pays only while
    // the game goes on; otherwise it stays full for the next placement.
    void Add(int blocks, int clear, bool isNotOver);

    static float RateOf(int payouts);
    static int AwardOf(int payouts);
    static int LineMultOf(int clear);
    // 0 .. 1000 as a percentage with one decimal, the ".0" left out.
    static std::string PercentText(int progress);

  private:
    void SetProgress(int value);
    void PayOut();
};

}  // namespace gg
