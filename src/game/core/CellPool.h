// The cells of placed pieces, kept hidden for the pieces dealt next: making
// a cell from its template and destroying it again was a large part of every
// drop. Only the cells of the template it was made for are kept. A cell
// leaves the pool as a piece last used it, less what a piece changes on its
// cells: the cover is hidden again, and CreateBinder sets the rest (size,
// scale, position, gem). Its components see OnDisable going in and OnEnable
// coming back; Awake and Start ran once, when it was made.
#pragma once

#include "platform/scene/Weak.h"

namespace pf {
class Node;
class Prefab;
}  // namespace pf

namespace gg {

class CellPool {
  public:
    explicit CellPool(const pf::Prefab& cell) : cell_(cell) {}

    const pf::Prefab& Template() const { return cell_; }
    // A kept cell moved under `piece`, else a new clone appended to it.
    pf::Node* Take(pf::Node& piece);
    // Every child of `piece` into the pool, hidden; nothing for a piece in no
    // scene.
    void Keep(pf::Node& piece);
    int Kept() const;

  private:
    pf::Node* Store(pf::Node& near);

    const pf::Prefab& cell_;
    // An inactive top-level node of the scene; a scene change takes it.
    pf::Weak<pf::Node> store_;
};

}  // namespace gg
