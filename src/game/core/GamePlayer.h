// The logical board: 9 by 9 cells laid out in the activity's board layer and
// every rule that looks at them — where a dragged piece lands, whether it
// fits, the preview and the lines it would complete, placing, clearing full
// lines, the hammer, the game-over darkening, the fade-in of a new board, the
// tutorial boards — and dealing the tray.
//
// The board keeps no occupancy of its own: a cell is occupied exactly when
// its gem icon is active, preview cells included. Owned by the activity; the
// cells are created once (first ResetPlay or InitHelpTable) and reused.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/core/BoardMask.h"
#include "game/core/CubeType.h"
#include "game/core/CubeTypeData.h"
#include "game/core/GridIndex.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"

namespace pf {
class Node;
class Prefab;
}  // namespace pf

namespace gg {

class CubeBinder;
class CubeBlock;
class VantorAct;

class GamePlayer {
  public:
    explicit GamePlayer(VantorAct* game);

    // blocks()[x][y] is the cell at grid index (x, y).
    const std::vector<std::vector<CubeBlock*>>& blocks() const { return blocks_; }
    // Half-width and half-height of a cell's snap window, in canvas units.
    pf::Vec2 checkSize() const { return checkSize_; }
    VantorAct* game() const { return game_; }

    int row = 0;
    int col = 0;
    // The preview cells in the order they were set; cells add themselves,
    // only resetTmpTable empties it.
    std::vector<CubeBlock*> tmpBlocks;
    // The index of the last successful placement test of the current drag.
    OptGridIndex lastIndex;

    // --- board set-up --------------------------------------------------------
    void ResetPlay(bool isAnim);
    // `array`'s rows run down the board: array[i][j] == 1 fills cell (j, i).
    void InitHelpTable(const ShapeMatrix& array, CubeType drag);

    // --- placement -----------------------------------------------------------
    bool CheckInsetCubeTypeItem(const ShapeMatrix& array, GridIndex index) const;
    // Preview cells count as occupied: call it when no preview is shown.
    bool CheckInsetCubeType(CubeType type) const;
    // The cell whose snap window holds the piece's anchor point; in an
    // overlap the smaller x wins, then the smaller y.
    OptGridIndex checkIsInTable(const CubeBinder& binder) const;
    // One drag step (isInset false: preview) or the drop (true: place).
    OptGridIndex checkIsInsetTable(const CubeBinder& binder, bool isInset);
    void insetTableNode(GridIndex anchor, const ShapeMatrix& array, const std::string& color,
                        bool isInset);
    void resetTmpTable(bool isInsert);
    // A cell's gem icon was switched: keeps the occupancy bits in step.
    void OnCellChanged(const CubeBlock& cell);

    // --- lines ---------------------------------------------------------------
    // [0]: every x whose nine cells are occupied (a vertical line on screen);
    // [1]: every such y (horizontal). Both ascending. isTmp has no effect.
    std::array<std::vector<int>, 2> GridClearCheck(bool isTmp) const;
    // Clears the full lines; returns how many there were.
    int GridClear();
    void ClearRow(int row);
    void ClearCol(int col);
    void SetTmpRowCol(const std::string& color);

    // --- hammer and effects --------------------------------------------------
    // `node` is the hammer's target frame (a rect node).
    void CheckHammerMove(const pf::Node& node);
    int CheckHammerOver(const pf::Node& node);
    // Hides the cells the hammer's preview marked.
    void ClearHammerMarks();
    void PlayAnimGameOver(float duration);

    // --- tray ----------------------------------------------------------------
    // False when the tray still holds pieces and nothing was dealt.
    bool AddDragCubs(bool isReset, int count);
    // One piece into `slot` as a deal puts it there (a kept game coming
    // back); true when it fits somewhere.
    bool DealPiece(CubeType type, int slot, const std::string& color) {
        return AddDragNode(type, slot, color);
    }

  protected:
    bool insetTable(GridIndex index) const;

  private:
    void InitTableBlock();
    CubeBlock* AddTableCube(const pf::Prefab& tpl, pf::Node* parent, pf::Vec3 position);
    pf::Vec3 CellPosition(int x, int y) const;
    struct CellSpan {
        int first;
        int last;  // inclusive; below first when empty
    };
    // `at` is the piece's world position.
    void NarrowToPoint(const CubeBinder& binder, pf::Vec3 at, CellSpan& xs, CellSpan& ys) const;
    void FadeInCell(CubeBlock& cell, int x, int y);
    // True when the cell under (x, y) lies within the frame, strictly.
    bool UnderHammer(const pf::Node& frame, const CubeBlock& cell) const;

    std::vector<CubeType> CreateCubeBinders(int count, int canAddCount);
    bool AddDragNode(CubeType type, int index, const std::string& color);
    static std::string PickColor();

    std::vector<std::vector<CubeBlock*>> blocks_;
    // The cells SetTmpRowCol tinted since the last restore of the preview.
    std::vector<CubeBlock*> tintedBlocks_;
    BoardMask mask_;
    int itemH_ = 0;
    int itemW_ = 0;
    pf::Vec2 checkSize_;
    VantorAct* game_ = nullptr;
};

}  // namespace gg
