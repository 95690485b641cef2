// Finds a font file that can draw Chinese, so labels in the game's language
// render without shipping a font: through fontconfig on desktop Linux, among
// the system fonts on Android (android/FontLocator.cpp).
#pragma once

#include "platform/backend/BackendOnly.h"

#include <optional>
#include <string>

namespace pf {

class FontLocator {
  public:
    struct Face {
        std::string file;
        int index = 0;  // face inside a collection (.ttc)
    };

    static constexpr const char* kChinese = "zh-cn";

    // The best installed face for `lang` (a fontconfig language tag such as
    // "zh-cn"), or none when no installed font covers it.
    static std::optional<Face> Find(const std::string& lang = kChinese);
    // The line to log when Find fails: names the font and how to install it.
    static std::string MissingFontMessage(const std::string& lang = kChinese);
};

}  // namespace pf
