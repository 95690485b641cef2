// gemgrid: the desktop program, showing the game scene.
#include <string>
#include <vector>

#include "app/App.h"
#include "app/GameCommands.h"
#include "game/scene/GameScene.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::App::Content game;
    game.build = [](pf::Runtime& rt, app::App::Assets& assets) {
        gg::GameScene::Build(rt, assets.sprites);
    };
    game.addDriverCommands = app::GameCommands::AddTo;
    return app::App::Main(args, game);
}
