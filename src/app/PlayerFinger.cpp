/*
 * Plays a drag as a person would, through the three steps of the hand it is given. Both drags
 * first check the cell and the thing to drag, then press, make two probe moves, work out the
 * finger's target from what was observed, and let Finish travel there and release. The outcome is
 * read from the scene afterwards: a piece that is gone was placed, and a drop in filled cells is
 * what the hammer smashed. Every failure is found before the press, so none leaves the pointer
 * held down.
 */
#include "app/PlayerFinger.h"

#include <cmath>

#include "app/GameSnapshot.h"
#include "game/core/Config.h"
#include "game/core/CubeBinder.h"
#include "game/core/CubeBlock.h"
#include "game/core/GamePlayer.h"
#include "game/core/VantorAct.h"
#include "game/panel/PuzzleProp.h"
#include "game/panel/PuzzleTable.h"
#include "platform/scene/Weak.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIGeometry.h"

namespace app {

using namespace gg;

namespace {

// In tray units. Less vertical movement than this between the probes counts as not following,
// which also keeps the slope well away from zero before it is divided by.
constexpr float kFollowEpsilon = 0.01f;

pf::Vec2 ScreenOf(pf::Vec3 world) {
    return pf::UIGeometry::WorldToScreen(world);
}

pf::Vec3 LocalOf(const pf::Node& space, pf::Vec2 screen) {
    return space.WorldToLocal(pf::UIGeometry::ScreenToWorld(screen));
}

}  // namespace

std::optional<pf::Vec3> PlayerFinger::CellWorld(int x, int y) {
    // CellScreen gives a value only when the board exists and the cell is on it, so the chain of
    // pointers below can be followed unchecked.
    if (!GameSnapshot::CellScreen(x, y)) {
        error_ = GameSnapshot::NoCellError(x, y);
        return std::nullopt;
    }
    return VantorAct::Ins->info()->blocks()[size_t(x)][size_t(y)]->GetNode()->WorldPosition();
}

void PlayerFinger::Finish(pf::Vec2 from, pf::Vec2 to) {
    // Starts at 1 because the finger is already at the start. With 4 steps it moves to 1/4, 1/2,
    // 3/4 and the whole way, so the target has had a frame of its own before the release.
    for (int i = 1; i <= approachSteps_; ++i) {
        hand_.move(from + (to - from) * (float(i) / float(approachSteps_)));
    }
    hand_.release(to);
}

int PlayerFinger::FilledCells() {
    int filled = 0;
    for (const auto& column : VantorAct::Ins->info()->blocks()) {
        for (const CubeBlock* cell : column) filled += cell->HasBlock() ? 1 : 0;
    }
    return filled;
}

std::optional<bool> PlayerFinger::DragPiece(int slot, int x, int y) {
    std::optional<pf::Vec3> cell = CellWorld(x, y);
    if (!cell) return std::nullopt;
    CubeBinder* piece = GameSnapshot::TrayPiece(slot);
    if (piece == nullptr) {
        error_ = "no piece in tray slot " + std::to_string(slot);
        return std::nullopt;
    }
    // Each hand step runs a frame of the game, which may destroy the piece. The weak reference
    // turns empty then, and that is also how a successful placing is recognised.
    pf::Weak<CubeBinder> held(piece);
    // Taken before the press, while the piece surely still hangs in the tray; all the sums below
    // are in this node's space.
    const pf::Node& tray = *piece->GetNode()->Parent();
    pf::Vec2 p0 = ScreenOf(piece->GetNode()->WorldPosition());
    pf::Vec2 p1 = p0 + pf::Vec2{0, kProbe1};
    pf::Vec2 p2 = p0 + pf::Vec2{0, kProbe2};
    hand_.press(p0);
    hand_.move(p1);
    pf::Vec3 l1 = held ? held->GetNode()->LocalPosition() : pf::Vec3{};
    hand_.move(p2);
    pf::Vec3 l2 = held ? held->GetNode()->LocalPosition() : pf::Vec3{};
    pf::Vec3 q1 = LocalOf(tray, p1);
    pf::Vec3 q2 = LocalOf(tray, p2);
    if (!held || std::fabs(l2.y - l1.y) < kFollowEpsilon || q2.y == q1.y) {
        // The piece does not follow the finger (it cannot be placed anywhere).
        hand_.release(p2);
        return !held;
    }
    // The piece follows the finger as y' = a y + b, x' = x + c (tray units).
    float a = (l2.y - l1.y) / (q2.y - q1.y);
    // If the finger's y goes from 40 to 120 and the piece's from 130 to 250, a is 1.5 and b is 70.
    // A goal of y = 400 then needs the finger at (400 - 70) / 1.5 = 220.
    float b = l2.y - a * q2.y;
    float c = l2.x - q2.x;
    // LeftTop is subtracted so that the piece's anchor, not its node's own position, ends on the
    // cell's centre.
    pf::Vec3 goal = tray.WorldToLocal(*cell - held->LeftTop());
    pf::Vec3 finger{goal.x - c, (goal.y - b) / a, 0};
    Finish(p2, ScreenOf(tray.LocalToWorld(finger)));
    return !held;
}

std::optional<int> PlayerFinger::DragHammer(int x, int y) {
    std::optional<pf::Vec3> cell = CellWorld(x, y);
    if (!cell) return std::nullopt;
    PuzzleTable* table = VantorAct::Ins->table;
    PuzzleProp* hammer = table ? table->btnHammer : nullptr;
    if (hammer == nullptr || hammer->clearTip == nullptr) {
        error_ = "the scene has no hammer with a target frame";
        return std::nullopt;
    }
    // Must be counted before the press, as the result is the difference from the count right after
    // the release.
    int before = FilledCells();
    pf::Vec2 p0 = ScreenOf(hammer->GetNode()->WorldPosition());
    pf::Vec2 p2 = p0 + pf::Vec2{0, kProbe2};
    hand_.press(p0);
    hand_.move(p0 + pf::Vec2{0, kProbe1});
    hand_.move(p2);
    pf::Vec2 target = ScreenOf(*cell);
    pf::Node* frame = hammer->clearTip->GetNode();
    // Without hammers the frame never shows: the finger goes to the cell itself.
    if (frame->ActiveInHierarchy()) {
        // The frame is taken to keep a constant distance from the finger, so one reading is
        // enough. If it sits 50 above the finger, the finger must aim 50 below the cell.
        pf::Vec3 offset = frame->WorldPosition() - pf::UIGeometry::ScreenToWorld(p2);
        target = ScreenOf(*cell - offset);
    }
    Finish(p2, target);
    return before - FilledCells();
}

}  // namespace app
