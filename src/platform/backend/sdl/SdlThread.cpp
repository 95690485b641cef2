/*
 * Runs one function on an SDL thread that calls back into this object, so the object must outlive
 * the work; the destructor ensures this by joining.
 */
#include "platform/backend/sdl/SdlThread.h"

#include <SDL.h>

namespace pf {

SdlThread::SdlThread(const char* name, std::function<void()> work) : work_(std::move(work)) {
    thread_ = SDL_CreateThread(&SdlThread::Run, name, this);
    if (thread_ == nullptr) work_();
}

SdlThread::~SdlThread() {
    Join();
}

void SdlThread::Join() {
    if (thread_ != nullptr) SDL_WaitThread(thread_, nullptr);
    // Makes a second Join, such as the destructor's, do nothing.
    thread_ = nullptr;
}

int SdlThread::Run(void* self) {
    static_cast<SdlThread*>(self)->work_();
    return 0;
}

}  // namespace pf
