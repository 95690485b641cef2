/*
 * Builds the scene's dialog templates from one sprite registry and lists the addresses of their
 * prefabs, so the holder must stay in place while that list is used.
 */
#include "game/scene/DialogTemplates.h"

namespace gg {

DialogTemplates::DialogTemplates(pf::SpriteRegistry& sprites)
    : revive_(sprites),
      gameOver_(sprites),
      pause_(sprites),
      wheel_(sprites),
      quest_(sprites),
      market_(sprites),
      award_(sprites),
      stats_(sprites) {}

std::vector<const pf::Prefab*> DialogTemplates::List() const {
    return {&revive_.Prefab(), &gameOver_.Prefab(), &pause_.Prefab(), &wheel_.Prefab(),
            &quest_.Prefab(),  &market_.Prefab(),   &award_.Prefab(), &stats_.Prefab()};
}

}  // namespace gg
