// The process-wide state that a game changes and a fresh start of the app
// would not find: the activity's interstitial timer and the sound levels.
// Every game fixture puts it back before and after its test.
#pragma once

#include "game/core/VantorAct.h"
#include "game/framework/SoundMgr.h"

namespace gg::test {

inline constexpr float kFullVolume = 1;

inline void ResetGameStatics() {
    VantorAct::EliminateAdvTime = VantorAct::ELIMINATE_ADV_TIME;
    VantorAct::lastEliminate = VantorAct::ELIMINATE_ADV_TIME;
    SoundMgr::SetGlobalVol(kFullVolume);
    SoundMgr::SetSoundVol(kFullVolume);
}

}  // namespace gg::test
