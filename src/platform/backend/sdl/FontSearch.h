// The game font's lookup, begun while the window opens: fontconfig reads its
// configuration and font caches for several milliseconds, which a worker
// thread spends while this one waits on the display and the renderer. The
// text renderer takes the answer, or looks now when no search was begun.
#pragma once

#include "platform/backend/BackendOnly.h"

#include <optional>

#include "platform/backend/sdl/FontLocator.h"

namespace pf {

class FontSearch {
  public:
    // Begins FontLocator::Find() for the game's language on a worker thread;
    // a search already begun and not yet taken is left to run.
    static void Start();
    // The begun search's answer (waiting for it), or FontLocator::Find() now
    // when none was begun. A search is taken once; the next Take looks anew.
    static std::optional<FontLocator::Face> Take();
};

}  // namespace pf
