// Base of interactive controls (buttons, toggles): tracks the pointer and
// selection, works out the control's state and tints its target graphic.
//
// State priority: disabled > pressed > selected > highlighted > normal.
// Pressed means the pointer went down on it and is still over it; selected
// means it is the event system's selected node (pressing it selects it);
// highlighted means the pointer is over it. Not interactable (its own flag,
// or a canvas group above) means disabled.
//
// Colour tint: the target graphic's tint fades to the state's colour x the
// multiplier over the fade duration on unscaled time. The state is checked
// every frame too, so changes of canvas groups show without notification.
#pragma once

#include "platform/scene/Weak.h"
#include "platform/ui/ColorBlock.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/IDeselectHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/ISelectHandler.h"

namespace pf {

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
  public:
    enum class Transition { None, ColorTint };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    Transition transition = Transition::ColorTint;
    ColorBlock colors;

    // The graphic to tint; when never set, the Graphic on this node (found when
    // the component wakes).
    void SetTargetGraphic(Graphic* graphic);

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Interactable here and allowed by every canvas group above.
    bool IsInteractable() const;

    SelectionState CurrentState() const { return state_; }
    // Makes this the event system's selected node.
    void Select();

    static SelectionState StateFor(bool interactable, bool pressed, bool selected,
                                   bool highlighted);
    Color ColorFor(SelectionState state) const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(PointerEventData& eventData) override;
    void OnDeselect(PointerEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  protected:
    // Called on every change of state; `instant` skips the fade.
    virtual void DoStateTransition(SelectionState state, bool instant);
    // Re-evaluates the state and transitions if it changed.
    void Refresh();

  private:
    SelectionState Evaluate() const;

    Weak<Graphic> targetGraphic_;
    bool targetSet_ = false;
    bool interactable_ = true;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
    bool hasSelection_ = false;
    bool tracking_ = false;  // between OnEnable and OnDisable
    // Whether some group anywhere denied interaction when the state was last
    // worked out.
    bool evaluatedWhileDenied_ = false;
    SelectionState state_ = SelectionState::Normal;
};

}  // namespace pf
