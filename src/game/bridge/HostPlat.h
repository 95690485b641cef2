// The one way the game reaches the host: the bridge's platform object, or
// none after one error line naming who wanted which call when the scene has
// no bridge.
#pragma once

#include <string_view>

#include "game/bridge/IVeltraBridge.h"

namespace gg::Veltra {

class HostPlat {
  public:
    static IVeltraBridge* For(std::string_view caller, std::string_view call);
};

}  // namespace gg::Veltra
