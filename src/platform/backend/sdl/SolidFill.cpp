/*
 * Fills rectangles with a colour, either by tinting a one-pixel white texture or by SDL's own fill
 * when there is no such texture.
 */
#include "platform/backend/sdl/SolidFill.h"

#include <cstring>

namespace pf {

SolidFill::SolidFill(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    // Comparing six characters also accepts names that go on after "opengl", such as "opengles2".
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || info.name == nullptr ||
        std::strncmp(info.name, "opengl", 6) != 0)
        return;
    white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    const Uint32 white = 0xffffffff;
    // A texture that could not be made white is dropped, so Fill takes the plain path.
    if (white_ != nullptr && SDL_UpdateTexture(white_, nullptr, &white, 4) != 0) {
        SDL_DestroyTexture(white_);
        white_ = nullptr;
    }
}

SolidFill::~SolidFill() {
    if (white_ != nullptr) SDL_DestroyTexture(white_);
}

void SolidFill::Fill(const SDL_Rect& rect, SDL_Color color, SDL_BlendMode blend) {
    if (white_ == nullptr) {
        SDL_SetRenderDrawBlendMode(renderer_, blend);
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(renderer_, &rect);
        return;
    }
    SDL_SetTextureBlendMode(white_, blend);
    SDL_SetTextureColorMod(white_, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(white_, color.a);
    SDL_RenderCopy(renderer_, white_, nullptr, &rect);
    // Plain-colour geometry draws with the same texel: its colour is its vertices' alone.
    SDL_SetTextureColorMod(white_, 255, 255, 255);
    SDL_SetTextureAlphaMod(white_, 255);
}

}  // namespace pf
