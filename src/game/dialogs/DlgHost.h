// The dialogs' way to the host: the bridge's platform object, or none after
// one error line naming who wanted which call when the scene has no bridge.
#pragma once

#include <string_view>

#include "game/bridge/IVeltraBridge.h"

namespace gg {

class DlgHost {
  public:
    static Veltra::IVeltraBridge* Plat(std::string_view caller, std::string_view call);
};

}  // namespace gg
