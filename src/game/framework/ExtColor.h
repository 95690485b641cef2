// Colour conversions: packed 0xRRGGBBAA to colour, and rich-text colour tags.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Color.h"

namespace pf {
class Graphic;
}

namespace gg {

class ExtColor {
  public:
    static pf::Color ToColor(std::uint32_t rgba);
    // Reads the bits exactly like the unsigned form.
    static pf::Color ToColor(std::int32_t rgba) {
        return ToColor(static_cast<std::uint32_t>(rgba));
    }
    // "<color=#RRGGBB>content</color>", or "" for empty content; alpha is not written.
    static std::string RichColor(const std::string& content, pf::Color color);
    // Red, green and blue are kept.
    static void SetAlpha(pf::Graphic* graphic, float alpha);
};

}  // namespace gg
