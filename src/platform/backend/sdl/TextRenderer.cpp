/*
 * Draws multi-line, multi-coloured text into textures and caches one for each label id. Render
 * compares a byte key of the request with the cached one and, when they differ, has the text
 * measured and split into lines, rasterised in white, then blended in colour onto one surface that
 * becomes the texture. DropUnused destroys the labels not rendered since its previous call, so it
 * belongs after a full round of Render calls. A single font is kept open and resized as requests
 * need it.
 */
#include "platform/backend/sdl/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "platform/backend/sdl/FontLocator.h"
#include "platform/backend/sdl/FontSearch.h"
#include "platform/core/Log.h"

namespace pf {
namespace {

constexpr int kMaxPixelSize = 512;

// Clamps, then rounds to the nearest step: 0.5 gives 127.5 and so 128, and 1.7 gives 255.
Uint8 Byte(float v) {
    return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// Straight-alpha "over" of white glyph coverage tinted by `tint`; SDL's own
// blit darkens edges on a transparent target.
void BlendOver(SDL_Surface& dst, const SDL_Surface& glyphs, int x0, int y0, Color tint) {
    for (int y = 0; y < glyphs.h; ++y) {
        int ty = y0 + y;
        if (ty < 0 || ty >= dst.h) continue;
        // The pitch counts bytes and may exceed the width of the pixels, so rows are stepped in
        // bytes before the cast.
        const auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(glyphs.pixels) +
                                                          y * glyphs.pitch);
        auto* row = static_cast<Uint8*>(dst.pixels) + ty * dst.pitch;
        for (int x = 0; x < glyphs.w; ++x) {
            int tx = x0 + x;
            // The top byte of an ARGB8888 pixel is its coverage: 0x80ffffff under a tint alpha of
            // 0.5 gives about 0.25.
            float sa = float(src[x] >> 24) / 255.0f * tint.a;
            // Skipping empty coverage also keeps oa above zero for the division below.
            if (tx < 0 || tx >= dst.w || sa <= 0) continue;
            Uint8* p = row + tx * 4;
            float da = p[3] / 255.0f;
            float oa = sa + da * (1 - sa);
            auto mix = [&](float s, Uint8 d) {
                // Dividing by the resulting alpha keeps the colour straight. At half coverage on
                // an empty target, oa is 0.5 and the colour s * 0.5 / 0.5 = s, undimmed; on an
                // opaque target it is an even mix.
                return Byte((s * sa + d / 255.0f * da * (1 - sa)) / oa);
            };
            p[0] = mix(tint.r, p[0]);
            p[1] = mix(tint.g, p[1]);
            p[2] = mix(tint.b, p[2]);
            p[3] = Byte(oa);
        }
    }
}

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer, const std::string& fontFile)
    : renderer_(renderer) {
    if (TTF_WasInit() == 0) {
        Log::Error("Text: SDL_ttf is not running; the game runs without text");
        return;
    }
    if (fontFile.empty()) {
        // With no file named, the face comes from the font search, which may hand over a font that
        // is already open.
        FontSearch::Found found = FontSearch::Take();
        if (!found.face) {
            Log::Error(FontLocator::MissingFontMessage());
            return;
        }
        fontFile_ = found.face->file;
        fontIndex_ = found.face->index;
        if (found.font) {
            // From here on this object owns the font and closes it in its destructor.
            font_ = found.font.release();
            fontSize_ = FontSearch::kOpenedPixelSize;
        }
    } else {
        fontFile_ = fontFile;
    }
    // Opens the font now, so that a bad file is reported at the start and not at the first label.
    // A font taken over from the search already has this size and is returned as it is.
    if (FontAt(FontSearch::kOpenedPixelSize) == nullptr) {
        Log::Error("Text: cannot open the font " + fontFile_ + " (" + TTF_GetError() +
                   "); install fonts-noto-cjk ('apt-get install fonts-noto-cjk'). The game runs "
                   "without text.");
        fontFile_.clear();
    }
}

TextRenderer::~TextRenderer() {
    for (auto& [id, cached] : labels_) {
        if (cached.label.texture != nullptr) SDL_DestroyTexture(cached.label.texture);
    }
    if (font_ != nullptr) TTF_CloseFont(font_);
}

// Returns the one shared font set to the clamped size, opening it on first use. If resizing fails,
// the font keeps its former size and fontSize_ stays true to it. A later call resizes the same
// font, so earlier results change with it.
TTF_Font* TextRenderer::FontAt(int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    if (font_ == nullptr) {
        font_ = TTF_OpenFontIndex(fontFile_.c_str(), pixelSize, fontIndex_);
        fontSize_ = pixelSize;
    } else if (pixelSize != fontSize_ && TTF_SetFontSize(font_, pixelSize) == 0) {
        fontSize_ = pixelSize;
    }
    return font_;
}

namespace {

// Copies the value's exact bits, so even the smallest change of a float gives another key.
template <typename T>
void AppendBytes(std::string& key, const T& value) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    key.append(bytes, sizeof(T));
}

void AppendColor(std::string& key, Color c) {
    const char bytes[4] = {char(Byte(c.r)), char(Byte(c.g)), char(Byte(c.b)), char(Byte(c.a))};
    key.append(bytes, 4);
}

}  // namespace

