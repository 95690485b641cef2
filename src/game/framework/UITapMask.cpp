/*
 * Keeps one time budget that Set replaces, Add adjusts and Update drains; a positive budget
 * activates the node and a negative one deactivates it.
 */
#include "game/framework/UITapMask.h"

#include "platform/Runtime.h"

namespace gg {

void UITapMask::Awake() {
    Ins = this;
}

void UITapMask::OnDestroy() {
    // A newer mask may already have taken Ins, so just the current holder clears it.
    if (Ins == this) Ins = nullptr;
}

void UITapMask::Set(float time) {
    current = time;
    if (time > 0) GetNode()->SetActive(true);
}

void UITapMask::Add(float time) {
    current += time;
    if (current > 0) GetNode()->SetActive(true);
}

void UITapMask::Update() {
    current -= GetClock().DeltaTime();
    if (current < 0) GetNode()->SetActive(false);
}

}  // namespace gg
