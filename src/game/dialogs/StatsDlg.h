// The statistics page: the player's figures in a grid of tiles, read afresh
// at every showing. Opened from the game-over dialog's trophy and from the
// pause dialog; the close button and the back key dismiss it.
#pragma once

#include <array>
#include <string>

#include "game/framework/UIDialog.h"

namespace pf {
class Text;
}

namespace gg {

class StatsDlg : public UIDialog {
  public:
    static constexpr const char* ClassName() { return "StatsDlg"; }

    // The tiles, in this order.
    enum Figure {
        GAMES,
        BEST,
        AVERAGE,
        LINES,
        BIGGEST_CLEAR,
        LONGEST_GAME,
        REVIVES,
        HAMMERS,
        REFRESHES,
        PLAY_TIME,
        FIGURES
    };

    // Set in the template: the value label of each tile.
    std::array<pf::Text*, FIGURES> values{};

    void OnShown() override;

    // "1小时05分", "12分30秒", "45秒".
    static std::string FormatTime(float seconds);
    // One decimal, none when it is whole: "155.5", "160".
    static std::string FormatAverage(float average);
};

}  // namespace gg
