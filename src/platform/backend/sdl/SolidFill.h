// Plain colour, drawn as SDL's GL renderers draw textures. Each shader
// program a GL frame uses costs a compile the first time (with a software GL,
// llvmpipe's, one that no shader cache keeps): a plain fill there is a copy of
// one white texel tinted by the colour, the same pixels through the program
// the sprites already use. Other renderers fill as they always do.
#pragma once

#include "platform/backend/BackendOnly.h"

#include <SDL_render.h>

namespace pf {

class SolidFill {
  public:
    explicit SolidFill(SDL_Renderer* renderer);
    ~SolidFill();
    SolidFill(const SolidFill&) = delete;
    SolidFill& operator=(const SolidFill&) = delete;

    // What plain-colour geometry draws with: the white texel, or null for SDL's plain fill.
    SDL_Texture* Texture() const { return white_; }
    void Fill(const SDL_Rect& rect, SDL_Color color, SDL_BlendMode blend);

  private:
    SDL_Renderer* renderer_;
    SDL_Texture* white_ = nullptr;
};

}  // namespace pf
