// The board scene of the core tests plus the power-up buttons, the smash
// effect, the tutorial layer (all from their scene builders), the
// application root and the quest manager.
#pragma once

#include <memory>

#include "game/panel/HelpLayer.h"
#include "game/panel/PuzzleProp.h"
#include "platform/scene/Prefab.h"
#include "tests/game/core/BoardFixture.h"

namespace gg {
class MarketDlg;
}

namespace gg::test {

class PanelFixture : public BoardFixture {
  protected:
    PanelFixture();

    // Stores the tutorial step, then creates the layer and the panel with
    // its buttons as the activity's creation does.
    void Create(int helpIndex);
    // The activity's drop of `piece` with its anchor over cell (x, y); true
    // when the piece left the tray.
    bool Drop(CubeBinder* piece, int x, int y);

    pf::Vec2 ScreenOfNode(const pf::Node* node) const { return ScreenOf(node->WorldPosition()); }
    void Tap(const pf::Node* node);
    // Presses the hammer and drags until its target frame is centred on
    // cell (x, y); the release is left to the test.
    void DragHammerTo(int x, int y);
    pf::Vec2 FingerFor(int x, int y) const;
    // The market when it is showing, else null.
    MarketDlg* ShowingMarket() const;

    PuzzleProp* hammer = nullptr;
    PuzzleProp* refresh = nullptr;
    HelpLayer* help = nullptr;
};

}  // namespace gg::test
