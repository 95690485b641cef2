/*
 * Holds a label's string and layout settings and turns the string into coloured runs on demand.
 * Setters that affect parsing mark the cached runs stale through Changed(); Runs() rebuilds them
 * at the next read, and PlainText() joins their text.
 */
#include "platform/ui/Text.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Outline.h"

namespace pf {

void Text::Changed() {
    runsDirty_ = true;
    MarkVisualChanged();
}

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Changed();
}

void Text::SetFontSize(int size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    // Size plays no part in parsing, so the cached runs stay valid.
    MarkVisualChanged();
}

void Text::SetAlignment(Alignment alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    MarkVisualChanged();
}

void Text::SetRichText(bool richText) {
    if (richText == richText_) return;
    richText_ = richText;
    Changed();
}

const std::vector<RichText::Run>& Text::Runs() const {
    if (!runsDirty_) return runs_;
    runsDirty_ = false;
    if (richText_) {
        runs_ = RichText::Parse(text_, Color::White());
    } else {
        runs_.clear();
        if (!text_.empty()) runs_.push_back({text_, Color::White(), false});
    }
    return runs_;
}

Color Text::RunColor(const RichText::Run& run) const {
    Color base = GetColor();
    Color c = run.tagged ? run.color.WithAlpha(run.color.a * base.a) : base;
    c = c * Tint();
    if (GetNode()) c.a *= CanvasGroup::InheritedAlpha(*GetNode());
    return c;
}

std::string Text::PlainText() const {
    std::string plain;
    for (const RichText::Run& run : Runs()) plain += run.text;
    return plain;
}

Outline* Text::GetOutline() const {
    for (const auto& c : node().Components()) {
        auto* outline = ComponentAs<Outline>(c.get());
        if (outline && outline->Enabled()) return outline;
    }
    return nullptr;
}

float Text::HorizontalFactor(Alignment alignment) {
    // Columns repeat every three values: MiddleRight is 5, 5 % 3 = 2, giving 1.0. Reordering the
    // enum would break this.
    return float(int(alignment) % 3) / 2.0f;
}

float Text::VerticalFactor(Alignment alignment) {
    // Rows count down from the top: LowerLeft is 6, 6 / 3 = 2, giving 0.
    return 1.0f - float(int(alignment) / 3) / 2.0f;
}

}  // namespace pf
