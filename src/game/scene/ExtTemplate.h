// Building blocks of the dialog templates, at the 720 x 1280 reference:
// children centred on their parent at a given offset and size, images,
// labels and buttons. Labels never take touches; buttons tint their image.
#pragma once

#include <string>

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace gg {

class UIButton;

class ExtTemplate {
  public:
    static inline const pf::Color kDim{0, 0, 0, 0.65f};
    static inline const pf::Color kTitle{1, 0.97f, 0.86f, 1};
    static inline const pf::Color kGold{1, 0.85f, 0.3f, 1};
    static inline const pf::Color kShadow{0.1f, 0.05f, 0.15f, 1};

    // A dialog root named after its class: fills its parent, dims what is
    // behind it and takes the background click; the usual clips.
    static std::unique_ptr<pf::Node> DialogRoot(const std::string& className);
    // Centred on `parent`, `at` from its centre.
    static pf::Node* Child(pf::Node* parent, const std::string& name, pf::Vec2 at, pf::Vec2 size);
    static pf::Image* AddImage(pf::Node* node, pf::SpriteRef sprite, bool sliced = false);
    static pf::Text* AddText(pf::Node* node, const std::string& text, int fontSize,
                             pf::Color color = pf::Color{1, 1, 1, 1});
    // An image button with a centred caption child "label".
    static UIButton* AddButton(pf::Node* node, pf::SpriteRef sprite, const std::string& caption,
                               int fontSize);
    // The ribbon with the dialog's title across the top of a panel.
    static pf::Node* Ribbon(pf::Node* content, pf::SpriteRef sprite, const std::string& title,
                            float y);
};

}  // namespace gg
