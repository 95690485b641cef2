/*
 * Runs one showing of the result dialog, from OnShown to the start of the next game. ReadScore
 * comes first because the count-up, the fanfare and the badge all read the score and record flag
 * it sets. OnBtnPlay, shared with the back key, shrinks the parts out, and PlayAgain closes the
 * dialog and starts the game after a delay. The interstitial is requested after showing, or on
 * OPPO after closing. Actions that must outlive the dialog hang on the application root, the
 * others on the dialog or its nodes.
 */
#include "game/dialogs/GameOverDlg.h"

#include <functional>

#include "game/bridge/VeltraBridge.h"
#include "game/core/ResVantor.h"
#include "game/core/VantorAct.h"
#include "game/dialogs/ResDialog.h"
#include "game/dialogs/StatsDlg.h"
#include "game/framework/Actions.h"
#include "game/framework/ExtUI.h"
#include "game/framework/GameApp.h"
#include "game/framework/SoundMgr.h"
#include "game/panel/PuzzleTable.h"
#include "game/progression/ExtNativeAd.h"
#include "game/progression/StoragePuzzle.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/scene/Weak.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace gg {
namespace {

pf::Node* NodeOf(pf::Component* component) {
    return component ? component->GetNode() : nullptr;
}

// A delayed action on the application root, which outlives the dialog's
// exit clip.
void PostDelayed(float delay, std::function<void()> run) {
    GameApp::Ins->PostDelayed(delay, std::move(run));
}

}  // namespace

void GameOverDlg::OnShown() {
    UIDialog::OnShown();
    // The dialog is cached and shown again, so the flag from the last showing must be cleared or
    // play again would stay dead.
    isPlayed = false;
    ReadScore();
    PlayBoxIn();
    PlayScores();
    ShowRecordBadge();
    LayOut();
    if (!VantorAct::Ins->isOppo) ShowInterstitial(INTERSTITIAL_DELAY);
}

void GameOverDlg::ReadScore() {
    const PuzzleTable* table = VantorAct::Ins->table;
    _score = table->scoreCurr();
    // Equalling the old best is no record: with a best of 900, a score of 900 gives false and 901
    // gives true.
    isNewRecord = table->preBest() < _score;
}

void GameOverDlg::PlayBoxIn() {
    if (boxNode == nullptr) return;
    auto* group = boxNode->GetComponent<pf::CanvasGroup>();
    if (group != nullptr) group->SetAlpha(0.55f);
    boxNode->SetLocalScale({0.8f, 0.8f, 0.8f});
    pf::Sequence box = Actions::sequence(boxNode).SetTarget(boxNode);
    if (group != nullptr) box.Append(Actions::alpha(group, 1, 0.2f));
    // Joined rather than appended, so the box grows from 0.8 while it fades from 0.55, both within
    // 0.2 s.
    box.Join(Actions::scaleTo(boxNode, 1, 1, 0.2f));
}

void GameOverDlg::PlayScores() {
    if (maxScoreLabel != nullptr) {
        ExtUI::SetText(maxScoreLabel, std::to_string(StoragePuzzle::GetScoreBest()));
    }
    if (scoreLabel != nullptr) {
        ExtUI::SetText(scoreLabel, "0");
        ExtUI::AnimScore(scoreLabel, 0, _score, 0.5f);
    }
    ResVantor* res = ResVantor::Ins;
    if (res == nullptr) return;
    SoundMgr::SoundPlay(res->acScore, 1, 1);
    if (!isNewRecord) return;
    // The wait of 1 s lets the 0.5 s count-up finish before the fanfare.
    Actions::sequence(this).AppendInterval(RECORD_DELAY).AppendCallback([] {
        SoundMgr::SoundPlay(ResVantor::Ins->acNewRecord, 1, 1);
    });
}

void GameOverDlg::ShowRecordBadge() {
    if (recordBadge == nullptr) return;
    recordBadge->SetActive(isNewRecord);
    // It pops in with the fanfare.
    if (isNewRecord) AnimScale(recordBadge, 0, 1, 0.2f, RECORD_DELAY);
}

