// The triangles an image draws, in the node's local space, with texture
// coordinates as fractions of the sprite (0..1, y up): one quad when simple
// or linearly filled (the texture cropped with the fill, never squeezed),
// nine when sliced by the sprite's border, a fan for a radial fill.
// Pure geometry, shared by every renderer.
#pragma once

#include "platform/backend/BackendOnly.h"

#include <vector>

#include "platform/core/Rect.h"
#include "platform/core/Vec2.h"

namespace pf {

class Image;

class ImageMesh {
  public:
    struct Vertex {
        Vec2 local;
        Vec2 uv;
    };

    // Appends whole triangles (three vertices each); nothing when the image
    // shows nothing (fill below the visible minimum, an empty rectangle).
    static void Build(const Image& image, std::vector<Vertex>& out);

    static void AddQuad(Rect local, Rect uv, std::vector<Vertex>& out);
    // Border in local units (left, bottom, right, top) and in sprite fractions.
    static void AddSliced(Rect local, const float (&border)[4], const float (&uvBorder)[4],
                          std::vector<Vertex>& out);
    // The part of `local` swept from `origin` (0 bottom, 1 right, 2 top, 3
    // left) by `amount` of a full turn.
    static void AddRadial(Rect local, int origin, bool clockwise, float amount,
                          std::vector<Vertex>& out);
};

}  // namespace pf
