// An on/off switch: a selectable whose click flips `isOn` and tells the
// value-changed listeners. Its `graphic` (the check mark) fades in when on
// and out when off (through its tint alpha, 0.1 s on unscaled time).
#pragma once

#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace pf {

class Toggle : public Selectable, public IPointerClickHandler {
  public:
    enum class ToggleTransition { None, Fade };
    static constexpr float kFadeDuration = 0.1f;

    ToggleTransition toggleTransition = ToggleTransition::Fade;
    UIEvent<bool> onValueChanged;

    void SetGraphic(Graphic* graphic);

    bool IsOn() const { return isOn_; }
    // Tells the listeners when the value changes.
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override;

  private:
    void Set(bool isOn, bool notify);
    void PlayEffect(bool instant);

    Weak<Graphic> graphic_;
    bool isOn_ = true;
};

}  // namespace pf
