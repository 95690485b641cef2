// The game's one screen. It owns the board model, decides at start-up
// between the tutorial and a game, starts games, runs the player's turn
// (pick up, drag with a live preview, drop or snap back), scores every drop,
// tests for game over, runs the revive flow, paces the interstitials that
// follow drops, lifts the content above a banner ad and turns the back key
// into a request to leave the game.
//
// Start-up order (OnCreate): frame rate and sleep setting, the tutorial
// layer, the score panel, then the first game or tutorial step, at once or,
// on an OPPO build, 0.1 s after the host's splash ad has closed (game time
// stands still until then). The interstitial timer runs on fixed steps.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/framework/Activity.h"
#include "platform/core/Vec3.h"

namespace pf {
class AudioSource;
class PointerEventData;
}  // namespace pf

namespace gg {

class CubeBinder;
class GamePlayer;
class SavedGame;
class HelpLayer;
class PuzzleTable;
class ResVantor;

class VantorAct : public Activity {
    // Captures and restores the fields of a kept game.
    friend class GameResume;

  public:
    static inline VantorAct* Ins = nullptr;

    // An application identifier ending so is an OPPO build.
    static constexpr std::string_view OPPO_ID_SUFFIX = "nearme.gamecenter";
    // The vivo ad-channel build, whose interstitials come twice as often.
    static constexpr std::string_view VIVO_AD_CHANNEL_ID = "com.gemgrid.vivo.adchannel";

    // Seconds of play between interstitials, and the seconds left before
    // the next one may be requested (the pause dialog adjusts it too).
    static constexpr float ELIMINATE_ADV_TIME = 60;
    static inline float EliminateAdvTime = ELIMINATE_ADV_TIME;
    static inline float lastEliminate = ELIMINATE_ADV_TIME;

    VantorAct();
    ~VantorAct() override;

    // --- scene settings ------------------------------------------------------
    // The start sound, played when a fresh board fades in.
    pf::AudioSource* audioStart = nullptr;
    ResVantor* Res = nullptr;
    // Parent of the 81 board cells; may carry a CanvasGroup for fading. Its
    // parent is the board frame that the score panel shakes.
    pf::Node* tableLayer = nullptr;
    // The tray: its children are the dealt pieces, in slot order.
    pf::Node* dragLayer = nullptr;
    // Active exactly while the tutorial runs.
    HelpLayer* helpLayer = nullptr;
    PuzzleTable* table = nullptr;
    // The content area raised above a banner ad (a rect node).
    pf::Node* content = nullptr;
    // The bars that slide in at a game's start and out at its end, each a
    // rect node with a CanvasGroup; without tranTop neither is animated.
    pf::Node* tranTop = nullptr;
    pf::Node* tranBottom = nullptr;
    // Extra spacing between board cells, in canvas units.
    int ItemDeltaWH = 0;
    // Whether the power-up buttons are shown.
    bool hasProp = true;
    // Set at start-up on an OPPO build.
    bool isOppo = false;

    GamePlayer* info() const { return info_.get(); }
    // The game is over and waits for its dialog; buttons ignore taps then.
    bool isOver() const { return isOver_; }
    // Where the piece was at its last release (world); score effects start there.
    pf::Vec3 lastTouchUpPos() const { return lastTouchUpPos_; }
    bool IsInHelp() const;

    // --- games -----------------------------------------------------------------
    // Outside the tutorial: the kept game, or a new one when there is none
    // that can be resumed.
    void OnGameStart();
    // The tutorial's last step ended: the first game keeps its score.
    void OnHelpEnd();
    void PlayGame(bool reset);
    void OnResetPlay();
    void PlayTranEnter();
    void PlayTranExit();
    // Keeps the game as it stands now (never the tutorial); run after every
    // change of board, tray, score or the game's end.
    void SaveGame();
    // Every gem on the board and in the tray shows its colour's symbol, or
    // stops showing it, at once.
    void ShowColourMarks(bool on);
    SavedGame CaptureGame() const;

    // --- the turn (forwarded by a piece only while it can be placed) ---------
    void OnBinderTouchStart(const pf::PointerEventData& event, CubeBinder* piece);
    void OnBinderTouchMove(const pf::PointerEventData& event, CubeBinder* piece);
    void OnBinderTouchEnd(const pf::PointerEventData& event, CubeBinder* piece);
    // `count` lines cleared by a drop of `blockNum` cells.
    void OnGridClear(int blockNum, int count);

    // --- the end and the revive ------------------------------------------------
    // Re-tests every tray piece (covers and touch lock follow); true, after
    // OnGameOver, when none can be placed. An empty tray is not over.
    bool checkIsGameOver();
    void OnGameOver();
    // Both answer the revive offer only: other calls change nothing.
    void OnReviveSkip();
    void OnReviveOk(float duration);

    // Requests the "Eliminate" interstitial once the timer has run out.
    static void checkAdvertEliminate(int clearCount);

    void OnBackPressed(bool sound) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void FixedUpdate() override;

  protected:
    void OnCreate() override;
    void OnAppPause() override;

  private:
    bool isOver_ = false;
    void OnBegin();
    void WaitForSplash();
    void OnAdSplashClose();
    void OnBannerShow(const std::string& scene, int with, int height);
    void HelpDrop(CubeBinder& piece, int blockNum);
    void CancelDrag(CubeBinder& piece);
    // The game counts in the statistics when it ends, or when a new one
    // replaces it after a drop.
    void CountGame();
    bool Counted() const { return gameEnded_ && reviveTime > 0; }
    void FlushPlayTime();
    void ShowDlgLater(float delay, bool gameOver, bool endsOver);
    void FadeCovers(float duration);
    void PlayClearSound(int count);
    // The pointer in the local space of the piece's parent.
    pf::Vec3 PointerInTray(const pf::PointerEventData& event, const CubeBinder& piece) const;

    // Created with the screen: the model touches no node until its first
    // ResetPlay, so nothing depends on the creation order.
    std::unique_ptr<GamePlayer> info_;
    // Revive decisions taken in this game, revived or declined.
    int reviveTime = 0;
    // Index of the next clear sound; never reset while the screen lives.
    int _clearCount = 0;
    pf::Vec3 lastTouchUpPos_;
    // How far above the finger a dragged piece is held, in tray units.
    float touchDeltaY = 260;
    // Only the splash close that the OPPO start waits for restores time.
    bool waitingSplash_ = false;
    // The game has ended: the revive offer, or its result from there on
    // (isOver_ turns false again while the last dialog shows).
    bool gameEnded_ = false;
    // Pieces dropped in this game.
    int drops_ = 0;
    // A game is running (not before the first start).
    bool playing_ = false;
    // Play time not yet added to the statistics.
    float unsavedPlaySeconds_ = 0;
};

}  // namespace gg
