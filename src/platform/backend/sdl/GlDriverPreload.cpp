/*
 * Opens the GL libraries on a worker thread and holds their handles until destruction. The
 * constructor starts Load, and Wait joins it. Worthwhile and Current are static, so a caller can
 * decide from the environment before constructing the object. On platforms without the preload
 * macro no thread starts, and Wait and the destructor do nothing.
 */
#include "platform/backend/sdl/GlDriverPreload.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <system_error>

#if defined(__linux__) && !defined(__ANDROID__)
#define GEMGRID_GL_PRELOAD 1
#include <dlfcn.h>
#include <link.h>
#endif

namespace pf {

GlDriverPreload::GlDriverPreload() {
#ifdef GEMGRID_GL_PRELOAD
    try {
        thread_ = std::thread([this] { Load(); });
    } catch (const std::system_error&) {
        // No thread: the renderer loads the libraries itself, as it would anyway.
    }
#endif
}

GlDriverPreload::~GlDriverPreload() {
    // The worker appends to handles_, so it must have finished before the handles are walked and
    // closed.
    Wait();
#ifdef GEMGRID_GL_PRELOAD
    for (void* handle : handles_) dlclose(handle);
#endif
}

void GlDriverPreload::Wait() {
    if (thread_.joinable()) thread_.join();
}

bool GlDriverPreload::Worthwhile(const Setting& setting) {
    auto empty = [](const char* text) { return text == nullptr || *text == '\0'; };
    // strcmp needs non-null strings, so each use comes after an empty check.
    auto is = [](const char* text, const char* name) { return std::strcmp(text, name) == 0; };
    // Comparing six characters accepts "opengl" as well as longer names such as "opengles2".
    if (!empty(setting.renderDriver) && std::strncmp(setting.renderDriver, "opengl", 6) != 0)
        return false;
    if (!empty(setting.videoDriver) && !is(setting.videoDriver, "x11") &&
        !is(setting.videoDriver, "wayland"))
        return false;
    return !empty(setting.x11Display) || !empty(setting.waylandDisplay);
}

GlDriverPreload::Setting GlDriverPreload::Current() {
    return {SDL_GetHint(SDL_HINT_RENDER_DRIVER), SDL_GetHint(SDL_HINT_VIDEODRIVER),
            std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY")};
}

std::string GlDriverPreload::DriverFile(const char* driversPath, const std::string& glxFolder) {
    std::string folder;
    if (driversPath != nullptr && *driversPath != '\0') {
        folder = driversPath;
        // "/a:/b" gives "/a"; without a colon, find returns npos and substr keeps the whole
        // string.
        folder = folder.substr(0, folder.find(':'));
    } else if (!glxFolder.empty()) {
        folder = glxFolder + "/dri";
    }
    // An empty result tells Load that there is no driver to open.
    return folder.empty() ? std::string() : folder + "/swrast_dri.so";
}

void GlDriverPreload::Load() {
#ifdef GEMGRID_GL_PRELOAD
    // Opened as SDL, the GL dispatch and Mesa open them, symbols resolved at once: their own
    // opens later find nothing left to do.
    auto open = [this](const char* file) {
        void* handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
        if (handle != nullptr) handles_.push_back(handle);
        return handle;
    };
    open("libGL.so.1");
    void* glx = open("libGLX_mesa.so.0");
    char folder[4096] = "";
    // RTLD_DI_ORIGIN writes the folder the GLX library was loaded from. If the query fails, the
    // buffer is cleared so that DriverFile sees no folder.
    if (glx != nullptr && dlinfo(glx, RTLD_DI_ORIGIN, folder) != 0) folder[0] = '\0';
    std::string driver = DriverFile(std::getenv("LIBGL_DRIVERS_PATH"), folder);
    if (!driver.empty()) open(driver.c_str());
#endif
}

}  // namespace pf
