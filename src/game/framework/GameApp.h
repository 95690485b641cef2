// The application root: process-wide settings at start, node destruction on
// request, and the focus log line. Lives as long as the scene.
#pragma once

#include "game/framework/GameAppBase.h"

namespace pf {
class Node;
}

namespace gg {

class GameApp : public GameAppBase {
  public:
    static inline GameApp* Ins = nullptr;

    // Detaches the node at once and destroys it at the end of the frame;
    // none or an already destroyed object does nothing.
    static void Destroy(pf::Node* node);
    static void Destroy(pf::Component* component);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;

    static constexpr int kTweenCapacity = 1000;
    static constexpr int kSequenceCapacity = 500;
};

}  // namespace gg
