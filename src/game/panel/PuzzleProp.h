// A power-up button beside the board with its count: the hammer (dragged
// over the board, smashes the filled cells under its target frame on
// release) or the refresh (a tap re-deals the tray). At a count of 0 a tap
// opens the market.
//
// The count lives in storage; _number mirrors it and SetNumber reloads it
// after every change. Children of the button by index: 0 the get-more
// badge, 1 hidden while the hammer is dragged, 2 the icon, whose first child
// marks where the smash effect goes. An Animator on the hammer button is
// its attention animation, running only while no hammer is left.
//
// Tutorial mode and game over leave both buttons untouchable: no click,
// no drag (the game-over board waits for its dialog).
#pragma once

#include "platform/core/Vec2.h"
#include "platform/scene/Component.h"

namespace pf {
class Image;
class PointerEventData;
class Text;
}  // namespace pf

namespace gg {

class VantorAct;

class PuzzleProp : public pf::Component {
  public:
    // --- scene settings --------------------------------------------------
    // Shows the count as "x{0}".
    pf::Text* num = nullptr;
    // The hammer's target frame; the board tests its rectangle. Shown only
    // while the hammer is dragged.
    pf::Image* clearTip = nullptr;
    bool isHammer = false;
    // The smash effect; it must not be a child of the button, which goes
    // back to its rest position when released.
    pf::Image* animBomb = nullptr;

    // Called by the score panel's creation.
    void OnCreate(VantorAct* game);
    void SetNumber();
    // The click handler bound in the scene.
    void OnBtnProp();
    void UseProp();
    // Adds `delta` (won or bought) with the prop's sound.
    void AddProp(int delta);
    // Stores count + delta at once; the button shows it at ShowArrival.
    void Deposit(int delta);
    // The prop's sound, and the button shows the stored count.
    void ShowArrival();

    int number() const { return _number; }
    pf::Vec2 originalPos;
    VantorAct* game = nullptr;

  private:
    void OnOffTouch(bool isOn);
    void SwitchAttention(bool on);
    void AdvGetHammer();
    void AdvGetRefresh();
    void ShowMarket(int type);
    int Stored() const;
    void Store(int value) const;
    pf::Node* Child(int index) const;
    void SetChildActive(int index, bool active) const;
    void SetOwnColor(float rgba) const;
    // Tutorial mode and game over both leave the power-ups untouchable.
    bool Blocked() const;

    void OnTouchStart(pf::PointerEventData& event);
    void OnTouchMove(pf::PointerEventData& event);
    void OnTouchEnd(pf::PointerEventData& event);
    void ShowBomb();

    int _number = 0;
    // The hammer's drag is live (hammers left); otherwise a press only sounds.
    bool armed_ = false;
    bool wired_ = false;
    // Set by a press that started a drag, so a stray move or release
    // without one does nothing.
    bool dragging_ = false;
    // Each strike's hide only hides its own showing of the effect.
    int bombShows_ = 0;
};

}  // namespace gg
