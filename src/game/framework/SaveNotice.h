// Tells the player once, with a host toast, when progress stops reaching the disk. The store
// only reports (and logs); showing it is the game's part.
#pragma once

#include "platform/scene/Component.h"
#include "platform/store/KeyValueStore.h"

namespace gg {

class SaveNotice : public pf::Component {
  public:
    static constexpr const char* kCannotSaveToast = "Progress cannot be saved right now.";
    static constexpr const char* kInUseToast =
        "Gem Grid is already open on this device; progress here is not saved.";

    void Start() override;
    void OnDestroy() override;

  private:
    void Tell(pf::KeyValueStore::SaveProblem problem);

    bool told_ = false;
};

}  // namespace gg
