/*
 * Looks up the asset folder anew on each call; an empty variable counts as unset and falls through
 * to the compiled-in path or the relative "assets".
 */
#include "platform/assets/AssetDir.h"

#include <cstdlib>

namespace pf {

std::filesystem::path AssetDir::Default() {
    if (const char* env = std::getenv("GEMGRID_ASSET_DIR"); env != nullptr && *env != '\0')
        return env;
#ifdef GEMGRID_ASSET_DIR
    return GEMGRID_ASSET_DIR;
#else
    return "assets";
#endif
}

}  // namespace pf
