// The seven dialog templates of the game scene, in one holder that lives as
// long as the scene: the registries keep pointers to its prefabs.
#pragma once

#include <vector>

#include "game/scene/AwardDlgTemplate.h"
#include "game/scene/GameOverDlgTemplate.h"
#include "game/scene/MarketDlgTemplate.h"
#include "game/scene/QuestDlgTemplate.h"
#include "game/scene/ReviveDlgTemplate.h"
#include "game/scene/StatsDlgTemplate.h"
#include "game/scene/VantorPauseDlgTemplate.h"
#include "game/scene/WheelDlgTemplate.h"

namespace gg {

class DialogTemplates {
  public:
    explicit DialogTemplates(pf::SpriteRegistry& sprites);

    // The `dialogs` list of the registries.
    std::vector<const pf::Prefab*> List() const;

  private:
    ReviveDlgTemplate revive_;
    GameOverDlgTemplate gameOver_;
    VantorPauseDlgTemplate pause_;
    WheelDlgTemplate wheel_;
    QuestDlgTemplate quest_;
    MarketDlgTemplate market_;
    AwardDlgTemplate award_;
    StatsDlgTemplate stats_;
};

}  // namespace gg
