// The score panel around the board: current and best score, the score
// effects of a move (the points flying up from the dropped piece, the bonus
// number and praise image of a multi-line clear, the board shake), the
// flight of a won power-up into its button, and the panel's buttons: sound,
// restart, pause, lucky wheel and quests. It creates the two power-up
// buttons and shows or hides them.
//
// The best score is read from storage once, at creation, and saved at every
// increase. Restart, pause, wheel and quest do nothing during the tutorial
// and while the game is over.
#pragma once

#include <vector>

#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"

namespace pf {
class Image;
class Text;
}  // namespace pf

namespace gg {

class PuzzleProp;
class ToggleImage;
class VantorAct;

class PuzzleTable : public pf::Component {
  public:
    // Prop types of AnimPropAdd, as the award and market dialogs number them.
    static constexpr int PROP_HAMMER = 1;
    static constexpr int PROP_REFRESH = 2;
    // A restart from this score on is reported and followed by an interstitial.
    static constexpr int RESTART_AD_SCORE = 30;

    VantorAct* game = nullptr;

    // --- scene settings ------------------------------------------------------
    PuzzleProp* btnHammer = nullptr;
    PuzzleProp* btnRefresh = nullptr;
    pf::Text* lblBest = nullptr;
    pf::Text* lblScore = nullptr;
    // Parent of the bonus number and the praise images.
    pf::Node* scoreTipLayer = nullptr;
    pf::Text* scoreTipScore = nullptr;
    // Praise for 2, 3 and 4 or more lines; at least three.
    std::vector<pf::Image*> scoreTipText;
    // May be absent.
    ToggleImage* btnSound = nullptr;
    // The move's points (" +{0}"), flying up from the dropped piece.
    pf::Text* scoreFly = nullptr;
    // Hidden icons that fly from where they are placed into their button.
    pf::Node* icoMoveHammer = nullptr;
    pf::Node* icoMoveRefresh = nullptr;

    int scoreCurr() const { return scoreCurr_; }
    // The best score as it stood when the current game started.
    int preBest() const { return preBest_; }

    // Called once by the activity, after its tutorial layer's creation.
    void OnCreate(VantorAct* game);
    // Shows or hides both power-ups; nothing when the activity has none.
    void ShowProp(bool isShow);
    // The sound button shows the stored setting.
    void ShowSound();
    // Every game start; `reset` false keeps the tutorial's points.
    void ResetPlay(bool reset);
    // A kept game coming back: its score, and the best score as it stood
    // when that game started, so that its record is still told.
    void ResumePlay(int score, int bestAtStart);
    // Adds the points of a move (counting lblScore up over 0.4 s); with
    // `reset`, sets the score to `score` and writes both labels at once.
    void UpdateScore(int score, bool reset);
    void ShowBlockAddScoreTip(int score);
    // `count` lines cleared by one drop, 1 to 4.
    void PlayScoreTipAnim(int count);
    // Shakes the board frame (the parent of the board layer).
    void ShakeEffect(float duration);
    // Flies the prop's icon into its button, which then adds `num`.
    void AnimPropAdd(int type, int num);
    // Stores `num` more of the prop at once, without showing it.
    void DepositProp(int type, int num);
    // The icon's flight into its button, which then shows its stored count.
    void FlyProp(int type);

    // --- button handlers -----------------------------------------------------
    void OnBtnSound();
    void OnBtnReset();
    void OnBtnPause();
    void OnBtnWheel();
    void OnBtnQuest();

  private:
    // The button of a prop type; none for other types (and, logged, when unset).
    PuzzleProp* PropButton(int type) const;
    void SetScore(int score, bool reset);
    void ShowBonus(int bonus, pf::Vec3 at);
    void ShowPraise(int count, pf::Vec3 at);
    pf::Node* BoardFrame() const;
    // The tutorial or a game over blocks the panel's game buttons.
    bool Blocked() const;
    // A second restart tap right after the first starts no second game.
    bool RestartTooSoon();

    int scoreCurr_ = 0;
    int preBest_ = 0;
    // Kept equal to the stored best score.
    int scoreBest = 0;
    pf::Vec3 _icoMoveHammerPos;
    pf::Vec3 _icoMoveRefreshPos;
    // The board frame's rest position; a shake returns here.
    pf::Vec3 centerTablePos;
    // Unscaled time of the last restart.
    double lastRestart_ = -1000;
};

}  // namespace gg
