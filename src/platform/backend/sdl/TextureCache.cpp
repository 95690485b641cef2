#include "platform/backend/sdl/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/backend/sdl/SdlThread.h"
#include "platform/backend/sdl/SpritePrefetch.h"
#include "platform/core/Log.h"

namespace pf {

TextureCache::TextureCache(SDL_Renderer* renderer, std::filesystem::path spriteDir)
    : renderer_(renderer), spriteDir_(std::move(spriteDir)) {}

TextureCache::~TextureCache() {
    prefetch_.reset();
    for (auto& [key, entry] : entries_) {
        if (entry.normal != nullptr) SDL_DestroyTexture(entry.normal);
        if (entry.grey != nullptr) SDL_DestroyTexture(entry.grey);
    }
}

const TextureCache::Entry* TextureCache::Get(const std::string& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        Decoded decoded = Decode(spriteDir_, key);
        it = entries_.emplace(key, Upload(key, decoded)).first;
    }
    return it->second.normal != nullptr ? &it->second : nullptr;
}

void TextureCache::Desaturate(SDL_Surface& surface) {
    SDL_LockSurface(&surface);
    for (int y = 0; y < surface.h; ++y) {
        auto* row = static_cast<Uint8*>(surface.pixels) + y * surface.pitch;
        for (int x = 0; x < surface.w; ++x) {
            Uint8* p = row + x * 4;  // RGBA32: bytes r, g, b, a
            auto luma = Uint8((p[0] * 77 + p[1] * 150 + p[2] * 29) >> 8);
            p[0] = p[1] = p[2] = luma;
        }
    }
    SDL_UnlockSurface(&surface);
}

TextureCache::Decoded TextureCache::Decode(const std::filesystem::path& spriteDir,
                                           const std::string& key) {
    std::filesystem::path file = spriteDir / (key + ".png");
    Decoded decoded;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (loaded != nullptr && loaded->format->format == SDL_PIXELFORMAT_RGBA32) {
        // Most sprites are stored as RGBA already: a converted copy would cost the time and
        // the memory of a second surface.
        decoded.normal = loaded;
    } else if (loaded != nullptr) {
        decoded.normal = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }
    if (decoded.normal != nullptr) decoded.opaque = OpaqueBlocks(*decoded.normal);
    if (decoded.normal == nullptr) {
        decoded.error = "Sprites: cannot load " + file.string() + " (" + IMG_GetError() +
                        "); regenerate the art with tools/assetgen/generate.py";
    }
    return decoded;
}

TextureCache::Entry TextureCache::Upload(const std::string& key, Decoded& decoded) {
    Entry entry;
    if (decoded.normal != nullptr) {
        entry.width = decoded.normal->w;
        entry.height = decoded.normal->h;
        entry.opaque = std::move(decoded.opaque);
        entry.normal = SDL_CreateTextureFromSurface(renderer_, decoded.normal);
        if (entry.normal == nullptr) {
            Log::Error("Sprites: cannot make a texture of '" + key + "' (" + SDL_GetError() + ")");
        }
    } else {
        Log::Error(decoded.error);
    }
    if (decoded.normal != nullptr) SDL_FreeSurface(decoded.normal);
    decoded.normal = nullptr;
    return entry;
}

SDL_Texture* TextureCache::Grey(const std::string& key) {
    auto it = entries_.find(key);
    if (it == entries_.end() || it->second.normal == nullptr) return nullptr;
    Entry& entry = it->second;
    if (entry.greyTried) return entry.grey;
    entry.greyTried = true;
    Decoded decoded = Decode(spriteDir_, key);
    if (decoded.normal == nullptr) {
        Log::Error(decoded.error);
        return nullptr;
    }
    Desaturate(*decoded.normal);
    entry.grey = SDL_CreateTextureFromSurface(renderer_, decoded.normal);
    SDL_FreeSurface(decoded.normal);
    if (entry.grey == nullptr)
        Log::Error("Sprites: cannot make the grey texture of '" + key + "' (" + SDL_GetError() +
                   ")");
    return entry.grey;
}

