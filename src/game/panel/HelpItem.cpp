/*
 * Guides one tutorial step by looping the caller's hand between two scene nodes, and shows the
 * dimming overlay while the component is enabled.
 */
#include "game/panel/HelpItem.h"

#include "game/framework/Actions.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"

namespace gg {
namespace {

constexpr float kSlideSeconds = 2;

}  // namespace

void HelpItem::launch(pf::Node* hand) {
    GetNode()->SetActive(true);
    hand->SetActive(true);
    // Both ends are taken now, when the step starts.
    pf::Vec3 start = startNode->WorldPosition();
    pf::Vec3 target = targetNode->WorldPosition();
    hand->SetWorldPosition(start);
    // The endless loop belongs to the hand, not to this item, so hiding the item does not stop it;
    // HelpLayer clears the hand's actions when the step ends and before the next launch.
    Actions::sequence(hand)
        .Append(Actions::moveTo(hand, target.x, target.y, kSlideSeconds, false)
                    .SetEase(pf::Ease::OutCubic))
        .Append(Actions::moveTo(hand, start.x, start.y, kSlideSeconds, false)
                    .SetEase(pf::Ease::InCubic))
        .SetLoops(-1);
}

void HelpItem::OnHelpSuccess() {
    startNode->SetActive(false);
    targetNode->SetActive(false);
    GetNode()->SetActive(false);
}

void HelpItem::OnEnable() {
    ShowGray(true);
}

void HelpItem::OnDisable() {
    ShowGray(false);
}

void HelpItem::ShowGray(bool show) {
    if (gray) gray->GetNode()->SetActive(show);
}

}  // namespace gg
