/*
 * Turns the runtime's scene into a draw list and paints it, either whole or only where it differs
 * from the list painted before. Draw runs the frame: it builds the list, lets the kept picture
 * choose the render target, collects the damage, paints it and closes the picture. The two lists
 * then trade places, so the one just painted is what the next frame is compared with. Without a
 * kept picture, the same list goes whole to the screen.
 */
#include "platform/backend/sdl/SceneRenderer.h"

#include <SDL.h>

#include "platform/Runtime.h"
#include "platform/backend/sdl/DamageRegion.h"
#include "platform/backend/sdl/DrawList.h"
#include "platform/backend/sdl/DrawListDiff.h"
#include "platform/backend/sdl/KeptPicture.h"
#include "platform/backend/sdl/SolidFill.h"
#include "platform/backend/sdl/SpritePrefetch.h"
#include "platform/backend/sdl/TextRenderer.h"
#include "platform/backend/sdl/TextureCache.h"
#include "platform/backend/sdl/UiDrawer.h"

namespace pf {
namespace {

Uint8 Byte(float v) {
    // Adding a half rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128.
    return Uint8(v <= 0 ? 0 : v >= 1 ? 255 : v * 255 + 0.5f);
}

// Past this share of the screen, one whole redraw beats clipped passes.
constexpr long kWholeRedrawPercent = 60;

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, Options options)
    : SceneRenderer(renderer, std::move(options), nullptr) {}

// Members are built in the order the header declares them: solid_, textures_ and text_ must stay
// ahead of drawer_ and picture_, which are handed references to them and are destroyed first.
SceneRenderer::SceneRenderer(SDL_Renderer* renderer, Options options,
                             std::unique_ptr<SpritePrefetch> prefetch)
    : renderer_(renderer),
      options_(std::move(options)),
      solid_(std::make_unique<SolidFill>(renderer)),
      textures_(std::make_unique<TextureCache>(renderer, options_.assetDir / "sprites")),
      text_(std::make_unique<TextRenderer>(renderer, options_.fontFile)),
      drawer_(std::make_unique<UiDrawer>(renderer, *textures_, *text_, *solid_)),
      picture_(options_.retained
                   ? std::make_unique<KeptPicture>(renderer, options_.surfaceFormat, *solid_)
                   : nullptr),
      current_(std::make_unique<DrawList>()),
      shown_(std::make_unique<DrawList>()),
      damage_(std::make_unique<DamageRegion>()) {
    if (prefetch) textures_->SetPrefetch(std::move(prefetch));
}

// Defined here because the header only forward-declares the types its unique_ptrs delete.
SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::Draw(Runtime& rt) {
    drawer_->Build(rt, *current_);
    int w = 0, h = 0;
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (picture_ && picture_->Begin(w, h)) {
        damage_->Reset(w, h);
        if (picture_->HasPicture()) {
            DrawListDiff::Collect(*shown_, *current_, *damage_);
        } else {
            damage_->AddScreen();
        }
        DrawDamage(*current_);
        // Tells End whether the pixel under the mark may have changed colour, so that it is read
        // again only then.
        picture_->End(damage_->Touches(picture_->Probe()));
    } else {
        DrawWhole(*current_);
    }
    std::swap(current_, shown_);
    text_->DropUnused();
}

void SceneRenderer::FillClear(const SDL_Rect* rect) {
    const Color& c = options_.clearColor;
    SDL_Color color{Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
    if (rect == nullptr) {
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        SDL_RenderClear(renderer_);
    } else {
        // SDL_RenderClear ignores the clip rectangle, so a single rectangle is filled instead,
        // without blending, to give the same result as a clear.
        solid_->Fill(*rect, color, SDL_BLENDMODE_NONE);
    }
}

void SceneRenderer::DrawWhole(const DrawList& list) {
    FillClear(nullptr);
    drawer_->Draw(list);
}

void SceneRenderer::DrawDamage(const DrawList& list) {
    if (damage_->Empty()) return;
    // On a 540 x 960 screen of 518400 pixels, damage of 311040 or more is redrawn whole. This goes
    // straight into the picture even where there is a scratch, since nothing is clipped.
    if (damage_->Area() * 100 >= damage_->ScreenArea() * kWholeRedrawPercent) {
        DrawWhole(list);
        return;
    }
    if (SDL_Texture* scratch = picture_->Scratch()) {
        // Whole items into the scratch, then only the damage into the picture.
        SDL_SetRenderTarget(renderer_, scratch);
        FillClear(nullptr);
        drawer_->Draw(list, *damage_);
        SDL_SetRenderTarget(renderer_, picture_->Target());
        // Source and destination are the same rectangle, so pixels are copied one to one, and
        // whatever the scratch holds outside the damage never reaches the picture.
        for (const SDL_Rect& rect : damage_->Rects())
            SDL_RenderCopy(renderer_, scratch, &rect, &rect);
        return;
    }
    for (const SDL_Rect& rect : damage_->Rects()) {
        SDL_RenderSetClipRect(renderer_, &rect);
        // What an opaque item paints over entirely needs neither clearing
        // nor the items under it.
        size_t first = list.TopCover(rect);
        // An index equal to the item count means that no item covers the rectangle, so it is
        // cleared and drawn from the bottom. With 12 items and a cover at index 7, drawing starts
        // at 7 instead.
        if (first == list.Items().size()) {
            first = 0;
            FillClear(&rect);
        }
        drawer_->Draw(list, rect, first);
    }
    // The clip would otherwise stay on this target and cut off later draws.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SceneRenderer::DiscardPicture() {
    if (picture_) picture_->Discard();
}

bool SceneRenderer::HasFont() const {
    return text_->HasFont();
}

}  // namespace pf