void TextureCache::SetPrefetch(std::unique_ptr<SpritePrefetch> prefetch) {
    prefetch_ = std::move(prefetch);
}

void TextureCache::UsePrefetch(std::vector<std::string>& missing) {
    std::map<std::string, Decoded> ready = prefetch_->Take();
    prefetch_.reset();
    std::vector<std::string> still;
    for (const std::string& key : missing) {
        auto it = ready.find(key);
        if (it == ready.end()) {
            still.push_back(key);
            continue;
        }
        entries_.emplace(key, Upload(key, it->second));
        ready.erase(it);
    }
    // Sprites the scene showed before its first frame but hides in it.
    for (auto& [key, decoded] : ready) {
        if (decoded.normal != nullptr) SDL_FreeSurface(decoded.normal);
    }
    missing = std::move(still);
}

void TextureCache::Preload(const std::vector<std::string>& keys) {
    std::vector<std::string> missing;
    for (const std::string& key : keys) {
        if (!Has(key) && std::find(missing.begin(), missing.end(), key) == missing.end())
            missing.push_back(key);
    }
    bool prefetched = prefetch_ != nullptr;
    if (prefetched) UsePrefetch(missing);
    if (missing.empty()) {
        // The prefetched pixels are textures now: their pages go back.
        if (prefetched) ReturnFreedMemory();
        return;
    }
    // Workers decode, and so does this thread, which also makes each texture as soon as its
    // file is decoded: the uploads overlap the slowest file instead of following it.
    std::vector<Decoded> decoded(missing.size());
    std::vector<size_t> done;
    std::mutex mutex;
    std::condition_variable decodedOne;
    std::vector<size_t> order = LargestFirst(spriteDir_, missing);
    std::atomic<size_t> next{0};
    // Decodes the next file not taken yet; false when none is left.
    auto decodeOne = [&] {
        size_t n = next++;
        if (n >= order.size()) return false;
        size_t i = order[n];
        Decoded one = Decode(spriteDir_, missing[i]);
        std::lock_guard<std::mutex> lock(mutex);
        decoded[i] = one;
        done.push_back(i);
        decodedOne.notify_one();
        return true;
    };
    unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::unique_ptr<SdlThread>> workers;
    for (unsigned t = 1; t < threads && t < missing.size(); ++t) {
        workers.push_back(std::make_unique<SdlThread>("sprites", [&] {
            while (decodeOne()) {
            }
        }));
    }
    std::vector<Entry> uploaded(missing.size());
    for (size_t count = 0; count < missing.size(); ++count) {
        std::unique_lock<std::mutex> lock(mutex);
        while (done.empty()) {
            lock.unlock();
            if (!decodeOne()) {
                lock.lock();
                decodedOne.wait(lock, [&] { return !done.empty(); });
                break;
            }
            lock.lock();
        }
        size_t i = done.back();
        done.pop_back();
        Decoded& one = decoded[i];
        lock.unlock();
        // Files that failed are reported below, in the order they were asked for.
        if (one.error.empty()) uploaded[i] = Upload(missing[i], one);
    }
    workers.clear();
    for (size_t i = 0; i < missing.size(); ++i) {
        if (!decoded[i].error.empty()) uploaded[i] = Upload(missing[i], decoded[i]);
    }
    for (size_t i = 0; i < missing.size(); ++i) entries_.emplace(missing[i], uploaded[i]);
    ReturnFreedMemory();
}

// The biggest files first: the last file a worker takes is then a small one, and the wait is
// not a big background decoded after everything else.
std::vector<size_t> TextureCache::LargestFirst(const std::filesystem::path& spriteDir,
                                               const std::vector<std::string>& keys) {
    std::vector<std::uintmax_t> sizes(keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        std::error_code error;
        sizes[i] = std::filesystem::file_size(spriteDir / (keys[i] + ".png"), error);
        if (error) sizes[i] = 0;
    }
    std::vector<size_t> order(keys.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return sizes[a] > sizes[b]; });
    return order;
}

// The decoded pixels are freed once uploaded, but the allocator keeps the
// pages of the workers' arenas; give them back so they do not count
// against the game for its whole run.
void TextureCache::ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace pf
