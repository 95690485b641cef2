/*
 * Runs a toast's life as one tween sequence built in Start, whose last callback destroys the node;
 * Destroy cuts this short by removing the node and killing the sequence.
 */
#include "game/framework/UIToast.h"

#include <exception>

#include "game/framework/Actions.h"
#include "game/framework/GameApp.h"
#include "platform/Runtime.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"

namespace gg {

void UIToast::SetLabel(const std::string& msg) {
    if (label != nullptr) label->SetText(msg);
}

void UIToast::Start() {
    pf::TweenManager& tweens = Tweens();
    tween = tweens.NewSequence();
    if (canvas != nullptr) {
        tween.Append(Actions::alpha(canvas, 1, kFadeIn));
        tween.AppendInterval(kHold);
        tween.Append(Actions::alpha(canvas, 0, kFadeOut));
    } else {
        // Without a canvas group nothing fades, but the toast still lasts 0.3 + 1.5 + 0.3 = 2.1 s.
        tween.AppendInterval(kFadeIn + kHold + kFadeOut);
    }
    tween.AppendCallback([this] { GameApp::Destroy(GetNode()); });
    tween.SetTarget(this).SetUpdate(true);
}

void UIToast::Destroy() {
    try {
        pf::Node::Destroy(GetNode());
        tween.Kill(false);
    } catch (const std::exception& e) {
        pf::Log::Error(std::string("UIToast: Destroy failed: ") + e.what());
    }
}

}  // namespace gg
