// The game's one screen. It owns the board model and runs the player's turn.
//
// In this file so far: the scene fields the board and the tray read, the
// board model, picking up and dragging a tray piece (OnBinderTouchStart,
// OnBinderTouchMove) and the game-over test (checkIsGameOver). Declared for
// the board, defined with the rest of the screen by the game activity:
// OnBinderTouchEnd (the drop) and OnGameOver.
#pragma once

#include <memory>

#include "game/framework/Activity.h"
#include "platform/core/Vec3.h"

namespace pf {
class AudioSource;
class PointerEventData;
}  // namespace pf

namespace gg {

class CubeBinder;
class GamePlayer;
class PuzzleTable;
class ResVantor;

class VantorAct : public Activity {
  public:
    static inline VantorAct* Ins = nullptr;

    VantorAct();
    ~VantorAct() override;

    // --- scene settings ------------------------------------------------------
    // The start sound, played when a fresh board fades in.
    pf::AudioSource* audioStart = nullptr;
    ResVantor* Res = nullptr;
    // Parent of the 81 board cells.
    pf::Node* tableLayer = nullptr;
    // The tray: its children are the dealt pieces, in slot order.
    pf::Node* dragLayer = nullptr;
    PuzzleTable* table = nullptr;
    // Extra spacing between board cells, in canvas units.
    int ItemDeltaWH = 0;

    GamePlayer* info() const { return info_.get(); }
    bool isOver() const { return isOver_; }

    // --- the turn (forwarded by a piece only while it can be placed) ---------
    virtual void OnBinderTouchStart(const pf::PointerEventData& event, CubeBinder* piece);
    virtual void OnBinderTouchMove(const pf::PointerEventData& event, CubeBinder* piece);
    virtual void OnBinderTouchEnd(const pf::PointerEventData& event, CubeBinder* piece) = 0;

    // Re-tests every tray piece (covers and touch lock follow); true, after
    // OnGameOver, when none can be placed. An empty tray is not over.
    virtual bool checkIsGameOver();
    virtual void OnGameOver() = 0;

    void Awake() override;
    void OnDestroy() override;

  protected:
    bool isOver_ = false;

  private:
    // The pointer in the local space of the piece's parent.
    pf::Vec3 PointerInTray(const pf::PointerEventData& event, const CubeBinder& piece) const;

    // Created with the screen: the model touches no node until its first
    // ResetPlay, so nothing depends on the creation order.
    std::unique_ptr<GamePlayer> info_;
    // How far above the finger a dragged piece is held, in tray units.
    float touchDeltaY = 260;
};

}  // namespace gg
