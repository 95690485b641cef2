// A push button: a selectable that runs its click listeners when it is
// clicked (pressed and released over it) while interactable.
#pragma once

#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace pf {

class Button : public Selectable, public IPointerClickHandler {
  public:
    UIEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // A click from code: runs the listeners when active and interactable.
    void Press();
};

}  // namespace pf
