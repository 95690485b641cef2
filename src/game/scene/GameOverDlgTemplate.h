// The game-over dialog's template ("GameOverDlg"), animated layout:
// "Content" holds the 600 x 560 score box `boxNode` (with its CanvasGroup),
// which holds the ribbon `titleNode`, `scoreLabel`, `maxScoreLabel`, the
// round buttons `btnRank`, `btnLike`, `btnShare` and the play button
// `btnPlay`, which pulses while idle. Built inactive, like a stored template.
#pragma once

#include "platform/scene/Prefab.h"

namespace pf {
class SpriteRegistry;
}

namespace gg {

class GameOverDlgTemplate {
  public:
    explicit GameOverDlgTemplate(pf::SpriteRegistry& sprites);

    const pf::Prefab& Prefab() const { return prefab_; }

    static constexpr const char* TEXT_TITLE = "游戏结束";
    static constexpr const char* TEXT_SCORE = "本局得分";
    static constexpr const char* TEXT_BEST = "最高分";
    static constexpr const char* TEXT_PLAY = "再来一局";
    static constexpr const char* IDLE_CLIP = "PlayIdle";

  private:
    pf::Prefab prefab_;
};

}  // namespace gg
