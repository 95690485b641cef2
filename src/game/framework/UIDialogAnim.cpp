/*
 * Builds the two clips in code and wires them to an animator for UIDialog to drive: activation
 * starts the entry clip, the exit trigger starts the other, and its end event reports back.
 */
#include "game/framework/UIDialogAnim.h"

#include "game/framework/UIDialog.h"
#include "platform/ui/Animator.h"
#include "platform/ui/CanvasGroup.h"

namespace gg {

pf::Animator* UIDialogAnim::Attach(pf::Node& root) {
    using Clip = pf::AnimationClip;
    if (root.GetComponent<pf::CanvasGroup>() == nullptr) root.AddComponent<pf::CanvasGroup>();
    auto* animator = root.GetComponent<pf::Animator>();
    if (animator == nullptr) animator = root.AddComponent<pf::Animator>();

    Clip enter(kEnterClip, kEnterSeconds);
    // Scale goes from 0.85 to 1 over 0.2 seconds while alpha goes from 0 to 1.
    enter.AddKey(Clip::Property::Scale, 0, kSmallScale, Clip::Ease::QuadOut)
        .AddKey(Clip::Property::Scale, kEnterSeconds, 1)
        .AddKey(Clip::Property::Alpha, 0, 0, Clip::Ease::QuadOut)
        .AddKey(Clip::Property::Alpha, kEnterSeconds, 1);
    Clip exit(kExitClip, kExitSeconds);
    // Starts at the entry's final values, so a fully entered dialog does not jump; the end event's
    // 1 is what OnAnimExit needs to hide it.
    exit.AddKey(Clip::Property::Scale, 0, 1, Clip::Ease::QuadIn)
        .AddKey(Clip::Property::Scale, kExitSeconds, kSmallScale)
        .AddKey(Clip::Property::Alpha, 0, 1, Clip::Ease::QuadIn)
        .AddKey(Clip::Property::Alpha, kExitSeconds, 0)
        .AddEndEvent(UIDialog::kExitEvent, 1);

    animator->AddClip(std::move(enter));
    animator->AddClip(std::move(exit));
    animator->entryClip = kEnterClip;
    animator->AddTrigger(UIDialog::kExitTrigger, kExitClip);
    return animator;
}

}  // namespace gg
