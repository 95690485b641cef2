// The game's state as the automation driver reports it, read from the live
// scene: board rows, tray pieces, score, dialogs, stored progress. Screen
// points are pixels with the origin at the bottom-left; `toWindow` turns
// them into whatever the caller reports.
//
// Without a running screen (VantorAct::Ins) there is no state to report.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Vec2.h"

namespace gg {
class CubeBinder;
}

namespace pf {
class Runtime;
}

namespace app {

class GameSnapshot {
  public:
    using Json = nlohmann::ordered_json;
    using ToWindow = std::function<pf::Vec2(pf::Vec2 screen)>;

    // The fields of the driver's state answer, in its order, from the game
    // that `runtime` runs; none without a screen.
    static std::optional<Json> State(const pf::Runtime& runtime, const ToWindow& toWindow);
    // One text per screen row from the top: '.' empty, '0'-'5' a filled
    // cell's colour, 'p' a preview cell.
    static std::vector<std::string> BoardRows();
    // The centre of board cell (x, y) on screen; none off the board or
    // before the cells exist.
    static std::optional<pf::Vec2> CellScreen(int x, int y);
    // What the driver answers when CellScreen has none.
    static std::string NoCellError(int x, int y);
    // The tray piece resting in `slot` (0 left, 1 middle, 2 right), or none.
    static gg::CubeBinder* TrayPiece(int slot);
    static int SlotOf(const gg::CubeBinder& piece);
    // Class names of the showing dialogs, bottom to top.
    static std::vector<std::string> ShowingDialogs();

    // A tray piece as state, brief and drop report it.
    struct TrayEntry {
        int slot = 0;
        int type = 0;  // 1 to 15
        int color = 0;
        bool canInsert = false;
        pf::Vec2 screen;  // rounded, as toWindow gives it
    };
    // The pieces in the tray, left to right.
    static std::vector<TrayEntry> TrayEntries(const ToWindow& toWindow);

  private:
    static Json Tray(const ToWindow& toWindow);
    static Json Quests();
    static Json Stats();
    static Json Settings();
};

}  // namespace app
