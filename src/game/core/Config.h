// The rules' numbers: board extent and cell sizes, piece scales, the snap
// window, the tray size, the multi-line bonus and the drawing weights of
// shapes and colours. Built once, never changed.
#pragma once

#include <array>
#include <map>
#include <string>

#include "game/core/CubeType.h"

namespace gg {

class Config {
  public:
    static constexpr int HELP_COUNT = 3;
    static constexpr int ROWS = 9;
    static constexpr int COLUMNS = 9;
    static constexpr int CUBE_TYPE_SIZE = 15;
    static constexpr int CUBE_WIDTH = 72;
    static constexpr int CUBE_HEIGHT = 72;
    static constexpr int ITEM_SPACE = 1;
    static constexpr int CUBE_SPACE = 0;
    static constexpr float CHECK_COLLIDER_RECT_SCALE = 0.54f;
    static constexpr float NONE_CUBE_SCALE = 0.42f;
    static constexpr int SELECT_CUBE_SCALE = 1;
    static constexpr int DRAG_CUBE_TYPE_COUNT = 3;
    static constexpr std::array<int, 5> EXTRA_ADD_SCORE{0, 10, 30, 60, 100};
    static const std::map<CubeType, int> CUBE_SHOW_PROB;
    static const std::array<std::string, 6> CUBE_COLOR_INDEX;
    static const std::map<std::string, int> CUBE_COLOR_PROB;

    // CUBE_COLOR_PROB's weight of `key`, 0 for a key outside the six.
    static int ColorProb(const std::string& key);
};

}  // namespace gg
