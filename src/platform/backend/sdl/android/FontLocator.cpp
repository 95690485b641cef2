// FontLocator on Android, which has no fontconfig: the CJK faces that the
// system ships, at their fixed paths, best first.
#include "platform/backend/sdl/FontLocator.h"

#include <filesystem>
#include <system_error>

namespace pf {
namespace {

struct Candidate {
    const char* file;
    int index;
};

// NotoSansCJK-Regular.ttc holds Japanese, Korean, Simplified and Traditional
// Chinese in that order; the others are single faces of older releases.
constexpr Candidate kChineseFaces[] = {{"/system/fonts/NotoSansCJK-Regular.ttc", 2},
                                       {"/system/fonts/NotoSansSC-Regular.otf", 0},
                                       {"/system/fonts/DroidSansFallback.ttf", 0}};

}  // namespace

std::optional<FontLocator::Face> FontLocator::Find(const std::string&) {
    for (const Candidate& candidate : kChineseFaces) {
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate.file, error)) {
            return Face{candidate.file, candidate.index};
        }
    }
    return std::nullopt;
}

std::string FontLocator::MissingFontMessage(const std::string& lang) {
    return "Text: this device has no system font for language '" + lang +
           "' (looked for Noto Sans CJK in /system/fonts). The game runs without text.";
}

}  // namespace pf
