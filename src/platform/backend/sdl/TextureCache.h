// Sprite textures by texture key (assets/sprites/<key>.png), each loaded
// once. The grey (desaturated) copy for the grey material is made from the
// file the first time an image asks for it: few images are ever grey, and
// a copy of every sprite doubles the start's decoding and the memory. A
// missing or unreadable file gives one error line per key and no texture;
// images then draw as plain rectangles.
#pragma once

#include "platform/backend/BackendOnly.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/sdl/OpaqueBlocks.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace pf {

class SpritePrefetch;

class TextureCache {
  public:
    struct Entry {
        SDL_Texture* normal = nullptr;
        SDL_Texture* grey = nullptr;
        int width = 0;
        int height = 0;
        // Where the texture is fully opaque.
        OpaqueBlocks opaque;
        bool greyTried = false;
    };

    // Pixels of one file, made off the main thread; textures are made on it.
    struct Decoded {
        SDL_Surface* normal = nullptr;
        OpaqueBlocks opaque;
        std::string error;
    };

    TextureCache(SDL_Renderer* renderer, std::filesystem::path spriteDir);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Null when the texture cannot be had (logged once).
    const Entry* Get(const std::string& key);
    bool Has(const std::string& key) const { return entries_.count(key) != 0; }
    // The grey copy of a loaded key, made on first use; null when the key has
    // no texture or the copy cannot be made (then the normal one is drawn).
    SDL_Texture* Grey(const std::string& key);
    // Decodes the files of the keys not loaded yet on worker threads at once,
    // so a first frame full of sprites waits for its slowest file, not the sum.
    void Preload(const std::vector<std::string>& keys);

    // Files decoded ahead (while the window was being made): the next Preload
    // uses those it asks for and frees the others.
    void SetPrefetch(std::unique_ptr<SpritePrefetch> prefetch);

    // Turns every pixel into its luminance, keeping alpha (RGBA32 surfaces).
    static void Desaturate(SDL_Surface& surface);
    // The pixels of the key's file as RGBA32; safe on any thread.
    static Decoded Decode(const std::filesystem::path& spriteDir, const std::string& key);
    // Indexes into keys, the largest file first.
    static std::vector<size_t> LargestFirst(const std::filesystem::path& spriteDir,
                                            const std::vector<std::string>& keys);

  private:
    Entry Upload(const std::string& key, Decoded& decoded);
    // Makes the textures of the prefetched files among `missing` and drops
    // them from it.
    void UsePrefetch(std::vector<std::string>& missing);
    static void ReturnFreedMemory();

    SDL_Renderer* renderer_;
    std::filesystem::path spriteDir_;
    std::map<std::string, Entry, std::less<>> entries_;
    std::unique_ptr<SpritePrefetch> prefetch_;
};

}  // namespace pf
