// The fifteen piece shapes, each in one fixed orientation. The integer value
// is used as a loop index over 0 .. CUBE_TYPE_SIZE - 1.
#pragma once

namespace gg {

enum class CubeType {
    TYPE_01 = 0,
    TYPE_02,
    TYPE_03,
    TYPE_04,
    TYPE_05,
    TYPE_06,
    TYPE_07,
    TYPE_08,
    TYPE_09,
    TYPE_10,
    TYPE_11,
    TYPE_12,
    TYPE_13,
    TYPE_14,
    TYPE_15,
};

}  // namespace gg
