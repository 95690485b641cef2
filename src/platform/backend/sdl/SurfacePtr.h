// An SDL surface with its owner: frees the surface when the handle goes.
#pragma once

#include "platform/backend/BackendOnly.h"

#include <SDL.h>

#include <memory>

namespace pf {

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

}  // namespace pf
