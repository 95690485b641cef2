/*
 * Draws the simulator's ads, exit question and toasts on a canvas of its own and pauses the game
 * while they cover it. Create builds the widgets once; after that each Update passes the screen
 * size and elapsed time to the simulator, then copies its state into the widgets. The simulator
 * owns that state: buttons only call into it, and their effect shows at the next Sync. Redrawing
 * is skipped until the simulator's revision or the whole seconds left change.
 */
#include "hostsim/HostSimOverlay.h"

#include <cmath>

#include "hostsim/OverlayWidgets.h"
#include "platform/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace hostsim {
namespace {

using Modal = SimOverlayState::Modal;
using W = OverlayWidgets;

constexpr pf::Vec2 kCentre{0.5f, 0.5f};

// The box is transparent and takes no pointer input; it only gives the label a place and size.
pf::Text& TextBox(pf::Node& parent, const std::string& name, pf::Vec2 offset, pf::Vec2 size,
                  int fontSize) {
    pf::Image& box = W::Panel(parent, name, kCentre, offset, size, pf::Color::Clear());
    box.SetRaycastTarget(false);
    return W::Label(box.node(), "", fontSize);
}

std::string TitleOf(const SimOverlayState& s) {
    switch (s.modal) {
        case Modal::Splash:
            return "Splash ad\n(host simulator)";
        case Modal::Interstitial:
            return "Interstitial ad\n\"" + s.modalScene + "\"";
        case Modal::Rewarded:
            return "Rewarded video\n\"" + s.modalScene + "\"";
        case Modal::ExitConfirm:
            return "Leave the game?";
        case Modal::None:
            break;
    }
    return "";
}

// Seconds are rounded up, so 2.1 reads "3 s" and zero appears only once the time is up. An
// interstitial that can be closed shows no countdown, as its button takes over.
std::string CountdownOf(const SimOverlayState& s) {
    std::string seconds = std::to_string(int(std::ceil(s.countdown))) + " s";
    switch (s.modal) {
        case Modal::Splash:
            return "Closes in " + seconds;
        case Modal::Interstitial:
            return s.closable ? "" : "Close in " + seconds;
        case Modal::Rewarded:
            return "Reward in " + seconds + "\nclosing now earns nothing";
        case Modal::None:
        case Modal::ExitConfirm:
            break;
    }
    return "";
}

}  // namespace

HostSimOverlay* HostSimOverlay::Create(pf::Scene& scene, std::shared_ptr<HostSimulator> simulator) {
    pf::Node* node = scene.CreateNode("HostSimOverlay");
    node->SetDontDestroyOnLoad(true);
    node->AddComponent<pf::Canvas>()->sortingOrder = kSortingOrder;
    auto* scaler = node->AddComponent<pf::CanvasScaler>();
    scaler->referenceResolution = {720, 1280};
    scaler->matchWidthOrHeight = 0;
    auto* overlay = node->AddComponent<HostSimOverlay>();
    // The simulator and scaler must be set before Build, which ends in a Sync that reads the
    // simulator and may need the scaler to size an ad.
    overlay->sim_ = std::move(simulator);
    overlay->scaler_ = scaler;
    // The simulator may have been made before the window: its first banner
    // must already fit the real screen (the game never lowers its content
    // for a smaller banner reported later).
    if (pf::Runtime* runtime = pf::Runtime::Current())
        overlay->sim_->SetScreenSize(runtime->screen.Width(), runtime->screen.Height());
    overlay->Build();
    return overlay;
}

// The banner and native boxes get no geometry here because SyncAd places them whenever they are
// shown. Sync comes last since it writes to the widgets stored in parts_.
void HostSimOverlay::Build() {
    pf::Node& root = node();
    parts_.banner = &W::Panel(root, "SimBanner", {0, 0}, {}, {}, {0.85f, 0.55f, 0.1f, 1});
    parts_.bannerText = &W::Label(parts_.banner->node(), "", 28);
    parts_.native = &W::Panel(root, "SimNative", {0, 0}, {}, {}, {0.25f, 0.55f, 0.35f, 1});
    parts_.nativeText = &W::Label(parts_.native->node(), "", 32);
    BuildModal();
    parts_.toast =
        &W::Panel(root, "SimToast", {0.5f, 0}, {0, 300}, {640, 90}, {0.1f, 0.1f, 0.1f, 0.85f});
    parts_.toast->SetRaycastTarget(false);
    parts_.toastText = &W::Label(parts_.toast->node(), "", 30);
    Sync();
}

// Close sits in the middle of the row that Yes and No share, which works because SyncModal never
// shows it together with them. The callbacks hold this overlay's pointer, so the buttons must not
// outlive it; they are made below its own node.
void HostSimOverlay::BuildModal() {
    pf::Image& shade = W::Panel(node(), "SimModal", kCentre, {}, {}, {0.05f, 0.05f, 0.08f, 0.92f});
    shade.node().Rect()->Stretch();
    parts_.modal = &shade.node();
    parts_.title = &TextBox(*parts_.modal, "SimTitle", {0, 160}, {680, 200}, 48);
    parts_.countdown = &TextBox(*parts_.modal, "SimCountdown", {0, 0}, {680, 110}, 34);
    pf::Button& close =
        W::MakeButton(*parts_.modal, "SimClose", {0, -180}, "Close", [this] { sim_->CloseAd(); });
    parts_.close = &close.node();
    // Kept because the same button reads "Skip" on a splash and "Close" otherwise.
    parts_.closeText = close.node().GetComponentInChildren<pf::Text>();
    parts_.yes = &W::MakeButton(*parts_.modal, "SimYes", {-150, -180}, "Yes", [this] {
                      sim_->AnswerExit(true);
                  }).node();
    parts_.no = &W::MakeButton(*parts_.modal, "SimNo", {150, -180}, "No", [this] {
                     sim_->AnswerExit(false);
                 }).node();
}

