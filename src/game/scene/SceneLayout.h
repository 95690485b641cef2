// Where the play screen's parts sit at the 720 x 1280 reference, in canvas
// units from the centre of the content area (y up). The bottom 140 units are
// the banner's: the bottom bar stands on them and the activity lifts the
// content only for a taller banner.
//
//   640 ..  480   top bar (score panel)
//   480 .. -216   board frame, cells 73 apart around its centre
//  -224 .. -376   tray, three slots; hammer and refresh at its sides
//  -385 .. -500   bottom bar: wheel, coins over the award bar, quests
//  -500 .. -640   banner
#pragma once

#include "platform/core/Vec2.h"

namespace gg {

struct SceneLayout {
    static constexpr pf::Vec2 kReference{720, 1280};

    static constexpr pf::Vec2 kBoardCenter{0, 132};
    static constexpr float kFrameSide = 696;
    static constexpr float kStride = 73;

    static constexpr pf::Vec2 kTrayCenter{0, -300};
    static constexpr pf::Vec2 kTraySize{460, 170};
    static constexpr float kSlotSide = 156;

    // The bar stands on the banner area: the activity slides its anchored y
    // between -20 and 140.
    static constexpr float kBottomBarHeight = 115;
    static constexpr float kBottomBarShownY = 140;
    // Centres in the bar's local space (origin at the bar's centre).
    static constexpr pf::Vec2 kWheelAt{-305, 0};
    static constexpr pf::Vec2 kQuestAt{305, 0};
    static constexpr pf::Vec2 kRoundButton{100, 100};
    static constexpr pf::Vec2 kAwardBarAt{-252, -22};
    static constexpr pf::Vec2 kAwardBarSize{504, 40};
    static constexpr pf::Vec2 kCoinAt{0, 32};
    static constexpr pf::Vec2 kCoinSize{170, 50};
    // The power-ups flank the tray; they belong to the bar and slide with it.
    static constexpr pf::Vec2 kHammerAt{-292, 142};
    static constexpr pf::Vec2 kRefreshAt{292, 142};

    // Won power-ups fly from here (the award dialog's prize) to their button.
    static constexpr pf::Vec2 kPrizeAt{0, 60};

    // The toast sits 280 units below the middle.
    static constexpr pf::Vec2 kToastSize{440, 96};
};

}  // namespace gg
