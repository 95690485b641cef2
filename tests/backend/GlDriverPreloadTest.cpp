/*
 * Checks two decisions about loading Mesa's software GL driver ahead of the window: whether it is
 * worth doing for given SDL drivers and displays, and which file to load. All inputs are passed in
 * as values, so the tests neither depend on the machine's environment nor load a driver.
 */
#include <gtest/gtest.h>

#include "platform/backend/sdl/GlDriverPreload.h"

namespace pf {
namespace {

TEST(GlDriverPreloadTest, LoadsOnlyWhenAWindowWouldLoadGl) {
    struct Case {
        GlDriverPreload::Setting setting;
        bool worthwhile;
    };
    // A row gives render driver, video driver, X11 display and Wayland display. Null and empty
    // both count as unset; one display is enough, but a software renderer or a windowless video
    // driver rules loading out.
    const Case cases[] = {
        {{nullptr, nullptr, ":0", nullptr}, true},
        {{"", "", ":0", ""}, true},
        {{"opengles2", "x11", ":0", nullptr}, true},
        {{"opengl", "wayland", nullptr, "wayland-0"}, true},
        {{"software", nullptr, ":0", nullptr}, false},
        {{nullptr, "dummy", ":0", nullptr}, false},
        {{nullptr, "offscreen", ":0", nullptr}, false},
        {{nullptr, nullptr, nullptr, nullptr}, false},
        {{nullptr, nullptr, "", ""}, false},
    };
    for (const Case& c : cases) {
        const GlDriverPreload::Setting& s = c.setting;
        EXPECT_EQ(GlDriverPreload::Worthwhile(s), c.worthwhile)
            << (s.renderDriver ? s.renderDriver : "-") << " "
            << (s.videoDriver ? s.videoDriver : "-") << " " << (s.x11Display ? s.x11Display : "-")
            << " " << (s.waylandDisplay ? s.waylandDisplay : "-");
    }
}

TEST(GlDriverPreloadTest, DriverFileIsInMesasFirstDriverFolderElseNextToItsGlx) {
    struct Case {
        const char* driversPath;
        const char* glxFolder;
        const char* file;
    };
    // A set path wins over the GLX folder, and only its part before the first colon is used. With
    // neither there is no file, given as an empty string.
    const Case cases[] = {
        {nullptr, "/usr/lib/x86_64-linux-gnu", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"},
        {"", "/usr/lib", "/usr/lib/dri/swrast_dri.so"},
        {"/opt/mesa/dri", "/usr/lib", "/opt/mesa/dri/swrast_dri.so"},
        {"/first:/second", "", "/first/swrast_dri.so"},
        {nullptr, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GlDriverPreload::DriverFile(c.driversPath, c.glxFolder), c.file)
            << (c.driversPath ? c.driversPath : "-") << " " << c.glxFolder;
    }
}

}  // namespace
}  // namespace pf
