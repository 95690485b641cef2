/*
 * Runs one wheel spin at a time, from the weighted draw to the award dialog. The sector is drawn
 * and its prize stored before the pointer moves; the turn only plays out a result already settled.
 * isInPlay is set at the press and cleared after the prize is presented, and in between it blocks
 * further spins, closing and the back key. The spins left are read from storage at each refresh.
 */
#include "game/progression/WheelDlg.h"

#include <charconv>
#include <cmath>

#include "game/framework/Actions.h"
#include "game/framework/CommUtil.h"
#include "game/framework/ExtColor.h"
#include "game/framework/ExtTween.h"
#include "game/framework/PreferenceBatch.h"
#include "game/progression/AwardDlg.h"
#include "game/progression/ExtNativeAd.h"
#include "game/progression/QuestMgr.h"
#include "game/progression/StoragePuzzle.h"
#include "platform/Runtime.h"
#include "platform/core/Log.h"

namespace gg {
namespace {

std::string FloatText(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the length comes from the end pointer.
    return std::string(buffer, result.ptr);
}

}  // namespace

void WheelDlg::OnCreate(Activity* context) {
    UIDialog::OnCreate(context);
    items.clear();
    pf::Node* sectors = _items.Get();
    int count = sectors->ChildCount();
    if (int(names.size()) < count || int(icons.size()) < count) {
        pf::Log::Error("WheelDlg: fewer captions or pictures than the " + std::to_string(count) +
                       " sectors");
    }
    // Goes on after the error above: FillSector checks both lists, and a sector beyond them keeps
    // the caption or picture it came with.
    for (int i = 0; i < count; ++i) FillSector(i, sectors->GetChild(i));
    Refresh();
}

void WheelDlg::FillSector(int index, pf::Node* sector) {
    // The same angle as Spin aims at, so the pointer stops on the drawn sector: sector 2 lies at
    // -90 degrees.
    sector->SetLocalRotationZ(float(index) * SECTOR_DEGREES);
    auto* atlas = sector->GetComponent<UIAtlas>();
    size_t i = size_t(index);
    if (i < names.size()) atlas->SetText(names[i]);
    if (i < icons.size() && atlas->icon) atlas->icon->SetSprite(icons[i]);
    items.push_back(atlas);
}

void WheelDlg::Refresh() {
    int n = StoragePuzzle::WheelGet();
    if (tipLast) {
        std::string count = ExtColor::RichColor(std::to_string(n) + TEXT_TIMES, LastColor);
        tipLast->SetText(TEXT_LAST + count);
    }
    if (btnGo) btnGo->SetInteractable(n > 0);
}

void WheelDlg::OnShown() {
    UIDialog::OnShown();
    Refresh();
}

int WheelDlg::IndexOf(float r) const {
    float sum = 0;
    for (int weight : probability) sum += float(weight);
    // Guards the division by the sum below.
    if (!(sum > 0)) {
        pf::Log::Error("WheelDlg: the sector weights add up to " + FloatText(sum));
        return -1;
    }
    float lower = 0;
    for (size_t i = 0; i < probability.size(); ++i) {
        float upper = lower + float(probability[i]) / sum;
        // Each sector owns a band as wide as its share, lower edge included and upper edge not, so
        // neighbours never both match. The weights add up to 100: r = 0.32 passes 0 to 0.10 and
        // 0.10 to 0.30, then falls in 0.30 to 0.35, which is sector 2.
        if (lower <= r && r < upper) return int(i);
        lower = upper;
    }
    return -1;
}

int WheelDlg::GetIndex() const {
    float r = CommUtil::Random();
    pf::Log::Info("wheel draw " + FloatText(r));
    return IndexOf(r);
}

void WheelDlg::OnBtnPlay() {
    // The button is disabled at 0 spins; a stray press must not go below 0.
    if (isInPlay || !IsShowing() || StoragePuzzle::WheelGet() <= 0) return;
    isInPlay = true;
    int index = GetIndex();
    pf::Log::Info("wheel sector " + std::to_string(index));
    {
        PreferenceBatch batch;
        StoragePuzzle::WheelSet(StoragePuzzle::WheelGet() - 1);
        // The sector index goes where a quest passes its coin amount, with -1 as the type.
        prize_ = AwardDlg::Grant(AwardDlg::FROM_WHEEL, -1, index);
    }
    Spin(index);
    // Shows the spin as used at once. With spins left the button stays enabled during the turn,
    // and isInPlay alone turns further presses away.
    Refresh();
}

void WheelDlg::Spin(int index) {
    pf::Sequence seq = Actions::sequence(this);
    pf::Node* needle = pointer->GetNode();
    int turns = 4 + CommUtil::RandomIndex(2);
    needle->SetLocalRotationZ(needle->EulerZ());
    float start = needle->EulerZ();
    // The full turns are subtracted, so the pointer turns towards negative angles. Sector 3 with
    // four turns gives -135 - 1440 = -1575; from 0 that takes 1575 / 480, about 3.3 seconds. The
    // time follows from the distance, so the speed is the same for every sector.
    float target = float(index) * SECTOR_DEGREES - float(turns) * 360.0f;
    float seconds = std::abs(target - start) / DEGREES_PER_SECOND;
    seq.Append(Tweens().RotateZ(needle, target, seconds));
    // The callback runs seconds later, when the dialog may be gone, so it holds a weak reference.
    pf::Weak<WheelDlg> self(this);
    seq.AppendInterval(PAUSE_BEFORE_PRIZE).AppendCallback([self, index] {
        if (!self) return;
        pf::Node* n = self->pointer->GetNode();
        n->SetLocalRotationZ(n->EulerZ());
        self->OnReward(index);
        // Cleared after OnReward, so the wheel cannot be closed or spun again before its prize is
        // presented.
        self->isInPlay = false;
    });
}

// The prize was stored when the spin began; the dialog shows it now.
void WheelDlg::OnReward(int /*index*/) {
    AwardDlg::Present(prize_);
}

void WheelDlg::Dismiss() {
    if (isInPlay) return;
    UIDialog::Dismiss();
    QuestMgr::Ins->CheckTipWheel();
}

bool WheelDlg::OnBackPressed() {
    // Returning true reports the key as handled, so nothing else acts on it during a turn.
    if (isInPlay) return true;
    return UIDialog::OnBackPressed();
}

void WheelDlg::OnAdNativeShow(const std::string& /*scene*/, int /*width*/, int height) {
    ExtNativeAd::Lift(*this, height, CONTENT_HEIGHT);
}

void WheelDlg::OnEnable() {
    ExtNativeAd::Show(this, AD_SCENE);
}

void WheelDlg::OnDisable() {
    ExtNativeAd::Hide(this, AD_SCENE);
}

void WheelDlg::OnDestroy() {
    ExtTween::ClearActions(this, false);
}

}  // namespace gg
