/*
 * Builds the three tutorial boards row by row and pairs each with the piece dealt and its winning
 * cell.
 */
#include "game/panel/HelpData.h"

namespace gg {
namespace {

// Each step's drop completes the lines left open in its pattern.
ShapeMatrix Step0() {
    // Just column 2 is open, so filling it in rows 3 to 5 completes three rows.
    const std::vector<int> gapAtColumn2{1, 1, 0, 1, 1, 1, 1, 1, 1};
    return {{}, {}, {}, gapAtColumn2, gapAtColumn2, gapAtColumn2};
}

ShapeMatrix Step1() {
    const std::vector<int> columns2To4{0, 0, 1, 1, 1};
    ShapeMatrix table(4, columns2To4);
    // The empty row 4 is the one gap in columns 2 to 4.
    table.push_back({});
    table.insert(table.end(), 4, columns2To4);
    return table;
}

ShapeMatrix Step2() {
    const std::vector<int> columns4And5{0, 0, 0, 0, 1, 1};
    const std::vector<int> gapAt4And5{1, 1, 1, 1, 0, 0, 1, 1, 1};
    ShapeMatrix table(4, columns4And5);
    // These rows lack columns 4 and 5: a 2 by 2 hole that closes two rows and two columns.
    table.insert(table.end(), 2, gapAt4And5);
    table.insert(table.end(), 3, columns4And5);
    return table;
}

}  // namespace

const std::array<HelpItemData, Config::HELP_COUNT> HelpData::value{
    HelpItemData(Step0(), CubeType::TYPE_13, {2, 3}),
    HelpItemData(Step1(), CubeType::TYPE_03, {2, 4}),
    HelpItemData(Step2(), CubeType::TYPE_10, {4, 4}),
};

}  // namespace gg
