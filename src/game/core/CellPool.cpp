/*
 * Recycles cell nodes by moving them between pieces and one inactive store node, which Keep
 * creates on first need. Take hands cells out from the store's end and builds a new one when the
 * store is missing or empty.
 */
#include "game/core/CellPool.h"

#include <memory>

#include "game/core/CubeBlock.h"
#include "platform/scene/Node.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"

namespace gg {

pf::Node* CellPool::Take(pf::Node& piece) {
    pf::Node* store = store_.Get();
    if (store == nullptr || store->ChildCount() == 0) {
        return piece.AddChild(cell_.Build(), false);
    }
    pf::Node* cell = store->GetChild(store->ChildCount() - 1);
    cell->SetParent(&piece, false);
    return cell;
}

void CellPool::Keep(pf::Node& piece) {
    pf::Node* store = Store(piece);
    if (store == nullptr) return;
    // Each move shortens the child list, so the loop takes the last child until none is left.
    while (piece.ChildCount() > 0) {
        pf::Node* cell = piece.GetChild(piece.ChildCount() - 1);
        if (auto* block = cell->GetComponent<CubeBlock>(); block && block->cover) {
            block->cover->GetNode()->SetActive(false);
        }
        cell->SetParent(store, false);
    }
}

int CellPool::Kept() const {
    const pf::Node* store = store_.Get();
    return store ? store->ChildCount() : 0;
}

pf::Node* CellPool::Store(pf::Node& near) {
    if (pf::Node* store = store_.Get()) return store;
    if (near.GetScene() == nullptr) return nullptr;
    auto node = std::make_unique<pf::Node>("cellPool");
    // Cells under an inactive parent are hidden without changing their own active flags, so they
    // show again once moved under a piece.
    node->SetActive(false);
    pf::Node* store = near.GetScene()->AddRoot(std::move(node));
    store_ = store;
    return store;
}

}  // namespace gg
