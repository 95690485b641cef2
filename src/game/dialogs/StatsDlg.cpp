/*
 * Fills the tiles with the figures read once per showing, turning each into text first. The two
 * formatters are static and keep no state, so they can be used without a dialog.
 */
#include "game/dialogs/StatsDlg.h"

#include <algorithm>
#include <cmath>

#include "game/progression/PlayStats.h"
#include "platform/ui/Text.h"

namespace gg {
namespace {

std::string TwoDigits(long value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

std::string StatsDlg::FormatTime(float seconds) {
    // Rounding to whole seconds comes before the split, so a carry reaches the minutes: 59.6
    // becomes 60 and reads 1分00秒. Negative times count as 0.
    long total = std::lround(std::max(seconds, 0.0f));
    long hours = total / 3600, minutes = total / 60 % 60, secs = total % 60;
    if (hours > 0) return std::to_string(hours) + "小时" + TwoDigits(minutes) + "分";
    if (minutes > 0) return std::to_string(minutes) + "分" + TwoDigits(secs) + "秒";
    return std::to_string(secs) + "秒";
}

std::string StatsDlg::FormatAverage(float average) {
    // Rounding in tenths decides whether a decimal appears: 159.96 gives 1600 tenths and prints as
    // 160.
    long tenths = std::lround(double(average) * 10);
    std::string whole = std::to_string(tenths / 10);
    return tenths % 10 == 0 ? whole : whole + "." + std::to_string(tenths % 10);
}

void StatsDlg::OnShown() {
    UIDialog::OnShown();
    PlayStats::Figures f = PlayStats::Read();
    // The order must match Figure, since texts and values share one index.
    const std::array<std::string, FIGURES> texts{
        std::to_string(f.gamesPlayed),         std::to_string(f.bestScore),
        FormatAverage(f.averageScore),         std::to_string(f.linesCleared),
        std::to_string(f.biggestClear) + "行", std::to_string(f.longestGame) + "块",
        std::to_string(f.revivesUsed),         std::to_string(f.hammersUsed),
        std::to_string(f.refreshesUsed),       FormatTime(f.playSeconds)};
    for (size_t i = 0; i < values.size(); ++i) {
        if (values[i] != nullptr) values[i]->SetText(texts[i]);
    }
}

}  // namespace gg
