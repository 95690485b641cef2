/*
 * Picks the data folder from the given path or the environment, and creates it on request,
 * reporting failure through a bool and a log line.
 */
#include "app/DataDir.h"

#include <cstdlib>
#include <system_error>

#include "platform/core/Log.h"

namespace app {

std::filesystem::path DataDir::Resolve(const std::string& given) {
    if (!given.empty()) return given;
    // A relative or empty XDG_DATA_HOME is ignored and HOME is tried instead; without HOME, the
    // path starts at the current folder.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
        return std::filesystem::path(xdg) / "gemgrid";
    }
    const char* home = std::getenv("HOME");
    std::filesystem::path base = home != nullptr && *home != '\0' ? home : ".";
    return base / ".local" / "share" / "gemgrid";
}

bool DataDir::Ensure(const std::filesystem::path& dir) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error || !std::filesystem::is_directory(dir, error)) {
        pf::Log::Error("Data: cannot create " + dir.string() + " (" + error.message() +
                       "); progress is kept in memory only. Choose another folder with --data-dir");
        return false;
    }
    return true;
}

}  // namespace app
