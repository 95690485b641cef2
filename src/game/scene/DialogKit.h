// What the game dialogs' templates add to ExtTemplate: a button with an
// icon before its caption, and the stored-inactive dialog root.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Vec2.h"
#include "platform/scene/Node.h"
#include "platform/ui/Sprite.h"

namespace gg {

class UIButton;

class DialogKit {
  public:
    // ExtTemplate's dialog root, inactive: the registry keeps a template's
    // flag, and a dialog must not wake before Show.
    static std::unique_ptr<pf::Node> Root(const std::string& className);
    // A sliced button `name` at `at`; with an icon, the icon sits at the left
    // and the caption moves right of it.
    static UIButton* Button(pf::Node* parent, const std::string& name, pf::Vec2 at, pf::Vec2 size,
                            pf::SpriteRef sprite, const std::string& caption, int fontSize,
                            pf::SpriteRef icon = nullptr);
};

}  // namespace gg
