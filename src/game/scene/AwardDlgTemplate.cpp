/*
 * Builds the award dialog's node tree and wires it to the dialog component. The frame comes first
 * and yields the content node, under which the prize display and then the two buttons are placed.
 * Each helper gets the same set of sprites and fills in the dialog's fields as it creates the
 * nodes they point to.
 */
#include "game/scene/AwardDlgTemplate.h"

#include "game/framework/UIAtlas.h"
#include "game/framework/UIButton.h"
#include "game/progression/AwardDlg.h"
#include "game/scene/DialogKit.h"
#include "game/scene/ExtTemplate.h"
#include "platform/ui/SpriteRegistry.h"

namespace gg {
namespace {

struct Art {
    explicit Art(pf::SpriteRegistry& s)
        : frame(s),
          glow(s.Find("glow_rays")),
          pill(s.Find("pill_dark")),
          yellow(s.Find("btn_yellow")),
          green(s.Find("btn_green")),
          video(s.Find("icon_video")),
          prizes{s.Find("icon_coins"), s.Find("icon_hammer"), s.Find("icon_refresh")} {}
    DialogKit::FrameArt frame;
    pf::SpriteRef glow, pill, yellow, green, video;
    std::vector<pf::SpriteRef> prizes;
};

void BuildPrize(pf::Node* content, const Art& art, AwardDlg* dlg) {
    pf::Node* glow = ExtTemplate::Child(content, "glow", {0, 90}, {440, 440});
    ExtTemplate::AddImage(glow, art.glow)->SetAlpha(0.55f);
    pf::Node* prize = ExtTemplate::Child(content, "lblCoin", {0, 70}, {300, 320});
    auto* atlas = prize->AddComponent<UIAtlas>();
    // Starts with the first prize picture as a placeholder. The constructor of Art puts in three,
    // so front() has an element.
    atlas->icon = ExtTemplate::AddImage(ExtTemplate::Child(prize, "icon", {0, 40}, {180, 180}),
                                        art.prizes.front());
    pf::Node* bg = ExtTemplate::Child(prize, "bg", {0, -105}, {200, 66});
    atlas->bg = ExtTemplate::AddImage(bg, art.pill, true);
    pf::Node* label = ExtTemplate::Child(prize, "label", {0, -103}, {200, 66});
    atlas->label = ExtTemplate::AddText(label, "x0", 44, ExtTemplate::kGold);
    dlg->lblCoin = atlas;
    // The dialog gets the whole list in the order coins, hammer, refresh; a change of order
    // changes which picture an index selects.
    dlg->icons = art.prizes;
}

void BuildButtons(pf::Node* content, const Art& art, AwardDlg* dlg) {
    pf::Node* video = ExtTemplate::Child(content, "OnBtnVideo", {0, -160}, {330, 104});
    UIButton* videoButton =
        ExtTemplate::AddButton(video, art.yellow, AwardDlgTemplate::TEXT_DOUBLE, 38);
    // Moves the caption right to make room for the video icon, which spans x -148 to -76 in a
    // button whose left edge is at -165.
    videoButton->label->GetNode()->Rect()->SetAnchoredPosition({34, 4});
    ExtTemplate::AddImage(ExtTemplate::Child(video, "icon", {-112, 4}, {72, 72}), art.video);
    videoButton->onClick.AddListener(dlg, [dlg] { dlg->OnBtnVideo(); });

    // The top edge is at -278 + 46 = -232 and the video button ends at -160 - 52 = -212, which
    // leaves a gap of 20.
    pf::Node* collect = ExtTemplate::Child(content, "OnBtnAward", {0, -278}, {240, 92});
    ExtTemplate::AddButton(collect, art.green, AwardDlgTemplate::TEXT_COLLECT, 36)
        ->onClick.AddListener(dlg, [dlg] { dlg->OnBtnAward(AwardDlgTemplate::COLLECT_MUL); });
}

std::unique_ptr<pf::Node> Build(const Art& art) {
    auto [root, dlg, content] = DialogKit::Open<AwardDlg>(art.frame, AwardDlg::CONTENT_HEIGHT,
                                                          AwardDlgTemplate::TEXT_TITLE, 330);
    BuildPrize(content, art, dlg);
    BuildButtons(content, art, dlg);
    // The move is spelled out because root is a structured binding, which a return would otherwise
    // try to copy.
    return std::move(root);
}

}  // namespace

AwardDlgTemplate::AwardDlgTemplate(pf::SpriteRegistry& sprites)
    : prefab_(DialogKit::Template<AwardDlg>(sprites, Build)) {}

}  // namespace gg
