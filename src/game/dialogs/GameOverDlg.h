// The result of a game: the score counted up, the best score, a fanfare for
// a new record and the play-again button that starts the next game (also
// the back key). With a title node the buttons pop in and out one by one.
//
// Play again acts once per showing: quick double taps start one game.
#pragma once

#include <string>

#include "game/framework/UIDialog.h"

namespace pf {
class Button;
class Text;
}  // namespace pf

namespace gg {

class ExtNativeAd;

class GameOverDlg : public UIDialog {
  public:
    static constexpr const char* ClassName() { return "GameOverDlg"; }

    static constexpr const char* AD_SCENE = "GameOver";
    static constexpr const char* INTERSTITIAL_SCENE = "ReviveSkip";
    static constexpr const char* ANALY_PLAY = "GameOverPlay";
    static constexpr float CONTENT_HEIGHT = 560;
    static constexpr float INTERSTITIAL_DELAY = 0.75f;
    static constexpr float OPPO_INTERSTITIAL_DELAY = 1;
    static constexpr float PLAY_DELAY = 0.3f;
    static constexpr float RECORD_DELAY = 1;
    static constexpr float TALL_SCREEN = 1.9f;

    // Set in the template; the title and the box may be none.
    pf::Text* scoreLabel = nullptr;
    pf::Text* maxScoreLabel = nullptr;
    pf::Node* titleNode = nullptr;
    // Carries a CanvasGroup; lifted above the native ad instead of "Content".
    pf::Node* boxNode = nullptr;
    pf::Node* btnPlay = nullptr;
    // Animated with the others; they have no action of their own here.
    pf::Button* btnRank = nullptr;
    pf::Button* btnLike = nullptr;
    pf::Button* btnShare = nullptr;
    // Optional: the "新纪录" badge, shown only when the game beat the best
    // score that stood when it started.
    pf::Node* recordBadge = nullptr;

    void OnShown() override;
    void OnBtnPlay();
    // The trophy: the statistics page over this dialog.
    void OnBtnRank();
    // The back key plays again.
    bool OnBackPressed() override;
    void Dismiss() override;

    void OnEnable() override;
    void OnDisable() override;

    bool IsNewRecord() const { return isNewRecord; }

  private:
    friend class ExtNativeAd;

    // Scales the node from startScale to endScale (x and y) after `delay`;
    // an animator on it pauses meanwhile and resumes only at full size.
    static void AnimScale(pf::Node* node, float startScale, float endScale, float duration,
                          float delay);
    void OnAdNativeShow(const std::string& scene, int width, int height);
    void ReadScore();
    void PlayBoxIn();
    void PlayScores();
    void LayOut();
    void ShowRecordBadge();
    void PlayAgain();
    static void ShowInterstitial(float delay);

    int _score = 0;
    bool isNewRecord = false;
    bool isPlayed = false;
};

}  // namespace gg
