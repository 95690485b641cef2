#include "platform/backend/sdl/FontSearch.h"

#ifndef __EMSCRIPTEN__
#include <future>
#include <mutex>
#endif

namespace pf {

// The browser build runs on one thread: there the search is always made when taken.
#ifdef __EMSCRIPTEN__

void FontSearch::Start() {}

std::optional<FontLocator::Face> FontSearch::Take() {
    return FontLocator::Find();
}

#else

namespace {

std::mutex searchMutex;
std::future<std::optional<FontLocator::Face> > search;

}  // namespace

void FontSearch::Start() {
    std::lock_guard<std::mutex> lock(searchMutex);
    if (search.valid()) return;
    search = std::async(std::launch::async, [] { return FontLocator::Find(); });
}

std::optional<FontLocator::Face> FontSearch::Take() {
    std::future<std::optional<FontLocator::Face> > begun;
    {
        std::lock_guard<std::mutex> lock(searchMutex);
        begun = std::move(search);
    }
    return begun.valid() ? begun.get() : FontLocator::Find();
}

#endif

}  // namespace pf
