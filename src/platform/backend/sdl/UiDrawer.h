// Draws the UI model: every active root canvas in draw order, and inside one
// its nodes depth first (a parent before its children, later siblings on
// top), each node's graphics in component order. Images take their sprite's
// region, colour x tint x canvas-group alpha, the grey texture for the grey
// material and additive blending for the additive one; rotation, scale and
// pivot come from the node's transform. Text labels come from TextRenderer.
#pragma once

#include "platform/backend/BackendOnly.h"

#include <SDL_render.h>

#include <string>
#include <vector>

#include "platform/backend/sdl/ImageMesh.h"
#include "platform/core/Color.h"
#include "platform/core/Vec2.h"

namespace pf {

class Canvas;
class Image;
class Node;
class Runtime;
class Text;
class TextRenderer;
class TextureCache;

class UiDrawer {
  public:
    UiDrawer(SDL_Renderer* renderer, TextureCache& textures, TextRenderer& text);

    void Draw(Runtime& rt);

  private:
    // A node's local space in output pixels (origin top-left, y down): affine.
    struct Frame {
        Vec2 origin;
        Vec2 xAxis;
        Vec2 yAxis;
        Vec2 At(Vec2 local) const { return origin + xAxis * local.x + yAxis * local.y; }
    };

    // Textures the frame shows for the first time load together, in parallel.
    void CollectNewTextures(const Node& node);
    void DrawNode(const Node& node);
    Frame FrameOf(const Node& node) const;
    void DrawImage(const Image& image, const Frame& frame);
    void DrawText(const Text& text, const Frame& frame);
    // Upright textured quads as plain copies; false (nothing drawn) when
    // vertices_ holds anything else.
    bool CopyQuads(SDL_Texture* texture, SDL_Color color);
    // Draws mesh_ in the node's frame.
    void Submit(SDL_Texture* texture, SDL_BlendMode blend, const Frame& frame, Color color,
                const SDL_FRect& texRegion);

    SDL_Renderer* renderer_;
    TextureCache& textures_;
    TextRenderer& text_;
    std::vector<Canvas*> canvases_;
    std::vector<std::string> newKeys_;
    std::vector<ImageMesh::Vertex> mesh_;
    std::vector<SDL_Vertex> vertices_;
    float outputHeight_ = 0;
};

}  // namespace pf
