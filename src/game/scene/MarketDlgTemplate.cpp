/*
 * Builds the dialog that offers a power-up for coins or for a video. Art gathers the sprites
 * first; Build then opens the common dialog frame, and the two helpers fill its content node and
 * wire the MarketDlg component. The finished tree is handed over through DialogKit as a prefab.
 */
#include "game/scene/MarketDlgTemplate.h"

#include <string>

#include "game/dialogs/MarketDlg.h"
#include "game/framework/UIButton.h"
#include "game/scene/DialogKit.h"
#include "game/scene/ExtTemplate.h"
#include "platform/ui/SpriteRegistry.h"

namespace gg {
namespace {

struct Art {
    explicit Art(pf::SpriteRegistry& s)
        : frame(s),
          slot(s.Find("panel_inner")),
          hammer(s.Find("icon_hammer")),
          refresh(s.Find("icon_refresh")),
          yellow(s.Find("btn_yellow")),
          green(s.Find("btn_green")),
          close(s.Find("btn_close")),
          coin(s.Find("icon_coin")),
          video(s.Find("icon_video")) {}
    DialogKit::FrameArt frame;
    pf::SpriteRef slot, hammer, refresh, yellow, green, close, coin, video;
};

// Gives the dialog both power-up sprites as well as the image that shows one, so it can change the
// picture without a registry. The hammer is only the starting picture.
void BuildPicture(pf::Node* content, const Art& art, MarketDlg* dlg) {
    dlg->iconBomb = art.hammer;
    dlg->iconRefresh = art.refresh;
    pf::Node* slot = ExtTemplate::Child(content, "icoSlot", {0, 88}, {240, 170});
    ExtTemplate::AddImage(slot, art.slot, true);
    dlg->ico =
        ExtTemplate::AddImage(ExtTemplate::Child(slot, "ico", {0, 0}, {128, 128}), art.hammer);
    ExtTemplate::AddText(ExtTemplate::Child(content, "tip", {0, -35}, {400, 50}),
                         MarketDlgTemplate::TEXT_TIP, 32);
}

// The two offers span -260 to -10 and 10 to 260, leaving a gap of 20 units. The coin label is made
// from MarketDlg::PRICE, so it follows that constant.
void BuildButtons(pf::Node* content, const Art& art, MarketDlg* dlg) {
    DialogKit::Button(content, "OnBtnCoin", {-135, -150}, {250, 104}, art.yellow,
                      std::to_string(MarketDlg::PRICE), 42, art.coin)
        ->onClick.AddListener(dlg, [dlg] { dlg->OnBtnCoin(); });
    DialogKit::Button(content, "OnBtnVideo", {135, -150}, {250, 104}, art.green,
                      MarketDlgTemplate::TEXT_VIDEO, 42, art.video)
        ->onClick.AddListener(dlg, [dlg] { dlg->OnBtnVideo(); });
    DialogKit::Button(content, "btnClose", {300, 225}, {84, 84}, art.close, "", 20)
        ->onClick.AddListener(dlg, [dlg] { dlg->Dismiss(); });
}

std::unique_ptr<pf::Node> Build(const Art& art) {
    auto [root, dlg, content] = DialogKit::Open<MarketDlg>(art.frame, MarketDlg::CONTENT_HEIGHT,
                                                           MarketDlgTemplate::TEXT_TITLE, 245);
    BuildPicture(content, art, dlg);
    BuildButtons(content, art, dlg);
    // The move is required: root is a structured binding, which a return statement does not move
    // by itself, and a unique_ptr cannot be copied.
    return std::move(root);
}

}  // namespace

MarketDlgTemplate::MarketDlgTemplate(pf::SpriteRegistry& sprites)
    : prefab_(DialogKit::Template<MarketDlg>(sprites, Build)) {}

}  // namespace gg