// Everything the label's pixels depend on, as bytes; written into a string
// that keeps its storage, so a label drawn unchanged allocates nothing.
void TextRenderer::KeyOf(const Request& request, std::string& key) {
    key.clear();
    AppendBytes(key, request.pixelSize);
    AppendBytes(key, request.horizontalFactor);
    AppendBytes(key, request.outline);
    // Outline settings enter the key only when the outline is on, so changing an unused outline
    // colour does not rebuild the label.
    if (request.outline) {
        AppendColor(key, request.outlineColor);
        AppendBytes(key, request.outlinePixels.x);
        AppendBytes(key, request.outlinePixels.y);
    }
    for (const Run& run : request.runs) {
        AppendColor(key, run.color);
        // The length marks where each run ends; without it, text could be mistaken for the colour
        // and text of a following run.
        AppendBytes(key, run.text.size());
        key += run.text;
    }
}

const TextRenderer::Label* TextRenderer::Render(long id, const Request& request) {
    if (!HasFont()) return nullptr;
    Cached& cached = labels_[id];
    cached.used = true;
    KeyOf(request, scratchKey_);
    // A new entry has an empty key, which never equals a real one, so it is always built.
    if (cached.key != scratchKey_) {
        // The key is stored before the work is done, so a request that yields no texture is not
        // tried again until it changes.
        cached.key = scratchKey_;
        if (cached.label.texture != nullptr) SDL_DestroyTexture(cached.label.texture);
        cached.label = Label{};
        // Each rebuild takes a new number, so a caller that kept the old one can tell that the
        // texture was replaced.
        cached.label.serial = ++lastSerial_;
        TTF_Font* font = FontAt(request.pixelSize);
        SDL_Surface* surface = font ? Compose(font, request, cached.label) : nullptr;
        if (surface != nullptr) {
            cached.label.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            if (cached.label.texture)
                SDL_SetTextureBlendMode(cached.label.texture, SDL_BLENDMODE_BLEND);
            SDL_FreeSurface(surface);
        }
    }
    return cached.label.texture != nullptr ? &cached.label : nullptr;
}

void TextRenderer::DropUnused() {
    for (auto it = labels_.begin(); it != labels_.end();) {
        if (it->second.used) {
            // Clearing the mark means that a label has to be rendered again before the next call
            // to survive it.
            it->second.used = false;
            ++it;
            continue;
        }
        if (it->second.label.texture != nullptr) SDL_DestroyTexture(it->second.label.texture);
        it = labels_.erase(it);
    }
}

// Splits the runs at newlines into coloured segments with their widths. A run goes on with the
// line that the previous one left open: "a" then "b\nc" gives the lines "ab" and "c". Empty parts
// add no segment, but their line still counts, so "a\n" has two lines.
std::vector<TextRenderer::Line> TextRenderer::Layout(TTF_Font* font, const Request& request) const {
    std::vector<Line> lines(1);
    for (const Run& run : request.runs) {
        size_t start = 0;
        while (start <= run.text.size()) {
            size_t end = run.text.find('\n', start);
            std::string part =
                run.text.substr(start, end == std::string::npos ? std::string::npos : end - start);
            if (!part.empty()) {
                int w = 0, h = 0;
                TTF_SizeUTF8(font, part.c_str(), &w, &h);
                lines.back().push_back({part, run.color, w});
            }
            if (end == std::string::npos) break;
            lines.emplace_back();
            start = end + 1;
        }
    }
    return lines;
}

