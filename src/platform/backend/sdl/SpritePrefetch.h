// Decodes sprite files on worker threads while the main thread is busy with
// something else: a start hands it the sprites its scene shows before the
// window and its renderer are made, which is the longest wait of a start and
// all of it on the main thread, so the first frame finds their pixels ready
// instead of decoding them itself.
#pragma once

#include "platform/backend/BackendOnly.h"

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/sdl/SdlThread.h"
#include "platform/backend/sdl/TextureCache.h"

namespace pf {

class SpritePrefetch {
  public:
    // Starts at once on up to `threads` workers, the largest file first.
    SpritePrefetch(std::filesystem::path spriteDir, std::vector<std::string> keys,
                   unsigned threads);
    // Waits for the workers; frees what was never taken.
    ~SpritePrefetch();
    SpritePrefetch(const SpritePrefetch&) = delete;
    SpritePrefetch& operator=(const SpritePrefetch&) = delete;

    // Returns once every file is decoded.
    void Wait();
    // Waits, then hands the decoded files over by key (a file that failed
    // carries its error). Only the first call has any.
    std::map<std::string, TextureCache::Decoded> Take();

  private:
    void Work();

    std::filesystem::path spriteDir_;
    std::vector<std::string> keys_;
    std::vector<size_t> order_;
    std::vector<TextureCache::Decoded> decoded_;
    std::atomic<size_t> next_{0};
    std::vector<std::unique_ptr<SdlThread>> workers_;
};

}  // namespace pf
