/*
 * Runs the panel around the board: it keeps the running and the best score, animates gains,
 * praise, board shakes and props flying to their buttons, and answers the panel's own buttons.
 * OnCreate must come first, as it takes the rest positions and the stored best that later calls
 * build on. A gain enters through UpdateScore, which starts the label's count-up and then has
 * SetScore record the total and store a new best. AnimPropAdd stores won props before their
 * flight, and the button shows them when it has ended.
 */
#include "game/panel/PuzzleTable.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "game/bridge/VeltraBridge.h"
#include "game/core/Config.h"
#include "game/core/ResVantor.h"
#include "game/core/VantorAct.h"
#include "game/dialogs/ResDialog.h"
#include "game/dialogs/VantorPauseDlg.h"
#include "game/framework/Actions.h"
#include "game/framework/ExtTween.h"
#include "game/framework/ExtUI.h"
#include "game/framework/Preference.h"
#include "game/framework/SoundMgr.h"
#include "game/framework/ToggleImage.h"
#include "game/panel/HelpLayer.h"
#include "game/panel/PuzzleProp.h"
#include "game/progression/QuestDlg.h"
#include "game/progression/StoragePuzzle.h"
#include "game/progression/WheelDlg.h"
#include "platform/Runtime.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace gg {
namespace {

constexpr float kCountSeconds = 0.4f;
constexpr float kRestartGuard = 0.5f;
constexpr float kFlySeconds = 0.8f;
constexpr float kPropShake = 0.3f;
// In canvas units: a nudge of the button, whatever the canvas's scale.
constexpr float kPropShakeStrength = 6;
constexpr float kShakeStep = 0.02f;
// How far the bonus and the praise keep from the screen's edges.
constexpr float kTipMargin = 8;
// One lap of the board shake, around the frame's rest position.
constexpr std::array<pf::Vec2, 10> kShakePath{
    {{5, 7}, {-6, 7}, {-13, 3}, {3, -6}, {-5, 5}, {2, -8}, {-8, -10}, {5, 7}, {3, 10}, {0, 0}}};

// A count-up still running would write over the new value.
void StopCount(pf::Text* label) {
    if (label) label->Tweens().KillTargetOrTag(label, false);
}

void Write(pf::Text* label, int value) {
    if (label == nullptr) return;
    StopCount(label);
    ExtUI::SetText(label, std::to_string(value));
}

// A joined tween runs alongside the one before it, so fade and growth go together; after 0.5 s the
// graphic fades out while shrinking to half size. Prepare must have set the starting size and
// alpha.
void PopIn(pf::Graphic* graphic, float duration) {
    Actions::sequence(graphic)
        .Append(Actions::alpha(graphic, 1, duration))
        .Join(Actions::scaleTo(graphic, 1, duration))
        .AppendInterval(0.5f)
        .Append(Actions::alpha(graphic, 0, 0.3f))
        .Join(Actions::scaleTo(graphic, 0.5f, 0.3f));
}

// Placed at `at` in its parent, at half size and `alpha`, replacing any
// earlier showing.
void Prepare(pf::Graphic* graphic, pf::Vec3 at, float alpha) {
    ExtTween::ClearActions(graphic, false);
    graphic->GetNode()->SetLocalPosition(at);
    graphic->GetNode()->SetLocalScale({0.5f, 0.5f, 0.5f});
    graphic->SetAlpha(alpha);
}

// The nearest position to `at` (the element's pivot, in the layer's space)
// that keeps the whole element `margin` inside the layer: a clear at the
// board's edge must not push its bonus or praise off the screen.
float Within(float at, float ownMin, float ownMax, float areaMin, float areaMax, float margin) {
    // An element reaching from -50 to 50 around its pivot, in an area from -360 to 360 with margin
    // 8, gives lo = -302 and hi = 302, so a wish of 340 becomes 302.
    float lo = areaMin + margin - ownMin;
    float hi = areaMax - margin - ownMax;
    // An element too large for the area puts lo above hi, which std::clamp does not allow; the
    // midpoint spreads the overhang evenly over both sides.
    return lo > hi ? (lo + hi) / 2 : std::clamp(at, lo, hi);
}

pf::Vec3 KeepInside(const pf::Graphic& element, const pf::Node& layer, pf::Vec3 at) {
    const pf::RectTransform* own = element.GetNode()->Rect();
    const pf::RectTransform* area = layer.Rect();
    // With no layout rectangle to measure, the position stays as asked.
    if (own == nullptr || area == nullptr) return at;
    pf::Rect r = own->LocalRect();
    pf::Rect bounds = area->LocalRect();
    return {Within(at.x, r.XMin(), r.XMax(), bounds.XMin(), bounds.XMax(), kTipMargin),
            Within(at.y, r.YMin(), r.YMax(), bounds.YMin(), bounds.YMax(), kTipMargin), at.z};
}

}  // namespace

