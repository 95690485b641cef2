/*
 * Defines the weights of shapes and colours and the ordered list of colour keys. The shape weights
 * add up to 375, so they are relative weights and not percentages.
 */
#include "game/core/Config.h"

namespace gg {

const std::map<CubeType, int> Config::CUBE_SHOW_PROB{
    {CubeType::TYPE_01, 50}, {CubeType::TYPE_02, 50}, {CubeType::TYPE_03, 30},
    {CubeType::TYPE_04, 20}, {CubeType::TYPE_05, 10}, {CubeType::TYPE_06, 30},
    {CubeType::TYPE_07, 20}, {CubeType::TYPE_08, 10}, {CubeType::TYPE_09, 5},
    {CubeType::TYPE_10, 30}, {CubeType::TYPE_11, 20}, {CubeType::TYPE_12, 30},
    {CubeType::TYPE_13, 30}, {CubeType::TYPE_14, 20}, {CubeType::TYPE_15, 20},
};

// The order matters: CubeBlock::ClearBlock picks entry 5, "gem_05", by index.
const std::array<std::string, 6> Config::CUBE_COLOR_INDEX{"gem_00", "gem_01", "gem_02",
                                                          "gem_03", "gem_04", "gem_05"};

// These add up to 140, which makes gem_00 weigh 10 in 140 and gem_02 30 in 140.
const std::map<std::string, int> Config::CUBE_COLOR_PROB{
    {"gem_00", 10}, {"gem_01", 10}, {"gem_02", 30}, {"gem_03", 30}, {"gem_04", 30}, {"gem_05", 30},
};

int Config::ColorProb(const std::string& key) {
    auto it = CUBE_COLOR_PROB.find(key);
    return it == CUBE_COLOR_PROB.end() ? 0 : it->second;
}

}  // namespace gg
