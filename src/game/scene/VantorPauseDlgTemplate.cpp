#include "game/scene/VantorPauseDlgTemplate.h"

#include <memory>

#include "game/dialogs/VantorPauseDlg.h"
#include "game/framework/UIButton.h"
#include "game/scene/ChannelPageTemplate.h"
#include "game/scene/DialogKit.h"
#include "game/scene/ExtTemplate.h"
#include "platform/ui/SpriteRegistry.h"
#include "platform/ui/Toggle.h"

namespace gg {
namespace {

struct Art {
    explicit Art(pf::SpriteRegistry& s)
        : frame(s),
          soundOn(s.Find("icon_sound_on")),
          soundOff(s.Find("icon_sound_off")),
          green(s.Find("btn_green")),
          yellow(s.Find("btn_yellow")),
          blue(s.Find("btn_blue")),
          play(s.Find("icon_play")),
          restart(s.Find("icon_restart")),
          page(s) {}
    DialogKit::FrameArt frame;
    pf::SpriteRef soundOn, soundOff, green, yellow, blue, play, restart;
    ChannelPageTemplate page;
};

// On shows the "on" picture over the "off" one.
pf::Toggle* SoundSwitch(pf::Node* content, const Art& art) {
    pf::Node* node = ExtTemplate::Child(content, "btnSound", {90, 170}, {104, 104});
    ExtTemplate::AddImage(node, art.soundOff)->raycastTarget = true;
    auto* toggle = node->AddComponent<pf::Toggle>();
    toggle->SetGraphic(
        ExtTemplate::AddImage(ExtTemplate::Child(node, "on", {0, 0}, {104, 104}), art.soundOn));
    return toggle;
}

void BuildButtons(pf::Node* content, const Art& art, VantorPauseDlg* dlg) {
    using T = VantorPauseDlgTemplate;
    DialogKit::Button(content, "OnBtnPlay", {0, 40}, {380, 110}, art.green, T::TEXT_PLAY, 42,
                      art.play)
        ->onClick.AddListener(dlg, [dlg] { dlg->OnBtnPlay(); });
    DialogKit::Button(content, "OnBtnReset", {0, -88}, {380, 110}, art.yellow, T::TEXT_RESET, 42,
                      art.restart)
        ->onClick.AddListener(dlg, [dlg] { dlg->OnBtnReset(); });
}

void AddChannelPage(pf::Node* root, pf::Node* content, const Art& art, VantorPauseDlg* dlg) {
    pf::Node* page = art.page.Prefab().Instantiate(*root);
    DialogKit::Button(content, "btnChannel", {0, -212}, {300, 84}, art.blue,
                      VantorPauseDlgTemplate::TEXT_CHANNEL, 36)
        ->onClick.AddListener(dlg, [page] { page->SetActive(true); });
    dlg->SetOnDismissListener([page] { page->SetActive(false); });
    dlg->channelPage = page;
}

std::unique_ptr<pf::Node> Build(const Art& art) {
    auto [root, dlg, content] =
        DialogKit::Open<VantorPauseDlg>(art.frame, 640, VantorPauseDlgTemplate::TEXT_TITLE, 310);
    ExtTemplate::AddText(ExtTemplate::Child(content, "soundCaption", {-70, 170}, {160, 60}),
                         VantorPauseDlgTemplate::TEXT_SOUND, 40);
    dlg->btnSound = SoundSwitch(content, art);
    BuildButtons(content, art, dlg);
    AddChannelPage(root.get(), content, art, dlg);
    return std::move(root);
}

}  // namespace

VantorPauseDlgTemplate::VantorPauseDlgTemplate(pf::SpriteRegistry& sprites)
    : prefab_(DialogKit::Template<VantorPauseDlg>(sprites, Build)) {}

}  // namespace gg
