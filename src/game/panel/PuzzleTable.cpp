#include "game/panel/PuzzleTable.h"

#include <string>

#include "game/framework/ExtUI.h"
#include "game/progression/StoragePuzzle.h"
#include "platform/ui/Text.h"

namespace gg {
namespace {

constexpr float kCountSeconds = 0.4f;

}  // namespace

void PuzzleTable::UpdateScore(int score, bool reset) {
    if (reset) {
        SetScore(score, true);
        if (lblScore) ExtUI::SetText(lblScore, std::to_string(scoreCurr_));
        if (lblBest) ExtUI::SetText(lblBest, std::to_string(scoreBest));
        return;
    }
    ExtUI::AnimScore(lblScore, scoreCurr_, scoreCurr_ + score, kCountSeconds);
    SetScore(scoreCurr_ + score, false);
}

void PuzzleTable::SetScore(int score, bool reset) {
    scoreCurr_ = score;
    if (score <= scoreBest) return;
    if (!reset) ExtUI::AnimScore(lblBest, scoreBest, score, kCountSeconds);
    scoreBest = score;
    StoragePuzzle::SetScoreBest(score);
}

}  // namespace gg
