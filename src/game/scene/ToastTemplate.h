// The toast layout ("layToast"): a dark rounded box with one line of text in
// a CanvasGroup that starts transparent, so the toast fades in.
//
// The sprites are looked up once, here; the registry need not outlive this.
#pragma once

#include "platform/scene/Prefab.h"

namespace pf {
class SpriteRegistry;
}

namespace gg {

class ToastTemplate {
  public:
    explicit ToastTemplate(pf::SpriteRegistry& sprites);

    const pf::Prefab& Prefab() const { return prefab_; }

  private:
    pf::Prefab prefab_;
};

}  // namespace gg
