#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/backend/sdl/SolidFill.h"

namespace pf {
namespace {

// The software renderer (the headless one) keeps SDL's plain fill: its
// pixels are what every headless test compares against.
TEST(SolidFillTest, OnTheSoftwareRendererFillsAsSdlDoesInEachBlendMode) {
    struct Case {
        SDL_BlendMode blend;
        SDL_Color color;
        Uint32 expected;  // RGBA32 over an opaque mid-grey pixel, as bytes r, g, b, a
    };
    const Case cases[] = {
        {SDL_BLENDMODE_NONE, {200, 10, 30, 40}, 0x281e0ac8},
        {SDL_BLENDMODE_BLEND, {255, 0, 0, 255}, 0xff0000ff},
        {SDL_BLENDMODE_ADD, {100, 100, 100, 255}, 0xffe4e4e4},
    };
    for (const Case& c : cases) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr);
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 128, 128, 128, 255));
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr);
        {
            SolidFill solid(renderer);
            EXPECT_EQ(solid.Texture(), nullptr);
            solid.Fill({1, 1, 2, 2}, c.color, c.blend);
            SDL_RenderPresent(renderer);
        }
        const auto* pixels = static_cast<const Uint32*>(surface->pixels);
        EXPECT_EQ(pixels[surface->pitch / 4 + 1], c.expected) << int(c.blend);
        EXPECT_EQ(pixels[0], SDL_MapRGBA(surface->format, 128, 128, 128, 255)) << int(c.blend);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
}

}  // namespace
}  // namespace pf
