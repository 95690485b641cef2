// Text labels through SDL_ttf: a label's colour runs (rich-text tags
// already parsed by the UI model) and its outline are composed into one
// texture at the pixel size it is shown at. The texture carries the runs'
// colours and their own alpha; the label's drawing alpha is applied as the
// texture's alpha when drawn, so fades cost no re-render. Textures are kept
// per label and rebuilt only when what they show changes; labels not drawn
// in a frame lose theirs.
//
// Lines break at '\n' only; a label's font name is not used (every label
// shows in the one CJK-capable font).
#pragma once

#include "platform/backend/BackendOnly.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace pf {

class TextRenderer {
  public:
    struct Run {
        std::string text;
        Color color;  // alpha relative to the label's
    };
    struct Request {
        std::vector<Run> runs;
        int pixelSize = 14;
        float horizontalFactor = 0;  // line alignment: 0 left, 0.5 centre, 1 right
        bool outline = false;
        Color outlineColor;
        Vec2 outlinePixels;  // distance of the four outline copies
    };
    struct Label {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        Vec2 textOffset;  // where the glyphs start inside the texture
        // New each time the label is composed: a texture made for new text
        // may reuse the address of the one it replaces.
        std::uint64_t serial = 0;
    };

    // An empty file means: find a CJK font through fontconfig. Without a font
    // one error line says what to install, and Draw calls show nothing.
    TextRenderer(SDL_Renderer* renderer, const std::string& fontFile);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    bool HasFont() const { return !fontFile_.empty(); }
    // The texture of label `id`; null when there is nothing to show.
    const Label* Render(long id, const Request& request);
    // Frees the textures of labels not rendered since the last call.
    void DropUnused();

  private:
    struct Cached {
        std::string key;
        Label label;
        bool used = false;
    };
    struct Segment {
        std::string text;
        Color color;
        int width = 0;
    };
    using Line = std::vector<Segment>;
    struct Placed {
        SDL_Surface* glyphs = nullptr;  // white coverage, owned while composing
        int x = 0;
        int y = 0;
        Color color;
    };

    TTF_Font* FontAt(int pixelSize);
    std::vector<Line> Layout(TTF_Font* font, const Request& request) const;
    SDL_Surface* Compose(TTF_Font* font, const Request& request, Label& label) const;
    static std::vector<Placed> Rasterize(TTF_Font* font, const std::vector<Line>& lines,
                                         int maxWidth, float horizontalFactor);
    static void KeyOf(const Request& request, std::string& key);

    SDL_Renderer* renderer_;
    std::string fontFile_;
    int fontIndex_ = 0;
    // One face, resized per label: opening the large CJK file costs more
    // than a size change.
    TTF_Font* font_ = nullptr;
    int fontSize_ = 0;
    std::map<long, Cached> labels_;
    std::string scratchKey_;
    std::uint64_t lastSerial_ = 0;
};

}  // namespace pf
