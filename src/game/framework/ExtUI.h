// Label and layout shortcuts: counting a number up on a label, text, and
// the size of a node's layout rectangle.
#pragma once

#include <string>

#include "platform/scene/Node.h"
#include "platform/tween/Sequence.h"

namespace pf {
class Text;
}

namespace gg {

class ExtUI {
  public:
    // Counts from `start` to `last` over `duration` on unscaled time, writing
    // whole numbers; ends showing `last`. A count already running on the
    // label stops where it is. The sequence is identified by the label.
    static pf::Sequence AnimScore(pf::Text* lbl, int start, int last, float duration);
    static void SetText(pf::Text* ui, const std::string& text);
    // 0 for a node without layout data.
    static float GetWidth(const pf::Node* ui);
    static float GetHeight(const pf::Node* ui);
    static void SetWidth(pf::Node* ui, float x);
};

}  // namespace gg
