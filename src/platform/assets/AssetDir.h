// Where the sprites and sounds live: $GEMGRID_ASSET_DIR when set, else the
// source tree's assets/ folder this build was configured with.
#pragma once

#include <filesystem>

namespace pf {

class AssetDir {
  public:
    static std::filesystem::path Default();
};

}  // namespace pf
