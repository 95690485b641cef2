// The three tutorial steps, in the order they are played.
#pragma once

#include <array>

#include "game/core/Config.h"
#include "game/panel/HelpItemData.h"

namespace gg {

class HelpData {
  public:
    static const std::array<HelpItemData, Config::HELP_COUNT> value;
};

}  // namespace gg
