// Draws the runtime's scene onto an SDL renderer: every active canvas, its
// elements in sibling order (a later sibling on top). Owns the textures it
// makes (sprites, grey copies, text), so it lives as long as its renderer.
//
// Retained (the default), it keeps the last frame's picture and its draw
// list, and a frame draws again only the screen's parts where the two
// frames' lists differ (a dragged piece, a preview): the frame costs what
// changed, not the whole scene. Otherwise every frame is drawn whole.
#pragma once

#include "platform/backend/BackendOnly.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Color.h"

struct SDL_Rect;

struct SDL_Renderer;

namespace pf {

class DamageRegion;
class DrawList;
class KeptPicture;
class SolidFill;
class Runtime;
class TextureCache;
class TextRenderer;
class UiDrawer;

class SpritePrefetch;

class SceneRenderer {
  public:
    struct Options {
        std::filesystem::path assetDir;
        std::string fontFile;  // empty: a CJK font found through fontconfig
        Color clearColor{0, 0, 0, 1};
        bool retained = true;
        // The pixel format of a software renderer's surface (0: ARGB8888).
        std::uint32_t surfaceFormat = 0;
    };

    SceneRenderer(SDL_Renderer* renderer, Options options);
    // `prefetch`: sprite files already being decoded for the first frame.
    SceneRenderer(SDL_Renderer* renderer, Options options,
                  std::unique_ptr<SpritePrefetch> prefetch);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Clears and draws the whole frame; the caller presents it.
    void Draw(Runtime& rt);
    bool HasFont() const;
    // Forgets the kept picture (the window was resized or exposed, the
    // renderer lost its targets): the next frame draws whole.
    void DiscardPicture();

  private:
    void DrawWhole(const DrawList& list);
    // Brings the kept picture up to `list`, drawing only the damage.
    void DrawDamage(const DrawList& list);
    void FillClear(const SDL_Rect* rect);

    SDL_Renderer* renderer_;
    Options options_;
    std::unique_ptr<SolidFill> solid_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<TextRenderer> text_;
    std::unique_ptr<UiDrawer> drawer_;
    std::unique_ptr<KeptPicture> picture_;
    // This frame's list and the one the kept picture shows.
    std::unique_ptr<DrawList> current_;
    std::unique_ptr<DrawList> shown_;
    std::unique_ptr<DamageRegion> damage_;
};

}  // namespace pf
