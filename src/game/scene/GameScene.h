// The game's one scene, assembled as an editor would have authored it, at
// the 720 x 1280 reference. Build makes every node under the runtime's scene
// in the start-up order the game relies on: the bridge first (the host is
// told the game is up before the screen starts), then the application root
// and resource holders, the sound, pool and dialog managers, the camera, and
// last the canvas with the screen and everything on it. All fields are wired
// before a node joins the scene, so every creation step sees its settings;
// the start steps run in the first frame.
//
// Nodes that a component holds as a field carry the field's name (canvas,
// content, tableLayer, dragLayer, helpLayer, DlgMgr ...); buttons are named
// after the handler they call; each dialog's root after its class.
//
// The GameScene component owns the templates (cells, pieces, dialogs, the
// toast) that the scene's components clone from; they live as long as it.
//
// The app installs the host channel before Build, and adds its own overlays
// (the host simulator's) after it.
#pragma once

#include <memory>

#include "platform/scene/Component.h"

namespace pf {
class Canvas;
class Runtime;
class SpriteRegistry;
}  // namespace pf

namespace gg {

class DialogTemplates;
class GameTemplates;
class ToastTemplate;
class VantorAct;

class GameScene : public pf::Component {
  public:
    static constexpr const char* kCanvasName = "canvas";
    static constexpr const char* kBridgeName = "VeltraBridge";

    GameScene();
    ~GameScene() override;

    // Builds the whole scene; the sprites are looked up while building.
    static GameScene* Build(pf::Runtime& rt, pf::SpriteRegistry& sprites);

    const GameTemplates& Templates() const { return *templates_; }
    const DialogTemplates& Dialogs() const { return *dialogs_; }

  private:
    struct Context;

    void MakeTemplates(pf::SpriteRegistry& sprites);
    static void AddServices(pf::Runtime& rt, Context& ctx);
    static std::unique_ptr<pf::Node> MakeCanvas(Context& ctx);
    static void AddScreen(pf::Node& canvas, Context& ctx);
    static void AddPlayField(pf::Node& content, Context& ctx);
    static void AddOverlays(pf::Node& screen, Context& ctx);

    std::unique_ptr<GameTemplates> templates_;
    std::unique_ptr<DialogTemplates> dialogs_;
    std::unique_ptr<ToastTemplate> toast_;
};

}  // namespace gg
