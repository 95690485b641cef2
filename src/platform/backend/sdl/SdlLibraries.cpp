/*
 * Counts the living holders so that the first one starts the libraries and the last one shuts them
 * down. Each holder tracks its own use of the video subsystem.
 */
#include "platform/backend/sdl/SdlLibraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <string>

#include "platform/core/Log.h"

namespace pf {
namespace {
int holders = 0;
bool textOk = false;
}  // namespace

SdlLibraries::SdlLibraries(bool video) {
    if (holders++ == 0) {
        if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
            Log::Error(std::string("SDL: ") + SDL_GetError());
        if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
            Log::Error(std::string("SDL_image: ") + IMG_GetError());
        // Kept so that TTF_Quit runs only after a successful TTF_Init.
        textOk = TTF_Init() == 0;
        if (!textOk) Log::Error(std::string("SDL_ttf: ") + TTF_GetError());
    }
    ok_ = !video || StartVideo();
}

// A video failure is the caller's to report: only it knows what to suggest.
bool SdlLibraries::StartVideo() {
    // SDL counts subsystem starts, so a holder starts video once at most and its destructor gives
    // back exactly that one.
    if (!video_) video_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    ok_ = video_;
    return video_;
}

SdlLibraries::~SdlLibraries() {
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (--holders == 0) {
        if (textOk) TTF_Quit();
        textOk = false;
        IMG_Quit();
        SDL_Quit();
    }
}

}  // namespace pf
