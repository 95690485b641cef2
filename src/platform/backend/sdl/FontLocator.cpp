/*
 * Asks fontconfig for a font file that covers a language. Find loads a configuration of its own,
 * and MatchFace walks the sorted candidates until CoversLanguage accepts one, which FaceOf turns
 * into a path and face index. The fontconfig objects created along the way are released before the
 * result is returned.
 */
#include "platform/backend/sdl/FontLocator.h"

#include <fontconfig/fontconfig.h>

namespace pf {
namespace {

// fontconfig may hand back its closest match even when it lacks the language.
bool CoversLanguage(FcPattern* font, const FcChar8* lang) {
    FcLangSet* langs = nullptr;
    if (FcPatternGetLangSet(font, FC_LANG, 0, &langs) != FcResultMatch) return false;
    // A font for the same language but another territory still counts as covering it.
    return FcLangSetHasLang(langs, lang) != FcLangDifferentLang;
}

std::optional<FontLocator::Face> FaceOf(FcPattern* font) {
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
    // When the pattern holds no index, the call leaves it at 0, the first face.
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    // The pattern owns the file string, so Face copies it before MatchFace destroys the pattern.
    return FontLocator::Face{reinterpret_cast<const char*>(file), index};
}

// The best match first, then the rest in fontconfig's order, until one
// really covers the language.
std::optional<FontLocator::Face> MatchFace(FcConfig* config, const std::string& lang) {
    const auto* tag = reinterpret_cast<const FcChar8*>(lang.c_str());
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_LANG, tag);
    FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>("Regular"));
    FcPatternAddBool(pattern, FC_OUTLINE, FcTrue);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // FcFalse turns trimming off, so fonts whose characters earlier ones already supply stay in
    // the list as candidates.
    FcFontSet* fonts = FcFontSort(config, pattern, FcFalse, nullptr, &result);
    std::optional<FontLocator::Face> face;
    for (int i = 0; fonts != nullptr && i < fonts->nfont && !face; ++i) {
        // FcFontRenderPrepare returns a new pattern, which has to be destroyed on each pass
        // whether or not it matched.
        FcPattern* font = FcFontRenderPrepare(config, pattern, fonts->fonts[i]);
        if (font != nullptr && CoversLanguage(font, tag)) face = FaceOf(font);
        if (font != nullptr) FcPatternDestroy(font);
    }
    if (fonts != nullptr) FcFontSetDestroy(fonts);
    FcPatternDestroy(pattern);
    return face;
}

}  // namespace

std::optional<FontLocator::Face> FontLocator::Find(const std::string& lang) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config == nullptr) return std::nullopt;
    std::optional<Face> face = MatchFace(config, lang);
    FcConfigDestroy(config);
    return face;
}

std::string FontLocator::MissingFontMessage(const std::string& lang) {
    return "Text: no installed font covers language '" + lang +
           "' (wanted Noto Sans CJK SC); install it with 'apt-get install fonts-noto-cjk' "
           "(or run scripts/setup). The game runs without text.";
}

}  // namespace pf
