/*
 * Describes one scene node as a JSON object with a fixed set of keys. Describe looks up the node's
 * graphic, text, image and selectable once and fills each key from them, with null where the part
 * is absent. Positions go through the driver's ToWindow, while the size is taken directly from the
 * screen rectangle.
 */
#include "app/NodeQuery.h"

#include <cmath>

#include "platform/scene/Node.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIGeometry.h"

namespace app {
namespace {

using Json = Driver::Json;

// Rounds to the nearest multiple of the unit: 12.346 with 0.01 gives 12.35.
double Round(double v, double unit) {
    return std::round(v / unit) * unit;
}

const pf::Graphic* FirstGraphic(const pf::Node& node) {
    for (const auto& c : node.Components()) {
        // Disabled graphics are skipped, so a node whose graphics are all switched off counts as
        // having none.
        auto* g = ComponentAs<const pf::Graphic>(c.get());
        if (g != nullptr && g->Enabled()) return g;
    }
    return nullptr;
}

// A graphic's own effective alpha comes first. A node without one but with a CanvasGroup reports
// the alpha inherited through the groups, and any other node reports null.
Json Alpha(const pf::Node& node, const pf::Graphic* graphic) {
    if (graphic != nullptr) return Round(graphic->EffectiveColor().a, 1e-4);
    if (node.GetComponent<pf::CanvasGroup>() != nullptr)
        return Round(pf::CanvasGroup::InheritedAlpha(node), 1e-4);
    return nullptr;
}

}  // namespace

pf::Vec2 NodeQuery::WindowCenter(const Driver& driver, const pf::Node& node) {
    pf::Vec2 screen = node.Rect() != nullptr ? pf::UIGeometry::ScreenRect(node).Center()
                                             : pf::UIGeometry::WorldToScreen(node.WorldPosition());
    return driver.ToWindow(screen);
}

Driver::Json NodeQuery::Describe(const Driver& driver, const pf::Node& node) {
    const pf::Graphic* graphic = FirstGraphic(node);
    const auto* text = node.GetComponent<pf::Text>();
    const auto* image = node.GetComponent<pf::Image>();
    const auto* selectable = node.GetComponent<pf::Selectable>();
    pf::Vec2 center = WindowCenter(driver, node);
    Json answer;
    answer["active"] = node.ActiveInHierarchy();
    // Null means there is no enabled graphic to see, while false means there is one but it is
    // inactive or fully transparent.
    answer["visible"] =
        graphic ? Json(node.ActiveInHierarchy() && graphic->EffectiveColor().a > 0) : Json();
    answer["screen"] = {Round(center.x, 0.01), Round(center.y, 0.01)};
    if (node.Rect() != nullptr) {
        pf::Rect r = pf::UIGeometry::ScreenRect(node);
        answer["size"] = {Round(r.width, 0.01), Round(r.height, 0.01)};
    } else {
        answer["size"] = nullptr;
    }
    answer["text"] = text ? Json(text->PlainText()) : Json();
    answer["sprite"] = image && image->GetSprite() ? Json(image->GetSprite()->name) : Json();
    answer["alpha"] = Alpha(node, graphic);
    answer["interactable"] = selectable ? Json(selectable->IsInteractable()) : Json();
    return answer;
}

}  // namespace app
