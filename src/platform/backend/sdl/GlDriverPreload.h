// Loads the GL libraries that SDL's renderer is about to load, on a thread of
// its own, while the main thread connects to the display. Loading them (the
// driver with its compiler above all) is a good part of a window's start, and
// the display connection needs no library loaded meanwhile; the renderer then
// finds them in memory. Where another GL is installed the loads fail quietly
// and the renderer loads its own.
#pragma once

#include "platform/backend/BackendOnly.h"

#include <string>
#include <thread>
#include <vector>

namespace pf {

class GlDriverPreload {
  public:
    GlDriverPreload();
    // Waits for the loads and lets the libraries go: by then the renderer holds
    // what it uses.
    ~GlDriverPreload();
    GlDriverPreload(const GlDriverPreload&) = delete;
    GlDriverPreload& operator=(const GlDriverPreload&) = delete;

    // Waits for the loads to end.
    void Wait();

    struct Setting {
        const char* renderDriver = nullptr;  // SDL_RENDER_DRIVER
        const char* videoDriver = nullptr;   // SDL_VIDEODRIVER
        const char* x11Display = nullptr;    // DISPLAY
        const char* waylandDisplay = nullptr;
    };
    // Whether a window made with this setting would load GL: SDL's GL renderer on a display.
    static bool Worthwhile(const Setting& setting);
    // The setting of this process.
    static Setting Current();

    // The driver file Mesa loads for a software GL: in the first folder of
    // `driversPath` (Mesa's LIBGL_DRIVERS_PATH) when one is set, else in the
    // "dri" folder next to its GLX library. Mesa's drivers are mostly one file
    // under many names, so this one is in memory for a hardware GL too.
    static std::string DriverFile(const char* driversPath, const std::string& glxFolder);

  private:
    void Load();

    std::vector<void*> handles_;
    std::thread thread_;
};

}  // namespace pf