void GameOverDlg::LayOut() {
    if (titleNode == nullptr) {
        const pf::Screen& screen = GetScreen();
        // A 1080x2340 screen gives 2.17, above 1.9, and places the content at 68; 1080x1920 gives
        // 1.78 and 88. A zero width counts as 0, so it also takes 88.
        float ratio = screen.Width() > 0 ? float(screen.Height()) / float(screen.Width()) : 0;
        if (pf::Node* content = GetNode()->Find(ExtNativeAd::kContent)) {
            content->SetLocalPosition({0, ratio > TALL_SCREEN ? 68.0f : 88.0f, 0});
        }
        return;
    }
    // OnBtnPlay left these at scale 0 in the previous showing; without this reset they would stay
    // invisible.
    for (pf::Node* node : {titleNode, NodeOf(maxScoreLabel), NodeOf(scoreLabel)}) {
        if (node != nullptr) node->SetLocalScale({1, 1, 1});
    }
    // Starts are 0.1 s apart and each pop lasts 0.2 s, so neighbours overlap and the play button
    // is full size at 0.6 s.
    AnimScale(NodeOf(btnRank), 0, 1, 0.2f, 0.1f);
    AnimScale(NodeOf(btnLike), 0, 1, 0.2f, 0.2f);
    AnimScale(NodeOf(btnShare), 0, 1, 0.2f, 0.3f);
    AnimScale(btnPlay, 0, 1, 0.2f, 0.4f);
    if (boxNode != nullptr) boxNode->SetLocalPosition({0, 0, 0});
}

void GameOverDlg::AnimScale(pf::Node* node, float startScale, float endScale, float duration,
                            float delay) {
    if (node == nullptr) return;
    pf::Weak<pf::Animator> anim(node->GetComponent<pf::Animator>());
    if (anim) anim->SetEnabled(false);
    // Set before the delay starts, so a node popping in from 0 stays hidden until its turn.
    node->SetLocalScale({startScale, startScale, startScale});
    Actions::sequence(node)
        .SetTarget(node)
        .AppendInterval(delay)
        .Append(Actions::scaleTo(node, endScale, endScale, duration))
        .AppendCallback([anim, endScale] {
            // An end scale of 1 wakes the animator; 0 leaves it off, so it cannot alter the scale
            // of a node that was just shrunk away. The weak pointer covers an animator destroyed
            // during the delay.
            if (anim && endScale >= 0.5f) anim->SetEnabled(true);
        });
}

void GameOverDlg::OnBtnPlay() {
    if (isPlayed) return;
    isPlayed = true;
    if (titleNode != nullptr) {
        for (pf::Node* node : {titleNode, NodeOf(btnRank), NodeOf(btnLike), NodeOf(btnShare),
                               btnPlay, NodeOf(maxScoreLabel), NodeOf(scoreLabel), recordBadge}) {
            AnimScale(node, 1, 0, 0.2f, 0);
        }
    }
    // The delayed action can outlive this dialog, so it holds only a weak pointer. Its 0.3 s also
    // leaves the 0.2 s shrink time to end.
    pf::Weak<GameOverDlg> self(this);
    PostDelayed(PLAY_DELAY, [self] {
        if (self) self->PlayAgain();
    });
}

void GameOverDlg::PlayAgain() {
    Dismiss();
    VantorAct::Ins->PlayGame(true);
    VantorAct::Ins->PlayTranEnter();
    Veltra::VeltraBridge::Plat()->AppAnaly(ANALY_PLAY, std::nullopt);
}

void GameOverDlg::OnBtnRank() {
    // Refused once play again was pressed, so the statistics page cannot open during the delay
    // before the new game.
    if (IsShowing() && !isPlayed) ResDialog::ShowDlg<StatsDlg>();
}

bool GameOverDlg::OnBackPressed() {
    OnBtnPlay();
    return true;
}

void GameOverDlg::Dismiss() {
    UIDialog::Dismiss();
    if (VantorAct::Ins->isOppo) ShowInterstitial(OPPO_INTERSTITIAL_DELAY);
}

void GameOverDlg::ShowInterstitial(float delay) {
    PostDelayed(delay, [] {
        Veltra::VeltraBridge::Plat()->AdInterstitialShow(INTERSTITIAL_SCENE, nullptr, nullptr);
    });
}

void GameOverDlg::OnEnable() {
    ExtNativeAd::Show(this, AD_SCENE);
}

void GameOverDlg::OnDisable() {
    ExtNativeAd::Hide(this, AD_SCENE);
}

void GameOverDlg::OnAdNativeShow(const std::string& /*scene*/, int /*width*/, int height) {
    if (boxNode == nullptr) return;
    float y = ExtNativeAd::LiftY(ExtUI::GetHeight(GetNode()), GetScreen().Height(), height,
                                 CONTENT_HEIGHT);
    // A lift of 0 or less leaves the box where it is.
    if (y > 0) boxNode->SetLocalPosition({0, y, 0});
}

}  // namespace gg
