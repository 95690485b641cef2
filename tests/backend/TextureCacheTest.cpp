// Sprite textures load once per key; the grey copy waits until an image
// asks for it, and is the sprite's luminance. Files decoded ahead serve the
// next preload.
#include <SDL.h>
#include <gtest/gtest.h>

#include "TestAssets.h"
#include "platform/backend/sdl/SdlLibraries.h"
#include "platform/backend/sdl/SpritePrefetch.h"
#include "platform/backend/sdl/TextureCache.h"
#include "platform/core/Log.h"

namespace pf {
namespace {

class TextureCacheTest : public testing::Test {
  protected:
    void SetUp() override {
        target = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(target);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        cache = std::make_unique<TextureCache>(renderer, assets.Dir() / "sprites");
    }
    void TearDown() override {
        cache.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
    }
    // The top-left pixel after drawing the texture over the whole target.
    SDL_Color Drawn(SDL_Texture* texture) {
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_Color c;
        const auto* p = static_cast<const Uint32*>(target->pixels);
        SDL_GetRGBA(p[0], target->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }

    SdlLibraries libraries{false};
    TestAssets assets;
    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<TextureCache> cache;
};

TEST_F(TextureCacheTest, GreyCopyIsMadeOnFirstUseOnly) {
    cache->Preload({"red", "halves"});
    const TextureCache::Entry* red = cache->Get("red");
    ASSERT_NE(red, nullptr);
    EXPECT_EQ(red->grey, nullptr) << "not made with the sprite";
    EXPECT_EQ(cache->Get("halves")->grey, nullptr);
    SDL_Texture* grey = cache->Grey("red");
    ASSERT_NE(grey, nullptr);
    EXPECT_EQ(cache->Grey("red"), grey) << "made once";
    EXPECT_EQ(cache->Get("halves")->grey, nullptr) << "only for the key asked";
    SDL_Color c = Drawn(grey);
    EXPECT_EQ(c.r, (255 * 77) >> 8);
    EXPECT_EQ(c.g, c.r);
    EXPECT_EQ(c.b, c.r);
    EXPECT_EQ(Drawn(red->normal).r, 255) << "the sprite itself stays in colour";
    EXPECT_EQ(cache->Grey("missing"), nullptr);
}

// The prefetched pixels are what the preload shows (the file may be gone by
// then); a file that failed gives its one line when a frame asks for it;
// prefetched files no frame asks for are freed (the sanitizer build checks).
TEST_F(TextureCacheTest, APreloadUsesThePrefetchedFiles) {
    auto prefetch = std::make_unique<SpritePrefetch>(
        assets.Dir() / "sprites", std::vector<std::string>{"red", "halves", "nothing", "red"}, 2);
    prefetch->Wait();
    std::filesystem::remove(assets.Dir() / "sprites" / "red.png");
    cache->SetPrefetch(std::move(prefetch));
    LogCapture log;
    cache->Preload({"red", "nothing"});
    const TextureCache::Entry* red = cache->Get("red");
    ASSERT_NE(red, nullptr) << "made from the prefetched pixels";
    EXPECT_EQ(Drawn(red->normal).r, 255);
    EXPECT_EQ(red->width, 4);
    EXPECT_EQ(cache->Get("nothing"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("nothing.png"));
    cache->Preload({"halves"});
    ASSERT_NE(cache->Get("halves"), nullptr)
        << "decoded again from its file once the prefetch is spent";
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace pf
