/*
 * Builds the inactive game-over dialog and hands its component the nodes and labels it works with.
 * DialogKit::Template looks the art up once and keeps Build, which makes the root, adds the
 * component and fills the score box inside a plain "Content" node. The component has to come
 * before the scores and buttons, because those steps store their results in it and the listeners
 * capture it.
 */
#include "game/scene/GameOverDlgTemplate.h"

#include "game/dialogs/GameOverDlg.h"
#include "game/framework/UIButton.h"
#include "game/scene/DialogKit.h"
#include "game/scene/ExtTemplate.h"
#include "platform/ui/Animator.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/SpriteRegistry.h"

namespace gg {
namespace {

struct Art {
    explicit Art(pf::SpriteRegistry& s)
        : frame(s),
          rank(s.Find("icon_rank")),
          like(s.Find("icon_like")),
          share(s.Find("icon_share")),
          green(s.Find("btn_green")),
          play(s.Find("icon_play")),
          record(s.Find("badge_new_record")) {}
    DialogKit::FrameArt frame;
    pf::SpriteRef rank, like, share, green, play, record;
};

// Loops a swell from scale 1 to 1.06 at 0.6 seconds and back to 1 at 1.2; the last key equals the
// first, so the loop restarts without a jump.
void AddIdlePulse(pf::Node* node) {
    using Clip = pf::AnimationClip;
    Clip idle(GameOverDlgTemplate::IDLE_CLIP, 1.2f, true);
    idle.AddKey(Clip::Property::Scale, 0, 1, Clip::Ease::SineInOut)
        .AddKey(Clip::Property::Scale, 0.6f, 1.06f, Clip::Ease::SineInOut)
        .AddKey(Clip::Property::Scale, 1.2f, 1);
    auto* animator = node->AddComponent<pf::Animator>();
    animator->AddClip(std::move(idle));
    animator->entryClip = GameOverDlgTemplate::IDLE_CLIP;
}

pf::Button* RoundButton(pf::Node* box, const char* name, pf::SpriteRef sprite, float x) {
    // The buttons share one height; centres 170 apart leave 74 between the 96-wide buttons. The
    // empty caption still creates a label child.
    return DialogKit::Button(box, name, {x, -110}, {96, 96}, std::move(sprite), "", 20);
}

void BuildScores(pf::Node* box, GameOverDlg* dlg) {
    ExtTemplate::AddText(ExtTemplate::Child(box, "scoreCaption", {0, 172}, {400, 50}),
                         GameOverDlgTemplate::TEXT_SCORE, 34);
    dlg->scoreLabel = ExtTemplate::AddText(
        ExtTemplate::Child(box, "scoreLabel", {0, 98}, {520, 120}), "0", 100, ExtTemplate::kGold);
    ExtTemplate::AddText(ExtTemplate::Child(box, "bestCaption", {0, 10}, {400, 44}),
                         GameOverDlgTemplate::TEXT_BEST, 30);
    dlg->maxScoreLabel = ExtTemplate::AddText(
        ExtTemplate::Child(box, "maxScoreLabel", {0, -38}, {400, 64}), "0", 48);
}

void BuildButtons(pf::Node* box, const Art& art, GameOverDlg* dlg) {
    dlg->btnRank = RoundButton(box, "btnRank", art.rank, -170);
    dlg->btnRank->onClick.AddListener(dlg, [dlg] { dlg->OnBtnRank(); });
    dlg->btnLike = RoundButton(box, "btnLike", art.like, 0);
    dlg->btnShare = RoundButton(box, "btnShare", art.share, 170);
    UIButton* play = DialogKit::Button(box, "btnPlay", {0, -222}, {340, 104}, art.green,
                                       GameOverDlgTemplate::TEXT_PLAY, 42, art.play);
    play->onClick.AddListener(dlg, [dlg] { dlg->OnBtnPlay(); });
    AddIdlePulse(play->GetNode());
    // The play button is kept as a node, the round ones as buttons.
    dlg->btnPlay = play->GetNode();
}

std::unique_ptr<pf::Node> Build(const Art& art) {
    std::unique_ptr<pf::Node> root = DialogKit::Root(GameOverDlg::ClassName());
    auto* dlg = root->AddComponent<GameOverDlg>();
    pf::Node* content = ExtTemplate::Child(root.get(), "Content", {0, 0}, {600, 700});
    pf::Node* box = DialogKit::Panel(content, "boxNode", {0, 0}, {600, GameOverDlg::CONTENT_HEIGHT},
                                     art.frame.panel);
    // The group covers the ribbon, scores and buttons too, since they are all children of the box.
    box->AddComponent<pf::CanvasGroup>();
    dlg->boxNode = box;
    // In a box 560 high the top edge is at 280; the 118-high ribbon centred at 270 reaches 329, so
    // it stands 49 above the box.
    pf::Node* title =
        ExtTemplate::Ribbon(box, art.frame.ribbon, GameOverDlgTemplate::TEXT_TITLE, 270);
    title->SetName("titleNode");
    dlg->titleNode = title;
    BuildScores(box, dlg);
    BuildButtons(box, art, dlg);
    // Tilted over the score's upper right corner.
    pf::Node* badge = ExtTemplate::Child(box, "recordBadge", {190, 160}, {208, 77});
    ExtTemplate::AddImage(badge, art.record);
    badge->SetLocalRotationZ(12);
    // A new dialog shows no badge until something activates it through recordBadge.
    badge->SetActive(false);
    dlg->recordBadge = badge;
    return root;
}

}  // namespace

GameOverDlgTemplate::GameOverDlgTemplate(pf::SpriteRegistry& sprites)
    : prefab_(DialogKit::Template<GameOverDlg>(sprites, Build)) {}

}  // namespace gg
