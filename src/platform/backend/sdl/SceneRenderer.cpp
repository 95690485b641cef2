#include "platform/backend/sdl/SceneRenderer.h"

#include <SDL.h>

#include "platform/Runtime.h"
#include "platform/backend/sdl/TextRenderer.h"
#include "platform/backend/sdl/TextureCache.h"
#include "platform/backend/sdl/UiDrawer.h"

namespace pf {
namespace {

Uint8 Byte(float v) {
    return Uint8(v <= 0 ? 0 : v >= 1 ? 255 : v * 255 + 0.5f);
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, Options options)
    : renderer_(renderer),
      options_(std::move(options)),
      textures_(std::make_unique<TextureCache>(renderer, options_.assetDir / "sprites")),
      text_(std::make_unique<TextRenderer>(renderer, options_.fontFile)),
      drawer_(std::make_unique<UiDrawer>(renderer, *textures_, *text_)) {}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::Draw(Runtime& rt) {
    const Color& c = options_.clearColor;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
    SDL_RenderClear(renderer_);
    drawer_->Draw(rt);
    text_->DropUnused();
}

bool SceneRenderer::HasFont() const {
    return text_->HasFont();
}

}  // namespace pf
