// A worker thread made by SDL, for work that calls SDL: SDL keeps the error
// text of each thread that sets one, and frees it when the thread ends only
// for threads it made itself (a std::thread would leak it).
#pragma once

#include "platform/backend/BackendOnly.h"

#include <functional>

struct SDL_Thread;

namespace pf {

class SdlThread {
  public:
    // Starts `work`; when no thread can be made, runs it here and now.
    SdlThread(const char* name, std::function<void()> work);
    // Waits for the work to end.
    ~SdlThread();
    SdlThread(const SdlThread&) = delete;
    SdlThread& operator=(const SdlThread&) = delete;

    void Join();

  private:
    static int Run(void* self);

    std::function<void()> work_;
    SDL_Thread* thread_ = nullptr;
};

}  // namespace pf
