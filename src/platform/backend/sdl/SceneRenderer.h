// Draws the runtime's scene onto an SDL renderer: every active canvas, its
// elements in sibling order (a later sibling on top). Owns the textures it
// makes (sprites, grey copies, text), so it lives as long as its renderer.
#pragma once

#include "platform/backend/BackendOnly.h"

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Color.h"

struct SDL_Renderer;

namespace pf {

class Runtime;
class TextureCache;
class TextRenderer;
class UiDrawer;

class SceneRenderer {
  public:
    struct Options {
        std::filesystem::path assetDir;
        std::string fontFile;  // empty: a CJK font found through fontconfig
        Color clearColor{0, 0, 0, 1};
    };

    SceneRenderer(SDL_Renderer* renderer, Options options);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Clears and draws the whole frame; the caller presents it.
    void Draw(Runtime& rt);
    bool HasFont() const;

  private:
    SDL_Renderer* renderer_;
    Options options_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<TextRenderer> text_;
    std::unique_ptr<UiDrawer> drawer_;
};

}  // namespace pf
