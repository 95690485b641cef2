/*
 * Builds the revive dialog's node tree in code. Art gathers the sprites, so Build needs no
 * registry: it opens the shared frame, adds the offer line and passes the panel and the dialog
 * component to the helpers. They store the countdown label in the component and route both button
 * clicks to its methods.
 */
#include "game/scene/ReviveDlgTemplate.h"

#include <string>

#include "game/dialogs/ReviveDlg.h"
#include "game/framework/UIButton.h"
#include "game/scene/DialogKit.h"
#include "game/scene/ExtTemplate.h"
#include "platform/ui/SpriteRegistry.h"

namespace gg {
namespace {

struct Art {
    explicit Art(pf::SpriteRegistry& s)
        : frame(s),
          ring(s.Find("timer_ring")),
          green(s.Find("btn_green")),
          gray(s.Find("btn_gray")),
          video(s.Find("icon_video")) {}
    DialogKit::FrameArt frame;
    pf::SpriteRef ring, green, gray, video;
};

void BuildTimer(pf::Node* content, const Art& art, ReviveDlg* dlg) {
    ExtTemplate::AddImage(ExtTemplate::Child(content, "timerRing", {0, 40}, {180, 180}), art.ring);
    // The label shares the ring's centre, and its 160 box leaves 10 units free on each side of the
    // 180 ring.
    pf::Node* timer = ExtTemplate::Child(content, "timerLabel", {0, 40}, {160, 160});
    dlg->timerLabel = ExtTemplate::AddText(timer, std::to_string(ReviveDlg::COUNTDOWN), 88);
}

void BuildButtons(pf::Node* content, const Art& art, ReviveDlg* dlg) {
    DialogKit::Button(content, "OnBtnRevive", {0, -125}, {380, 116}, art.green,
                      ReviveDlgTemplate::TEXT_REVIVE, 42, art.video)
        ->onClick.AddListener(dlg, [dlg] { dlg->OnBtnRevive(); });
    DialogKit::Button(content, "OnBtnSkip", {0, -236}, {220, 80}, art.gray,
                      ReviveDlgTemplate::TEXT_SKIP, 34)
        ->onClick.AddListener(dlg, [dlg] { dlg->OnBtnSkip(); });
}

std::unique_ptr<pf::Node> Build(const Art& art) {
    auto [root, dlg, content] = DialogKit::Open<ReviveDlg>(art.frame, ReviveDlg::CONTENT_HEIGHT,
                                                           ReviveDlgTemplate::TEXT_TITLE, 290);
    ExtTemplate::AddText(ExtTemplate::Child(content, "tip", {0, 175}, {540, 60}),
                         ReviveDlgTemplate::TEXT_TIP, 34);
    BuildTimer(content, art, dlg);
    BuildButtons(content, art, dlg);
    // A structured binding is not moved implicitly on return, and a unique_ptr cannot be copied,
    // so the move is spelled out.
    return std::move(root);
}

}  // namespace

ReviveDlgTemplate::ReviveDlgTemplate(pf::SpriteRegistry& sprites)
    : prefab_(DialogKit::Template<ReviveDlg>(sprites, Build)) {}

}  // namespace gg