void PuzzleTable::OnCreate(VantorAct* context) {
    game = context;
    if (btnHammer) btnHammer->OnCreate(game);
    if (btnRefresh) btnRefresh->OnCreate(game);
    if (btnHammer == nullptr || btnRefresh == nullptr) {
        pf::Log::Error("PuzzleTable: btnHammer or btnRefresh is not set; that power-up is missing");
    }
    scoreBest = StoragePuzzle::GetScoreBest();
    // Shakes are laid out around this position and end on it, so it has to be taken while the
    // frame is at rest.
    if (pf::Node* frame = BoardFrame()) centerTablePos = frame->LocalPosition();
    if (icoMoveHammer) _icoMoveHammerPos = icoMoveHammer->WorldPosition();
    if (icoMoveRefresh) _icoMoveRefreshPos = icoMoveRefresh->WorldPosition();
    ShowSound();
    // The pause dialog's switch changes the level too; the icon follows either control.
    SoundMgr::OnSoundVolChangeCB = [self = pf::Weak<PuzzleTable>(this)](SoundType) {
        // The callback stays with SoundMgr and may outlive this panel, hence the weak handle.
        if (self) self->ShowSound();
    };
    // The power-ups stay hidden during the tutorial. HelpLayer's creation must have run by now,
    // since it settles whether steps remain.
    ShowProp(game == nullptr || !game->IsInHelp());
}

void PuzzleTable::ShowSound() {
    if (btnSound) btnSound->SetOpen(!Preference::GetSoundMute());
}

// The frame that shakes is the parent of the game's table layer; null means there is nothing to
// shake or measure.
pf::Node* PuzzleTable::BoardFrame() const {
    if (game == nullptr || game->tableLayer == nullptr) return nullptr;
    return game->tableLayer->Parent();
}

void PuzzleTable::ShowProp(bool isShow) {
    if (game == nullptr || !game->hasProp) return;
    if (btnHammer) btnHammer->GetNode()->SetActive(isShow);
    if (btnRefresh) btnRefresh->GetNode()->SetActive(isShow);
}

// Without `reset` the running score is kept and just the labels and the score tip are brought back
// in line.
void PuzzleTable::ResetPlay(bool reset) {
    if (reset) {
        scoreCurr_ = 0;
        if (icoMoveHammer) icoMoveHammer->SetActive(false);
        if (icoMoveRefresh) icoMoveRefresh->SetActive(false);
    }
    if (scoreFly) {
        ExtTween::ClearActions(scoreFly, false);
        scoreFly->SetAlpha(0);
    }
    Write(lblBest, scoreBest);
    Write(lblScore, scoreCurr_);
    // scoreBest rises during play, so the best at the start of the round is kept apart from it.
    preBest_ = scoreBest;
}

void PuzzleTable::ResumePlay(int score, int bestAtStart) {
    ResetPlay(true);
    scoreCurr_ = score;
    // ResetPlay has just set preBest_ to the present best, which the resumed game may already have
    // raised, so the value from its start goes in afterwards.
    preBest_ = bestAtStart;
    Write(lblScore, scoreCurr_);
}

// --- score -------------------------------------------------------------------

void PuzzleTable::UpdateScore(int score, bool reset) {
    // With `reset`, `score` is the new total and the labels jump to it; otherwise it is a gain. At
    // 120, a gain of 30 counts the label from 120 up to 150.
    if (reset) {
        SetScore(score, true);
        Write(lblScore, scoreCurr_);
        Write(lblBest, scoreBest);
        return;
    }
    // The count-up needs the old total, so it starts before SetScore overwrites scoreCurr_.
    if (lblScore) ExtUI::AnimScore(lblScore, scoreCurr_, scoreCurr_ + score, kCountSeconds);
    SetScore(scoreCurr_ + score, false);
}