std::vector<TextRenderer::Placed> TextRenderer::Rasterize(TTF_Font* font,
                                                          const std::vector<Line>& lines,
                                                          int maxWidth, float horizontalFactor) {
    std::vector<Placed> placed;
    const SDL_Color white{255, 255, 255, 255};
    for (size_t i = 0; i < lines.size(); ++i) {
        int lineWidth = 0;
        for (const Segment& s : lines[i]) lineWidth += s.width;
        // The factor shares out the free space: for a 60-pixel line in a width of 100, 0 starts at
        // 0, 0.5 at 20 and 1 at 40.
        int x = int(std::lround(float(maxWidth - lineWidth) * horizontalFactor));
        int y = int(i) * TTF_FontLineSkip(font);
        for (const Segment& s : lines[i]) {
            // SDL_ttf renders blended text in ARGB8888 already; a copy only if another does not.
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, s.text.c_str(), white);
            if (glyphs != nullptr && glyphs->format->format != SDL_PIXELFORMAT_ARGB8888) {
                SDL_Surface* raw = glyphs;
                glyphs = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
                SDL_FreeSurface(raw);
            }
            // The caller must free these surfaces. A segment that failed to render is left out,
            // but its width still moves x on, so the rest stays in place.
            if (glyphs != nullptr) placed.push_back({glyphs, x, y, s.color});
            x += s.width;
        }
    }
    return placed;
}

SDL_Surface* TextRenderer::Compose(TTF_Font* font, const Request& request, Label& label) const {
    std::vector<Line> lines = Layout(font, request);
    int maxWidth = 0;
    for (const Line& line : lines) {
        int w = 0;
        for (const Segment& s : line) w += s.width;
        maxWidth = std::max(maxWidth, w);
    }
    // Text that is empty or only newlines has nothing to draw, and gets no surface.
    if (maxWidth <= 0) return nullptr;
    auto distance = [&request](float d) {
        // An outline distance that is not zero covers at least one pixel: 0.3 gives 1, and -2
        // gives 2, the sign being irrelevant as both sides are drawn.
        return request.outline && d != 0 ? std::max(1, int(std::lround(std::fabs(d)))) : 0;
    };
    int dx = distance(request.outlinePixels.x);
    int dy = distance(request.outlinePixels.y);
    // The last line needs the font's full height and not its line step: three lines with a step of
    // 20 and a height of 18 take 2 * 20 + 18 = 58 pixels.
    int height = int(lines.size() - 1) * TTF_FontLineSkip(font) + TTF_FontHeight(font);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, maxWidth + 2 * dx, height + 2 * dy, 32,
                                                         SDL_PIXELFORMAT_RGBA32);
    if (target == nullptr) return nullptr;
    std::vector<Placed> placed = Rasterize(font, lines, maxWidth, request.horizontalFactor);
    if (dx != 0 || dy != 0) {
        // The outline is the whole text drawn at four diagonal offsets. The margins of dx and dy
        // on each side make room for them.
        for (int sx : {-1, 1}) {
            for (int sy : {-1, 1}) {
                for (const Placed& p : placed) {
                    BlendOver(*target, *p.glyphs, dx + p.x + sx * dx, dy + p.y + sy * dy,
                              request.outlineColor);
                }
            }
        }
    }
    // The text goes on after all the outline copies, so that no segment's outline covers a
    // neighbour's letters.
    for (const Placed& p : placed) BlendOver(*target, *p.glyphs, dx + p.x, dy + p.y, p.color);
    for (const Placed& p : placed) SDL_FreeSurface(p.glyphs);
    label.width = target->w;
    label.height = target->h;
    // Tells the caller how far the outline margin pushes the text in from the texture's corner.
    label.textOffset = {float(dx), float(dy)};
    return target;
}

}  // namespace pf
