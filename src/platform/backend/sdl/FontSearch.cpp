#include "platform/backend/sdl/FontSearch.h"

#include <SDL_ttf.h>

#ifndef __EMSCRIPTEN__
#include <future>
#include <mutex>
#endif

namespace pf {

void FontSearch::FontCloser::operator()(TTF_Font* font) const {
    if (font != nullptr) TTF_CloseFont(font);
}

// The browser build runs on one thread: there the search is always made when taken.
#ifdef __EMSCRIPTEN__

void FontSearch::Start() {}

FontSearch::Found FontSearch::Take() {
    return Found{FontLocator::Find(), nullptr};
}

void FontSearch::Discard() {}

#else

namespace {

std::mutex searchMutex;
std::future<FontSearch::Found> search;

// Nothing else uses SDL_ttf until the search is taken, so the worker may open the face.
FontSearch::Found FindAndOpen(bool ttfRunning) {
    FontSearch::Found found{FontLocator::Find(), nullptr};
    if (found.face && ttfRunning) {
        found.font.reset(TTF_OpenFontIndex(found.face->file.c_str(), FontSearch::kOpenedPixelSize,
                                           found.face->index));
    }
    return found;
}

}  // namespace

void FontSearch::Start() {
    std::lock_guard<std::mutex> lock(searchMutex);
    if (search.valid()) return;
    search = std::async(std::launch::async, FindAndOpen, TTF_WasInit() != 0);
}

namespace {

std::future<FontSearch::Found> TakeBegun() {
    std::lock_guard<std::mutex> lock(searchMutex);
    return std::move(search);
}

}  // namespace

FontSearch::Found FontSearch::Take() {
    std::future<Found> begun = TakeBegun();
    return begun.valid() ? begun.get() : Found{FontLocator::Find(), nullptr};
}

void FontSearch::Discard() {
    std::future<Found> begun = TakeBegun();
    if (begun.valid()) begun.get();  // the opened font closes with the answer
}

#endif

}  // namespace pf
