// Short messages in toasts: a layout cloned under this component's node,
// 280 units below its origin. Every toast runs its own timeline; only the
// one shown last can be cancelled (the screen's back key does so).
#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Weak.h"

namespace gg {

class UIToast;

class ToastMgr : public pf::Component {
  public:
    static inline ToastMgr* Ins = nullptr;
    static constexpr float kOffsetY = -280;

    // In the default layout, ResVeltra's layToast. An empty message shows nothing.
    static void Show(const std::string& msg);
    static void Show(const pf::Prefab* layout, const std::string& msg);
    // Removes the toast shown last if it is still there; errors are logged.
    static void Cancel();
    // The toast shown last, or none once it has gone.
    static UIToast* Current();

    void Awake() override;
    void OnDestroy() override;

  private:
    static pf::Weak<UIToast> current;
};

}  // namespace gg
