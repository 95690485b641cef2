/*
 * Builds a demo scene straight from a list of sprite names. Build makes the camera and canvas
 * first, then hangs the background, title, sprite grid and sample row on that canvas. The
 * positions are worked out in a fixed 720 x 1280 layout, and Place turns each centre into anchors.
 * The title takes the top 140 units and the samples the bottom 170, and the grid fits its cells
 * into the 970 between. Nothing is kept after Build returns, as the nodes belong to the scene.
 */
#include "app/GalleryScene.h"

#include <algorithm>
#include <cmath>

#include "platform/Runtime.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/SpriteRegistry.h"
#include "platform/ui/Text.h"

namespace app {
namespace {

constexpr float kWidth = 720;
constexpr float kHeight = 1280;
constexpr float kTitleHeight = 140;
constexpr float kSamplesHeight = 170;

// A child with a rectangle of `size` whose centre sits at `center` of the
// 720 x 1280 layout (from its lower-left corner). The upper part hangs from
// the top edge and the sample row stands on the bottom edge, so other window
// shapes keep both in view.
pf::Node& Place(pf::Node& parent, const std::string& name, pf::Vec2 center, pf::Vec2 size) {
    pf::Node* node = parent.CreateChild(name);
    pf::RectTransform& rect = node->MakeRect();
    // The title at (360, 1210) gets the anchor (0.5, 1) and the position (0, -70). A sample at y =
    // 85 is not above 170, so it is anchored to the bottom edge and keeps 85 as its offset.
    // Horizontally the anchor alone carries the position, so the x offset stays 0.
    bool fromTop = center.y > kSamplesHeight;
    float anchorX = center.x / kWidth;
    rect.SetAnchors({anchorX, fromTop ? 1.0f : 0.0f}, {anchorX, fromTop ? 1.0f : 0.0f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({0, fromTop ? center.y - kHeight : center.y});
    return *node;
}

// Returns the image so that callers can go on to change its type, material or colour. The aspect
// is kept by default, and a sample that must stretch has to switch that off again.
pf::Image& AddImage(pf::Node& node, pf::SpriteRegistry& sprites, const std::string& name) {
    auto* image = node.AddComponent<pf::Image>();
    image->SetSprite(sprites.Find(name));
    image->SetPreserveAspect(true);
    return *image;
}

// Columns for n square cells in a w x h area, making the cells as large as possible.
int BestColumns(int n, float w, float h) {
    int best = 1;
    float bestCell = 0;
    for (int cols = 1; cols <= n; ++cols) {
        // Rounds up, so a partly filled last row counts as a whole one: 10 cells in 3 columns need
        // 4 rows.
        int rows = (n + cols - 1) / cols;
        float cell = std::min(w / float(cols), h / float(rows));
        // On a tie the smaller column count stays. For 10 cells in 720 x 970 the cell sizes for 1
        // to 4 columns are 97, 194, 240 and 180, so 3 columns win.
        if (cell > bestCell) {
            bestCell = cell;
            best = cols;
        }
    }
    return best;
}

}  // namespace

void GalleryScene::Build(pf::Runtime& rt, pf::SpriteRegistry& sprites,
                         const std::vector<std::string>& names) {
    rt.clock.SetTargetFrameRate(45);
    pf::Node& canvas = MakeCanvas(rt);
    // Created before the other children of the canvas, so that it comes first in child order and
    // the rest is drawn over it.
    auto* background = canvas.CreateChild("Background");
    background->MakeRect().Stretch();
    background->AddComponent<pf::Image>()->SetColor({0.13f, 0.14f, 0.2f, 1});
    AddTitle(canvas);
    AddGrid(canvas, sprites, names);
    // AddSamples takes the first name without checking, so an empty list must be stopped here;
    // AddGrid checks for itself.
    if (!names.empty()) AddSamples(canvas, sprites, names);
}

pf::Node& GalleryScene::MakeCanvas(pf::Runtime& rt) {
    rt.scene.CreateNode("Main Camera")->AddComponent<pf::Camera>();
    pf::Node* canvas = rt.scene.CreateNode("Gallery");
    canvas->AddComponent<pf::Canvas>();
    auto* scaler = canvas->AddComponent<pf::CanvasScaler>();
    scaler->referenceResolution = {kWidth, kHeight};
    // The width alone sets the scale, so 720 units span any window and only the visible height
    // varies. Place relies on this when it ties each part to the top or bottom edge.
    scaler->matchWidthOrHeight = 0;
    return *canvas;
}

void GalleryScene::AddTitle(pf::Node& canvas) {
    pf::Node& title =
        Place(canvas, "Title", {kWidth / 2, kHeight - kTitleHeight / 2}, {kWidth, kTitleHeight});
    auto* text = title.AddComponent<pf::Text>();
    text->SetText(kTitle);
    text->SetFontSize(56);
    text->SetAlignment(pf::Text::Alignment::MiddleCenter);
    auto* outline = title.AddComponent<pf::Outline>();
    outline->SetEffectColor({0.05f, 0.05f, 0.1f, 1});
    outline->SetEffectDistance({3, -3});
}

void GalleryScene::AddGrid(pf::Node& canvas, pf::SpriteRegistry& sprites,
                           const std::vector<std::string>& names) {
    if (names.empty()) return;
    float areaHeight = kHeight - kTitleHeight - kSamplesHeight;
    int n = int(names.size());
    int cols = BestColumns(n, kWidth, areaHeight);
    // Must use the same rounded-up row count as BestColumns, or the cells would not fit the area
    // that the columns were chosen for.
    float cell = std::min(kWidth / float(cols), areaHeight / float((n + cols - 1) / cols));
    // Width left over is split between both sides, while height left over stays below the grid,
    // which starts right under the title.
    float left = (kWidth - cell * float(cols)) / 2;
    float top = kHeight - kTitleHeight;
    for (int i = 0; i < n; ++i) {
        // Fills row by row from the top left. With 10 names the cell is 240, left is 0 and top is
        // 1140, so index 4 falls in column 1, row 1, centred at (360, 780).
        pf::Vec2 center{left + cell * (float(i % cols) + 0.5f),
                        top - cell * (float(i / cols) + 0.5f)};
        // The sprite takes 86% of its cell, which leaves a gap between neighbours.
        AddImage(Place(canvas, names[size_t(i)], center, {cell * 0.86f, cell * 0.86f}), sprites,
                 names[size_t(i)]);
    }
}

void GalleryScene::AddSamples(pf::Node& canvas, pf::SpriteRegistry& sprites,
                              const std::vector<std::string>& names) {
    const std::string& name = names.front();
    // Half of the row's height is below the limit that Place tests, so the samples stand on the
    // bottom edge. Their centres are 120 apart, which fits six across the 720 units.
    const float y = kSamplesHeight / 2;
    const pf::Vec2 size{110, 110};
    pf::Image& filled = AddImage(Place(canvas, "SampleFilled", {60, y}, size), sprites, name);
    filled.SetType(pf::Image::Type::Filled);
    filled.SetFillAmount(0.6f);
    pf::Image& radial = AddImage(Place(canvas, "SampleRadial", {180, y}, size), sprites, name);
    radial.SetType(pf::Image::Type::Filled);
    radial.SetFillMethod(pf::Image::FillMethod::Radial360);
    radial.SetFillAmount(0.7f);
    AddImage(Place(canvas, "SampleGrey", {300, y}, size), sprites, name)
        .SetMaterial(pf::Graphic::Material::Grey);
    AddImage(Place(canvas, "SampleAdditive", {420, y}, size), sprites, name)
        .SetMaterial(pf::Graphic::Material::Additive);
    // The node is kept in a variable because rotation and scale are set on the node, not on the
    // image.
    pf::Node& rotated = Place(canvas, "SampleRotated", {540, y}, size);
    AddImage(rotated, sprites, name).SetColor({1, 1, 1, 0.6f});
    rotated.SetLocalRotationZ(30);
    rotated.SetLocalScale({0.8f, 0.8f, 1});
    // TryFind may give an empty reference, so it is tested before the border is read. The first
    // sprite with a border is used, and without one the sliced sample is left out.
    auto bordered = std::find_if(names.begin(), names.end(), [&sprites](const std::string& n) {
        pf::SpriteRef sprite = sprites.TryFind(n);
        return sprite && sprite->HasBorder();
    });
    if (bordered == names.end()) return;
    pf::Image& sliced =
        AddImage(Place(canvas, "SampleSliced", {660, y}, {100, 140}), sprites, *bordered);
    // AddImage turned this on; a sliced sprite has to fill the whole 100 x 140 rectangle instead.
    sliced.SetPreserveAspect(false);
    sliced.SetType(pf::Image::Type::Sliced);
}

}  // namespace app
