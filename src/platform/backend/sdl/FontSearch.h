// The game font's lookup, begun while the window opens: fontconfig reads its
// configuration and font caches for several milliseconds, and opening the
// large CJK face takes a few more, which a worker thread spends while this one
// waits on the display and the renderer. The text renderer takes the answer,
// or looks now when no search was begun.
#pragma once

#include "platform/backend/BackendOnly.h"

#include <memory>
#include <optional>

#include "platform/backend/sdl/FontLocator.h"

typedef struct _TTF_Font TTF_Font;

namespace pf {

class FontSearch {
  public:
    struct FontCloser {
        void operator()(TTF_Font* font) const;
    };
    using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;
    struct Found {
        std::optional<FontLocator::Face> face;
        // The face opened at kOpenedPixelSize, when SDL_ttf was running as the search began;
        // null otherwise (the taker opens it).
        FontPtr font;
    };
    static constexpr int kOpenedPixelSize = 16;

    // Begins FontLocator::Find() for the game's language on a worker thread,
    // and opens the face found; a search already begun and not yet taken is
    // left to run. SDL_ttf must stay running until the search is taken or
    // discarded.
    static void Start();
    // The begun search's answer (waiting for it), or FontLocator::Find() now
    // (no font opened) when none was begun. A search is taken once; the next
    // Take looks anew.
    static Found Take();
    // Waits for a begun search and closes what it opened: nobody will take it
    // (the window did not open), and SDL_ttf is about to stop.
    static void Discard();
};

}  // namespace pf
