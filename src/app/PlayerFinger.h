// A finger for automation: drags a tray piece or the hammer onto a board
// cell through the real pointer path (press, moves, release; each step is
// one frame of the game). It only works out where the finger must go: the
// piece's anchor over the cell's centre, or the hammer's target frame
// centred on it.
//
// Where a dragged thing sits relative to the finger is the screen's own
// business, so the finger learns it: it presses, makes two moves, reads
// where the piece (or frame) went and solves for the finger position that
// puts it on the target. Screen points are pixels, origin bottom-left.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"

namespace pf {
class Node;
}

namespace app {

class PlayerFinger {
  public:
    using Step = std::function<void(pf::Vec2 screen)>;
    // Each step queues one pointer event and runs one frame.
    struct Hand {
        Step press;
        Step move;
        Step release;
    };

    // `approachSteps`: the moves from the probes to the target.
    explicit PlayerFinger(Hand hand, int approachSteps = kApproachSteps)
        : hand_(std::move(hand)), approachSteps_(approachSteps) {}

    // Whether the piece of `slot` was placed with its anchor on cell (x, y);
    // none, with Error() saying why, when there is no such piece or cell.
    std::optional<bool> DragPiece(int slot, int x, int y);
    // The number of cells the hammer smashed with its frame on cell (x, y).
    std::optional<int> DragHammer(int x, int y);
    const std::string& Error() const { return error_; }

    // Probe moves, in screen pixels upwards from the press.
    static constexpr float kProbe1 = 40;
    static constexpr float kProbe2 = 120;
    static constexpr int kApproachSteps = 4;

  private:
    std::optional<pf::Vec3> CellWorld(int x, int y);
    // Moves in a few steps from `from` to `to`, then releases there.
    void Finish(pf::Vec2 from, pf::Vec2 to);
    static int FilledCells();

    Hand hand_;
    int approachSteps_;
    std::string error_;
};

}  // namespace app