void PuzzleTable::SetScore(int score, bool reset) {
    scoreCurr_ = score;
    if (score <= scoreBest) return;
    // The old best is the number to count from, so this precedes the assignment below. On a reset
    // UpdateScore writes the label itself.
    if (!reset && lblBest) ExtUI::AnimScore(lblBest, scoreBest, score, kCountSeconds);
    scoreBest = score;
    StoragePuzzle::SetScoreBest(score);
}

// --- score effects -----------------------------------------------------------

void PuzzleTable::ShowBlockAddScoreTip(int score) {
    if (score <= 0 || game == nullptr || game->IsInHelp()) return;
    pf::Node* fly = scoreFly->GetNode();
    fly->SetWorldPosition(game->lastTouchUpPos());
    pf::Vec3 p = fly->LocalPosition();
    // The tip starts 100 below the release point, climbs 250, and sinks 100 while it fades: for
    // p.y = 0 it goes from -100 to 150 and ends at 50.
    float y0 = p.y - 100;
    fly->SetLocalPosition({p.x, y0, p.z});
    ExtUI::SetText(scoreFly, " +" + std::to_string(score));
    // An earlier tip still in flight would keep pulling the label towards its own heights.
    ExtTween::ClearActions(scoreFly, false);
    Actions::sequence(scoreFly)
        .Append(Actions::alpha(scoreFly, 1, 0.01f))
        .Append(Actions::moveToY(scoreFly, y0 + 250, 0.4f))
        .AppendInterval(0.2f)
        .Append(Actions::alpha(scoreFly, 0, 0.3f))
        .Join(Actions::moveToY(scoreFly, y0 + 150, 0.2f));
}

void PuzzleTable::PlayScoreTipAnim(int count) {
    if (count < 1 || game == nullptr) return;
    count = std::min(count, int(Config::EXTRA_ADD_SCORE.size()) - 1);
    int bonus = Config::EXTRA_ADD_SCORE[size_t(count - 1)];
    // The release point is a world position, while both tips are placed in the space of
    // scoreTipLayer.
    pf::Vec3 p = scoreTipLayer->WorldToLocal(game->lastTouchUpPos());
    if (bonus > 0) ShowBonus(bonus, p);
    if (count >= 2) ShowPraise(count, p);
}

void PuzzleTable::ShowBonus(int bonus, pf::Vec3 at) {
    ExtUI::SetText(scoreTipScore, std::to_string(bonus));
    Prepare(scoreTipScore, KeepInside(*scoreTipScore, *scoreTipLayer, {at.x, at.y - 60, 0}), 0.5f);
    PopIn(scoreTipScore, 0.2f);
}

void PuzzleTable::ShowPraise(int count, pf::Vec3 at) {
    // Praise begins at a count of 2, which picks entry 0. The voice list caps the picture as well:
    // with 4 voices, i = 6 becomes 3 for both.
    int i = count - 2;
    ResVantor* res = game->Res;
    if (res && !res->MatchVoices.empty()) {
        i = std::min(i, int(res->MatchVoices.size()) - 1);
        SoundMgr::SoundPlay(res->MatchVoices[size_t(i)], 1, 1);
    }
    pf::Image* praise = scoreTipText[size_t(i)];
    Prepare(praise, KeepInside(*praise, *scoreTipLayer, {at.x, at.y - 120, 0}), 0);
    PopIn(praise, 0.3f);
}

void PuzzleTable::ShakeEffect(float duration) {
    pf::Node* frame = BoardFrame();
    if (frame == nullptr) return;
    // One lap is 10 steps of 0.02 s, so 0.2 s, repeated until the timer below stops it.
    pf::Sequence lap = Actions::sequence(frame).SetLoops(-1);
    for (pf::Vec2 d : kShakePath) {
        // Each target is measured from the rest position, not from where the frame is now, so
        // repeated laps do not drift.
        lap.Append(Actions::moveTo(frame, centerTablePos.x + d.x, centerTablePos.y + d.y,
                                   kShakeStep, true));
    }
    pf::Weak<pf::Node> shaken(frame);
    Actions::sequence(this).SetTarget(this).AppendInterval(duration).AppendCallback([this, shaken] {
        if (!shaken) return;
        ExtTween::ClearActions(shaken.Get(), true);
        // The timer can stop a lap at any step, which would leave the frame off centre.
        shaken->SetLocalPosition(centerTablePos);
    });
}

