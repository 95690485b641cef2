#include "game/progression/AwardMgr.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <functional>
#include <string>

#include "game/core/ResVantor.h"
#include "game/framework/ExtTween.h"
#include "game/framework/GameApp.h"
#include "game/framework/PreferenceBatch.h"
#include "game/framework/SoundMgr.h"
#include "game/progression/AwardDlg.h"
#include "game/progression/StoragePuzzle.h"
#include "platform/Runtime.h"
#include "platform/core/Log.h"

namespace gg {
namespace {

constexpr float kFillSeconds = 0.22f;
constexpr float kMarkerSeconds = 0.25f;
constexpr float kShowPrizeDelay = 0.25f;
constexpr float kEmptyDelay = 0.6f;
constexpr float kGainLimit = 1e9f;

// The shortest text that reads back as the same float ("2", "0.2").
std::string FloatText(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

template <typename T, size_t N>
T Clamped(const std::array<T, N>& table, int index) {
    return table[size_t(std::clamp(index, 0, int(N) - 1))];
}

}  // namespace

void AwardMgr::Awake() {
    Ins = this;
}

void AwardMgr::OnDestroy() {
    if (Ins == this) Ins = nullptr;
}

void AwardMgr::OnCreate() {
    progress = std::clamp(StoragePuzzle::ProgressGet(), 0, FULL);
    totalTime = Preference::GetInt(StoragePuzzle::KEY_PROGRESS_TOTAL, 0);
    Refresh();
}

float AwardMgr::RateOf(int payouts) {
    return Clamped(Rates, payouts);
}

int AwardMgr::AwardOf(int payouts) {
    return Clamped(Awards, payouts);
}

int AwardMgr::LineMultOf(int clear) {
    return Clamped(LineMults, clear);
}

std::string AwardMgr::PercentText(int progress) {
    std::string text = std::to_string(progress / 10);
    if (progress % 10 != 0) text += "." + std::to_string(std::abs(progress % 10));
    return text + "%";
}

void AwardMgr::Refresh() {
    float f = float(progress) / 10.0f;
    if (label) label->SetText(PercentText(progress));
    pf::TweenManager& tweens = Tweens();
    if (pf::Image* image = bar.Get()) {
        ExtTween::ClearActions(image, false);
        tweens
            .FloatTo(
                image, [image] { return image->GetFillAmount(); },
                [image](float v) { image->SetFillAmount(v); }, f / 100.0f, kFillSeconds)
            .SetTag(Actions::Target(image).tag);
    }
    if (pf::Image* marker = icon.Get()) {
        ExtTween::ClearActions(marker, false);
        float x = std::clamp(f / 100.0f * BAR_LENGTH, MARKER_MIN_X, MARKER_MAX_X);
        tweens.LocalMoveX(marker->GetNode(), x, kMarkerSeconds).SetTag(Actions::Target(marker).tag);
    }
}

void AwardMgr::Add(int blocks, int clear, bool isNotOver) {
    float rate = RateOf(totalTime);
    int mult = LineMultOf(clear);
    // Single precision in this order, truncated toward zero; the clamp only
    // keeps absurd piece sizes from overflowing the conversion.
    float raw = rate * 10.0f * float(mult) * float(blocks);
    int gain = int(std::clamp(raw, -kGainLimit, kGainLimit));
    pf::Log::Info(std::to_string(blocks) + " - " + std::to_string(clear) + " - " + FloatText(rate) +
                  " - " + std::to_string(mult) + " - " + std::to_string(gain));
    SetProgress(std::clamp(progress + gain, 0, FULL));
    Refresh();
    if (progress == FULL && isNotOver) PayOut();
}

void AwardMgr::SetProgress(int value) {
    if (value == progress) return;
    progress = value;
    StoragePuzzle::ProgressSet(progress);
}

// The bar empties and the coins are stored at once, in one write with the
// day's payout count; the bar shows full and the dialog comes a moment later.
// A drop in between starts from an empty bar and cannot pay this fill again.
void AwardMgr::PayOut() {
    AwardDlg::Prize prize;
    {
        PreferenceBatch batch;
        prize = AwardDlg::Grant(AwardDlg::FROM_AWARD, AwardDlg::TYPE_COIN, AwardOf(totalTime));
        totalTime += 1;
        Preference::PutInt(StoragePuzzle::KEY_PROGRESS_TOTAL, totalTime);
        SetProgress(0);
    }
    pf::Weak<AwardMgr> self(this);
    GameApp::Ins->PostDelayed(kShowPrizeDelay, [prize] {
        SoundMgr::SoundPlay(ResVantor::Ins->acOver1);
        AwardDlg::Present(prize);
    });
    GameApp::Ins->PostDelayed(kEmptyDelay, [self] {
        if (self) self->Refresh();
    });
}

}  // namespace gg