void HostSimOverlay::Update() {
    pf::Runtime* runtime = pf::Runtime::Current();
    sim_->SetScreenSize(runtime->screen.Width(), runtime->screen.Height());
    // Ticking comes before the two syncs, so an ad that ends in this frame also releases the game
    // and disappears in this frame.
    sim_->Tick(runtime->clock.UnscaledDeltaTime());
    SyncPause(*runtime);
    Sync();
    // Idle loops sleep when nothing is pending; a running timer or an answer
    // on its way to the bridge must keep frames coming.
    if (TimersRunning() || sim_->HasIncoming()) PostNextFrame([] {});
}

// On a phone a full-screen ad is an activity in front of the game's: the
// game loses focus and is paused until the ad closes, so nothing of it (a
// revive countdown, say) runs on behind the ad.
void HostSimOverlay::SyncPause(pf::Runtime& runtime) {
    bool covered = sim_->CoversGame();
    // Events are sent only when the covered state changes; without this check the game would get a
    // pause or resume every frame.
    if (covered == pausedGame_) return;
    pausedGame_ = covered;
    pf::InputEvent focus;
    focus.type = pf::InputEvent::Type::Focus;
    focus.flag = !covered;
    pf::InputEvent pause;
    pause.type = pf::InputEvent::Type::Pause;
    pause.flag = covered;
    // The order mirrors itself: focus is lost before the pause, and the pause is lifted before
    // focus returns.
    runtime.QueueInput(covered ? focus : pause);
    runtime.QueueInput(covered ? pause : focus);
}

bool HostSimOverlay::TimersRunning() const {
    const SimOverlayState& s = sim_->Overlay();
    return s.countdown > 0 || s.toastLeft > 0;
}

// The pause dialog asks for its native ad under an empty scene name; it is
// left out of the caption rather than shown as a pair of quotes.
std::string HostSimOverlay::NativeCaption(const SimOverlayState& s) {
    // Sync builds the caption even when there is no native ad, so this check must come before the
    // scene is read.
    if (!s.native) return "";
    if (s.native->scene.empty()) return "Native ad (host simulator)";
    return "Native ad \"" + s.native->scene + "\" (host simulator)";
}

void HostSimOverlay::Sync() {
    const SimOverlayState& s = sim_->Overlay();
    int seconds = int(std::ceil(s.countdown));
    if (sim_->Revision() == shownRevision_ && seconds == shownSeconds_) return;
    shownRevision_ = sim_->Revision();
    shownSeconds_ = seconds;
    SyncAd(parts_.banner, parts_.bannerText, s.banner, "Banner ad (host simulator)");
    SyncAd(parts_.native, parts_.nativeText, s.native, NativeCaption(s));
    SyncModal();
    parts_.toast->node().SetActive(!s.toast.empty());
    parts_.toastText->SetText(s.toast);
}

// Shows or hides one ad box and places it on the bottom edge, centred. Without an ad it returns
// early, leaving the old size and caption on the hidden box.
void HostSimOverlay::SyncAd(pf::Image* box, pf::Text* label,
                            const std::optional<SimOverlayState::AdBox>& ad,
                            const std::string& caption) {
    box->node().SetActive(ad.has_value());
    if (!ad) return;
    pf::Runtime* runtime = pf::Runtime::Current();
    pf::Vec2 screen{float(runtime->screen.Width()), float(runtime->screen.Height())};
    // Ad sizes are in screen pixels but the rectangle takes canvas units. On a 1080 x 1920 screen
    // the scale is 1.5, so an ad 300 pixels wide becomes 200 units and covers 300 pixels again.
    float unitsPerPixel = 1 / scaler_->ScaleFactorFor(screen);
    pf::RectTransform* rect = box->node().Rect();
    rect->SetAnchors({0.5f, 0}, {0.5f, 0});
    // With anchors and pivot both at the bottom centre, the box grows upwards and evenly to both
    // sides.
    rect->SetPivot({0.5f, 0});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({float(ad->width) * unitsPerPixel, float(ad->height) * unitsPerPixel});
    label->SetText(caption);
}

void HostSimOverlay::SyncModal() {
    const SimOverlayState& s = sim_->Overlay();
    parts_.modal->SetActive(s.modal != Modal::None);
    // The texts and buttons inside are left as they were; they are hidden with their parent and
    // set again when a modal next opens.
    if (s.modal == Modal::None) return;
    parts_.title->SetText(TitleOf(s));
    parts_.countdown->SetText(CountdownOf(s));
    bool asking = s.modal == Modal::ExitConfirm;
    // The exit question is answered with Yes or No only, and an ad offers its button only once the
    // simulator marks it closable.
    parts_.close->SetActive(!asking && s.closable);
    parts_.closeText->SetText(s.modal == Modal::Splash ? "Skip" : "Close");
    parts_.yes->SetActive(asking);
    parts_.no->SetActive(asking);
}

}  // namespace hostsim
