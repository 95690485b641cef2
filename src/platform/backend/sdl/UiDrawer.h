// Turns the UI model into a draw list and draws lists. The list holds every
// active root canvas in draw order, and inside one its nodes depth first (a
// parent before its children, later siblings on top), each node's graphics
// in component order. Images take their sprite's region, colour x tint x
// canvas-group alpha, the grey texture for the grey material and additive
// blending for the additive one; rotation, scale and pivot come from the
// node's transform. Text labels come from TextRenderer.
#pragma once

#include "platform/backend/BackendOnly.h"

#include <SDL_render.h>

#include <string>
#include <vector>

#include "platform/backend/sdl/DrawList.h"
#include "platform/backend/sdl/ImageMesh.h"
#include "platform/backend/sdl/TextRenderer.h"
#include "platform/core/Color.h"
#include "platform/core/Vec2.h"

namespace pf {

class Canvas;
class DamageRegion;
class Image;
class Node;
class OpaqueBlocks;
class Runtime;
class SolidFill;
class Text;
class TextureCache;

class UiDrawer {
  public:
    UiDrawer(SDL_Renderer* renderer, TextureCache& textures, TextRenderer& text, SolidFill& solid);

    // The scene as it stands, as a list (textures and labels it needs made).
    void Build(Runtime& rt, DrawList& out);
    // Draws the list's items; with `only`, just the items that touch it.
    void Draw(const DrawList& list);
    // From item `first` on, those that touch `only`.
    void Draw(const DrawList& list, const SDL_Rect& only, size_t first);
    void Draw(const DrawList& list, const DamageRegion& only);

    // The texture keys of the images the scene shows now, each once: what its
    // next frame will load (unless that frame changes what is shown).
    static std::vector<std::string> ShownTextureKeys(Runtime& rt);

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
    void AddNode(const Node& node);
    Frame FrameOf(const Node& node) const;
    void AddImage(const Image& image, const Frame& frame);
    void AddText(const Text& text, const Frame& frame);
    // Appends mesh_, placed in the node's frame, as one item.
    // `opacity`: where the texture is opaque (null: nowhere known).
    void AddMesh(const void* owner, SDL_Texture* texture, std::uint64_t textureSerial,
                 SDL_BlendMode blend, const Frame& frame, Color color, const SDL_FRect& texRegion,
                 const OpaqueBlocks* opacity);
    void FindCover(DrawList::Item& item, const OpaqueBlocks& opacity) const;
    void DrawItem(const DrawList& list, int index);
    void CopyQuads(SDL_Texture* texture, const SDL_Vertex* vertices, int count, SDL_Color color);

    SDL_Renderer* renderer_;
    TextureCache& textures_;
    TextRenderer& text_;
    SolidFill& solid_;
    DrawList* list_ = nullptr;
    std::vector<Canvas*> canvases_;
    std::vector<std::string> newKeys_;
    std::vector<ImageMesh::Vertex> mesh_;
    TextRenderer::Request request_;
    float outputHeight_ = 0;
};

}  // namespace pf
