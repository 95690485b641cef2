// The score panel around the board: current and best score, the score
// effects of a move, the power-up buttons and the panel's own buttons.
//
// In this file so far: the score labels and fields and UpdateScore, which
// the board calls after a hammer strike. The rest of the panel (OnCreate,
// ResetPlay, the effects, the buttons) arrives with the game activity.
#pragma once

#include "platform/scene/Component.h"

namespace pf {
class Text;
}

namespace gg {

class VantorAct;

class PuzzleTable : public pf::Component {
  public:
    VantorAct* game = nullptr;
    pf::Text* lblBest = nullptr;
    pf::Text* lblScore = nullptr;

    int scoreCurr() const { return scoreCurr_; }
    int preBest() const { return preBest_; }

    // Adds the points of a move (counting lblScore up over 0.4 s); with
    // `reset`, sets the score to `score` and writes both labels at once.
    void UpdateScore(int score, bool reset);

  private:
    void SetScore(int score, bool reset);

    int scoreCurr_ = 0;
    int preBest_ = 0;
    // Kept equal to the stored best score.
    int scoreBest = 0;
};

}  // namespace gg