// The won props are stored before the flight: a kill during it loses nothing.
void PuzzleTable::AnimPropAdd(int type, int num) {
    PuzzleProp* button = PropButton(type);
    if (button == nullptr) return;
    button->Deposit(num);
    FlyProp(type);
}

// Stores without flight or sound; the button shows the new count when SetNumber next runs.
void PuzzleTable::DepositProp(int type, int num) {
    if (PuzzleProp* button = PropButton(type)) button->Deposit(num);
}

PuzzleProp* PuzzleTable::PropButton(int type) const {
    // An unknown type gives null, just as an unset button does, and the callers then do nothing.
    if (type != PROP_HAMMER && type != PROP_REFRESH) return nullptr;
    return type == PROP_HAMMER ? btnHammer : btnRefresh;
}

void PuzzleTable::FlyProp(int type) {
    PuzzleProp* button = PropButton(type);
    if (button == nullptr) return;
    bool hammer = type == PROP_HAMMER;
    pf::Node* icon = hammer ? icoMoveHammer : icoMoveRefresh;
    // The last flight left the icon at the button, so it goes back to its scene position first.
    icon->SetWorldPosition(hammer ? _icoMoveHammerPos : _icoMoveRefreshPos);
    icon->SetActive(true);
    pf::Vec3 to = button->GetNode()->WorldPosition();
    // Flight and shake end later, when the nodes may be gone, so the callbacks hold weak handles.
    pf::Weak<pf::Node> flown(icon);
    pf::Weak<PuzzleProp> target(button);
    Actions::moveTo(icon, to.x, to.y, kFlySeconds, false).OnComplete([flown, target] {
        if (flown) flown->SetActive(false);
        if (ResVantor::Ins) SoundMgr::SoundPlay(ResVantor::Ins->acShake, 1, 1);
        if (!target) return;
        // The shake moves the world position; its strength is given in canvas units.
        pf::Node* parent = target->GetNode()->Parent();
        // Under a parent scale of 0.01 the strength is 6 * 0.01 = 0.06 world units.
        float toWorld = parent != nullptr ? parent->LossyScale().x : 1;
        Actions::ShakePosition(target.Get(), kPropShake, kPropShakeStrength * toWorld)
            .OnComplete([target] {
                // The count is reloaded from storage here, so props deposited during the flight
                // show up too.
                if (target) target->ShowArrival();
            });
    });
}

// --- buttons -----------------------------------------------------------------

bool PuzzleTable::Blocked() const {
    // Restart, pause, wheel and quest are refused in the tutorial and after game over; the sound
    // button does not ask.
    return game == nullptr || game->IsInHelp() || game->isOver();
}

bool PuzzleTable::RestartTooSoon() {
    double now = GetClock().UnscaledTime();
    // A refused press leaves lastRestart_ alone and so does not prolong the wait: after a restart
    // at 10.0 s, a press at 10.4 is refused and one at 10.6 accepted. Unscaled time keeps the
    // guard running at time scale 0.
    if (now - lastRestart_ < kRestartGuard) return true;
    lastRestart_ = now;
    return false;
}

void PuzzleTable::OnBtnSound() {
    Preference::SetSoundMute(!Preference::GetSoundMute());
    SoundMgr::SetSoundVol(Preference::GetSoundVol(1));
    ShowSound();
}

void PuzzleTable::OnBtnReset() {
    // Blocked is asked first, so a press refused by it does not start the guard time.
    if (Blocked() || RestartTooSoon()) return;
    // Below this score a restart goes without the report and the interstitial; the new game starts
    // either way.
    if (scoreCurr_ >= RESTART_AD_SCORE) {
        Veltra::IVeltraBridge* plat = Veltra::VeltraBridge::Plat();
        plat->AppAnaly("GameOver", std::nullopt);
        plat->AdInterstitialShow("RePlay", nullptr, nullptr);
    }
    game->PlayGame(true);
}

void PuzzleTable::OnBtnPause() {
    if (!Blocked()) ResDialog::ShowDlg<VantorPauseDlg>();
}

void PuzzleTable::OnBtnWheel() {
    if (!Blocked()) ResDialog::ShowDlg<WheelDlg>();
}

void PuzzleTable::OnBtnQuest() {
    if (!Blocked()) ResDialog::ShowDlg<QuestDlg>();
}

}  // namespace gg
