// What the game dialogs' templates add to ExtTemplate: the framed panel
// every dialog is cut from, the stored-inactive dialog root, a button with an
// icon before its caption, the dismiss cross, and the template itself.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Vec2.h"
#include "platform/scene/Node.h"
#include "platform/scene/Prefab.h"
#include "platform/ui/Sprite.h"

namespace pf {
class SpriteRegistry;
}

namespace gg {

class UIButton;
class UIDialog;

class DialogKit {
  public:
    // The panel and ribbon sprites every dialog frame shares.
    struct FrameArt {
        explicit FrameArt(pf::SpriteRegistry& sprites);
        pf::SpriteRef panel, ribbon;
    };

    // A dialog's root, its `Dlg` component and its framed panel "Content".
    template <typename Dlg>
    struct Shell {
        std::unique_ptr<pf::Node> root;
        Dlg* dlg = nullptr;
        pf::Node* content = nullptr;
    };

    // ExtTemplate's dialog root, inactive: the registry keeps a template's
    // flag, and a dialog must not wake before Show.
    static std::unique_ptr<pf::Node> Root(const std::string& className);
    // A sliced button `name` at `at`; with an icon, the icon sits at the left
    // and the caption moves right of it.
    static UIButton* Button(pf::Node* parent, const std::string& name, pf::Vec2 at, pf::Vec2 size,
                            pf::SpriteRef sprite, const std::string& caption, int fontSize,
                            pf::SpriteRef icon = nullptr);

    // A sliced panel `name` that takes the touches falling on it.
    static pf::Node* Panel(pf::Node* parent, const std::string& name, pf::Vec2 at, pf::Vec2 size,
                           pf::SpriteRef sprite);
    // Panel with the ribbon titled `title` at `ribbonY`.
    static pf::Node* Framed(pf::Node* parent, const std::string& name, pf::Vec2 at, pf::Vec2 size,
                            const FrameArt& art, const std::string& title, float ribbonY);
    // The inactive root of `Dlg` with a centred 600-wide "Content" frame.
    template <typename Dlg>
    static Shell<Dlg> Open(const FrameArt& art, float height, const std::string& title,
                           float ribbonY) {
        Shell<Dlg> shell{Root(Dlg::ClassName())};
        shell.dlg = shell.root->template AddComponent<Dlg>();
        shell.content =
            Framed(shell.root.get(), "Content", {0, 0}, {600, height}, art, title, ribbonY);
        return shell;
    }
    // The 84 x 84 cross "Dismiss" at `at`; it dismisses `dlg` only while shown.
    static UIButton* DismissCross(pf::Node* parent, pf::Vec2 at, pf::SpriteRef sprite,
                                  UIDialog* dlg);

    // The template of `Dlg`, keyed by its class name. The art is looked up
    // once, here; the registry need not outlive the template.
    template <typename Dlg, typename Art>
    static pf::Prefab Template(pf::SpriteRegistry& sprites,
                               std::unique_ptr<pf::Node> (*build)(const Art&)) {
        return pf::Prefab(
            Dlg::ClassName(),
            [art = std::make_shared<const Art>(sprites), build] { return build(*art); },
            Dlg::ClassName());
    }
};

}  // namespace gg
