#include "platform/backend/sdl/UiDrawer.h"

#include <algorithm>
#include <cmath>

#include "platform/Runtime.h"
#include "platform/backend/sdl/DamageRegion.h"
#include "platform/backend/sdl/DrawList.h"
#include "platform/backend/sdl/SolidFill.h"
#include "platform/backend/sdl/TextRenderer.h"
#include "platform/backend/sdl/TextureCache.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIGeometry.h"

namespace pf {
namespace {

Uint8 Byte(float v) {
    return Uint8(std::lround(std::fmin(1.0f, std::fmax(0.0f, v)) * 255));
}

SDL_Color ToSdl(Color c) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

// Calls `use` with every active image that has a sprite under `node`.
template <typename Use>
void VisitSpriteImages(const Node& node, Use&& use) {
    if (!node.ActiveInHierarchy()) return;
    for (const auto& component : node.Components()) {
        auto* image = ComponentAs<const Image>(component.get());
        if (image == nullptr || !image->Enabled() || !image->GetSprite()) continue;
        use(*image);
    }
    for (int i = 0; i < node.ChildCount(); ++i) VisitSpriteImages(*node.GetChild(i), use);
}

// An image faded out (a praise waiting for its clear) draws nothing: its texture loads when
// it shows, not with the frame it is hidden in.
bool Draws(const Image& image) {
    return image.EffectiveColor().a > 0;
}

}  // namespace

UiDrawer::UiDrawer(SDL_Renderer* renderer, TextureCache& textures, TextRenderer& text,
                   SolidFill& solid)
    : renderer_(renderer), textures_(textures), text_(text), solid_(solid) {}

void UiDrawer::Build(Runtime& rt, DrawList& out) {
    outputHeight_ = float(rt.screen.Height());
    Canvas::CollectRootCanvases(rt.scene.Root(), canvases_);
    newKeys_.clear();
    for (Canvas* canvas : canvases_) CollectNewTextures(canvas->node());
    if (!newKeys_.empty()) textures_.Preload(newKeys_);
    out.Clear();
    list_ = &out;
    for (Canvas* canvas : canvases_) AddNode(canvas->node());
    list_ = nullptr;
}

void UiDrawer::CollectNewTextures(const Node& node) {
    VisitSpriteImages(node, [this](const Image& image) {
        const std::string& key = image.GetSprite()->TextureKey();
        if (!textures_.Has(key) && Draws(image)) newKeys_.push_back(key);
    });
}

std::vector<std::string> UiDrawer::ShownTextureKeys(Runtime& rt) {
    std::vector<Canvas*> canvases;
    Canvas::CollectRootCanvases(rt.scene.Root(), canvases);
    std::vector<std::string> keys;
    for (Canvas* canvas : canvases) {
        VisitSpriteImages(canvas->node(), [&keys](const Image& image) {
            const std::string& key = image.GetSprite()->TextureKey();
            if (Draws(image) && std::find(keys.begin(), keys.end(), key) == keys.end())
                keys.push_back(key);
        });
    }
    return keys;
}

UiDrawer::Frame UiDrawer::FrameOf(const Node& node) const {
    auto pixel = [this, &node](float x, float y) {
        Vec2 s = UIGeometry::WorldToScreen(node.LocalToWorld({x, y, 0}));
        return Vec2{s.x, outputHeight_ - s.y};
    };
    Vec2 origin = pixel(0, 0);
    return {origin, pixel(1, 0) - origin, pixel(0, 1) - origin};
}

void UiDrawer::AddNode(const Node& node) {
    if (!node.ActiveInHierarchy()) return;
    bool framed = false;
    Frame frame;
    for (const auto& component : node.Components()) {
        auto* graphic = ComponentAs<const Graphic>(component.get());
        if (graphic == nullptr || !graphic->Enabled()) continue;
        if (!framed) frame = FrameOf(node);
        framed = true;
        if (auto* image = ComponentAs<const Image>(component.get())) AddImage(*image, frame);
        if (auto* text = ComponentAs<const Text>(component.get())) AddText(*text, frame);
    }
    for (int i = 0; i < node.ChildCount(); ++i) AddNode(*node.GetChild(i));
}

void UiDrawer::AddImage(const Image& image, const Frame& frame) {
    Color color = image.EffectiveColor();
    if (color.a <= 0) return;
    mesh_.clear();
    ImageMesh::Build(image, mesh_);
    if (mesh_.empty()) return;
    const Sprite* sprite = image.GetSprite().get();
    const TextureCache::Entry* entry = sprite ? textures_.Get(sprite->TextureKey()) : nullptr;
    SDL_Texture* texture = nullptr;
    SDL_FRect region{0, 0, 1, 1};
    const OpaqueBlocks* opacity = nullptr;
    if (entry != nullptr) {
        texture = entry->normal;
        if (image.GetMaterial() == Graphic::Material::Grey) {
            if (SDL_Texture* grey = textures_.Grey(sprite->TextureKey())) texture = grey;
        }
        float w = float(entry->width), h = float(entry->height);
        region = {sprite->rect.x / w, sprite->rect.y / h, sprite->rect.width / w,
                  sprite->rect.height / h};
        opacity = &entry->opaque;
    } else {
        texture = solid_.Texture();
    }
    bool additive = image.GetMaterial() == Graphic::Material::Additive;
    AddMesh(&image, texture, 0, additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND, frame, color,
            region, opacity);
}

namespace {

// Six vertices laid out as ImageMesh::AddQuad does (bl, tl, tr, bl, tr, br),
// upright on screen (y down) with the texture neither turned nor flipped.
bool IsCopyableQuad(const SDL_Vertex* v) {
    auto same = [](SDL_FPoint a, SDL_FPoint b) { return a.x == b.x && a.y == b.y; };
    const SDL_FPoint &bl = v[0].position, &tl = v[1].position, &tr = v[2].position,
                     &br = v[5].position;
    const SDL_FPoint &ubl = v[0].tex_coord, &utl = v[1].tex_coord, &utr = v[2].tex_coord,
                     &ubr = v[5].tex_coord;
    bool shape = same(bl, v[3].position) && same(tr, v[4].position) && tl.x == bl.x &&
                 tl.y == tr.y && br.x == tr.x && br.y == bl.y && tl.x <= tr.x && tl.y <= bl.y;
    bool uv = same(ubl, v[3].tex_coord) && same(utr, v[4].tex_coord) && utl.x == ubl.x &&
              utl.y == utr.y && ubr.x == utr.x && ubr.y == ubl.y && utl.x <= utr.x &&
              utl.y <= ubl.y;
    return shape && uv;
}

bool AllCopyable(const SDL_Vertex* vertices, size_t count) {
    if (count == 0 || count % 6 != 0) return false;
    for (size_t i = 0; i < count; i += 6) {
        if (!IsCopyableQuad(vertices + i)) return false;
    }
    return true;
}

SDL_Rect Snapped(SDL_FPoint topLeft, SDL_FPoint bottomRight, float sx, float sy) {
    int x0 = int(std::lround(topLeft.x * sx)), y0 = int(std::lround(topLeft.y * sy));
    int x1 = int(std::lround(bottomRight.x * sx)), y1 = int(std::lround(bottomRight.y * sy));
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

// `texRegion`: the sprite's part of the texture, in texture fractions from
// the top-left; mesh uvs are fractions of the sprite from the bottom-left.
void UiDrawer::AddMesh(const void* owner, SDL_Texture* texture, std::uint64_t textureSerial,
                       SDL_BlendMode blend, const Frame& frame, Color color,
                       const SDL_FRect& texRegion, const OpaqueBlocks* opacity) {
    SDL_Color c = ToSdl(color);
    std::vector<SDL_Vertex>& vertices = list_->Vertices();
    DrawList::Item item;
    item.owner = owner;
    item.texture = texture;
    item.textureSerial = textureSerial;
    item.blend = blend;
    item.color = c;
    item.firstVertex = list_->VertexCount();
    // SDL's software renderer copies two triangles in a row that span an
    // upright rectangle as a plain rectangle, losing a quarter turn or a flip
    // of the texture; a zero-area triangle between them keeps them apart.
    bool upright = frame.xAxis.x > 0 && frame.yAxis.y < 0 && std::fabs(frame.xAxis.y) < 1e-4f &&
                   std::fabs(frame.yAxis.x) < 1e-4f;
    for (size_t i = 0; i < mesh_.size(); ++i) {
        const ImageMesh::Vertex& v = mesh_[i];
        Vec2 p = frame.At(v.local);
        // The software renderer refuses a whole call over one uv a rounding
        // error outside [0, 1].
        SDL_FPoint uv{std::clamp(texRegion.x + v.uv.x * texRegion.w, 0.0f, 1.0f),
                      std::clamp(texRegion.y + (1 - v.uv.y) * texRegion.h, 0.0f, 1.0f)};
        vertices.push_back({{p.x, p.y}, c, uv});
        if (!upright && i % 3 == 2) vertices.insert(vertices.end(), 3, vertices.back());
    }
    // SDL 2.26's software triangle blitter crashes on large textured
    // triangles (a full-screen background); upright quads need none.
    // Plain colour stays geometry, whichever way it is drawn: the same pixels covered.
    item.copies = texture != nullptr && texture != solid_.Texture() && upright &&
                  AllCopyable(&vertices[item.firstVertex], vertices.size() - item.firstVertex);
    if (opacity != nullptr && item.copies && c.a == 255 && blend == SDL_BLENDMODE_BLEND)
        FindCover(item, *opacity);
    list_->Commit(item);
}

// An opaque quad hides what is under it: the largest one is the item's
// cover; when all are, the item needs no blending.
void UiDrawer::FindCover(DrawList::Item& item, const OpaqueBlocks& opacity) const {
    const SDL_Vertex* vertices = &list_->Vertices()[item.firstVertex];
    size_t count = list_->Vertices().size() - item.firstVertex;
    int w = 0, h = 0;
    if (SDL_QueryTexture(item.texture, nullptr, nullptr, &w, &h) != 0) return;
    bool all = true;
    long coverArea = 0;
    for (size_t i = 0; i < count; i += 6) {
        const SDL_Vertex* v = vertices + i;
        SDL_Rect src = Snapped(v[1].tex_coord, v[5].tex_coord, float(w), float(h));
        // Filtering reaches a texel past the edge.
        if (!opacity.Covers(src.x - 1, src.y - 1, src.w + 2, src.h + 2)) {
            all = false;
            continue;
        }
        SDL_Rect dst = Snapped(v[1].position, v[5].position, 1, 1);
        if (long(dst.w) * dst.h > coverArea) {
            coverArea = long(dst.w) * dst.h;
            item.cover = dst;
        }
    }
    item.opaque = all;
}

void UiDrawer::Draw(const DrawList& list) {
    for (size_t i = 0; i < list.Items().size(); ++i) DrawItem(list, int(i));
}

void UiDrawer::Draw(const DrawList& list, const SDL_Rect& only, size_t first) {
    const auto& items = list.Items();
    for (size_t i = first; i < items.size(); ++i) {
        if (SDL_HasIntersection(&items[i].bounds, &only)) DrawItem(list, int(i));
    }
}

void UiDrawer::Draw(const DrawList& list, const DamageRegion& only) {
    const auto& items = list.Items();
    for (size_t i = 0; i < items.size(); ++i) {
        if (only.Touches(items[i].bounds)) DrawItem(list, int(i));
    }
}

void UiDrawer::DrawItem(const DrawList& list, int index) {
    const DrawList::Item& item = list.Items()[size_t(index)];
    const SDL_Vertex* vertices = list.VerticesOf(item);
    // Opaque pixels at full alpha blend to themselves: a plain copy is the
    // same picture for less work.
    SDL_BlendMode blend = item.opaque ? SDL_BLENDMODE_NONE : item.blend;
    if (item.texture == nullptr) {
        SDL_SetRenderDrawBlendMode(renderer_, blend);
    } else {
        SDL_SetTextureBlendMode(item.texture, blend);
    }
    if (item.copies) {
        CopyQuads(item.texture, vertices, int(item.vertexCount), item.color);
        return;
    }
    SDL_RenderGeometry(renderer_, item.texture, vertices, int(item.vertexCount), nullptr, 0);
}

void UiDrawer::CopyQuads(SDL_Texture* texture, const SDL_Vertex* vertices, int count,
                         SDL_Color color) {
    int w = 0, h = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) {
        SDL_RenderGeometry(renderer_, texture, vertices, count, nullptr, 0);
        return;
    }
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    for (int i = 0; i < count; i += 6) {
        const SDL_Vertex* v = vertices + i;
        // Corners snapped to whole pixels, so the slices of one image meet
        // without gaps or overlaps.
        SDL_Rect dst = Snapped(v[1].position, v[5].position, 1, 1);
        SDL_Rect src = Snapped(v[1].tex_coord, v[5].tex_coord, float(w), float(h));
        if (dst.w <= 0 || dst.h <= 0 || src.w <= 0 || src.h <= 0) continue;
        SDL_RenderCopy(renderer_, texture, &src, &dst);
    }
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
}

void UiDrawer::AddText(const Text& text, const Frame& frame) {
    float alpha = text.EffectiveColor().a;
    float pxPerX = std::hypot(frame.xAxis.x, frame.xAxis.y);
    float pxPerY = std::hypot(frame.yAxis.x, frame.yAxis.y);
    if (alpha <= 0 || pxPerX <= 0 || pxPerY <= 0 || text.Runs().empty()) return;
    // One request reused: its strings keep their storage from frame to frame.
    TextRenderer::Request& request = request_;
    request.runs.resize(text.Runs().size());
    for (size_t i = 0; i < text.Runs().size(); ++i) {
        const RichText::Run& run = text.Runs()[i];
        request.runs[i].text.assign(run.text);
        request.runs[i].color = text.RunColor(run).WithAlpha(run.tagged ? run.color.a : 1);
    }
    request.pixelSize = int(std::lround(float(text.GetFontSize()) * pxPerY));
    request.horizontalFactor = Text::HorizontalFactor(text.GetAlignment());
    request.outline = false;
    request.outlineColor = Color();
    request.outlinePixels = {};
    if (const Outline* outline = text.GetOutline()) {
        request.outline = true;
        request.outlineColor = outline->GetEffectColor();
        Vec2 d = outline->GetEffectDistance();
        request.outlinePixels = {d.x * pxPerX, d.y * pxPerY};
    }
    const TextRenderer::Label* label = text_.Render(text.GetInstanceID(), request);
    if (label == nullptr) return;
    // Glyph block aligned in the rectangle; the outline margin hangs outside it.
    const RectTransform* rt = text.node().Rect();
    Rect r = rt ? rt->LocalRect() : Rect{};
    float w = float(label->width) / pxPerX, h = float(label->height) / pxPerY;
    float mx = label->textOffset.x / pxPerX, my = label->textOffset.y / pxPerY;
    float x = r.x + (r.width - (w - 2 * mx)) * Text::HorizontalFactor(text.GetAlignment()) - mx;
    float y = r.y + (r.height - (h - 2 * my)) * Text::VerticalFactor(text.GetAlignment()) - my;
    mesh_.clear();
    ImageMesh::AddQuad({x, y, w, h}, {0, 0, 1, 1}, mesh_);
    AddMesh(&text, label->texture, label->serial, SDL_BLENDMODE_BLEND, frame, Color(1, 1, 1, alpha),
            SDL_FRect{0, 0, 1, 1}, nullptr);
}

}  // namespace pf
