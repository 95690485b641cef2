/*
 * Turns an Image into a list of textured triangles. Build asks the image for its local and texture
 * rectangles, then picks nine slices, a radial fan or a single quad. Each path appends to the
 * caller's vector without clearing it, so several meshes can share one. Sliced converts the
 * sprite's borders into local sizes before AddSliced cuts the rectangle.
 */
#include "platform/backend/sdl/ImageMesh.h"

#include <algorithm>
#include <cmath>

#include "platform/core/MathConstants.h"
#include "platform/ui/Image.h"

namespace pf {
namespace {

// Maps a point to its fraction of the rectangle; a side of zero length yields 0 instead of a
// division by zero.
Vec2 UvOf(Rect local, Vec2 p) {
    return {local.width != 0 ? (p.x - local.x) / local.width : 0,
            local.height != 0 ? (p.y - local.y) / local.height : 0};
}

// Where the ray from the rectangle's centre at `angle` leaves it.
Vec2 EdgePoint(Rect r, float angle) {
    Vec2 c = r.Center();
    float dx = std::cos(angle), dy = std::sin(angle);
    // A ray nearly parallel to an axis never meets the sides across it, so that distance becomes
    // huge and the other one wins the min below.
    float tx = std::fabs(dx) > 1e-6f ? (r.width / 2) / std::fabs(dx) : 1e30f;
    float ty = std::fabs(dy) > 1e-6f ? (r.height / 2) / std::fabs(dy) : 1e30f;
    float t = std::min(tx, ty);
    return {c.x + dx * t, c.y + dy * t};
}

void Sliced(const Image& image, Rect local, std::vector<ImageMesh::Vertex>& out) {
    const Sprite& sprite = *image.GetSprite();
    // At 200 pixels per unit the factor is 0.5, so a 20 pixel border becomes 10 local units.
    float toLocal = sprite.pixelsPerUnit > 0 ? 100.0f / sprite.pixelsPerUnit : 1;
    float b[4] = {sprite.border.left * toLocal, sprite.border.bottom * toLocal,
                  sprite.border.right * toLocal, sprite.border.top * toLocal};
    // Borders wider than the rectangle shrink together, as the runtime does.
    float sx = b[0] + b[2] > local.width && b[0] + b[2] > 0 ? local.width / (b[0] + b[2]) : 1;
    // The same rule as for sx: borders of 30 and 30 in a side of 40 scale by 2/3 to 20 each,
    // leaving no middle.
    float sy = b[1] + b[3] > local.height && b[1] + b[3] > 0 ? local.height / (b[1] + b[3]) : 1;
    float border[4] = {b[0] * sx, b[1] * sy, b[2] * sx, b[3] * sy};
    Vec2 px = sprite.PixelSize();
    // Texture borders use the unshrunk pixel sizes, so a squeezed corner still shows its whole
    // part of the sprite.
    float uvBorder[4] = {sprite.border.left / px.x, sprite.border.bottom / px.y,
                         sprite.border.right / px.x, sprite.border.top / px.y};
    ImageMesh::AddSliced(local, border, uvBorder, out);
}

}  // namespace

void ImageMesh::Build(const Image& image, std::vector<Vertex>& out) {
    Rect local, uv;
    if (!image.ComputeQuad(local, uv) || local.width == 0 || local.height == 0) return;
    bool hasSprite = image.GetSprite() != nullptr && image.GetSprite()->rect.width > 0 &&
                     image.GetSprite()->rect.height > 0;
    // A sliced image without a usable sprite or border falls through to the plain quad.
    if (image.GetType() == Image::Type::Sliced && hasSprite && image.GetSprite()->HasBorder()) {
        Sliced(image, local, out);
    } else if (image.GetType() == Image::Type::Filled &&
               image.GetFillMethod() == Image::FillMethod::Radial360) {
        // uv is not passed on: the fan derives its own coordinates, running from 0 to 1 across
        // local.
        AddRadial(local, image.GetFillOrigin(), image.GetFillClockwise(), image.GetFillAmount(),
                  out);
    } else {
        AddQuad(local, uv, out);
    }
}

void ImageMesh::AddQuad(Rect local, Rect uv, std::vector<Vertex>& out) {
    Vertex bl{{local.XMin(), local.YMin()}, {uv.XMin(), uv.YMin()}};
    Vertex tl{{local.XMin(), local.YMax()}, {uv.XMin(), uv.YMax()}};
    Vertex tr{{local.XMax(), local.YMax()}, {uv.XMax(), uv.YMax()}};
    Vertex br{{local.XMax(), local.YMin()}, {uv.XMax(), uv.YMin()}};
    // Two triangles sharing the diagonal from bottom left to top right, six vertices in all.
    out.insert(out.end(), {bl, tl, tr, bl, tr, br});
}

void ImageMesh::AddSliced(Rect local, const float (&border)[4], const float (&uvBorder)[4],
                          std::vector<Vertex>& out) {
    const float xs[4] = {local.XMin(), local.XMin() + border[0], local.XMax() - border[2],
                         local.XMax()};
    const float ys[4] = {local.YMin(), local.YMin() + border[1], local.YMax() - border[3],
                         local.YMax()};
    const float us[4] = {0, uvBorder[0], 1 - uvBorder[2], 1};
    const float vs[4] = {0, uvBorder[1], 1 - uvBorder[3], 1};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            // Columns or rows without extent are skipped, such as a zero border or a middle used
            // up by shrunken borders.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            AddQuad({xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
                    {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}, out);
        }
    }
}

void ImageMesh::AddRadial(Rect local, int origin, bool clockwise, float amount,
                          std::vector<Vertex>& out) {
    if (amount < Image::kMinVisibleFill) return;
    // Origins bottom, right, top, left point down, right, up, left from the centre.
    static constexpr float kStart[4] = {-kPi / 2, 0, kPi / 2, kPi};
    float start = kStart[std::clamp(origin, 0, 3)];
    // Angles grow counterclockwise with y up, so a clockwise fill runs through them backwards.
    float direction = clockwise ? -1.0f : 1.0f;
    float sweep = 2 * kPi * std::min(amount, 1.0f);
    // The edge is straight between corners, so the fan needs only the
    // corners the sweep passes, plus its two ends.
    std::vector<float> along{0, sweep};
    for (float sx : {-1.0f, 1.0f}) {
        for (float sy : {-1.0f, 1.0f}) {
            float corner = std::atan2(sy * local.height, sx * local.width);
            // Gives the corner's distance along the sweep; adding 4 pi keeps the value positive
            // for fmod. Clockwise from the top of a square, the top right corner is (pi/4 - pi/2)
            // * -1 = pi/4. With amount 0.25 the sweep is pi/2, so only that corner is kept and the
            // fan has two triangles.
            float rel = std::fmod((corner - start) * direction + 4 * kPi, 2 * kPi);
            if (rel > 0 && rel < sweep) along.push_back(rel);
        }
    }
    // Corners were gathered in loop order; the fan needs them in sweep order so that neighbours
    // form its triangles.
    std::sort(along.begin(), along.end());
    Vec2 c = local.Center();
    Vertex center{c, UvOf(local, c)};
    for (size_t i = 1; i < along.size(); ++i) {
        Vec2 a = EdgePoint(local, start + direction * along[i - 1]);
        Vec2 b = EdgePoint(local, start + direction * along[i]);
        out.insert(out.end(), {center, {a, UvOf(local, a)}, {b, UvOf(local, b)}});
    }
}

}  // namespace pf
