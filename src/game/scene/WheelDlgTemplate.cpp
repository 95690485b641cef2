/*
 * Builds the lucky wheel dialog's node tree: Build opens the shared frame, BuildWheel adds the
 * disc with its sectors and the pointer, and BuildControls adds the spins line, the spin button
 * and the closing cross. The sector nodes are left blank; the dialog component receives them with
 * parallel lists of icons and names, where one index stands for one prize.
 */
#include "game/scene/WheelDlgTemplate.h"

#include <string>
#include <vector>

#include "game/framework/UIAtlas.h"
#include "game/framework/UIButton.h"
#include "game/progression/WheelDlg.h"
#include "game/scene/DialogKit.h"
#include "game/scene/ExtTemplate.h"
#include "platform/ui/SpriteRegistry.h"

namespace gg {
namespace {

constexpr float kDisc = 540;
// Measured from the disc's centre: a 76 high icon at 150 reaches from 112 to 188, and a 34 high
// label at 207 from 190 to 224, so the two do not touch and stay inside the radius of 270.
constexpr float kIconRadius = 150;
constexpr float kLabelRadius = 207;

struct Art {
    explicit Art(pf::SpriteRegistry& s)
        : frame(s),
          close(s.Find("btn_close")),
          disc(s.Find("wheel_disc")),
          pointer(s.Find("wheel_pointer")),
          go(s.Find("btn_yellow")) {
        // One entry a sector, repeats included, so icons[i] matches NAMES[i]; index 3, for
        // instance, pairs icon_coins with the x500 coin prize.
        for (const char* name : WheelDlgTemplate::ICONS) icons.push_back(s.Find(name));
    }
    DialogKit::FrameArt frame;
    pf::SpriteRef close, disc, pointer, go;
    std::vector<pf::SpriteRef> icons;
};

void BuildSectors(pf::Node* wheel, const Art& art, WheelDlg* dlg) {
    pf::Node* sectors = ExtTemplate::Child(wheel, "_items", {0, 0}, {kDisc, kDisc});
    for (size_t i = 0; i < WheelDlgTemplate::NAMES.size(); ++i) {
        // All sectors lie on each other here. Each shares the disc's centre, so turning the node
        // carries its icon and label round the disc at their radius.
        pf::Node* sector =
            ExtTemplate::Child(sectors, "item" + std::to_string(i), {0, 0}, {130, kDisc});
        auto* atlas = sector->AddComponent<UIAtlas>();
        atlas->icon = ExtTemplate::AddImage(
            ExtTemplate::Child(sector, "icon", {0, kIconRadius}, {76, 76}), nullptr);
        atlas->label = ExtTemplate::AddText(
            ExtTemplate::Child(sector, "label", {0, kLabelRadius}, {130, 34}), "", 22);
    }
    dlg->_items = sectors;
    dlg->icons = art.icons;
    dlg->names.assign(WheelDlgTemplate::NAMES.begin(), WheelDlgTemplate::NAMES.end());
}

void BuildWheel(pf::Node* content, const Art& art, WheelDlg* dlg) {
    pf::Node* wheel = ExtTemplate::Child(content, "wheel", {0, 92}, {kDisc, kDisc});
    ExtTemplate::AddImage(wheel, art.disc);
    BuildSectors(wheel, art, dlg);
    pf::Node* pointer = ExtTemplate::Child(wheel, "pointer", {0, 0}, {90, 255});
    dlg->pointer = ExtTemplate::AddImage(pointer, art.pointer);
}

void BuildControls(pf::Node* content, const Art& art, WheelDlg* dlg) {
    // Below the disc, whose lower edge is 92 - 270 = -178: the line spans -210 to -254 and the
    // button -280 to -380.
    pf::Node* tip = ExtTemplate::Child(content, "tipLast", {0, -232}, {520, 44});
    dlg->tipLast = ExtTemplate::AddText(tip, "", 28);
    pf::Node* go = ExtTemplate::Child(content, "btnGo", {0, -330}, {260, 100});
    UIButton* button = ExtTemplate::AddButton(go, art.go, WheelDlgTemplate::TEXT_GO, 40);
    button->onClick.AddListener(dlg, [dlg] { dlg->OnBtnPlay(); });
    dlg->btnGo = button;
    DialogKit::DismissCross(content, {262, 392}, art.close, dlg);
}

std::unique_ptr<pf::Node> Build(const Art& art) {
    auto [root, dlg, content] = DialogKit::Open<WheelDlg>(art.frame, WheelDlg::CONTENT_HEIGHT,
                                                          WheelDlgTemplate::TEXT_TITLE, 400);
    BuildWheel(content, art, dlg);
    BuildControls(content, art, dlg);
    return std::move(root);
}

}  // namespace

WheelDlgTemplate::WheelDlgTemplate(pf::SpriteRegistry& sprites)
    : prefab_(DialogKit::Template<WheelDlg>(sprites, Build)) {}

}  // namespace gg
