// Takes the game in progress off the live screen into a SavedGame, and puts
// a SavedGame back: the same cells, the same pieces in the same slots, the
// score, the revive, the generator's state, and an ended game at its revive
// offer or its game-over dialog.
#pragma once

#include "game/core/SavedGame.h"

namespace gg {

class CubeBinder;
class VantorAct;

class GameResume {
  public:
    static SavedGame Capture(const VantorAct& act);
    // False when the kept pieces do not match the board (a piece marked as
    // fitting that cannot, or the other way round); the caller then starts
    // a new game, which clears whatever was laid out.
    static bool Apply(VantorAct& act, const SavedGame& game);
    // The tray slot a piece rests in, from its resting position.
    static int SlotOf(const CubeBinder& piece);

  private:
    static void CaptureBoard(const VantorAct& act, SavedGame& game);
    static void CaptureTray(const VantorAct& act, SavedGame& game);
    static void LayBoard(VantorAct& act, const SavedGame& game);
    // The first piece that does not match the board, or -1.
    static int DealTray(VantorAct& act, const SavedGame& game);
    static void ResumeEnd(VantorAct& act, const SavedGame& game);
};

}  // namespace gg
