// Small builders for the simulator's overlay: rectangles, labels, buttons.
// Coordinates are canvas units of a 720-wide reference canvas.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"
#include "platform/scene/Node.h"

namespace pf {
class Button;
class Image;
class Text;
}  // namespace pf

namespace hostsim {

class OverlayWidgets {
  public:
    // A child whose rectangle is `size` with its centre `offset` from the
    // point at `anchor` (0..1 of the parent) and an image of `color`.
    static pf::Image& Panel(pf::Node& parent, const std::string& name, pf::Vec2 anchor,
                            pf::Vec2 offset, pf::Vec2 size, pf::Color color);
    // A label filling its parent.
    static pf::Text& Label(pf::Node& parent, const std::string& text, int fontSize);
    static pf::Button& MakeButton(pf::Node& parent, const std::string& name, pf::Vec2 offset,
                                  const std::string& caption, std::function<void()> onClick);
};

}  // namespace hostsim
