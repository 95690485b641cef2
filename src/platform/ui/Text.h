// A text label: the string, font, size, alignment and colour markup.
//
// Drawing colour of a run: an untagged run takes the label's colour; a run
// inside <color=...> takes the tag's colour with its alpha multiplied by the
// label's alpha (so fades of the label fade tagged parts too). Tint and canvas
// group alpha multiply both, as for every graphic (RunColor()).
// An outline is a separate Outline component on the same node.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"

namespace pf {

class Outline;

class Text : public Graphic {
  public:
    enum class Alignment {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);

    int GetFontSize() const { return fontSize_; }
    void SetFontSize(int size);
    Alignment GetAlignment() const { return alignment_; }
    void SetAlignment(Alignment alignment);
    // With rich text off the markup is shown as typed.
    void SetRichText(bool richText);

    // The text split into colour runs (parsed once per change of the text).
    // Untagged runs carry white; use RunColor for the colour to draw.
    const std::vector<RichText::Run>& Runs() const;
    Color RunColor(const RichText::Run& run) const;
    // The text without markup.
    std::string PlainText() const;

    // The enabled outline on this node, or null.
    Outline* GetOutline() const;

    // 0..1 per axis: horizontal and vertical placement for the alignment.
    static float HorizontalFactor(Alignment alignment);
    static float VerticalFactor(Alignment alignment);

  private:
    void Changed();

    std::string text_;
    int fontSize_ = 14;
    Alignment alignment_ = Alignment::UpperLeft;
    bool richText_ = true;
    mutable std::vector<RichText::Run> runs_;
    mutable bool runsDirty_ = true;
};

}  // namespace pf
