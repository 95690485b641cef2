// One frame's drawing as data: every batch of triangles the scene draws, in
// draw order, with the pixels it may touch. The list is built anew each
// frame into buffers that keep their capacity, so a frame allocates nothing
// once the scene has been shown; comparing two frames' lists tells which
// parts of the screen changed (DrawListDiff).
#pragma once

#include "platform/backend/BackendOnly.h"

#include <SDL_render.h>

#include <cstdint>
#include <vector>

namespace pf {

class DrawList {
  public:
    struct Item {
        // The graphic that drew it: lines up the items of two frames.
        const void* owner = nullptr;
        SDL_Texture* texture = nullptr;  // null: plain colour
        // Changes whenever `texture` is given new pixels (a re-rendered label).
        std::uint64_t textureSerial = 0;
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        SDL_Color color{255, 255, 255, 255};
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
        // Upright quads (six vertices each) drawn as plain rectangle copies.
        bool copies = false;
        // Every pixel it draws is fully opaque: drawn without blending.
        bool opaque = false;
        SDL_Rect bounds{0, 0, 0, 0};  // output pixels, y down
        // The pixels it paints over entirely (an opaque copy of one quad);
        // empty for the others.
        SDL_Rect cover{0, 0, 0, 0};
    };

    void Clear();
    // Vertices of the item being built go here, then Commit makes the item.
    std::vector<SDL_Vertex>& Vertices() { return vertices_; }
    std::uint32_t VertexCount() const { return std::uint32_t(vertices_.size()); }
    // Closes the item whose vertices start at item.firstVertex and run to the
    // end of Vertices(); works out its count and bounds.
    void Commit(Item item);

    const std::vector<Item>& Items() const { return items_; }
    const SDL_Vertex* VerticesOf(const Item& item) const { return &vertices_[item.firstVertex]; }
    // The topmost item that paints over all of `rect`, or Items().size()
    // when none does: nothing under it shows there.
    size_t TopCover(const SDL_Rect& rect) const;
    // The two items draw exactly the same pixels.
    bool SameDrawing(const Item& mine, const DrawList& other, const Item& theirs) const;

  private:
    std::vector<Item> items_;
    std::vector<SDL_Vertex> vertices_;
};

}  // namespace pf
