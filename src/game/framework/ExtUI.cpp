/*
 * Counts numbers up on labels and reads or sets the size of layout rectangles. The getters leave a
 * node without a rectangle as it is, while SetWidth creates one.
 */
#include "game/framework/ExtUI.h"

#include <cmath>

#include "platform/Runtime.h"
#include "platform/core/Log.h"
#include "platform/scene/Weak.h"
#include "platform/ui/Text.h"

namespace gg {

pf::Sequence ExtUI::AnimScore(pf::Text* lbl, int start, int last, float duration) {
    pf::TweenManager& tweens = lbl->Tweens();
    // Stops an earlier count first, otherwise two counters would write to the same label in turn.
    tweens.KillTargetOrTag(lbl, false);
    // The weak reference lets the count outlive its label without harm. Values are floored, so 3.7
    // shows 3.
    auto write = [label = pf::Weak<pf::Text>(lbl)](float value) {
        if (label) label->SetText(std::to_string(static_cast<long long>(std::floor(value))));
    };
    pf::Sequence seq = tweens.NewSequence();
    seq.Append(tweens.Counter(float(start), float(last), duration, write));
    return seq.SetTarget(lbl).SetTag(pf::TweenTag::OfObject(lbl)).SetUpdate(true);
}

void ExtUI::SetText(pf::Text* ui, const std::string& text) {
    ui->SetText(text);
}

float ExtUI::GetWidth(const pf::Node* ui) {
    return ui->Rect() ? ui->Rect()->Size().x : 0;
}

float ExtUI::GetHeight(const pf::Node* ui) {
    return ui->Rect() ? ui->Rect()->Size().y : 0;
}

void ExtUI::SetWidth(pf::Node* ui, float x) {
    pf::RectTransform& r = ui->MakeRect();
    r.SetSize({x, r.Size().y});
    ui->MarkChanged();
}

}  // namespace gg
