// The coin counter: shows the stored balance ("KeyCoin") and counts it up or
// down when coins change. The balance lives only in storage.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"
#include "platform/ui/Text.h"

namespace gg {

class CoinMgr : public pf::Component {
  public:
    static inline CoinMgr* Ins = nullptr;

    // Scene setting; may be none.
    pf::Weak<pf::Text> label;

    // The creation step: publishes Ins and shows the balance.
    void Awake() override;
    void OnDestroy() override;

    void OnCreate() { Refresh(); }
    void Refresh();
    // Stores balance + delta at once and counts the label there over 0.5 s of
    // unscaled time. No clamping: spenders check the balance first.
    void Add(int delta);
    // Stores balance + delta at once; the label keeps what it shows until
    // ShowBalance (a prize is stored when won and shown when collected).
    void Deposit(int delta);
    // Counts the label from what it shows to the stored balance.
    void ShowBalance();

    static constexpr float kCountSeconds = 0.5f;

  private:
    int shown_ = 0;
};

}  // namespace gg
