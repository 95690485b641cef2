// The browser build's font: no fontconfig on the web, so the page packs the
// CJK face the game needs (cut to the characters the game's texts use) at a
// fixed place in its file system.
#include "platform/backend/sdl/FontLocator.h"

#include <filesystem>

namespace pf {
namespace {
constexpr const char* kPackedFont = "/fonts/gemgrid-cjk.otf";
}

std::optional<FontLocator::Face> FontLocator::Find(const std::string&) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(kPackedFont, error)) return std::nullopt;
    return Face{kPackedFont, 0};
}

std::string FontLocator::MissingFontMessage(const std::string&) {
    return std::string("Text: the page packed no font at ") + kPackedFont +
           " (scripts/web makes it); the game runs without text.";
}

}  // namespace pf
