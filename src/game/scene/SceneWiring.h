// The wiring of the game scene: the services every part reaches by their
// Ins, the activity's nodes and parts, the score panel's labels and
// power-ups, the tutorial's hand and steps. GameScene::Build checks it once
// the scene is built (PF_CHECK: a Debug build stops at the first hole,
// naming the field to set), so code may rely on it without asking again.
#pragma once

namespace gg {

class SceneWiring {
  public:
    // True when every piece of wiring is there.
    static bool Check();

  private:
    static bool CheckServices();
    static bool CheckActivity();
    static bool CheckPanel();
    static bool CheckTutorial();
};

}  // namespace gg
