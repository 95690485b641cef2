// Keeps SDL, SDL_image and SDL_ttf initialised while any holder lives, so
// the window backend, the headless backend and tests can each hold one. The
// video subsystem is started only for a window: headless rendering needs none.
#pragma once

#include "platform/backend/BackendOnly.h"

namespace pf {

class SdlLibraries {
  public:
    explicit SdlLibraries(bool video = false);
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

    bool Ok() const { return ok_; }
    // Starts the video subsystem of a holder made without it; false when it cannot start.
    bool StartVideo();

  private:
    bool video_ = false;
    bool ok_ = false;
};

}  // namespace pf
