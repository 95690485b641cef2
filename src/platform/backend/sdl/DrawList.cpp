/*
 * Stores a frame's batches as items that index one shared vertex array. A caller appends vertices,
 * then Commit closes the item and derives its count and bounds. Clear empties both arrays
 * together, because items refer to vertices by position. TopCover and SameDrawing then answer what
 * can be skipped.
 */
#include "platform/backend/sdl/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace pf {

void DrawList::Clear() {
    items_.clear();
    vertices_.clear();
}

void DrawList::Commit(Item item) {
    item.vertexCount = std::uint32_t(vertices_.size()) - item.firstVertex;
    // An item without vertices is dropped, which also keeps the read of its first vertex in range.
    if (item.vertexCount == 0) return;
    float x0 = vertices_[item.firstVertex].position.x, x1 = x0;
    float y0 = vertices_[item.firstVertex].position.y, y1 = y0;
    for (std::uint32_t i = item.firstVertex; i < vertices_.size(); ++i) {
        const SDL_FPoint& p = vertices_[i].position;
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // A pixel of margin: copies snap their corners to whole pixels, and
    // filtering may reach the neighbour of an edge pixel.
    int left = int(std::floor(x0)) - 1, top = int(std::floor(y0)) - 1;
    int right = int(std::ceil(x1)) + 1, bottom = int(std::ceil(y1)) + 1;
    // For x from 10.2 to 20.5, left is 9 and right is 22, giving a width of 13.
    item.bounds = {left, top, right - left, bottom - top};
    items_.push_back(item);
}

size_t DrawList::TopCover(const SDL_Rect& rect) const {
    for (size_t i = items_.size(); i-- > 0;) {
        SDL_Rect inside;
        const SDL_Rect& cover = items_[i].cover;
        if (SDL_IntersectRect(&cover, &rect, &inside) && SDL_RectEquals(&inside, &rect)) return i;
    }
    return items_.size();
}

bool DrawList::SameDrawing(const Item& mine, const DrawList& other, const Item& theirs) const {
    if (mine.owner != theirs.owner || mine.texture != theirs.texture ||
        mine.textureSerial != theirs.textureSerial || mine.blend != theirs.blend ||
        mine.copies != theirs.copies || mine.opaque != theirs.opaque ||
        mine.vertexCount != theirs.vertexCount ||
        std::memcmp(&mine.color, &theirs.color, sizeof mine.color) != 0) {
        return false;
    }
    // firstVertex is left out of the comparison: earlier items may shift it without changing the
    // drawing.
    return std::memcmp(VerticesOf(mine), other.VerticesOf(theirs),
                       sizeof(SDL_Vertex) * mine.vertexCount) == 0;
}

}  // namespace pf
