// Sprite textures by texture key (assets/sprites/<key>.png), each loaded
// once with its grey (desaturated) copy made at the same time, for the grey
// material. A missing or unreadable file gives one error line per key and
// no texture; images then draw as plain rectangles.
#pragma once

#include "platform/backend/BackendOnly.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace pf {

class TextureCache {
  public:
    struct Entry {
        SDL_Texture* normal = nullptr;
        SDL_Texture* grey = nullptr;
        int width = 0;
        int height = 0;
    };

    TextureCache(SDL_Renderer* renderer, std::filesystem::path spriteDir);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Null when the texture cannot be had (logged once).
    const Entry* Get(const std::string& key);
    bool Has(const std::string& key) const { return entries_.count(key) != 0; }
    // Decodes the files of the keys not loaded yet on worker threads at once,
    // so a first frame full of sprites waits for its slowest file, not the sum.
    void Preload(const std::vector<std::string>& keys);

    // Turns every pixel into its luminance, keeping alpha (RGBA32 surfaces).
    static void Desaturate(SDL_Surface& surface);

  private:
    // Pixels of one file, made off the main thread; textures are made on it.
    struct Decoded {
        SDL_Surface* normal = nullptr;
        SDL_Surface* grey = nullptr;
        std::string error;
    };

    Decoded Decode(const std::string& key) const;
    Entry Upload(const std::string& key, Decoded& decoded);

    SDL_Renderer* renderer_;
    std::filesystem::path spriteDir_;
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace pf
