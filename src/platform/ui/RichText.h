// Rich-text colour markup of text labels: <color=#RRGGBB> or
// <color=#RRGGBBAA> ... </color>, hex digits in either case, tags nested.
// Anything else that looks like a tag (unknown names, bad hex, a closing tag
// without an opening one, an opening tag never closed) is shown literally.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"

namespace pf {

class RichText {
  public:
    struct Run {
        std::string text;
        Color color;
        bool tagged = false;  // the colour comes from a tag, not the base colour
        bool operator==(const Run&) const = default;
    };

    // Consecutive runs differ in colour; empty runs are left out.
    static std::vector<Run> Parse(std::string_view text, Color baseColor);
    // The text without its colour tags.
    static std::string Strip(std::string_view text);
    // Reads "#RRGGBB" or "#RRGGBBAA"; false when malformed.
    static bool ParseHexColor(std::string_view hex, Color& out);
};

}  // namespace pf
