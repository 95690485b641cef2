// A button that plays a click sound on every press that reaches it (also
// when not interactable) and tints its child graphics with its state colours.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Weak.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace gg {

class UIButton : public pf::Button {
  public:
    // Scene settings.
    bool isSound = true;
    bool colorChild = true;
    // The graphics to tint; empty means every active graphic on the node and below.
    std::vector<pf::Weak<pf::Graphic>> items;
    pf::Weak<pf::Node> icon;
    pf::Weak<pf::Text> label;
    // None plays the framework's menu click.
    std::shared_ptr<pf::AudioClip> clip;

    void SetText(const std::string& text);
    void SoundPlay();

    void OnPointerDown(pf::PointerEventData& eventData) override;

  protected:
    void DoStateTransition(SelectionState state, bool instant) override;

  private:
    // Children take the state's colour without the multiplier.
    void TintChildren(pf::Color color, float duration);
};

}  // namespace gg
