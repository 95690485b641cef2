/*
 * Converts colours between packed integers, floats and markup.
 */
#include "game/framework/ExtColor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/ui/Graphic.h"

namespace gg {

pf::Color ExtColor::ToColor(std::uint32_t rgba) {
    // Red sits in the top byte: 0xFF800040 gives red 1 and green 128 / 255, about 0.5.
    auto channel = [rgba](int shift) { return float((rgba >> shift) & 0xFFu) / 255.0f; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

std::string ExtColor::RichColor(const std::string& content, pf::Color color) {
    if (content.empty()) return {};
    // Clamping keeps each channel to two hex digits, so six digits and the terminator fit in hex.
    // 0.5 becomes 127.5, rounds to 128 and prints as 80.
    auto byte = [](float v) { return std::clamp(int(std::lround(v * 255.0f)), 0, 255); };
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b));
    return "<color=#" + std::string(hex) + ">" + content + "</color>";
}

void ExtColor::SetAlpha(pf::Graphic* graphic, float alpha) {
    graphic->SetColor(graphic->GetColor().WithAlpha(alpha));
}

}  // namespace gg
