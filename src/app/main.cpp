// gemgrid: the program showing the game scene; on Android the native
// library that SDL's activity starts.
#include <string>
#include <vector>

#include "app/App.h"
#include "app/GameCommands.h"
#include "game/scene/GameScene.h"

#ifdef __ANDROID__
// Renames main to the SDL_main that SDL's Android glue calls.
#include <SDL_main.h>
#endif

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::App::Content game;
    game.build = [](pf::Runtime& rt, app::App::Assets& assets) {
        gg::GameScene::Build(rt, assets.sprites);
    };
    game.addDriverCommands = app::GameCommands::AddTo;
    return app::App::Main(args, game);
}
