/*
 * Builds the pause dialog's node tree. Art gathers the sprites together with a channel page
 * template made from the same registry; Build opens the shared frame and lets the helpers add the
 * switches, the buttons and the page in turn. The switches are only stored in the dialog, while
 * the buttons get their listeners here. The channel page hangs under the root, not inside the
 * panel, and is shown by its button and hidden on dismissal.
 */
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
          marksOn(s.Find("icon_marks_on")),
          marksOff(s.Find("icon_marks_off")),
          green(s.Find("btn_green")),
          yellow(s.Find("btn_yellow")),
          blue(s.Find("btn_blue")),
          purple(s.Find("btn_purple")),
          play(s.Find("icon_play")),
          restart(s.Find("icon_restart")),
          page(s) {}
    DialogKit::FrameArt frame;
    pf::SpriteRef soundOn, soundOff, marksOn, marksOff, green, yellow, blue, purple, play, restart;
    // A whole template, not a sprite: each Build instantiates its own page from this one prefab.
    ChannelPageTemplate page;
};

// On shows the "on" picture over the "off" one.
pf::Toggle* Switch(pf::Node* content, const char* name, float x, const pf::SpriteRef& on,
                   const pf::SpriteRef& off) {
    pf::Node* node = ExtTemplate::Child(content, name, {x, 170}, {104, 104});
    // The off picture sits on the toggle's own node and takes the touches for it. Only the on
    // picture becomes the toggle's graphic, and being equally large it covers this one.
    ExtTemplate::AddImage(node, off)->SetRaycastTarget(true);
    auto* toggle = node->AddComponent<pf::Toggle>();
    toggle->SetGraphic(
        ExtTemplate::AddImage(ExtTemplate::Child(node, "on", {0, 0}, {104, 104}), on));
    return toggle;
}

// The sound switch and, beside it, the colour-blind marks switch.
void BuildSwitches(pf::Node* content, const Art& art, VantorPauseDlg* dlg) {
    using T = VantorPauseDlgTemplate;
    // The caption's box, centred at -206 and 100 wide, ends at -156, just where the 104 wide
    // switch at -104 begins.
    ExtTemplate::AddText(ExtTemplate::Child(content, "soundCaption", {-206, 170}, {100, 60}),
                         T::TEXT_SOUND, 38);
    dlg->btnSound = Switch(content, "btnSound", -104, art.soundOn, art.soundOff);
    ExtTemplate::AddText(ExtTemplate::Child(content, "marksCaption", {62, 170}, {170, 60}),
                         T::TEXT_MARKS, 38);
    dlg->btnMarks = Switch(content, "btnMarks", 196, art.marksOn, art.marksOff);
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

// The bottom row holds two 250 wide buttons centred at -140 and 140: this one spans -265 to -15
// and the channel button 15 to 265, which leaves 30 units between them.
void AddStatsButton(pf::Node* content, const Art& art, VantorPauseDlg* dlg) {
    DialogKit::Button(content, "btnStats", {-140, -212}, {250, 84}, art.purple,
                      VantorPauseDlgTemplate::TEXT_STATS, 36)
        ->onClick.AddListener(dlg, [dlg] { dlg->OnBtnStats(); });
}

void AddChannelPage(pf::Node* root, pf::Node* content, const Art& art, VantorPauseDlg* dlg) {
    // The page must exist before the listeners below, which capture its pointer. It is built under
    // the same root as the dialog, so each dialog instance drives its own page.
    pf::Node* page = art.page.Prefab().Instantiate(*root);
    DialogKit::Button(content, "btnChannel", {140, -212}, {250, 84}, art.blue,
                      VantorPauseDlgTemplate::TEXT_CHANNEL, 36)
        ->onClick.AddListener(dlg, [page] { page->SetActive(true); });
    // Without this, a page left open would keep its active flag after the dismissal.
    dlg->SetOnDismissListener([page] { page->SetActive(false); });
    dlg->channelPage = page;
}

std::unique_ptr<pf::Node> Build(const Art& art) {
    auto [root, dlg, content] =
        DialogKit::Open<VantorPauseDlg>(art.frame, 640, VantorPauseDlgTemplate::TEXT_TITLE, 310);
    BuildSwitches(content, art, dlg);
    BuildButtons(content, art, dlg);
    AddStatsButton(content, art, dlg);
    AddChannelPage(root.get(), content, art, dlg);
    return std::move(root);
}

}  // namespace

VantorPauseDlgTemplate::VantorPauseDlgTemplate(pf::SpriteRegistry& sprites)
    : prefab_(DialogKit::Template<VantorPauseDlg>(sprites, Build)) {}

}  // namespace gg
