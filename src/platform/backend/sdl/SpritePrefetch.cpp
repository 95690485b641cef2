/*
 * Decodes a fixed list of sprites on several threads that share one atomic counter. Each worker
 * claims the next place in the order and writes only its own result slot, so the results need no
 * lock; they are read after the workers are joined.
 */
#include "platform/backend/sdl/SpritePrefetch.h"

#include <SDL.h>

#include <algorithm>

namespace pf {

SpritePrefetch::SpritePrefetch(std::filesystem::path spriteDir, std::vector<std::string> keys,
                               unsigned threads)
    : spriteDir_(std::move(spriteDir)), keys_(std::move(keys)) {
    std::sort(keys_.begin(), keys_.end());
    keys_.erase(std::unique(keys_.begin(), keys_.end()), keys_.end());
    order_ = TextureCache::LargestFirst(spriteDir_, keys_);
    decoded_.resize(keys_.size());
    // Asking for 0 threads still gives one, and 8 threads for 3 files give 3.
    size_t count = std::min<size_t>(std::max(threads, 1u), keys_.size());
    for (size_t t = 0; t < count; ++t)
        workers_.push_back(std::make_unique<SdlThread>("sprites", [this] { Work(); }));
}

SpritePrefetch::~SpritePrefetch() {
    Wait();
    for (TextureCache::Decoded& one : decoded_) {
        if (one.normal != nullptr) SDL_FreeSurface(one.normal);
    }
}

void SpritePrefetch::Work() {
    for (size_t n = next_++; n < order_.size(); n = next_++) {
        size_t i = order_[n];
        decoded_[i] = TextureCache::Decode(spriteDir_, keys_[i]);
    }
}

void SpritePrefetch::Wait() {
    // Destroying the workers joins them.
    workers_.clear();
}

std::map<std::string, TextureCache::Decoded> SpritePrefetch::Take() {
    Wait();
    std::map<std::string, TextureCache::Decoded> taken;
    for (size_t i = 0; i < keys_.size(); ++i) {
        taken.emplace(keys_[i], decoded_[i]);
        // The caller now owns the surface, so the slot is emptied to keep the destructor from
        // freeing it too.
        decoded_[i] = {};
    }
    keys_.clear();
    decoded_.clear();
    return taken;
}

}  // namespace pf
